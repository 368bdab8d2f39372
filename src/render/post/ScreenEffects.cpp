/*
 * Turns the stored settings of several screen effects into parameters and keywords on the shared
 * uber material. With a material, no Render here draws: each sets its values and then enables its
 * keyword, and the picture changes only when that material is later used for a copy. A Render that
 * decides it has nothing to do returns before its keyword, which leaves its shader branch off.
 * These methods only turn keywords on, never off. Colour adjustment does its arithmetic in
 * Configure, so its Render just uploads the results.
 */
#include "render/post/ScreenEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace zorb {

void DistortEffect::Render(RenderTexture& source, RenderTexture& destination, Material* uberMaterial) {
    // Static, so the ids are built from their names once, on the first call, and reused every
    // frame.
    static const ShaderId maskTex("_MaskTex"), noiseTex("_NoiseTex"), settings("_Distort_Settings"),
        keyword("DISTORT");
    if (!uberMaterial) {
        // Without a material there is no later uber copy to rely on, so the frame is passed on
        // here to keep the destination filled.
        BlitThrough(source, destination, nullptr);
        return;
    }
    const DistortSettings& s = distortSettings;
    uberMaterial->SetTexture(maskTex, s.maskTexture);
    uberMaterial->SetTexture(noiseTex, s.distortNoiseTexture);
    // One vector carries both pairs: scroll speed in x and y, strength in z and w.
    uberMaterial->SetVector(settings, {s.ScrollSpeedX, s.ScrollSpeedY, s.StrengthX, s.StrengthY});
    uberMaterial->EnableKeyword(keyword);
}

// Divides by the channel mean so that only the hue is left, with a mean of 1: (0.2, 0.4, 0.6) has
// mean 0.4 and becomes (0.5, 1, 1.5). Alpha passes through.
Color ScreenColorAdjustEffect::NormalizeColor(const Color& c) {
    const float m = (c.r + c.g + c.b) / 3;
    // Black, or channels that cancel out, would divide by zero; white stands for "no hue" instead.
    if (std::abs(m) < 1e-6f) return {1, 1, 1, c.a};
    return {c.r / m, c.g / m, c.b / m, c.a};
}

namespace {

/// The hue of the colour around 1, plus half its amount.
Vector3 Shifted(const Color& c, float scale, float base) {
    // After normalising, the mean is about 1, so n - m is each channel's signed distance from
    // grey. Alpha 0.5 then lifts all three channels by 0.25.
    const Color n = ScreenColorAdjustEffect::NormalizeColor(c);
    const float m = (n.r + n.g + n.b) / 3;
    const float k = c.a * 0.5f;
    return {k + (n.r - m) * scale + base, k + (n.g - m) * scale + base, k + (n.b - m) * scale + base};
}

}  // namespace

// Color::clear gives exactly 1 per channel, which leaves a multiplication unchanged. (0.2, 0.4,
// 0.6) with alpha 0.5 gives (1.2, 1.25, 1.3).
Vector3 ScreenColorAdjustEffect::GetSlopeValue(const Color& c) {
    return ClampVector(Shifted(c, 0.1f, 1), 0, 2);
}

Vector3 ScreenColorAdjustEffect::GetPowerValue(const Color& c) {
    const Vector3 v = ClampVector(Shifted(c, 0.1f, 1), 0, 2);
    // The first clamp can return 0, so the floor of 0.01 keeps the division finite; the clamp
    // below then caps the result at 2.5.
    const Vector3 inverse{1 / std::max(0.01f, v.x), 1 / std::max(0.01f, v.y), 1 / std::max(0.01f, v.z)};
    return ClampVector(inverse, 0.5f, 2.5f);
}

// Centred on 0 with half the hue scale, since an offset is neutral at 0: Color::clear gives (0, 0,
// 0).
Vector3 ScreenColorAdjustEffect::GetOffsetValue(const Color& c) {
    return ClampVector(Shifted(c, 0.05f, 0), -0.8f, 0.8f);
}

Vector3 ScreenColorAdjustEffect::ClampVector(const Vector3& v, float min, float max) {
    return {std::clamp(v.x, min, max), std::clamp(v.y, min, max), std::clamp(v.z, min, max)};
}

std::tuple<Vector3, Vector3, Vector3> ScreenColorAdjustEffect::CalculateSlopePowerOffset(
    const Color& slope, const Color& power, const Color& offset) {
    return {GetSlopeValue(slope), GetPowerValue(power), GetOffsetValue(offset)};
}

// The derived vectors are computed here, not per frame, so new slope, power or offset colours take
// effect only through this call.
void ScreenColorAdjustEffect::Configure(const ScreenColorAdjustSettings& settings) {
    screenColorAdjustSettings = settings;
    // With all three colours clear the results are neutral (1, 1 and 0), so Render can leave the
    // grading keyword alone.
    checkEnable = !(settings.slope == Color::clear && settings.power == Color::clear &&
                    settings.offset == Color::clear);
    std::tie(slope, power, offset) =
        CalculateSlopePowerOffset(settings.slope, settings.power, settings.offset);
    neutralTonemapperParams = {settings.brightness, settings.neutralBlack, settings.neutralWhite,
                               settings.neutralLevel};
}

void ScreenColorAdjustEffect::Render(RenderTexture&, RenderTexture&, Material* uberMaterial) {
    static const ShaderId slopeId("_Slope"), powerId("_Power"), offsetId("_Offset"),
        tonemapper("_NeutralTonemapperParams"), grading("COLORGRADING"), tonemapping("TONEMAPPING");
    if (!uberMaterial) return;
    uberMaterial->SetVector(slopeId, Vector4(slope, 0));
    uberMaterial->SetVector(powerId, Vector4(power, 0));
    uberMaterial->SetVector(offsetId, Vector4(offset, 0));
    if (checkEnable) uberMaterial->EnableKeyword(grading);
    // Independent of grading. At 0 or below, neither the tonemapper vector nor the keyword is
    // touched, so values already on the shared material stand.
    if (screenColorAdjustSettings.brightness > 0) {
        uberMaterial->SetVector(tonemapper, neutralTonemapperParams);
        uberMaterial->EnableKeyword(tonemapping);
    }
}

void ScreenVignetteEffect::Render(RenderTexture&, RenderTexture&, Material* uberMaterial) {
    static const ShaderId color("_Vignette_Color"), mask("_Vignette_Mask"), opacity("_Vignette_Opacity"),
        keyword("VIGNETTE_MASKED");
    if (!uberMaterial) return;
    uberMaterial->SetColor(color, screenVignetteSettings.color);
    uberMaterial->SetFloat(mask, screenVignetteSettings.mask);
    uberMaterial->SetFloat(opacity, screenVignetteSettings.opacity);
    uberMaterial->EnableKeyword(keyword);
}

// The ring's size is measured from this moment, so each activation starts it again at zero.
void WaterWaveEffect::Activated() {
    waveStartTime = Time::Now();
}

void WaterWaveEffect::Render(RenderTexture&, RenderTexture&, Material* uberMaterial) {
    static const ShaderId distance("_distanceFactor"), time("_timeFactor"), total("_totalFactor"),
        width("_waveWidth"), current("_curWaveDis"), keyword("WATERWAVE");
    if (!uberMaterial) return;
    const WaterWaveSettings& s = waterWaveSettings;
    uberMaterial->SetFloat(distance, s.distanceFactor);
    uberMaterial->SetFloat(time, s.timeFactor);
    uberMaterial->SetFloat(total, s.totalFactor);
    uberMaterial->SetFloat(width, s.waveWidth);
    // Seconds since activation times speed: after 0.5 s at the default 1.2 the ring is at 0.6.
    uberMaterial->SetFloat(current, (Time::Now() - waveStartTime) * s.waveSpeed);
    uberMaterial->EnableKeyword(keyword);
}

// Looked up on first use and then kept; the result is null while there is no camera.
Transform* GlobalFogEffect::cameraTransform() {
    if (!cameraTransform_ && camera) cameraTransform_ = &camera->GetTransform();
    return cameraTransform_.Get();
}

void GlobalFogEffect::Render(RenderTexture&, RenderTexture&, Material* uberMaterial) {
    static const ShaderId inverseView("InverseViewMatrix"), inverseProjection("InverseProjectionMatrix"),
        inscattering("DirectionalInscatteringColor"), fogColor("FogColor"),
        scatteringStart("DirectionalInscatteringStartDistance"), start("FogStartDistance"),
        falloff("FogHeightFalloff"), height("FogHeight"), density("FogDensity"), keyword("FOG_ON");
    // The matrices come from the camera, so without one the fog keyword stays unset.
    if (!uberMaterial || !camera) return;
    const FogSettings& s = fogSettings;
    // Camera-to-world is already the inverse of the view matrix; only the projection needs
    // inverting. Both are uploaded each frame because the camera can move or change its lens.
    uberMaterial->SetMatrix(inverseView, camera->CameraToWorldMatrix());
    uberMaterial->SetMatrix(inverseProjection, glm::inverse(camera->ProjectionMatrix()));
    uberMaterial->SetColor(inscattering, GammaToLinear(s.lightColor));
    uberMaterial->SetColor(fogColor, GammaToLinear(s.fogColor));
    uberMaterial->SetFloat(scatteringStart, s.ScatteringStartDistance);
    uberMaterial->SetFloat(start, s.StartDistance);
    uberMaterial->SetFloat(falloff, s.FogHeightFalloff);
    uberMaterial->SetFloat(height, s.FogHeight);
    uberMaterial->SetFloat(density, s.FogDensity);
    uberMaterial->EnableKeyword(keyword);
}

void SharpenEffect::Render(RenderTexture&, RenderTexture&, Material* uberMaterial) {
    static const ShaderId sharpen("_Sharpen"), keyword("SHARPEN");
    // A strength of 0 or less returns before the keyword, so the shader skips the branch instead
    // of running it without effect.
    if (!uberMaterial || sharpenSettings.sharpen <= 0) return;
    uberMaterial->SetFloat(sharpen, sharpenSettings.sharpen);
    uberMaterial->EnableKeyword(keyword);
}

void BasicAOEffect::Render(RenderTexture& source, RenderTexture& destination, Material* uberMaterial) {
    static const ShaderId intensity("_Intensity"), blend("_Blend"), falloff("_Falloff"), keyword("BASICAO");
    // As in DistortEffect::Render, the frame is copied through only when there is no material to
    // carry the effect.
    if (!uberMaterial) {
        BlitThrough(source, destination, nullptr);
        return;
    }
    uberMaterial->SetFloat(intensity, basicAOSettings.Intensity);
    uberMaterial->SetFloat(blend, basicAOSettings.Blend);
    uberMaterial->SetFloat(falloff, basicAOSettings.FallOff);
    uberMaterial->EnableKeyword(keyword);
}

}  // namespace zorb
