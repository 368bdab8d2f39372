/*
 * Draws fog as a camera-centred sphere, and hands over to the engine's linear scene fog when that
 * sphere can't be used. OnCreated prepares the mesh, material and renderer, and ApplyMaterial
 * copies the settings into the material there and again on enabling. OnFrame then chooses between
 * the two kinds of fog and moves the sphere along with the camera found at creation.
 */
#include "render/sky/FogWar.h"

#include "core/graphics/ShaderFind.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

void FogWar::Describe(Type<FogWar>& type) {
    using F = FogWar;
    type.Field("fogIntensity", &F::fogIntensity)
        .Field("sunLight", &F::sunLight)
        .Field("lightColor", &F::lightColor)
        .Field("fogDistanceStart", &F::fogDistanceStart)
        .Field("fogDistanceEnd", &F::fogDistanceEnd)
        .Field("fogHeightStart", &F::fogHeightStart)
        .Field("fogHeightEnd", &F::fogHeightEnd)
        .Field("fogColor", &F::fogColor)
        .Field("fogStartDistance", &F::fogStartDistance)
        .Field("fogEndDistance", &F::fogEndDistance)
        .Field("skyboxFogHeight", &F::skyboxFogHeight)
        .Field("skyboxFogFill", &F::skyboxFogFill);
}

void FogWar::OnCreated() {
    GetSceneObject().SetName("Height Fog");
    GetTransform().SetPosition(Vector3(0));
    GetTransform().SetRotation(Quaternion(1, 0, 0, 0));
    cam = Camera::Main();
    if (cam) SizeSphere();
    Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    if (!filter) filter = GetSceneObject().AddComponent<MeshFilter>();
    filter->sharedMesh = Primitives::GetMesh(PrimitiveType::Sphere);
    const Ref<Shader> shader = ShaderFind::Find("Hidden/FogWar");
    if (shader) {
        localMaterial = New<Material>(*shader);
        localMaterial->SetName("Height Fog");
    }
    meshRenderer = GetComponent<MeshRenderer>();
    if (!meshRenderer) meshRenderer = GetSceneObject().AddComponent<MeshRenderer>();
    ApplyMaterial();
    meshRenderer->SetSharedMaterial(localMaterial);
    // Without a camera OnFrame returns at once, so the renderer has to be switched off here.
    if (!cam || !localMaterial) meshRenderer->SetEnabled(false);
}

// Runs on creation and on enabling, so a setting changed in between reaches the material at the
// next enabling. The light takes its colour even when there is no material.
void FogWar::ApplyMaterial() {
    if (sunLight) sunLight->color = lightColor;
    if (!localMaterial) return;
    localMaterial->SetFloat("_FogIntensity", fogIntensity);
    localMaterial->SetColor("_FogColor", fogColor);
    localMaterial->SetFloat("_FogDistanceStart", fogDistanceStart);
    localMaterial->SetFloat("_FogDistanceEnd", fogDistanceEnd);
    localMaterial->SetFloat("_FogHeightStart", fogHeightStart);
    localMaterial->SetFloat("_FogHeightEnd", fogHeightEnd);
    localMaterial->SetFloat("_SkyboxFogHeight", skyboxFogHeight);
    localMaterial->SetFloat("_SkyboxFogFill", skyboxFogFill);
}

void FogWar::SizeSphere() {
    // The scale follows the far plane but never drops below 499: a far plane of 300 gives 499, one
    // of 1000 gives 999.
    const float s = std::max(500.0f, cam->farClipPlane) - 1;
    scaleValue = Vector3(s);
    GetTransform().SetLocalScale(scaleValue);
    GetTransform().SetPosition(cam->GetTransform().Position());
}

void FogWar::OnEnabled() {
    ApplyMaterial();
    if (meshRenderer && localMaterial) meshRenderer->SetEnabled(true);
}

void FogWar::OnDisabled() {
    // OnFrame may have turned the scene fog off in favour of the sphere, so it comes back on as
    // the sphere goes.
    RenderSettings::Get().fog = true;
    if (meshRenderer) meshRenderer->SetEnabled(false);
}

void FogWar::OnFrame() {
    if (!cam) return;
    RenderSettings::Values& scene = RenderSettings::Get();
    // Without its shader the sphere cannot draw, and the scene fog keeps standing in.
    const bool sphere = cam->depthTextureMode == DepthTextureMode::Depth && localMaterial;
    // The two fogs exclude each other; with both on, distant objects would be fogged twice.
    scene.fog = !sphere;
    if (!sphere) {
        scene.fogColor = fogColor;
        scene.fogMode = FogMode::Linear;
        scene.fogStartDistance = fogStartDistance;
        scene.fogEndDistance = fogEndDistance;
    }
    if (meshRenderer) meshRenderer->SetEnabled(sphere);
    SizeSphere();
}

}  // namespace zorb
