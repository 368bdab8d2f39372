#pragma once

#include <array>

#include "render/post/PostEffectBase.h"
#include "render/post/PostSettings.h"

namespace zorb {

/// The depth and blend of a bloom pyramid for a frame height: `levels` down-samplings, and the fraction
/// between two levels that the up-sampling spreads by.
struct BloomPyramid {
    int levels;
    float sampleScale;

    static BloomPyramid For(float logHeight);
};

/// Light above a threshold, blurred over a pyramid of down-sampled copies and added back by the uber material
/// ("BLOOM"; "TONEMAPPING" when `toneMapping` is above 1).
class BloomEffect final : public PostEffectBase {
public:
    static constexpr int kMaxIterations = 16;

    BloomSettings bloomSettings;
    Vector4 NeutralTonemapperParams;
    RenderTexturePool* pool = nullptr;

    BloomEffect() : PostEffectBase("Hidden/BloomEffect") {}
    void Configure(const BloomSettings& settings);
    void Render(RenderTexture& source, RenderTexture& destination, Material* uberMaterial) override;

private:
    std::array<Ref<RenderTexture>, kMaxIterations> m_blurBuffer1, m_blurBuffer2;
};

/// The wider bloom: a full-size prefilter (half size on phones), a deeper pyramid and an anti-flicker option.
/// Writes the same uber values as the bloom, and runs after it.
class AdvanceBloomEffect final : public PostEffectBase {
public:
    static constexpr int k_MaxPyramidBlurLevel = 16;

    AdvanceBloomSettings advanceBloomSettings;
    RenderTexturePool* pool = nullptr;

    AdvanceBloomEffect() : PostEffectBase("Hidden/AdvanceBloomEffect") {}
    void Configure(const AdvanceBloomSettings& settings) { advanceBloomSettings = settings; }
    void Render(RenderTexture& source, RenderTexture& destination, Material* uberMaterial) override;

    static float Exp2(float x);

private:
    std::array<Ref<RenderTexture>, k_MaxPyramidBlurLevel> _blurBuffer1, _blurBuffer2;
};

}  // namespace zorb
