/*
 * Holds the shared default of each settings record, the tables that register the records' fields
 * by name, the resets and the sRGB conversions the records rely on. A default takes its values
 * from the member initialisers in the header, and a Reset copies from that default but keeps the
 * on/off switch of the record it is called on. Thresholds and colours stay stored as they were
 * entered. Conversion to linear space happens only when a value is read through the functions at
 * the end, so the stored record never changes by being used.
 */
#include "render/post/PostSettings.h"

#include <cmath>

namespace zorb {

// The empty braces take every value from the member initialisers in the struct, so a default is
// changed there and both new records and the Reset methods follow.
const BlurSettings BlurSettings::defaultSettings{};
const DepthOfFiledSettings DepthOfFiledSettings::defaultSettings{};
const BloomSettings BloomSettings::defaultSettings{};
const AdvanceBloomSettings AdvanceBloomSettings::defaultSettings{};
const RadialBlurSettings RadialBlurSettings::defaultSettings{};
const DistortSettings DistortSettings::defaultSettings{};
const FogSettings FogSettings::defaultSettings{};
const WaterWaveSettings WaterWaveSettings::defaultSettings{};
const GrayScreenSettings GrayScreenSettings::defaultSettings{};
const SharpenSettings SharpenSettings::defaultSettings{};
const ScreenColorAdjustSettings ScreenColorAdjustSettings::defaultSettings{};
const ScreenVignetteSettings ScreenVignetteSettings::defaultSettings{};
const BasicAOSettings BasicAOSettings::defaultSettings{};
const DrunkSettings DrunkSettings::defaultSettings{};
const FXAASettings FXAASettings::defaultSettings{};

// Each string is the name a field is registered under, separate from the C++ identifier; renaming
// the member alone leaves the registered name as it was.
void BlurSettings::Describe(Type<BlurSettings>& type) {
    type.Field("enabled", &BlurSettings::enabled)
        .Field("blurRadius", &BlurSettings::blurRadius)
        .Field("blurSample", &BlurSettings::blurSample);
}

// Copies field by field and leaves enabled out, so resetting the values does not switch the blur
// on or off. A field added to the record must be added here too.
void BlurSettings::Reset() {
    blurRadius = defaultSettings.blurRadius;
    blurSample = defaultSettings.blurSample;
}

void DepthOfFiledSettings::Describe(Type<DepthOfFiledSettings>& type) {
    using S = DepthOfFiledSettings;
    type.Field("enabled", &S::enabled)
        .Field("depthOfFiledFocusDistance", &S::depthOfFiledFocusDistance)
        .Field("depthOfFiledFocusRange", &S::depthOfFiledFocusRange)
        .Field("depthOfFiledSamplerScale", &S::depthOfFiledSamplerScale)
        .Field("depthOfFiledAperture", &S::depthOfFiledAperture);
}

void BloomSettings::Describe(Type<BloomSettings>& type) {
    using S = BloomSettings;
    // thresholdLinear is registered as a property because it has no storage: it is computed from
    // threshold on a read and written back into threshold on a write, so the two cannot disagree.
    type.Field("enabled", &S::enabled)
        .Field("intensity", &S::intensity)
        .Field("iterations", &S::iterations)
        .Field("threshold", &S::threshold)
        .Field("softThreshold", &S::softThreshold)
        .Field("toneMapping", &S::toneMapping)
        .Field("color", &S::color)
        .Property("thresholdLinear", &S::ThresholdLinear, &S::SetThresholdLinear);
}

// Assigns the whole default, so new fields are covered without a change here; toneMapping also
// returns to its default, unlike in AdvanceBloomSettings::Reset.
void BloomSettings::Reset() {
    // Must be read before the assignment below, which overwrites it with the default's false.
    const bool wasEnabled = enabled;
    *this = defaultSettings;
    enabled = wasEnabled;
}

// The default threshold of 0.75 gives about 0.52 in linear space.
float BloomSettings::ThresholdLinear() const {
    return GammaToLinear(threshold);
}

// Inverse of ThresholdLinear: setting 0.5 stores a threshold of about 0.735, and reading it back
// gives 0.5 again up to float rounding.
void BloomSettings::SetThresholdLinear(float value) {
    threshold = LinearToGamma(value);
}

void AdvanceBloomSettings::Describe(Type<AdvanceBloomSettings>& type) {
    using S = AdvanceBloomSettings;
    type.Field("enabled", &S::enabled)
        .Field("intensity", &S::intensity)
        .Field("threshold", &S::threshold)
        .Field("softKnee", &S::softKnee)
        .Field("radius", &S::radius)
        .Field("toneMapping", &S::toneMapping)
        .Field("color", &S::color)
        .Field("antiFlicker", &S::antiFlicker);
}

void AdvanceBloomSettings::Reset() {
    // A full copy taken before the overwrite, from which the two surviving fields are put back.
    const AdvanceBloomSettings kept = *this;
    *this = defaultSettings;
    enabled = kept.enabled;
    toneMapping = kept.toneMapping;
}

void RadialBlurSettings::Describe(Type<RadialBlurSettings>& type) {
    using S = RadialBlurSettings;
    type.Field("enabled", &S::enabled)
        .Field("radialBlurFactor", &S::radialBlurFactor)
        .Field("radialLerpFactor", &S::radialLerpFactor)
        .Field("radialDownSample", &S::radialDownSample)
        .Field("radialBlurCenter", &S::radialBlurCenter);
}

void DistortSettings::Describe(Type<DistortSettings>& type) {
    using S = DistortSettings;
    type.Field("enabled", &S::enabled)
        .Field("ScrollSpeedX", &S::ScrollSpeedX)
        .Field("ScrollSpeedY", &S::ScrollSpeedY)
        .Field("StrengthX", &S::StrengthX)
        .Field("StrengthY", &S::StrengthY)
        .Field("distortNoiseTexture", &S::distortNoiseTexture)
        .Field("maskTexture", &S::maskTexture)
        .Field("distortDownSample", &S::distortDownSample);
}

void FogSettings::Describe(Type<FogSettings>& type) {
    using S = FogSettings;
    // Both colours are registered as stored, in gamma space; GlobalFogEffect::Render converts them
    // when it fills the material.
    type.Field("enabled", &S::enabled)
        .Field("FogDensity", &S::FogDensity)
        .Field("StartDistance", &S::StartDistance)
        .Field("FogHeightFalloff", &S::FogHeightFalloff)
        .Field("FogHeight", &S::FogHeight)
        .Field("ScatteringStartDistance", &S::ScatteringStartDistance)
        .Field("fogColor", &S::fogColor)
        .Field("lightColor", &S::lightColor);
}

void WaterWaveSettings::Describe(Type<WaterWaveSettings>& type) {
    using S = WaterWaveSettings;
    type.Field("enabled", &S::enabled)
        .Field("distanceFactor", &S::distanceFactor)
        .Field("timeFactor", &S::timeFactor)
        .Field("totalFactor", &S::totalFactor)
        .Field("waveWidth", &S::waveWidth)
        .Field("waveSpeed", &S::waveSpeed)
        .Field("startPos", &S::startPos);
}

void GrayScreenSettings::Describe(Type<GrayScreenSettings>& type) {
    type.Field("enabled", &GrayScreenSettings::enabled);
}

void SharpenSettings::Describe(Type<SharpenSettings>& type) {
    type.Field("enabled", &SharpenSettings::enabled).Field("sharpen", &SharpenSettings::sharpen);
}

void ScreenColorAdjustSettings::Describe(Type<ScreenColorAdjustSettings>& type) {
    using S = ScreenColorAdjustSettings;
    type.Field("enabled", &S::enabled)
        .Field("brightness", &S::brightness)
        .Field("neutralBlack", &S::neutralBlack)
        .Field("neutralWhite", &S::neutralWhite)
        .Field("neutralLevel", &S::neutralLevel)
        .Field("slope", &S::slope)
        .Field("power", &S::power)
        .Field("offset", &S::offset);
}

void ScreenVignetteSettings::Describe(Type<ScreenVignetteSettings>& type) {
    using S = ScreenVignetteSettings;
    type.Field("enabled", &S::enabled)
        .Field("color", &S::color)
        .Field("mask", &S::mask)
        .Field("opacity", &S::opacity);
}

void BasicAOSettings::Describe(Type<BasicAOSettings>& type) {
    using S = BasicAOSettings;
    type.Field("enabled", &S::enabled)
        .Field("Intensity", &S::Intensity)
        .Field("Blend", &S::Blend)
        .Field("FallOff", &S::FallOff);
}

void DrunkSettings::Describe(Type<DrunkSettings>& type) {
    using S = DrunkSettings;
    type.Field("enabled", &S::enabled)
        .Field("drunkIntensity", &S::drunkIntensity)
        .Field("pixelRadius", &S::pixelRadius);
}

void FXAASettings::Describe(Type<FXAASettings>& type) {
    using S = FXAASettings;
    type.Field("enabled", &S::enabled)
        .Field("contrastThreshold", &S::contrastThreshold)
        .Field("relativeThreshold", &S::relativeThreshold)
        .Field("subpixelBlending", &S::subpixelBlending);
}

float GammaToLinear(float value) {
    // The straight segment near black. It also takes zero and all negative inputs, so the power
    // below never gets a negative base, which would yield NaN.
    if (value <= 0.04045f) return value / 12.92f;
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

// The limit is the other function's limit carried through its straight segment, 0.04045 / 12.92,
// about 0.00313; the two must change together or values near it stop converting back to
// themselves.
float LinearToGamma(float value) {
    if (value <= 0.0031308f) return value * 12.92f;
    return 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

// Alpha is not a light value and passes through unconverted.
Color GammaToLinear(const Color& color) {
    return {GammaToLinear(color.r), GammaToLinear(color.g), GammaToLinear(color.b), color.a};
}

}  // namespace zorb
