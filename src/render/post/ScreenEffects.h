#pragma once

#include "render/post/PostEffectBase.h"
#include "render/post/PostSettings.h"

namespace zorb {

// The effects that only set values and keywords on the uber material; its single copy applies them.

/// Scrolls a noise texture over the frame and offsets each pixel by it, within a mask ("DISTORT").
class DistortEffect final : public PostEffectBase {
public:
    DistortSettings distortSettings;

    DistortEffect() : PostEffectBase("Hidden/DistortPostEffect") {}
    void Configure(const DistortSettings& settings) { distortSettings = settings; }
    void Render(RenderTexture& source, RenderTexture& destination, Material* uberMaterial) override;
};

/// Colour grading by slope, power and offset ("COLORGRADING"), and a neutral tonemapper while `brightness`
/// is above 0 ("TONEMAPPING"). The component keeps one for day and one for night.
class ScreenColorAdjustEffect final : public PostEffectBase {
public:
    ScreenColorAdjustSettings screenColorAdjustSettings;
    Vector3 slope{1}, power{1}, offset{0};
    bool checkEnable = false;
    Vector4 neutralTonemapperParams;

    ScreenColorAdjustEffect() : PostEffectBase("Hidden/SreenColorAdjustEffect") {}
    void Configure(const ScreenColorAdjustSettings& settings);
    void Render(RenderTexture& source, RenderTexture& destination, Material* uberMaterial) override;

    static Color NormalizeColor(const Color& c);
    static Vector3 GetSlopeValue(const Color& c);
    static Vector3 GetPowerValue(const Color& c);
    static Vector3 GetOffsetValue(const Color& c);
    static Vector3 ClampVector(const Vector3& v, float min, float max);
    static std::tuple<Vector3, Vector3, Vector3> CalculateSlopePowerOffset(const Color& slope,
                                                                           const Color& power,
                                                                           const Color& offset);
};

/// Darkens the frame toward its corners in a colour ("VIGNETTE_MASKED").
class ScreenVignetteEffect final : public PostEffectBase {
public:
    ScreenVignetteSettings screenVignetteSettings;

    void Configure(const ScreenVignetteSettings& settings) { screenVignetteSettings = settings; }
    void Render(RenderTexture& source, RenderTexture& destination, Material* uberMaterial) override;
};

/// A ring that spreads from the centre of the screen, restarted each time the effect is switched on
/// ("WATERWAVE").
class WaterWaveEffect final : public PostEffectBase {
public:
    WaterWaveSettings waterWaveSettings;
    float waveStartTime = 0;  ///< Game seconds.

    WaterWaveEffect() : PostEffectBase("Hidden/WaterWaveEffect") {}
    void Configure(const WaterWaveSettings& settings) { waterWaveSettings = settings; }
    void Activated() override;
    void Render(RenderTexture& source, RenderTexture& destination, Material* uberMaterial) override;
};

/// Height and distance fog from the scene depth, with in-scattering toward the sun ("FOG_ON").
class GlobalFogEffect final : public PostEffectBase {
public:
    FogSettings fogSettings;

    GlobalFogEffect() : PostEffectBase("Hidden/GlobalFog") {}
    void Configure(const FogSettings& settings) { fogSettings = settings; }
    void Render(RenderTexture& source, RenderTexture& destination, Material* uberMaterial) override;

    /// The camera's transform, or none without a camera.
    Transform* cameraTransform();

private:
    Ref<Transform> cameraTransform_;
};

/// Unsharp masking by "_Sharpen" ("SHARPEN"); nothing at 0 or less.
class SharpenEffect final : public PostEffectBase {
public:
    SharpenSettings sharpenSettings;

    void Configure(const SharpenSettings& settings) { sharpenSettings = settings; }
    void Render(RenderTexture& source, RenderTexture& destination, Material* uberMaterial) override;
};

/// Darkens creases found in the scene depth ("BASICAO").
class BasicAOEffect final : public PostEffectBase {
public:
    BasicAOSettings basicAOSettings;

    void Configure(const BasicAOSettings& settings) { basicAOSettings = settings; }
    void Render(RenderTexture& source, RenderTexture& destination, Material* uberMaterial) override;
};

}  // namespace zorb
