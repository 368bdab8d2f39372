/*
 * Draws the shadow casters from the light's side just before the scene camera culls, then
 * publishes the texture, its matrix and its depth range as shader globals for the frame that
 * follows. Each frame fits the light camera to the view first, renders second and publishes last,
 * since the matrix and the depth range are read from the fitted camera. Disabling releases what
 * was made here and puts a neutral texture in the globals, so that shaders don't keep a destroyed
 * one.
 */
#include "render/shadow/BlobShadows.h"

#include <algorithm>

#include "core/graphics/ShaderFind.h"
#include "engine/base/PerRun.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/SceneObject.h"

namespace zorb {
namespace {

// Shared by all instances and filled by the first one to be disabled, whose shadowColor it then
// keeps.
PerRun<Ref<Texture2D>> noShadow;

void Publish(const Ref<Texture>& texture) {
    Shader::Globals().SetTexture("_PlanarShadowTex", texture);
}

}  // namespace

void BlobShadows::Describe(Type<BlobShadows>& type) {
    using B = BlobShadows;
    type.Field("shadowResolution", &B::shadowResolution)
        .Field("shadowDistance", &B::shadowDistance)
        .Field("maxSize", &B::maxSize)
        .Field("cullingMask", &B::cullingMask)
        .Field("shadowCaster", &B::shadowCaster)
        .Field("dirLight", &B::dirLight)
        .Field("dirLightCamera", &B::dirLightCamera)
        .Field("shadowColor", &B::shadowColor);
}

// Values that are already set win over the lookups. If no light camera turns up here, OnBeforeCull
// makes one when it first needs it.
void BlobShadows::OnStarted() {
    if (!shadowCaster) shadowCaster = ShaderFind::Find("Hidden/MaskPrepass");
    if (dirLightCamera) return;
    const Ref<SceneObject> tagged = SceneObject::FindWithTag("MainLight");
    if (tagged) dirLightCamera = tagged->GetComponent<Camera>();
}

Ref<Camera> BlobShadows::CreateDirLightCamera() {
    const Ref<SceneObject> holder = New<SceneObject>("Directional Light Camera");
    const Ref<Camera> camera = holder->AddComponent<Camera>();
    camera->cullingMask = cullingMask;
    camera->backgroundColor = Color::black;
    camera->clearMode = CameraClearMode::SolidColor;
    camera->orthographic = true;
    camera->allowHDR = false;
    // Switched off so that it draws when OnBeforeCull calls it, not as one more camera of the
    // frame.
    camera->SetEnabled(false);
    return camera;
}

void BlobShadows::FitLightCamera(const Camera& view) {
    // Cutting the view short spends the map's pixels on what is near: a far plane of 1000 becomes
    // 30 with the default distance, while one of 20 stays.
    const float farEnd = std::min(shadowDistance, view.farClipPlane);
    const Matrix4 toWorld = view.CameraToWorldMatrix();
    const auto world = [&](const std::array<Vector3, 4>& corners) {
        std::array<Vector3, 4> result;
        for (size_t i = 0; i < 4; ++i) result[i] = Vector3(toWorld * Vector4(corners[i], 1));
        return result;
    };
    mainCamera_Splits_fcs = {world(view.FrustumCorners(view.nearClipPlane)),
                             world(view.FrustumCorners(farEnd))};

    // Turned like the light first, so that the box is fitted in this frame's light space.
    Transform& light = dirLightCamera->GetTransform();
    light.SetRotation(dirLight->GetTransform().Rotation());
    // Starts inside out, so that the first corner replaces both ends.
    Vector3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const auto* corners : {&mainCamera_Splits_fcs.nearCorners, &mainCamera_Splits_fcs.farCorners}) {
        for (const Vector3& corner : *corners) {
            const Vector3 local = light.InverseTransformPoint(corner);
            low = glm::min(low, local);
            high = glm::max(high, local);
        }
    }
    auto& fcs = lightCamera_Splits_fcs;
    fcs.nearCorners = {Vector3(low.x, low.y, low.z), Vector3(high.x, low.y, low.z),
                       Vector3(high.x, high.y, low.z), Vector3(low.x, high.y, low.z)};
    fcs.farCorners = {Vector3(low.x, low.y, high.z), Vector3(high.x, low.y, high.z),
                      Vector3(high.x, high.y, high.z), Vector3(low.x, high.y, high.z)};
    // The middle of the box's near face. For a box from (-5, -3, 2) to (5, 3, 40) it is (0, 0, 2),
    // which gives a near plane of 0, a far plane of 38 and an orthographic size of 3.
    const Vector3 center = fcs.nearCorners[0] + (fcs.nearCorners[2] - fcs.nearCorners[0]) * 0.5f;
    // Taken to world space before the camera moves, because the point is relative to the camera's
    // old position.
    const Vector3 centerWorld = light.TransformPoint(center);
    light.SetPosition(centerWorld);
    dirLightCamera->nearClipPlane = fcs.nearCorners[0].z - center.z;
    dirLightCamera->farClipPlane = fcs.farCorners[0].z - center.z;
    const float width = glm::length(fcs.nearCorners[0] - fcs.nearCorners[1]);
    const float height = glm::length(fcs.nearCorners[1] - fcs.nearCorners[2]);
    dirLightCamera->SetAspect(width / std::max(height, 1e-4f));
    // The orthographic size is half the height. The cap also limits the width, which follows
    // through the aspect: size 8 at aspect 1.5 reaches 12 to each side.
    dirLightCamera->orthographicSize = std::min(maxSize, height * 0.5f);
}

void BlobShadows::OnBeforeCull() {
    const Ref<Camera> view = GetComponent<Camera>();
    if (!dirLight) return;
    if (dirLightCamera && view) FitLightCamera(*view);
    if (!dirLightCamera) {
        dirLightCamera = CreateDirLightCamera();
        madeLightCamera_ = true;
    }
    // At least 4, so that the viewport, inset by a pixel on each side, still has 2 by 2 pixels.
    const int side = std::max(shadowResolution, 4);
    // A quality switch may ask for another resolution while the shadows run.
    if (depthTexture && depthTexture->Width() != side) {
        EngineObject::DestroyImmediate(depthTexture);
        depthTexture = nullptr;
    }
    if (!depthTexture) {
        depthTexture = New<RenderTexture>(side, side, 16, RenderTextureFormat::R8);
        depthTexture->SetName("PlanarShadow");
    }
    // Set on each frame, because the texture may just have been replaced and the mask may have
    // changed.
    dirLightCamera->targetTexture = depthTexture;
    dirLightCamera->cullingMask = cullingMask;
    // Leaves a rim one pixel wide that the casters aren't drawn into: 1022 of 1024 pixels a side
    // are used.
    dirLightCamera->SetPixelRect({1, 1, static_cast<float>(side - 2), static_cast<float>(side - 2)});
    if (shadowCaster) {
        dirLightCamera->RenderWithShader(*shadowCaster);
    } else {
        dirLightCamera->Render();
    }
    const float size = dirLightCamera->orthographicSize;
    const float aspect = dirLightCamera->Aspect();
    // Maps the light camera's view to texture coordinates, scaling first and shifting second. With
    // size 8 and aspect 1, x = -8 becomes 0 and x = 8 becomes 1. The zero scale drops z, as depth
    // is worked out from the vector below.
    Matrix4 toTexture = glm::translate(Matrix4(1), Vector3(0.5f, 0.5f, 0));
    toTexture = glm::scale(toTexture, Vector3(0.5f / (size * aspect), 0.5f / size, 0));
    ShaderValues& globals = Shader::Globals();
    globals.SetMatrix("_World2PlanarShadow", toTexture * dirLightCamera->WorldToCameraMatrix());
    // The casters' depth along the light: where it starts and how far it reaches.
    const Vector3 forward = dirLightCamera->GetTransform().Forward();
    const float start =
        glm::dot(forward, dirLightCamera->GetTransform().Position()) + dirLightCamera->nearClipPlane;
    // The second value is the inverse of the range, so (dot(forward, p) - x) * y runs from 0 at
    // the near plane to 1 at the far plane. From -20 over a range of 40, a point at 0 gets 0.5.
    // The lower bound keeps an empty range from dividing by zero.
    globals.SetVector(
        "_PlanarShadowDepth",
        {start, 1 / std::max(dirLightCamera->farClipPlane - dirLightCamera->nearClipPlane, 1e-3f), 0, 0});
    globals.SetVector("_PlanarShadowLight", Vector4(forward, 0));
    Publish(depthTexture);
}

void BlobShadows::OnDisabled() {
    // A light camera found on the scene's "MainLight" object belongs to the scene; only a made one goes.
    if (dirLightCamera && madeLightCamera_)
        EngineObject::Destroy(Ref<SceneObject>(&dirLightCamera->GetSceneObject()));
    if (madeLightCamera_) dirLightCamera = nullptr;
    madeLightCamera_ = false;
    if (depthTexture) EngineObject::DestroyImmediate(depthTexture);
    depthTexture = nullptr;
    Ref<Texture2D>& blank = *noShadow;
    if (!blank) {
        blank = New<Texture2D>(2, 2);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2; ++x) blank->SetPixel(x, y, shadowColor);
        }
        blank->Apply();
    }
    Publish(blank);
    // A zero matrix sends each world position to the same texture coordinates, so no outline of
    // the last shadow remains.
    Shader::Globals().SetMatrix("_World2PlanarShadow", Matrix4(0));
}

}  // namespace zorb
