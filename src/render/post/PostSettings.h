#pragma once

#include "engine/base/Type.h"
#include "engine/graphics/Texture.h"
#include "engine/math/Color.h"

namespace zorb {

/// The settings records of the full-screen effects. Each is a plain value, copied on every get and set; its
/// `defaultSettings` is what a new post-processing component starts with. Colours are RGBA; thresholds and
/// colours marked "gamma" are converted to linear space where an effect needs it.

struct BlurSettings {
    bool enabled = false;
    float blurRadius = 1;  ///< Blend range given to the uber material.
    float blurSample = 2;  ///< Offset of each blur pass, in texels.

    static const BlurSettings defaultSettings;
    static void Describe(Type<BlurSettings>& type);
    void Reset();
};

struct DepthOfFiledSettings {
    bool enabled = false;
    float depthOfFiledFocusDistance = 10;  ///< Metres.
    float depthOfFiledFocusRange = 200;    ///< Lens focal length, millimetres.
    float depthOfFiledSamplerScale = 1;    ///< Offset of each blur pass, in texels.
    float depthOfFiledAperture = 5.6f;     ///< F-number.

    static const DepthOfFiledSettings defaultSettings;
    static void Describe(Type<DepthOfFiledSettings>& type);
};

struct BloomSettings {
    bool enabled = false;
    float intensity = 1;
    float iterations = 1;     ///< Added to the pyramid depth.
    float threshold = 0.75f;  ///< Gamma space.
    float softThreshold = 0.5f;
    float toneMapping = 1;  ///< Tonemapper exposure; above 1 it also turns tone mapping on.
    Color color = Color::white;

    static const BloomSettings defaultSettings;
    static void Describe(Type<BloomSettings>& type);
    void Reset();
    float ThresholdLinear() const;
    void SetThresholdLinear(float value);
};

struct AdvanceBloomSettings {
    bool enabled = false;
    float intensity = 0.5f;
    float threshold = 1.1f;  ///< Gamma space.
    float softKnee = 0.5f;
    float radius = 4;       ///< Added to the pyramid depth.
    float toneMapping = 1;  ///< Tonemapper exposure; above 0 it also turns tone mapping on.
    Color color = Color::white;
    bool antiFlicker = false;

    static const AdvanceBloomSettings defaultSettings;
    static void Describe(Type<AdvanceBloomSettings>& type);
    /// Leaves `enabled` and `toneMapping` as they are.
    void Reset();
};

struct RadialBlurSettings {
    bool enabled = false;
    float radialBlurFactor = 0.01f;
    float radialLerpFactor = 0.5f;  ///< 0 is the frame, 1 the blurred frame.
    int radialDownSample = 2;       ///< The blur works at the frame size shifted right by this many bits.
    Vector2 radialBlurCenter{0.5f, 0.5f};  ///< Screen coordinates from 0 to 1.

    static const RadialBlurSettings defaultSettings;
    static void Describe(Type<RadialBlurSettings>& type);
};

struct DistortSettings {
    bool enabled = false;
    float ScrollSpeedX = 0.5f;
    float ScrollSpeedY = -0.5f;
    float StrengthX = 0.02f;
    float StrengthY = 0.02f;
    Ref<Texture> distortNoiseTexture;
    Ref<Texture> maskTexture;
    int distortDownSample = 4;  ///< Kept for callers; nothing reads it.

    static const DistortSettings defaultSettings;
    static void Describe(Type<DistortSettings>& type);
};

struct FogSettings {
    bool enabled = false;
    float FogDensity = 0.12f;
    float StartDistance = 0;
    float FogHeightFalloff = 0;
    float FogHeight = 0;
    float ScatteringStartDistance = 0;
    Color fogColor = Color::white;    ///< Gamma space.
    Color lightColor = Color::clear;  ///< In-scattering toward the sun, gamma space.

    static const FogSettings defaultSettings;
    static void Describe(Type<FogSettings>& type);
};

struct WaterWaveSettings {
    bool enabled = false;
    float distanceFactor = 85;
    float timeFactor = -25;
    float totalFactor = 0.5f;
    float waveWidth = 0.6f;
    float waveSpeed = 1.2f;              ///< Ring growth per second.
    Vector4 startPos{0.5f, 0.5f, 0, 0};  ///< Kept for callers; not sent to the shader.

    static const WaterWaveSettings defaultSettings;
    static void Describe(Type<WaterWaveSettings>& type);
};

struct GrayScreenSettings {
    bool enabled = false;

    static const GrayScreenSettings defaultSettings;
    static void Describe(Type<GrayScreenSettings>& type);
};

struct SharpenSettings {
    bool enabled = false;
    float sharpen = 3;  ///< 0 or less draws nothing.

    static const SharpenSettings defaultSettings;
    static void Describe(Type<SharpenSettings>& type);
};

struct ScreenColorAdjustSettings {
    bool enabled = false;
    float brightness = 0;  ///< Tonemapper exposure; above 0 it turns tone mapping on.
    float neutralBlack = 0.08f;
    float neutralWhite = 0.59f;
    float neutralLevel = 0.14f;
    Color slope = Color::clear;  ///< Hue in r, g, b; amount in a.
    Color power = Color::clear;
    Color offset = Color::clear;

    static const ScreenColorAdjustSettings defaultSettings;
    static void Describe(Type<ScreenColorAdjustSettings>& type);
};

struct ScreenVignetteSettings {
    bool enabled = false;
    Color color = Color::black;
    float mask = 0.55f;
    float opacity = 1;

    static const ScreenVignetteSettings defaultSettings;
    static void Describe(Type<ScreenVignetteSettings>& type);
};

struct BasicAOSettings {
    bool enabled = false;
    float Intensity = 1;
    float Blend = 0.1f;
    float FallOff = 0.01f;

    static const BasicAOSettings defaultSettings;
    static void Describe(Type<BasicAOSettings>& type);
};

struct DrunkSettings {
    bool enabled = false;
    float drunkIntensity = 0.8f;
    float pixelRadius = 1;  ///< Pixels.

    static const DrunkSettings defaultSettings;
    static void Describe(Type<DrunkSettings>& type);
};

struct FXAASettings {
    bool enabled = false;
    float contrastThreshold = 0.0312f;
    float relativeThreshold = 0.063f;
    float subpixelBlending = 1;

    static const FXAASettings defaultSettings;
    static void Describe(Type<FXAASettings>& type);
};

/// sRGB transfer, per channel; alpha stays.
float GammaToLinear(float value);
float LinearToGamma(float value);
Color GammaToLinear(const Color& color);

}  // namespace zorb
