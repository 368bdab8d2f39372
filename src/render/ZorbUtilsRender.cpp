/*
 * Switches screen effects, sky, weather and shadows through components on the main camera, and
 * sets a few global shader values. Each camera function looks up the main camera when it is
 * called, so it follows a change of camera. Without a camera they do nothing, and a missing
 * component is likewise passed over, except by the effects that go through FoundOrAdded. The
 * functions for shader tier, detail level, grass and material passes need no camera.
 */
#include "render/ZorbUtilsRender.h"

#include <cmath>

#include "engine/graphics/PostProcessLayer.h"
#include "engine/scene/SceneObject.h"
#include "render/post/CommandBufferRefraction.h"
#include "render/post/PostProcessingBehaviour.h"
#include "render/shadow/BlobShadows.h"
#include "render/sky/SkyDemo.h"
#include "render/sky/SkyPlay.h"

namespace zorb::ZorbUtilsRender {
namespace {

// Null without a main camera or without the component; it never adds one.
Ref<PostProcessingBehaviour> Found() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->GetComponent<PostProcessingBehaviour>() : nullptr;
}

// Null only without a main camera. The component is added before the caller's flag is looked at,
// so switching an effect off can add it too.
Ref<PostProcessingBehaviour> FoundOrAdded() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    Ref<PostProcessingBehaviour> post = camera->GetComponent<PostProcessingBehaviour>();
    return post ? post : camera->GetSceneObject().AddComponent<PostProcessingBehaviour>();
}

// Takes the effect as a pointer to a member function, so that one null check serves all the
// one-line switches below.
void Switch(const Ref<PostProcessingBehaviour>& post, void (PostProcessingBehaviour::*show)(bool), bool on) {
    if (post) ((*post).*show)(on);
}

Ref<SkyDemo> Sky() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->GetComponent<SkyDemo>() : nullptr;
}

Ref<CommandBufferRefraction> Refraction() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->GetComponent<CommandBufferRefraction>() : nullptr;
}

}  // namespace

bool Flag(double value) {
    // The fraction is cut off first, so 1.9 counts as on, while 0.9, 2 and -1 count as off.
    return std::trunc(value) == 1;
}

// clang-format off
void ShowDepthOfFiledEffect(bool on) { Switch(FoundOrAdded(), &PostProcessingBehaviour::ShowDepthOfFiledEffect, on); }
void ShowRadialBlurEffect(bool on) { Switch(FoundOrAdded(), &PostProcessingBehaviour::ShowRadialBlurEffect, on); }
void ShowBlurEffect(bool on) { Switch(FoundOrAdded(), &PostProcessingBehaviour::ShowBlurEffect, on); }
void ShowDrunkEffect(bool on) { Switch(FoundOrAdded(), &PostProcessingBehaviour::ShowDrunkEffect, on); }
void ShowSharpenEffect(bool on) { Switch(FoundOrAdded(), &PostProcessingBehaviour::ShowSharpenEffect, on); }
void ShowGlobalFogEffect(bool on) { Switch(FoundOrAdded(), &PostProcessingBehaviour::ShowGlobalFogEffect, on); }
void ShowGrayScreenEffect(bool on) { Switch(FoundOrAdded(), &PostProcessingBehaviour::ShowGrayScreenEffect, on); }
void ShowBasicAOEffect(bool on) { Switch(FoundOrAdded(), &PostProcessingBehaviour::ShowBasicAOEffect, on); }
// This and the next switch use Found, so they act only on a component that already exists.
void ShowDistortEffect(bool on) { Switch(Found(), &PostProcessingBehaviour::ShowDistortEffect, on); }
void ShowFXAAEffectEffect(bool on) { Switch(Found(), &PostProcessingBehaviour::ShowFXAAEffectEffect, on); }
// clang-format on

void ShowBloomEffect(bool on) {
    const Ref<PostProcessingBehaviour> post = Found();
    if (!post) return;
    // Both kinds of bloom follow the one flag.
    post->ShowBloomEffect(on);
    post->ShowAdvanceBloomEffect(on);
}

void ShowColorAjustEffect(bool on) {
    const Ref<PostProcessingBehaviour> post = Found();
    if (!post) return;
    const Ref<SkyDemo> sky = Sky();
    if (on && sky) {
        // The sky chooses between the day and the night adjustment itself.
        sky->NeedScreenColorAdjust = true;
        sky->UpdateColorAjust();
        return;
    }
    // With no sky to choose, the plain adjustment is used, together with the vignette.
    if (on) {
        post->ShowScreenColorAdjustEffect(true);
        post->ShowScreenVignetteEffect(true);
        return;
    }
    // The sky's request is withdrawn as well, and both the day and the night adjustment go off,
    // since either may have been the one in use.
    if (sky) sky->NeedScreenColorAdjust = false;
    post->ShowScreenColorAdjustEffect(false);
    post->ShowScreenColorAdjustNightEffect(false);
    post->ShowScreenVignetteEffect(false);
}

void EnablePostEffect(bool on) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // The two components are independent: the camera may have either, both or neither.
    if (const Ref<PostProcessingBehaviour> post = camera->GetComponent<PostProcessingBehaviour>())
        post->SetEnabled(on);
    if (const Ref<PostProcessLayer> layer = camera->GetComponent<PostProcessLayer>()) layer->SetEnabled(on);
}

// Reports on the PostProcessingBehaviour alone; a PostProcessLayer does not count. Without the
// component the answer is false.
bool GetEnablePostEffect() {
    const Ref<PostProcessingBehaviour> post = Found();
    return post && post->Enabled();
}

void EnableGrabEffect(bool on) {
    // Unlike the two functions after this one, it also acts on a component that is disabled.
    const Ref<CommandBufferRefraction> refraction = Refraction();
    if (!refraction) return;
    if (on) {
        refraction->GetGrabBuffer();
    } else {
        refraction->DisposeGrabBuffer();
    }
}

void EnableDepthTexture(bool on) {
    const Ref<CommandBufferRefraction> refraction = Refraction();
    // A call made while the component is missing or disabled is dropped, not kept for later.
    if (refraction && refraction->Enabled()) refraction->UpdateWaterDepth(on);
}

void SetDownSampleRadio(float ratio) {
    const Ref<CommandBufferRefraction> refraction = Refraction();
    if (refraction && refraction->Enabled()) refraction->SetDownSampleRadio(ratio);
}

void UpdateTimeLine(float time) {
    if (const Ref<SkyDemo> sky = Sky()) sky->UpdateTimeLine(time);
}

void UpdateRain(float intensity) {
    if (const Ref<SkyDemo> sky = Sky()) sky->UpdateRainTime(intensity);
}

void StopRain() {
    if (const Ref<SkyDemo> sky = Sky()) sky->StopRain();
}

void UpdateSnow(float intensity) {
    if (const Ref<SkyDemo> sky = Sky()) sky->UpdateSnowTime(intensity);
}

void StopSnow() {
    if (const Ref<SkyDemo> sky = Sky()) sky->StopSnow();
}

void UpdateCloud(double value) {
    // Only a value that equals 1 as a float switches the clouds on. Nothing is truncated as in
    // Flag, so 1.5 is off here but on there.
    if (const Ref<SkyDemo> sky = Sky()) sky->UpdateCloud(static_cast<float>(value) == 1.0f);
}

void UpdateFog(double value) {
    if (const Ref<SkyDemo> sky = Sky()) sky->UpdateFog(static_cast<float>(value) == 1.0f);
}

void SkyPlay(bool on) {
    const Ref<Camera> camera = Camera::Main();
    // The class name is qualified because this function has the same name and hides it.
    const Ref<zorb::SkyPlay> player = camera ? camera->GetComponent<zorb::SkyPlay>() : nullptr;
    if (player) player->SetEnabled(on);
}

void EnableBlobShadows(int level) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<BlobShadows> shadows = camera ? camera->GetComponent<BlobShadows>() : nullptr;
    if (!shadows) return;
    struct Setting {
        float maxSize;
        int resolution;
    };
    // Indexed by level less one: level 1 gives a size of 8 at resolution 512, level 3 a size of 10
    // at 1024.
    static constexpr Setting settings[] = {{8, 512}, {8, 1024}, {10, 1024}, {12, 1024}};
    // Levels above 4 still enable the shadows but leave the size and resolution as they were. Zero
    // and below only disable them.
    if (level >= 1 && level <= 4) {
        shadows->maxSize = settings[level - 1].maxSize;
        shadows->shadowResolution = settings[level - 1].resolution;
    }
    shadows->SetEnabled(level > 0);
}

void ShaderHardWareTier(int tier) {
    // Any value but 1 and 2 selects tier 3, including zero and negative ones.
    Graphics::SetTier(tier == 1 || tier == 2 ? tier : 3);
}

int GetShaderHardWareTier() {
    return Graphics::Tier();
}

void ShaderGlobalMaximumLOD(int level) {
    Shader::SetGlobalMaximumLod(level);
}

int GetShaderGlobalMaximumLOD() {
    return Shader::GlobalMaximumLod();
}

void UpdateGrass(float x, float y, float z) {
    // Created on the first call and kept, so later calls do not look the name up again.
    static const ShaderId obstacle("_obstacle");
    Shader::Globals().SetVector(obstacle, {x, y, z, 0});
}

void SetShaderPassEnabled(Material& material, const std::string& pass, bool enabled) {
    // Acts on the material that is passed in, not on a global shader setting.
    material.SetPassEnabled(pass, enabled);
}

}  // namespace zorb::ZorbUtilsRender
