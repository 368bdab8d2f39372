#pragma once

#include "ui/text/LinkText.h"

namespace zorb {

/// Rich text with clickable links, `<url=name>text</url>`: the link's text keeps its other tags, is drawn
/// underlined in its glyphs' colour, and a click on it reports its name.
class RichText : public LinkText {
public:
    /// The text with each link tag replaced by its text.
    std::string GetRealText() const;

protected:
    void BuildMesh(VertexBuilder& mesh) override;
    std::string MeasuredText() const override { return GetRealText(); }
};

}  // namespace zorb
