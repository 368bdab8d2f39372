/*
 * Renders two variants of bloom into a texture that the uber material adds to the frame. Both
 * follow one path: derive the pyramid depth from the frame height, set the threshold, prefilter
 * the source, run the shared Pyramid helper, then bind its result and switch on keywords. They
 * differ in prefilter size, shader passes and the tone mapping limit. The final texture stays lent
 * from the pool because the uber material still has to read it. Keywords on the uber material are
 * only switched on here, so a render that returns early leaves them as they were.
 */
#include "render/post/BloomEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Application.h"

namespace zorb {
namespace {

struct Ids {
    ShaderId bloomTex{"_BloomTex"}, bloomColor{"_Bloom_Color"}, bloomSettings{"_Bloom_Settings"},
        tonemapper{"_NeutralTonemapperParams"}, bloom{"BLOOM"}, tonemapping{"TONEMAPPING"},
        threshold{"_Threshold"}, curve{"_Curve"}, sampleScale{"_SampleScale"}, baseTex{"_BaseTex"};
};

// The ids are built on the first call rather than during static initialization, so they do not
// depend on the order in which other globals are constructed.
const Ids& Id() {
    static const Ids ids;
    return ids;
}

bool OnPhone() {
    const Platform platform = Application::GetPlatform();
    return platform == Platform::Android || platform == Platform::IOS;
}

/// Sets the threshold and its soft knee on the bloom's own material.
void SetThreshold(Material& material, float gammaThreshold, float softness) {
    const float t = GammaToLinear(gammaThreshold);
    // The small constant keeps 0.25 / knee finite when the threshold or the softness is 0. With t
    // = 0.5 and softness 0.5 the knee is about 0.25 and the curve about {0.25, 0.5, 1}: where the
    // soft range starts, its width, and the factor of its quadratic.
    const float knee = t * softness + 0.00001f;
    material.SetFloat(Id().threshold, t);
    material.SetVector(Id().curve, {t - knee, knee * 2, 0.25f / knee, 0});
}

/// Down-samples from `first` into `down`, then adds each level back on the way up into `up`. Returns the
/// last texture, which stays lent; every other goes back to the pool.
template <size_t N>
Ref<RenderTexture> Pyramid(const Ref<RenderTexture>& first, int levels, Material& material,
                           RenderTexturePool& pool, std::array<Ref<RenderTexture>, N>& down,
                           std::array<Ref<RenderTexture>, N>& up, int firstDownPass, int downPass,
                           int upPass) {
    // With 3 levels this fills down[0], down[1] and down[2], then up[1] and up[0], and returns
    // up[0]. With 1 level the way up is skipped and down[0] is returned. At least one level is
    // needed: with none, the result would be `first`, which the callers release.
    Ref<RenderTexture> last = first;
    for (int level = 0; level < levels; ++level) {
        down[level] = pool.Get(HalfSize(*last));
        BlitThrough(*last, *down[level], &material, level == 0 ? firstDownPass : downPass);
        last = down[level];
    }
    // Starts one above the deepest level, because `last` already holds the deepest one. Each step
    // reads the smaller blurred image and the stored copy of the size being written.
    for (int level = levels - 2; level >= 0; --level) {
        material.SetTexture(Id().baseTex, down[level]);
        up[level] = pool.Get(down[level]->Descriptor());
        BlitThrough(*last, *up[level], &material, upPass);
        last = up[level];
    }
    // Runs over the whole array, not just the used levels, and clears the entries, so the effect's
    // member arrays hold no reference to a pooled texture between frames.
    for (int level = 0; level < static_cast<int>(N); ++level) {
        if (down[level] && down[level] != last) pool.Release(down[level]);
        if (up[level] && up[level] != last) pool.Release(up[level]);
        down[level] = nullptr;
        up[level] = nullptr;
    }
    return last;
}

}  // namespace

BloomPyramid BloomPyramid::For(float logHeight) {
    const int whole = static_cast<int>(logHeight);
    // 7.3 gives 7 levels and a scale of 0.8. The upper limit matches the length of the buffer
    // arrays that Pyramid indexes by level; the lower one guarantees a result distinct from the
    // prefiltered texture.
    return {std::clamp(whole, 1, 16), 0.5f + logHeight - static_cast<float>(whole)};
}

void BloomEffect::Configure(const BloomSettings& settings) {
    bloomSettings = settings;
    // Render takes the tone mapping parameters from this vector, so writing to bloomSettings
    // directly would leave them out of date.
    NeutralTonemapperParams = {settings.toneMapping, 0.08f, 0.59f, 0.14f};
}

void BloomEffect::Render(RenderTexture& source, RenderTexture&, Material* uberMaterial) {
    static const ShaderId intensityId("_Intensity");
    Material* material = _Material();
    if (!material || !pool || !uberMaterial) return;
    const RenderTextureFormat format =
        OnPhone() ? RenderTextureFormat::RGBA32 : RenderTextureFormat::RGBAHalf;
    // The max keeps log2 defined for tiny sources. A height of 1080 with 7 iterations gives
    // log2(540) + 7 - 8, about 8.08, hence 8 levels and a scale of about 0.58.
    const float logh =
        std::log2(static_cast<float>(std::max(source.Height() / 2, 1))) + bloomSettings.iterations - 8;
    const BloomPyramid pyramid = BloomPyramid::For(logh);

    SetThreshold(*material, bloomSettings.threshold, bloomSettings.softThreshold);
    material->SetFloat(Id().sampleScale, pyramid.sampleScale);
    material->SetFloat(intensityId, std::max(0.0f, bloomSettings.intensity));

    RenderTextureDescriptor half = HalfSize(source);
    half.format = format;
    const Ref<RenderTexture> prefiltered = pool->Get(half);
    BlitThrough(source, *prefiltered, material, 1);
    const Ref<RenderTexture> last =
        Pyramid(prefiltered, pyramid.levels, *material, *pool, m_blurBuffer1, m_blurBuffer2, 3, 4, 5);
    // Can go back only now, since the first down-sampling reads it.
    pool->Release(prefiltered);

    uberMaterial->SetTexture(Id().bloomTex, last);
    uberMaterial->SetColor(Id().bloomColor, GammaToLinear(bloomSettings.color));
    uberMaterial->SetVector(Id().bloomSettings,
                            {pyramid.sampleScale, bloomSettings.intensity, bloomSettings.toneMapping, 0});
    uberMaterial->EnableKeyword(Id().bloom);
    if (bloomSettings.toneMapping > 1) {
        uberMaterial->SetVector(Id().tonemapper, NeutralTonemapperParams);
        uberMaterial->EnableKeyword(Id().tonemapping);
    }
}

float AdvanceBloomEffect::Exp2(float x) {
    // The factor is the natural logarithm of 2, so this is 2 to the power x: 3 gives about 8.
    return std::exp(0.6931472f * x);
}

void AdvanceBloomEffect::Render(RenderTexture& source, RenderTexture&, Material* uberMaterial) {
    static const ShaderId toneMappingId("_ToneMapping"), antiFlicker("ANTI_FLICKER");
    Material* material = _Material();
    if (!material || !pool || !uberMaterial) return;
    // Drops keywords left from an earlier frame; the anti-flicker one is set again below from the
    // current settings.
    material->ClearKeywords();
    const AdvanceBloomSettings& s = advanceBloomSettings;
    RenderTextureDescriptor size = source.Descriptor();
    size.depthBits = 0;
    size.cube = false;
    if (OnPhone()) {
        size.width = std::max(1, size.width / 2);
        size.height = std::max(1, size.height / 2);
        size.format = RenderTextureFormat::RGBA32;
    } else {
        size.format = RenderTextureFormat::RGBAHalf;
    }
    // Uses the prefilter's height, which is halved on phones, so a phone gets one level less: with
    // radius 7, a height of 1080 gives 9 levels, and 540 gives 8.
    const float logh = std::log2(static_cast<float>(size.height)) + s.radius - 8;
    const BloomPyramid pyramid = BloomPyramid::For(logh);

    SetThreshold(*material, s.threshold, s.softKnee);
    material->SetFloat(toneMappingId, s.toneMapping);
    material->SetFloat(Id().sampleScale, pyramid.sampleScale);
    material->SetKeyword(antiFlicker, s.antiFlicker);

    const Ref<RenderTexture> prefiltered = pool->Get(size);
    BlitThrough(source, *prefiltered, material, 0);
    const Ref<RenderTexture> last =
        Pyramid(prefiltered, pyramid.levels, *material, *pool, _blurBuffer1, _blurBuffer2, 1, 2, 3);
    pool->Release(prefiltered);

    uberMaterial->SetTexture(Id().bloomTex, last);
    uberMaterial->SetVector(Id().bloomSettings, {pyramid.sampleScale, s.intensity, s.toneMapping, 0});
    uberMaterial->SetColor(Id().bloomColor, GammaToLinear(s.color));
    uberMaterial->EnableKeyword(Id().bloom);
    if (s.toneMapping > 0) {
        uberMaterial->SetVector(Id().tonemapper, {s.toneMapping, 0.08f, 0.59f, 0.14f});
        uberMaterial->EnableKeyword(Id().tonemapping);
    }
}

}  // namespace zorb
