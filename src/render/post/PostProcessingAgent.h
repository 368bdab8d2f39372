#pragma once

#include "render/post/PostProcessingBehaviour.h"

namespace zorb {

/// What the scripts call to drive the main camera's post-processing without holding the component. Setters
/// write their fields into the component's record and hand the whole record back; only the depth of field's
/// setter also switches its effect. The found component is kept for the run.
namespace PostProcessingAgent {

/// The cached component, refilled from the main camera (adding one there when it has none); none without a
/// main camera.
Ref<PostProcessingBehaviour> postProcessingBehaviour();
const std::string& CameraName();

/// Forgets the cached component, destroying it first when asked.
void SetCameraName(const std::string& name = "Main Camera", bool destroy = false);
void Dispose();

void SetBlurEffect(bool enabled, float blurRadius, float blurSample, int blurIteration);
void SetDepthOfFiledEffect(bool enabled, float depthOfFiledFocusDistance, float depthOfFiledFocusRange,
                           float depthOfFiledSamplerScale);
void SetBloomEffect(bool enabled, int intensity, int iterations, float threshold, float softThreshold = 0.5f);
void SetDistortEffect(bool enabled, float scrollSpeedX, float scrollSpeedY, float strengthX, float strengthY,
                      int distortDownSample);
void SetRadialBlurEffect(bool enabled, float radialBlurFactor, float radialLerpFactor, int radialDownSample,
                         Vector2 radialBlurCenter);
/// Accepted and ignored: the fog is set through the component's record.
void SetGlobalFogEffect(bool enabled, int fogMode, float fogStartDistance, float fogGlobalDensity,
                        float fogSpeed, float fogHeight, Color fogGlobalFogColor);
void SetWaterWaveEffect(bool enabled, float distanceFactor, float timeFactor, float totalFactor,
                        float waveWidth, float waveSpeed, Vector4 startPos);
void SetSharpenEffect(bool enabled, float sharpen);

void ShowBlurEffect(bool value);
void ShowDepthOfFiledEffect(bool value);
void ShowScreenColorAdjustEffect(bool value);
void ShowScreenColorAdjustNightEffect(bool value);
void ShowBloomEffect(bool value);
void ShowDistortEffect(bool value);
void ShowRadialBlurEffect(bool value);
void ShowGlobalFogEffect(bool value);
void ShowWaterWaveEffect(bool value);
void ShowGrayScreenEffect(bool value);
void ShowSharpenEffect(bool value);

}  // namespace PostProcessingAgent
}  // namespace zorb
