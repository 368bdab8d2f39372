#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Texture2D.h"

namespace zorb {

/// The corners of a part of a view: near plane and far plane, lower left, upper left, upper right, lower
/// right.
struct FrustumCorners {
    std::array<Vector3, 4> nearCorners;
    std::array<Vector3, 4> farCorners;
};

/// Planar shadows for the scene camera: an orthographic camera turned like the main light, fitted around the
/// visible part of the view up to `shadowDistance`, draws the casters into a one-channel texture, published
/// with its projection as "_PlanarShadowTex" and "_World2PlanarShadow". The scene shaders darken what lies
/// behind a caster as the light sees it. Uses the camera of the object tagged "MainLight" when there is one,
/// else makes and owns a light camera while it is enabled; owns the texture while it is enabled.
class BlobShadows final : public Component, public CameraListener {
public:
    FrustumCorners mainCamera_Splits_fcs;
    FrustumCorners lightCamera_Splits_fcs;
    int shadowResolution = 1024;  ///< Pixels a side.
    float shadowDistance = 30;
    float maxSize = 8;  ///< Largest orthographic size of the light camera.
    LayerMask cullingMask = 0;
    Ref<Shader> shadowCaster;
    Ref<Light> dirLight;
    Ref<Camera> dirLightCamera;
    Ref<RenderTexture> depthTexture;
    Color shadowColor = Color::clear;

    static void Describe(Type<BlobShadows>& type);

    Ref<Camera> CreateDirLightCamera();

    void OnStarted() override;
    void OnDisabled() override;
    void OnBeforeCull() override;

private:
    void FitLightCamera(const Camera& view);

    bool madeLightCamera_ = false;
};

}  // namespace zorb
