/*
 * Turns free function calls into changes on the main camera's post-processing component. Setters
 * and Show calls both start at postProcessingBehaviour(), which finds or adds the component and
 * keeps it in a per-run cache; without a main camera they do nothing. Setters go through Update,
 * which edits a copy of one settings record, while Show calls go through Forward, which passes on
 * a single switch. Several effects ignore their Show call while their record is disabled, so the
 * record has to be set first.
 */
#include "render/post/PostProcessingAgent.h"

#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"

namespace zorb::PostProcessingAgent {
namespace {

struct Cache {
    Ref<PostProcessingBehaviour> mPostProcessingBehaviour;
    std::string mCameraName = "Main Camera";
};

PerRun<Cache> cache;

/// Reads a record, lets the change write into it and hands the whole record back through the property.
template <class Settings>
void Update(Settings (PostProcessingBehaviour::*get)() const,
            void (PostProcessingBehaviour::*set)(const Settings&),
            const std::function<void(Settings&)>& change) {
    // The lookup may add the component to the main camera, so a setter can be the call that
    // creates it.
    const Ref<PostProcessingBehaviour> post = postProcessingBehaviour();
    if (!post) return;
    // Starting from the current record keeps the fields that the change does not write, and
    // working on a copy means the component sees the new values only through its property, which
    // also informs a live effect.
    Settings settings = ((*post).*get)();
    change(settings);
    ((*post).*set)(settings);
}

void Forward(void (PostProcessingBehaviour::*show)(bool), bool value) {
    // Even a call with false goes through the lookup and may add the component.
    const Ref<PostProcessingBehaviour> post = postProcessingBehaviour();
    if (post) ((*post).*show)(value);
}

}  // namespace

Ref<PostProcessingBehaviour> postProcessingBehaviour() {
    const Ref<Camera> camera = Camera::Main();
    // The camera is tested before the cache, so a component already kept is not returned while
    // there is no main camera.
    if (!camera) return nullptr;
    // This is a reference into the cache, so the assignments below fill the cache itself.
    Ref<PostProcessingBehaviour>& cached = cache->mPostProcessingBehaviour;
    // A kept component is returned without comparing it with the current main camera. After a
    // change of camera, SetCameraName or Dispose makes the next call look again.
    if (cached) return cached;
    cached = camera->GetComponent<PostProcessingBehaviour>();
    if (!cached) cached = camera->GetSceneObject().AddComponent<PostProcessingBehaviour>();
    return cached;
}

const std::string& CameraName() {
    return cache->mCameraName;
}

void SetCameraName(const std::string& name, bool destroy) {
    cache->mCameraName = name;
    // Destruction has to come before the reference is cleared, which would otherwise lose the
    // component. Without destroy the component stays on its camera, and the next lookup there can
    // find it again.
    if (destroy && cache->mPostProcessingBehaviour) EngineObject::Destroy(cache->mPostProcessingBehaviour);
    cache->mPostProcessingBehaviour = nullptr;
}

// Does the same as SetCameraName with destroy set, but keeps the stored name. A later call to a
// setter may add a fresh component.
void Dispose() {
    if (cache->mPostProcessingBehaviour) EngineObject::Destroy(cache->mPostProcessingBehaviour);
    cache->mPostProcessingBehaviour = nullptr;
}

// Changes the record without switching the effect. ShowBlurEffect acts only while the record's
// enabled is true, so to turn the blur on call this with true and then ShowBlurEffect(true); to
// hide it, call ShowBlurEffect(false) while the record is still enabled.
void SetBlurEffect(bool enabled, float blurRadius, float blurSample, int) {
    Update<BlurSettings>(&PostProcessingBehaviour::blurSetting, &PostProcessingBehaviour::SetBlurSetting,
                         [&](BlurSettings& s) {
                             s.enabled = enabled;
                             s.blurRadius = blurRadius;
                             s.blurSample = blurSample;
                         });
}

void SetDepthOfFiledEffect(bool enabled, float focusDistance, float focusRange, float samplerScale) {
    Update<DepthOfFiledSettings>(&PostProcessingBehaviour::depthOfFiledSettings,
                                 &PostProcessingBehaviour::SetDepthOfFiledSettings,
                                 [&](DepthOfFiledSettings& s) {
                                     s.enabled = enabled;
                                     s.depthOfFiledFocusDistance = focusDistance;
                                     s.depthOfFiledFocusRange = focusRange;
                                     s.depthOfFiledSamplerScale = samplerScale;
                                 });
    // The record is stored first, so an effect that this call has to create is configured with the
    // new values. The component's method does not test the record's enabled flag, so false also
    // gets through and switches a running effect off.
    Forward(&PostProcessingBehaviour::ShowDepthOfFiledEffect, enabled);
}

void SetBloomEffect(bool enabled, int intensity, int iterations, float threshold, float softThreshold) {
    Update<BloomSettings>(&PostProcessingBehaviour::bloomSettings, &PostProcessingBehaviour::SetBloomSettings,
                          [&](BloomSettings& s) {
                              s.enabled = enabled;
                              // The record keeps both counts as floats, so an intensity of 3 is
                              // stored as 3.0.
                              s.intensity = static_cast<float>(intensity);
                              s.iterations = static_cast<float>(iterations);
                              s.threshold = threshold;
                              s.softThreshold = softThreshold;
                          });
}

void SetDistortEffect(bool enabled, float scrollSpeedX, float scrollSpeedY, float strengthX, float strengthY,
                      int distortDownSample) {
    // As with the blur, enabled is the gate that ShowDistortEffect tests later; the effect's own
    // switch is left alone here.
    Update<DistortSettings>(&PostProcessingBehaviour::distortSettings,
                            &PostProcessingBehaviour::SetDistortSettings, [&](DistortSettings& s) {
                                s.enabled = enabled;
                                s.ScrollSpeedX = scrollSpeedX;
                                s.ScrollSpeedY = scrollSpeedY;
                                s.StrengthX = strengthX;
                                s.StrengthY = strengthY;
                                s.distortDownSample = distortDownSample;
                            });
}

void SetRadialBlurEffect(bool enabled, float radialBlurFactor, float radialLerpFactor, int radialDownSample,
                         Vector2 radialBlurCenter) {
    Update<RadialBlurSettings>(&PostProcessingBehaviour::radialBlurSettings,
                               &PostProcessingBehaviour::SetRadialBlurSettings, [&](RadialBlurSettings& s) {
                                   s.enabled = enabled;
                                   s.radialBlurFactor = radialBlurFactor;
                                   s.radialLerpFactor = radialLerpFactor;
                                   s.radialDownSample = radialDownSample;
                                   s.radialBlurCenter = radialBlurCenter;
                               });
}

void SetGlobalFogEffect(bool, int, float, float, float, float, Color) {}

void SetWaterWaveEffect(bool enabled, float distanceFactor, float timeFactor, float totalFactor,
                        float waveWidth, float waveSpeed, Vector4 startPos) {
    Update<WaterWaveSettings>(&PostProcessingBehaviour::waterWaveSettings,
                              &PostProcessingBehaviour::SetWaterWaveSettings, [&](WaterWaveSettings& s) {
                                  s.enabled = enabled;
                                  s.distanceFactor = distanceFactor;
                                  s.timeFactor = timeFactor;
                                  s.totalFactor = totalFactor;
                                  s.waveWidth = waveWidth;
                                  s.waveSpeed = waveSpeed;
                                  s.startPos = startPos;
                              });
}

void SetSharpenEffect(bool enabled, float sharpen) {
    // ShowSharpenEffect does not test the record, so enabled matters here when the component
    // applies its settings, not as a gate for showing.
    Update<SharpenSettings>(&PostProcessingBehaviour::sharpenSettings,
                            &PostProcessingBehaviour::SetSharpenSettings, [&](SharpenSettings& s) {
                                s.enabled = enabled;
                                s.sharpen = sharpen;
                            });
}

// clang-format off
void ShowBlurEffect(bool value) { Forward(&PostProcessingBehaviour::ShowBlurEffect, value); }
void ShowDepthOfFiledEffect(bool value) { Forward(&PostProcessingBehaviour::ShowDepthOfFiledEffect, value); }
// This and the night variant get through when either of the two colour records is enabled, not
// necessarily their own.
void ShowScreenColorAdjustEffect(bool value) { Forward(&PostProcessingBehaviour::ShowScreenColorAdjustEffect, value); }
void ShowScreenColorAdjustNightEffect(bool value) { Forward(&PostProcessingBehaviour::ShowScreenColorAdjustNightEffect, value); }
void ShowBloomEffect(bool value) { Forward(&PostProcessingBehaviour::ShowBloomEffect, value); }
void ShowDistortEffect(bool value) { Forward(&PostProcessingBehaviour::ShowDistortEffect, value); }
void ShowRadialBlurEffect(bool value) { Forward(&PostProcessingBehaviour::ShowRadialBlurEffect, value); }
void ShowGlobalFogEffect(bool value) { Forward(&PostProcessingBehaviour::ShowGlobalFogEffect, value); }
void ShowWaterWaveEffect(bool value) { Forward(&PostProcessingBehaviour::ShowWaterWaveEffect, value); }
// Unlike the other switches, this one can also write the enabled flag of its record.
void ShowGrayScreenEffect(bool value) { Forward(&PostProcessingBehaviour::ShowGrayScreenEffect, value); }
void ShowSharpenEffect(bool value) { Forward(&PostProcessingBehaviour::ShowSharpenEffect, value); }
// clang-format on

}  // namespace zorb::PostProcessingAgent
