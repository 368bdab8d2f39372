#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Renderer.h"

namespace zorb {

/// One object the shadow camera can frame: a point near the target and the radius around it.
struct FocusSetup {
    Ref<Transform> target;
    Vector3 offset;  ///< Along the target's right, up and forward axes.
    float radius = 1;
    float depthBias = 0.0005f;
    float sceneCaptureDistance = 50;  ///< How far toward the light the camera also sees.

    static void Describe(Type<FocusSetup>& type);
};

enum class Dimension { x256 = 256, x512 = 512, x1024 = 1024, x2048 = 2048, x4096 = 4096, x8192 = 8192 };

/// A sharp shadow for one object, usually the player: a camera of its own renders the depth around the
/// active focus from the main light, published as "u_UniqueShadowTexture" with "u_UniqueShadowMatrix",
/// "u_UniqueShadowFilterWidth" and the keyword "UNIQUE_SHADOW". Owns its camera's object and the map.
class UniqueShadow final : public Component, public RendererListener {
public:
    Ref<Shader> uniqueShadowDepthShader;
    Ref<Camera> mCamera;
    Dimension shadowMapSize = Dimension::x1024;
    float cullingDistance = 15;
    LayerMask inclusionMask = 0;
    bool useSceneCapture = true;
    float fallbackFilterWidth = 6;
    int startFocus = 0;
    std::vector<FocusSetup> shadowFoci;
    int m_downscale = 0;
    int m_activeFocus = -1;
    Ref<Light> m_lightSource;

    static void Describe(Type<UniqueShadow>& type);

    void UpdateFocus(int index);
    void SetFocus(int index);
    void SetDownscale(int downscale);

    const Ref<RenderTexture>& ShadowTexture() const { return m_shadowTexture; }
    const Ref<Camera>& ShadowCamera() const { return m_shadowCamera; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnWillRender(Camera& camera) override;

private:
    bool HasFocus() const {
        return m_activeFocus >= 0 && m_activeFocus < static_cast<int>(shadowFoci.size());
    }
    void AllocateMap();
    void ReleaseMap();
    void PlaceCamera();

    bool enabledShader = false;
    Ref<RenderTexture> m_shadowTexture;
    Matrix4 m_shadowMatrix{1};
    Matrix4 m_shadowSpaceMatrix{1};
    Ref<Camera> m_shadowCamera;
    Ref<SceneObject> shadowCameraGO;
};

}  // namespace zorb
