/*
 * Feeds weather state into rendering from four independent scene components: a cloud dome, a
 * drifting cloud, a rain switch and a scene fog. The dome and the rain push their values every
 * frame, to a material and to the global shader values, while the fog is written once, on
 * enabling. The dome reads its colours from the sky manager fetched at start; the rain looks up
 * its bloom target on the main camera when thunder first needs it.
 */
#include "render/sky/WeatherComponents.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "render/post/PostProcessingBehaviour.h"
#include "render/sky/SkyManager.h"
#include "render/sky/Thunder.h"

namespace zorb {

void SkyCloud::Describe(Type<SkyCloud>& type) {
    type.Field("CloudMaterial", &SkyCloud::CloudMaterial)
        .Field("brightness", &SkyCloud::brightness)
        .Field("RenderCloudsDome", &SkyCloud::RenderCloudsDome)
        .Field("m_CloudMesh", &SkyCloud::m_CloudMesh);
}

void SkyCloud::OnValidate() {
    if (m_CloudMesh && RenderCloudsDome) m_CloudMesh->SetBounds({Vector3(0), Vector3(500)});
}

void SkyCloud::OnStarted() {
    skyManager = SkyManager::instance();
}

void SkyCloud::OnFrame() {
    if (skyManager && CloudMaterial) {
        CloudMaterial->SetFloat("_FogHeightFalloff", 8 - skyManager->SkyboxHeight());
        CloudMaterial->SetVector(
            "_FogSkyboxParams", {skyManager->SkyboxAffectedBySun(), skyManager->SkyboxAffectedByFog(), 0, 0});
        const Color sky = skyManager->SkyColor(), horizon = skyManager->HorizonColor();
        // Blends from sky to horizon with brightness clamped to 0..1: a sky channel of 0.2, a
        // horizon channel of 0.6 and a brightness of 0.25 give 0.3.
        CloudMaterial->SetVector("ShadeColorFromSky",
                                 (sky + (horizon - sky) * Clamp01(brightness)).ToVector());
    }
    // Needs no sky manager: without one the dome still draws, with whatever values the material
    // already holds.
    if (m_CloudMesh && CloudMaterial && RenderCloudsDome)
        Graphics::DrawMesh(*m_CloudMesh, Matrix4(1), *CloudMaterial, cloudLayer);
}

void CloudBox::Describe(Type<CloudBox>& type) {
    type.Field("MinX", &CloudBox::MinX).Field("MaxX", &CloudBox::MaxX).Field("Speed", &CloudBox::Speed);
}

void CloudBox::OnFrame() {
    Transform& transform = GetTransform();
    const Vector3 right = transform.Right();
    Vector3 position = transform.LocalPosition() - right * (Time::DeltaTime() * Speed);
    if (position.x < MinX) {
        // Shifts by the whole span instead of snapping to the limit, so the overshoot is kept:
        // with limits -10 and 10 and a right axis of (1, 0, 0), x = -10.5 becomes 9.5.
        position += right * (MaxX - MinX);
    } else if (position.x > MaxX) {
        position -= right * (MaxX - MinX);
    }
    transform.SetLocalPosition(position);
}

void RainController::Describe(Type<RainController>& type) {
    type.Field("rainTexture", &RainController::rainTexture)
        .Field("thunderSound", &RainController::thunderSound)
        .Field("RainOn", &RainController::RainOn)
        .Field("thunderTime", &RainController::thunderTime);
}

void RainController::OnFrame() {
    if (StepThunder(passTime, thunderCurve, thunderTime, 2, thunderSound)) {
        // Looked up only while empty, so a main camera that appears late is still found.
        if (!post) {
            const Ref<Camera> main = Camera::Main();
            if (main) post = main->GetComponent<PostProcessingBehaviour>();
        }
        if (post) {
            BloomSettings bloom = post->m_BloomSettings;
            // A curve of 0 gives 1, a curve of 0.5 gives 3.5.
            bloom.toneMapping = 1 + 5 * thunderCurve;
            post->SetBloomSettings(bloom);
        }
    }
    ShaderValues& globals = Shader::Globals();
    globals.SetFloat("_RainIntensity", 1);
    if (RainOn) globals.SetTexture("_RainRipples", rainTexture);
    globals.SetKeyword("RAIN_ON", RainOn);
}

// The keyword is global and would stay on once this component stops updating it.
void RainController::OnDisabled() {
    Shader::Globals().SetFloat("_RainIntensity", 1);
    Shader::Globals().DisableKeyword("RAIN_ON");
}

void FogSetting::Describe(Type<FogSetting>& type) {
    type.Field("fogColor", &FogSetting::fogColor)
        .Field("fogStartDistance", &FogSetting::fogStartDistance)
        .Field("fogEndDistance", &FogSetting::fogEndDistance)
        .Field("skyMat", &FogSetting::skyMat);
}

void FogSetting::OnEnabled() {
    RenderSettings::Values& scene = RenderSettings::Get();
    scene.fogColor = fogColor;
    scene.fogStartDistance = fogStartDistance;
    scene.fogEndDistance = fogEndDistance;
    // Without a material the scene keeps its current sky box.
    if (skyMat) scene.skybox = skyMat;
}

}  // namespace zorb
