#pragma once

#include "engine/graphics/Camera.h"

namespace zorb {

/// Renders only the player's layer from the main camera's point of view into a screen-sized texture,
/// published as "_shadowMap" with "_WorldToCameraMatrix" and "_ProjectionMatrix". Owns its camera object.
class ShadowMap final : public Component {
public:
    int depthTextureScale = 1;

    static void Describe(Type<ShadowMap>& type) {
        type.Field("depthTextureScale", &ShadowMap::depthTextureScale);
    }

    const Ref<Camera>& ShadowCamera() const { return camera_; }

    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    Ref<SceneObject> holder_;
    Ref<Camera> camera_;
    Ref<RenderTexture> texture_;
};

/// Fits an orthographic light camera around what it must shadow.
namespace ShadowUtils {

/// Around the view of that camera, from its near to its far plane.
void SetLightCamera(const Camera& camera, Camera& lightCamera);
/// Around a box.
void SetLightCamera(const Bounds& bounds, Camera& lightCamera);

}  // namespace ShadowUtils
}  // namespace zorb
