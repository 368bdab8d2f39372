/*
 * Chooses point lights for the scene shaders and publishes them as global shader values. Managed
 * lights enter a shared list while enabled; before its camera culls, a manager filters that list
 * by the camera's view and fills a fixed set of slots, which it then publishes together. A
 * separate single light skips the list and writes its own globals every frame. The last component
 * only turns its object toward a camera.
 */
#include "render/light/LightManager.h"

#include <algorithm>

#include "engine/base/PerRun.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "render/post/PostSettings.h"

namespace zorb {

namespace {

PerRun<LightManager::Slots> slots;

}  // namespace

LightManager::Slots& LightManager::Shared() {
    return *slots;
}

// `m_Camera` and `passTime` are left out, being set while running.
void LightManager::Describe(Type<LightManager>& type) {
    type.Field("Frequency", &LightManager::Frequency).Field("needSort", &LightManager::needSort);
}

void LightManager::OnEnabled() {
    m_Camera = GetComponent<Camera>();
}

// An attenuation of 0 marks a slot as empty, so clearing this one vector switches all four lights
// off. Another enabled manager publishes them again at its next update.
void LightManager::OnDisabled() {
    m_Camera = nullptr;
    Shader::Globals().SetVector("_PointLightAttenSq", Vector4(0));
}

void LightManager::UpdateLight() {
    passTime += Time::DeltaTime();
    // The time must exceed `Frequency`: at 0.1 with frames of 0.03 s, the fourth frame updates at
    // 0.12 and the surplus is dropped. `OnCreated` fills the timer, so the first frame that takes
    // any time updates at once.
    if (!(passTime > Frequency)) return;
    passTime = 0;
    if (!m_Camera) return;
    const Frustum frustum = m_Camera->GetFrustum();
    // These names bind by position and must follow the order of the members in `Slots`.
    auto& [allLight, lightColor, lightPosX, lightPosY, lightPosZ, lightAttenSq] = Shared();
    // Lights destroyed meanwhile have left the list in their own disabling; none can be empty here.
    std::erase_if(allLight, [](const Ref<CustomPointLight>& light) { return !light; });
    // Reorders the shared list itself, so the other managers see the new order too. Without
    // sorting, the earliest enabled lights in view win the slots.
    if (needSort) {
        std::sort(allLight.begin(), allLight.end(),
                  [](const Ref<CustomPointLight>& a, const Ref<CustomPointLight>& b) {
                      if (a->Importance != b->Importance) return a->Importance > b->Importance;
                      return a->GetDistance() < b->GetDistance();
                  });
    }
    int slot = 0;
    for (const Ref<CustomPointLight>& light : allLight) {
        if (!frustum.Intersects(light->GetBounds())) continue;
        const Vector3 position = light->GetTransform().Position();
        // Tests the light's sphere after the coarser box. With a range of 10, a centre 12 behind a
        // plane is dropped and one 8 behind is kept.
        const bool inside =
            std::all_of(frustum.planes.begin(), frustum.planes.end(),
                        [&](const Plane& plane) { return plane.DistanceTo(position) >= -light->Range; });
        if (!inside) continue;
        if (slot == MAX_LIGHTS) break;
        const Color linear{GammaToLinear(light->Color.r), GammaToLinear(light->Color.g),
                           GammaToLinear(light->Color.b), GammaToLinear(light->Color.a)};
        lightColor[slot] = (linear * light->Intensity).ToVector();
        lightPosX[slot] = position.x;
        lightPosY[slot] = position.y;
        lightPosZ[slot] = position.z;
        lightAttenSq[slot] = light->GetIntensity();
        ++slot;
    }
    // Unused slots must be cleared, or lights that have left the view would go on shining from the
    // last update.
    for (; slot < MAX_LIGHTS; ++slot) {
        lightColor[slot] = {0, 0, 0, 1};
        lightPosX[slot] = lightPosY[slot] = lightPosZ[slot] = lightAttenSq[slot] = 0;
    }
    ShaderValues& globals = Shader::Globals();
    globals.SetVectorArray("_PointColorArray", lightColor);
    globals.SetVector("_PointLightPosX", lightPosX);
    globals.SetVector("_PointLightPosY", lightPosY);
    globals.SetVector("_PointLightPosZ", lightPosZ);
    globals.SetVector("_PointLightAttenSq", lightAttenSq);
}

void CustomPointLight::Describe(Type<CustomPointLight>& type) {
    using L = CustomPointLight;
    type.Field("Importance", &L::Importance)
        .Field("Color", &L::Color)
        .Field("Range", &L::Range)
        .Field("Intensity", &L::Intensity)
        .Field("StaticLight", &L::StaticLight)
        .Field("GraphTimeMultiplier", &L::GraphTimeMultiplier)
        .Field("GraphIntensityMultiplier", &L::GraphIntensityMultiplier)
        .Field("LightCurve", &L::LightCurve)
        .Field("canUpdate", &L::canUpdate);
}

// A range of 10 gives 0.01. A static light keeps its first result, so later changes to `Range` do
// not reach it; -1 stands for not yet computed, which no real result can equal.
float CustomPointLight::GetIntensity() {
    if (StaticLight && atten != -1) return atten;
    atten = 1 / (Range * Range);
    return atten;
}

// Measured from the main camera, whichever camera the manager is on. Without one every light is at
// 0, and sorting goes by importance alone.
float CustomPointLight::GetDistance() const {
    const Ref<Camera> main = Camera::Main();
    if (!main) return 0;
    const Transform& view = main->GetTransform();
    return glm::distance(GetTransform().Position(), view.Position() + view.Forward() * 17.0f);
}

Bounds CustomPointLight::GetBounds() {
    if (!StaticLight) lightBounds = {GetTransform().Position(), Vector3(Range)};
    return lightBounds;
}

void CustomPointLight::OnCreated() {
    if (canUpdate) Intensity = LightCurve.Evaluate(0);
}

// A static light's bounds are taken here only, so after a move it must be enabled again. The
// search keeps a light from entering the list twice and taking two slots.
void CustomPointLight::OnEnabled() {
    if (StaticLight) lightBounds = {GetTransform().Position(), Vector3(Range)};
    const Ref<CustomPointLight> self = this;
    if (std::find(LightManager::Shared().allLight.begin(), LightManager::Shared().allLight.end(), self) ==
        LightManager::Shared().allLight.end())
        LightManager::Shared().allLight.push_back(self);
    startTime = Time::Now();
}

void CustomPointLight::OnDisabled() {
    std::erase(LightManager::Shared().allLight, Ref<CustomPointLight>(this));
}

void CustomPointLight::OnFrame() {
    if (!canUpdate) return;
    const float t = Time::Now() - startTime;
    // The floor keeps the division below valid when the multiplier is 0 or negative.
    const float length = std::max(GraphTimeMultiplier, 1e-4f);
    Intensity = LightCurve.Evaluate(t / length) * GraphIntensityMultiplier;
    // The restart comes after the evaluation, so the end of the curve is shown once. With a length
    // of 2, t = 1.5 reads the curve at 0.75.
    if (t >= length) startTime = Time::Now();
}

void SinglePointLight::Describe(Type<SinglePointLight>& type) {
    using L = SinglePointLight;
    type.Field("Color", &L::Color).Field("Range", &L::Range).Field("Intensity", &L::Intensity);
}

// Falls off by the fourth power of 0.45 times the range: a range of 10 gives 1 / 4.5^4, about
// 0.00244. Computed once, so `Range` has to be set before the first frame.
float SinglePointLight::GetIntensity() {
    if (atten == -1) {
        const float reach = 0.45f * Range;
        atten = 1 / (reach * reach * reach * reach);
    }
    return atten;
}

void SinglePointLight::OnFrame() {
    ShaderValues& globals = Shader::Globals();
    globals.SetColor("_PointColor", Color * Intensity);
    // Despite its name, this global carries the attenuation.
    globals.SetFloat("_PointRange", GetIntensity());
    globals.SetVector("_PointPosition", Vector4(GetTransform().Position(), 0));
}

// Globals outlast the component, so black and a zero attenuation are published to put the light
// out.
void SinglePointLight::OnDisabled() {
    ShaderValues& globals = Shader::Globals();
    globals.SetColor("_PointColor", {0, 0, 0, 1});
    globals.SetFloat("_PointRange", 0);
    globals.SetVector("_PointPosition", Vector4(GetTransform().Position(), 0));
}

}  // namespace zorb

namespace zorb {

void PointLightLookAt::Describe(Type<PointLightLookAt>& type) {
    type.Field("lookAtCamera", &PointLightLookAt::lookAtCamera)
        .Field("XRotate", &PointLightLookAt::XRotate)
        .Field("YRotate", &PointLightLookAt::YRotate);
}

void PointLightLookAt::OnStarted() {
    if (!lookAtCamera) {
        const Ref<Camera> main = Camera::Main();
        if (main) lookAtCamera = &main->GetSceneObject();
    }
    // The tilt is fixed here, so later changes to the two angles have no effect.
    targetCameraRotation = FromEuler(XRotate, YRotate, 0);
    LookCam();
}

void PointLightLookAt::LookCam() {
    if (!lookAtCamera) return;
    Transform& transform = GetTransform();
    const Vector3 toward = lookAtCamera->GetTransform().Position() - transform.Position();
    // At the camera's own position there is no direction to normalize, and the object keeps its
    // rotation.
    if (glm::length(toward) < 1e-6f) return;
    // Multiplied on the right, the tilt turns about the object's own axes after it faces the
    // camera.
    transform.SetRotation(LookRotation(glm::normalize(toward)) * targetCameraRotation);
}

}  // namespace zorb
