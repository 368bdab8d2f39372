#pragma once

#include "engine/graphics/Camera.h"

namespace zorb {

/// Makes a camera cut wait until the textures that its camera will show are in memory: the camera on its
/// object is switched on, and the one it cuts from off, once they are. Every texture of this build is whole
/// in memory as soon as it has loaded, so a preload is over when it begins.
class StreamingController final : public Component {
public:
    static void Describe(Type<StreamingController>& type);

    /// Mip levels to skip, kept for renderers that stream; -15 to 15. Whole textures show every level.
    float GetMipmapBias() const { return mipmapBias_; }
    void SetMipmapBias(float bias);

    /// Starts a preload. `cutFrom`, when given, is switched off as this object's camera comes on.
    void SetPreloading(float timeoutSeconds, bool activateCameraOnTimeout, const Ref<Camera>& cutFrom);
    void CancelPreloading();
    bool IsPreloading() const { return false; }

private:
    float mipmapBias_ = 0;
};

}  // namespace zorb
