#pragma once

#include <string>

#include "engine/graphics/Material.h"

namespace zorb {

class PostProcessingBehaviour;

/// What the script utility table does for graphics settings and screen effects. Each switch finds its
/// component on the main camera and does nothing when the scene has no main camera; whether a missing
/// component is added is said per function.
namespace ZorbUtilsRender {

/// A script's number as a switch: truncated toward zero, on exactly when 1.
bool Flag(double value);

// Add the post-processing component when the main camera has none, then switch.
void ShowDepthOfFiledEffect(bool on);
void ShowRadialBlurEffect(bool on);
void ShowBlurEffect(bool on);
void ShowDrunkEffect(bool on);
void ShowSharpenEffect(bool on);
void ShowGlobalFogEffect(bool on);
void ShowGrayScreenEffect(bool on);
void ShowBasicAOEffect(bool on);

// Switch only a component that is there.
void ShowDistortEffect(bool on);
void ShowFXAAEffectEffect(bool on);
/// Both blooms, with the same value.
void ShowBloomEffect(bool on);
/// On: the sky's own choice of day or night adjustment, or without a sky the day one with the vignette.
/// Off: hides both adjustments and the vignette.
void ShowColorAjustEffect(bool on);

void EnablePostEffect(bool on);
bool GetEnablePostEffect();

void EnableGrabEffect(bool on);
/// Only while the screen-buffer component is enabled.
void EnableDepthTexture(bool on);
void SetDownSampleRadio(float ratio);

// The time of day and the weather on the main camera's sky, when it has one.
void UpdateTimeLine(float time);
void UpdateRain(float intensity);
void StopRain();
void UpdateSnow(float intensity);
void StopSnow();
/// On exactly at 1.0: 1.5 is off.
void UpdateCloud(double value);
void UpdateFog(double value);
/// Switches the time-lapse driver.
void SkyPlay(bool on);

/// Levels 1 to 4 set the planar shadows' size and resolution; any level above 0 enables them, 0 or less
/// disables them.
void EnableBlobShadows(int level);

/// 1 and 2 select those tiers, any other value the third.
void ShaderHardWareTier(int tier);
int GetShaderHardWareTier();
void ShaderGlobalMaximumLOD(int level);
int GetShaderGlobalMaximumLOD();
/// Where the grass bends away from: the global "_obstacle".
void UpdateGrass(float x, float y, float z);
void SetShaderPassEnabled(Material& material, const std::string& pass, bool enabled);

}  // namespace ZorbUtilsRender
}  // namespace zorb
