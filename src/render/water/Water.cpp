/*
 * Renders a mirrored view of the scene just before a camera draws the water, and hands the result
 * to the water's material. OnWillRender decides whether to run and picks the mode, then
 * RenderReflection sizes the texture, sets up the mirrored camera for this viewer and renders it.
 * A flag shared by all water objects blocks nested reflections, and a scope guard resets it
 * together with the culling direction. Cameras and texture are made on first use and kept until
 * the component is disabled.
 */
#include "render/water/Water.h"

#include "engine/base/PerRun.h"
#include "engine/base/ScopeExit.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/SceneObject.h"

namespace zorb {
namespace {

// Shared by every Water, so a second water surface seen inside a reflection doesn't start one of
// its own.
PerRun<bool> insideWater;

/// Mirrors points in the plane n · p + d = 0.
Matrix4 ReflectionMatrix(const Vector4& plane) {
    // The normal must have unit length. For the plane (0, 1, 0, -3), the height y = 3, a point at
    // y = 5 lands at -5 + 6 = 1.
    const float x = plane.x, y = plane.y, z = plane.z, w = plane.w;
    Matrix4 m(1);
    // Each assignment fills a column, as glm stores matrices, so m[3] is the translation.
    m[0] = {1 - 2 * x * x, -2 * y * x, -2 * z * x, 0};
    m[1] = {-2 * x * y, 1 - 2 * y * y, -2 * z * y, 0};
    m[2] = {-2 * x * z, -2 * y * z, 1 - 2 * z * z, 0};
    m[3] = {-2 * w * x, -2 * w * y, -2 * w * z, 1};
    return m;
}

}  // namespace

void Water::Describe(Type<Water>& type) {
    type.Field("m_WaterMode", &Water::m_WaterMode)
        .Field("m_TextureSize", &Water::m_TextureSize)
        .Field("m_ClipPlaneOffset", &Water::m_ClipPlaneOffset)
        .Field("m_ReflectLayers", &Water::m_ReflectLayers);
}

bool Water::InsideWater() {
    return *insideWater;
}

void Water::OnCreated() {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    // The shared material is taken, so the keywords and texture set later show on other renderers
    // that use it.
    if (renderer) mat = renderer->SharedMaterial();
}

// Also runs on destruction; a second run finds an empty map and no texture and does nothing.
void Water::OnDisabled() {
    for (auto& [camera, reflection] : m_ReflectionCameras) {
        // Destroys the whole holder object, which exists only to carry the camera.
        if (reflection) EngineObject::Destroy(Ref<SceneObject>(&reflection->GetSceneObject()));
    }
    m_ReflectionCameras.clear();
    if (m_ReflectionTexture) EngineObject::DestroyImmediate(m_ReflectionTexture);
    m_ReflectionTexture = nullptr;
}

Ref<Camera> Water::ReflectionCameraFor(Camera& camera) {
    // A reference into the map: a first lookup inserts an empty entry, and the assignment further
    // down fills it.
    Ref<Camera>& reflection = m_ReflectionCameras[&camera];
    if (reflection) return reflection;
    const Ref<SceneObject> holder =
        New<SceneObject>(fmt::format("Water Refl Camera id{} for {}", InstanceId(), camera.InstanceId()));
    holder->GetTransform().SetPosition(GetTransform().Position());
    reflection = holder->AddComponent<Camera>();
    // Kept disabled because RenderReflection renders it by hand.
    reflection->SetEnabled(false);
    reflection->allowHDR = false;
    return reflection;
}

void Water::OnWillRender(Camera& camera) {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    if (!IsActiveAndEnabled() || !renderer || !renderer->IsActiveAndEnabled() || !mat || camera.orthographic)
        return;
    if (*insideWater) return;
    *insideWater = true;
    // Saved before any change, because the caller may already be drawing with inverted culling.
    const bool culling = Graphics::InvertCulling();
    // Whatever fails inside the reflection, the guard and the winding go back.
    const ScopeExit restore([culling] {
        *insideWater = false;
        Graphics::SetInvertCulling(culling);
    });
    const WaterMode mode = std::min(m_WaterMode, WaterMode::Reflective);
    if (mode == WaterMode::Simple) {
        mat->EnableKeyword("WATER_SIMPLE");
        mat->DisableKeyword("WATER_REFLECTIVE");
        return;
    }
    // Must come before the texture is set, since it may replace the texture with one of a new
    // size.
    RenderReflection(camera);
    mat->SetTexture("_ReflectionTex", m_ReflectionTexture);
    mat->DisableKeyword("WATER_SIMPLE");
    mat->EnableKeyword("WATER_REFLECTIVE");
}

void Water::RenderReflection(Camera& camera) {
    const int side = std::max(m_TextureSize, 16);
    // The texture is square, so comparing the width is enough.
    if (!m_ReflectionTexture || m_ReflectionTexture->Width() != side) {
        if (m_ReflectionTexture) EngineObject::DestroyImmediate(m_ReflectionTexture);
        m_ReflectionTexture = New<RenderTexture>(side, side, 16);
        m_ReflectionTexture->SetName(fmt::format("__WaterReflection{}", InstanceId()));
    }
    const Ref<Camera> reflection = ReflectionCameraFor(camera);
    reflection->clearMode = camera.clearMode;
    reflection->backgroundColor = Color::black;
    reflection->nearClipPlane = camera.nearClipPlane;
    reflection->farClipPlane = camera.farClipPlane;
    reflection->orthographic = camera.orthographic;
    reflection->fieldOfView = camera.fieldOfView;
    reflection->SetAspect(camera.Aspect());
    reflection->orthographicSize = camera.orthographicSize;

    const Vector3 position = GetTransform().Position();
    const Vector3 normal{0, 1, 0};
    // Puts the mirror plane at the surface plus the offset: a surface at 3 with 0.07 gives d =
    // -3.07, and an eye at y = 5 is mirrored to 1.14.
    const float d = -glm::dot(normal, position) - m_ClipPlaneOffset;
    const Matrix4 mirror = ReflectionMatrix({normal, d});
    const Vector3 eye = camera.GetTransform().Position();
    const Vector3 mirroredEye = Vector3(mirror * Vector4(eye, 1));
    // Applied right to left: a world point is mirrored first, then taken into the viewing camera's
    // space.
    const Matrix4 view = camera.WorldToCameraMatrix() * mirror;
    reflection->SetWorldToCameraMatrix(view);

    // The clipping plane in the reflection camera's space, facing what stays visible above the water.
    const Vector3 offsetPosition = position + normal * m_ClipPlaneOffset;
    // The point uses w = 1 to take part in the translation; the normal uses w = 0 so that it is
    // only turned.
    const Vector3 cameraPosition = Vector3(view * Vector4(offsetPosition, 1));
    const Vector3 cameraNormal = glm::normalize(Vector3(view * Vector4(normal, 0)));
    const Plane clip{cameraNormal, -glm::dot(cameraPosition, cameraNormal)};
    // Tilts the near plane onto the clipping plane, so that geometry below it doesn't show up in
    // the reflection.
    reflection->SetProjectionMatrix(camera.ObliqueProjection(clip));
    reflection->cullingMask = m_ReflectLayers;
    reflection->targetTexture = m_ReflectionTexture;

    // Mirroring reverses the winding of triangles, so without this the reflection would show their
    // back faces. OnWillRender puts the old value back.
    Graphics::SetInvertCulling(true);
    reflection->GetTransform().SetPosition(mirroredEye);
    const Vector3 angles = camera.GetTransform().EulerAngles();
    reflection->GetTransform().SetEulerAngles({-angles.x, angles.y, angles.z});
    reflection->Render();
}

}  // namespace zorb
