/*
 * Holds two separate tools. The component hangs a second camera under the main one, lets it draw
 * the player into a texture and publishes that texture with the camera's matrices on each frame.
 * The ShadowUtils functions gather the eight corners of a view or a box and pass them to Fit,
 * which sizes an orthographic light camera around them.
 */
#include "render/shadow/ShadowMap.h"

#include "engine/device/Screen.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

void ShadowMap::OnStarted() {
    const Ref<Camera> main = Camera::Main();
    // Without a main camera at this moment nothing is made, and OnFrame stays idle because camera_
    // is unset.
    if (!main) return;
    holder_ = New<SceneObject>("ShadowCamera");
    // As a child it follows the main camera without further work.
    holder_->GetTransform().SetParent(&main->GetTransform(), false);
    camera_ = holder_->AddComponent<Camera>();
    camera_->cullingMask = LayerMask::Of(Layers::NameToLayer("MainPlayer"));
    camera_->clearMode = CameraClearMode::SolidColor;
    camera_->backgroundColor = Color::clear;
    camera_->fieldOfView = 80;
    const int scale = std::max(depthTextureScale, 1);
    // The size is taken once, here, and is at least one pixel a side: 1920x1080 at scale 2 gives
    // 3840x2160.
    texture_ =
        New<RenderTexture>(std::max(Screen::Width() * scale, 1), std::max(Screen::Height() * scale, 1));
    texture_->SetName("ShadowMap");
    camera_->targetTexture = texture_;
}

void ShadowMap::OnFrame() {
    if (!camera_) return;
    ShaderValues& globals = Shader::Globals();
    globals.SetTexture("_shadowMap", texture_);
    // Published on each frame, because the view matrix changes whenever the main camera moves.
    globals.SetMatrix("_WorldToCameraMatrix", camera_->WorldToCameraMatrix());
    globals.SetMatrix("_ProjectionMatrix", camera_->ProjectionMatrix());
}

void ShadowMap::OnDestroyed() {
    if (holder_) EngineObject::Destroy(holder_);
    if (texture_) EngineObject::Destroy(texture_);
    holder_ = nullptr;
    camera_ = nullptr;
    texture_ = nullptr;
}

namespace ShadowUtils {
namespace {

/// Places the camera, then makes it just hold the points.
void Fit(const Vector3& center, const std::vector<Vector3>& corners, Camera& lightCamera) {
    Transform& light = lightCamera.GetTransform();
    light.SetPosition(center);
    // The rotation is the one the caller gave the light camera beforehand. The view is symmetric
    // about its axis, so the largest absolute x and y are enough to hold all the corners.
    float x = 0, y = 0, zmin = std::numeric_limits<float>::max(), zmax = std::numeric_limits<float>::lowest();
    for (const Vector3& corner : corners) {
        const Vector3 local = light.InverseTransformPoint(corner);
        x = std::max(x, std::abs(local.x));
        y = std::max(y, std::abs(local.y));
        zmin = std::min(zmin, local.z);
        zmax = std::max(zmax, local.z);
    }
    // Backs the camera off until no corner lies behind it. With z from -10 to 10 it moves back by
    // 10, and the far plane becomes 20 with the near plane at 0.
    if (zmin < 0) {
        light.SetPosition(light.Position() - light.Forward() * std::abs(zmin));
        zmax -= zmin;
    }
    lightCamera.orthographic = true;
    lightCamera.SetAspect(x / std::max(y, 1e-4f));
    lightCamera.orthographicSize = y;
    lightCamera.nearClipPlane = 0;
    lightCamera.farClipPlane = std::abs(zmax);
}

}  // namespace

void SetLightCamera(const Camera& camera, Camera& lightCamera) {
    const Matrix4 toWorld = camera.CameraToWorldMatrix();
    std::vector<Vector3> corners;
    Vector3 nearCenter(0), farCenter(0);
    for (const Vector3& corner : camera.FrustumCorners(camera.nearClipPlane)) {
        corners.push_back(Vector3(toWorld * Vector4(corner, 1)));
        // A quarter of each of the four corners adds up to their average, the centre of the plane.
        nearCenter += corners.back() * 0.25f;
    }
    for (const Vector3& corner : camera.FrustumCorners(camera.farClipPlane)) {
        corners.push_back(Vector3(toWorld * Vector4(corner, 1)));
        farCenter += corners.back() * 0.25f;
    }
    Fit((nearCenter + farCenter) * 0.5f, corners, lightCamera);
}

void SetLightCamera(const Bounds& bounds, Camera& lightCamera) {
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i) {
        // The low three bits of i pick the side on x, y and z: 5 is right, low and far, or (1, -1,
        // 1).
        const Vector3 sign{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
        corners.push_back(bounds.center + bounds.extents * sign);
    }
    Fit(bounds.center, corners, lightCamera);
}

}  // namespace ShadowUtils
}  // namespace zorb
