#pragma once

#include "engine/widgets/layout/Layout.h"

namespace zorb {

/// Makes its rectangle as wide or as high as its text, image or layout group prefers.
class SizeFitter : public LayoutController {
public:
    static void Describe(Type<SizeFitter>& type);

    bool FitWidth() const { return fitWidth_; }
    void SetFitWidth(bool fit) { Set(fitWidth_, fit); }
    bool FitHeight() const { return fitHeight_; }
    void SetFitHeight(bool fit) { Set(fitHeight_, fit); }

    void Arrange(int axis) override;

private:
    bool fitWidth_ = false;
    bool fitHeight_ = false;
};

}  // namespace zorb
