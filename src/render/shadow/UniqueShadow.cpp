/*
 * Gives one chosen target a shadow map of its own. OnCreated builds a hidden light camera and an
 * empty mesh whose renderer makes scene cameras call OnWillRender, which places the light camera,
 * renders the map and publishes it as shader globals. The map lives from enabling to disabling,
 * the camera from creation to destruction. The active focus decides what is framed: SetFocus fixes
 * the size of the view, and PlaceCamera follows the target.
 */
#include "render/shadow/UniqueShadow.h"

#include "core/graphics/ShaderFind.h"
#include "engine/base/Log.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

void FocusSetup::Describe(Type<FocusSetup>& type) {
    type.Field("target", &FocusSetup::target)
        .Field("offset", &FocusSetup::offset)
        .Field("radius", &FocusSetup::radius)
        .Field("depthBias", &FocusSetup::depthBias)
        .Field("sceneCaptureDistance", &FocusSetup::sceneCaptureDistance);
}

void UniqueShadow::Describe(Type<UniqueShadow>& type) {
    using U = UniqueShadow;
    type.Field("uniqueShadowDepthShader", &U::uniqueShadowDepthShader)
        .Field("mCamera", &U::mCamera)
        .Field("shadowMapSize", &U::shadowMapSize)
        .Field("cullingDistance", &U::cullingDistance)
        .Field("inclusionMask", &U::inclusionMask)
        .Field("useSceneCapture", &U::useSceneCapture)
        .Field("fallbackFilterWidth", &U::fallbackFilterWidth)
        .Field("startFocus", &U::startFocus)
        .Field("shadowFoci", &U::shadowFoci)
        .Field("m_lightSource", &U::m_lightSource);
}

void UniqueShadow::OnCreated() {
    if (!uniqueShadowDepthShader) uniqueShadowDepthShader = ShaderFind::Find("Hidden/DepthOnly");
    if (!m_lightSource) {
        const Ref<SceneObject> tagged = SceneObject::FindWithTag("MainLight");
        if (tagged) m_lightSource = tagged->GetComponent<Light>();
    }
    if (!mCamera) mCamera = Camera::Main();
    shadowCameraGO = New<SceneObject>("#> _Shadow Camera < " + GetSceneObject().Name());
    // The camera object outlives scene changes, so OnDestroyed has to remove it.
    SceneObject::DontDestroyOnLoad(*shadowCameraGO);
    m_shadowCamera = shadowCameraGO->AddComponent<Camera>();
    m_shadowCamera->clearMode = CameraClearMode::Depth;
    // Scene capture lets anything cast into the map; otherwise the mask restricts it to chosen
    // layers.
    m_shadowCamera->cullingMask = useSceneCapture ? allLayers : inclusionMask;
    m_shadowCamera->orthographic = true;
    m_shadowCamera->allowHDR = false;
    m_shadowCamera->depth = -100;
    m_shadowCamera->SetAspect(1);
    if (uniqueShadowDepthShader) m_shadowCamera->SetReplacementShader(uniqueShadowDepthShader, "RenderType");
    // Stays off, because OnWillRender renders it by hand at the moment the map is needed.
    m_shadowCamera->SetEnabled(false);
    SetFocus(startFocus);

    // An empty mesh that is never culled, so that every camera that draws the scene asks for the shadow.
    const Ref<Mesh> trigger = New<Mesh>();
    trigger->SetBounds({Vector3(0), Vector3(500)});
    Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    if (!filter) filter = GetSceneObject().AddComponent<MeshFilter>();
    filter->sharedMesh = trigger;
    Ref<Renderer> renderer = GetComponent<Renderer>();
    if (!renderer) renderer = GetSceneObject().AddComponent<MeshRenderer>();
    renderer->useLightProbes = false;
    renderer->useReflectionProbes = false;
}

void UniqueShadow::UpdateFocus(int index) {
    // Choosing the active focus again does nothing. After editing its radius or capture distance,
    // call SetFocus directly, since that is where the camera's size and planes are set.
    if (index == m_activeFocus) return;
    startFocus = index;
    SetFocus(index);
}

void UniqueShadow::SetFocus(int index) {
    // An invalid index leaves the previous focus and the camera as they were.
    if (index < 0 || index >= static_cast<int>(shadowFoci.size())) {
        Log::Error("Invalid active focus: {}", m_activeFocus);
        return;
    }
    m_activeFocus = index;
    const FocusSetup& focus = shadowFoci[index];
    if (m_shadowCamera) {
        m_shadowCamera->orthographicSize = focus.radius;
        // PlaceCamera puts the camera one radius before the focus point, so planes at 0 and twice
        // the radius just enclose the sphere: for radius 2 they are 0 and 4. Scene capture moves
        // the near plane back behind the camera, toward the light, to take in casters that stand
        // farther off.
        m_shadowCamera->nearClipPlane = useSceneCapture ? -focus.sceneCaptureDistance : 0;
        m_shadowCamera->farClipPlane = 2 * focus.radius;
    }
    // Turns clip coordinates from -1 to 1 into texture coordinates from 0 to 1. The scale applies
    // first: -1 becomes -0.5 and then 0.
    m_shadowSpaceMatrix = glm::translate(Matrix4(1), Vector3(0.5f)) * glm::scale(Matrix4(1), Vector3(0.5f));
}

void UniqueShadow::SetDownscale(int downscale) {
    m_downscale = downscale;
    // While no map exists the value is just remembered, and the next AllocateMap uses it.
    if (!m_shadowTexture) return;
    ReleaseMap();
    AllocateMap();
}

void UniqueShadow::AllocateMap() {
    // Each step halves the side: 2048 with a downscale of 1 gives 1024. The clamp keeps the shift
    // valid for negative or huge values, and the side never falls below 1.
    const int side = std::max(static_cast<int>(shadowMapSize) >> std::clamp(m_downscale, 0, 12), 1);
    m_shadowTexture = New<RenderTexture>(side, side, 16, RenderTextureFormat::ShadowMap);
    m_shadowTexture->SetName("UniqueShadowMap");
    if (m_shadowCamera) m_shadowCamera->targetTexture = m_shadowTexture;
}

void UniqueShadow::ReleaseMap() {
    // Detached first, so that the camera doesn't hold a destroyed target.
    if (m_shadowCamera) m_shadowCamera->targetTexture = nullptr;
    if (m_shadowTexture) EngineObject::DestroyImmediate(m_shadowTexture);
    m_shadowTexture = nullptr;
}

void UniqueShadow::OnEnabled() {
    enabledShader = true;
    AllocateMap();
}

void UniqueShadow::OnDisabled() {
    ReleaseMap();
    enabledShader = false;
    // The keyword is global, so it has to go with the map, or shaders would go on sampling it.
    Shader::Globals().DisableKeyword("UNIQUE_SHADOW");
}

void UniqueShadow::OnDestroyed() {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    // The trigger mesh was made in OnCreated and belongs to this component, unlike the filter that
    // holds it.
    if (filter && filter->sharedMesh) EngineObject::Destroy(filter->sharedMesh);
    if (shadowCameraGO) EngineObject::Destroy(shadowCameraGO);
    shadowCameraGO = nullptr;
    m_shadowCamera = nullptr;
}

void UniqueShadow::PlaceCamera() {
    // Needs a valid focus with a target, a light and the shadow camera; OnWillRender checks all of
    // them before the call.
    const FocusSetup& focus = shadowFoci[m_activeFocus];
    const Transform& target = *focus.target;
    // The offset runs along the target's own axes, so the framed point turns with it.
    const Vector3 point = target.Position() + target.Right() * focus.offset.x + target.Up() * focus.offset.y +
                          target.Forward() * focus.offset.z;
    const Transform& light = m_lightSource->GetTransform();
    Transform& camera = m_shadowCamera->GetTransform();
    camera.SetPosition(point - light.Forward() * focus.radius);
    camera.SetRotation(light.Rotation());
    // Computed after the move, because the view matrix depends on the new position and rotation.
    // Points go through view, projection and then the shift to texture space.
    m_shadowMatrix =
        m_shadowSpaceMatrix * m_shadowCamera->ProjectionMatrix() * m_shadowCamera->WorldToCameraMatrix();
}

void UniqueShadow::OnWillRender(Camera& camera) {
    // The shadow camera can see the trigger mesh too, and rendering from within its own render
    // would recurse.
    if (&camera == m_shadowCamera.Get()) return;
    ShaderValues& globals = Shader::Globals();
    // Without a focus, or with its target gone, there is nothing to frame: no shadow rather than a stale one.
    const bool ready = m_lightSource && m_lightSource->IsActiveAndEnabled() && m_shadowCamera &&
                       m_shadowTexture && HasFocus() && shadowFoci[m_activeFocus].target;
    if (!ready) {
        globals.DisableKeyword("UNIQUE_SHADOW");
        return;
    }
    // Runs for each camera that draws the trigger, so the map is fresh whenever one of them needs
    // it.
    PlaceCamera();
    m_shadowCamera->Render();
    const float size = static_cast<float>(shadowMapSize);
    // The size cancels out, apart from rounding: the constant is 1/2048, so a fallbackFilterWidth
    // of 4 gives about 0.00195 for any shadowMapSize.
    const float width = (1 / size) * fallbackFilterWidth * (size * 0.00048828125f);
    globals.SetTexture("u_UniqueShadowTexture", m_shadowTexture);
    globals.SetMatrix("u_UniqueShadowMatrix", m_shadowMatrix);
    globals.SetVector("u_UniqueShadowFilterWidth", {width, width, 0, 0});
    // Again after a frame without a focus, which switched it off.
    globals.EnableKeyword("UNIQUE_SHADOW");
    enabledShader = false;
}

}  // namespace zorb
