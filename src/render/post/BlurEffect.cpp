/*
 * Blurs a half-size copy of the frame and hands it to the uber material, either with a plain blend
 * range or with lens values for depth of field. Both effects get their copy from BlurredHalf and
 * leave it lent for the uber pass. Both bind it as "_BlurTex", so if they run on the same uber
 * material the later one's texture is used. LensOf turns the photographic settings into the
 * numbers the shader needs.
 */
#include "render/post/BlurEffect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/device/Screen.h"

namespace zorb {

Ref<RenderTexture> BlurredHalf(RenderTexture& source, Material& material, RenderTexturePool& pool,
                               float step) {
    static const ShaderId offsets("_offsets");
    const Ref<RenderTexture> a = pool.Get(HalfSize(source));
    const Ref<RenderTexture> b = pool.Get(HalfSize(source));
    Graphics::Blit(source, a);
    const auto pass = [&](const Ref<RenderTexture>& from, const Ref<RenderTexture>& to, Vector4 direction) {
        material.SetVector(offsets, direction);
        BlitThrough(*from, *to, &material, 0);
    };
    // The passes bounce between the two textures, alternating vertical and horizontal. Their
    // number must stay even for the result to end in `a`; `b` is then free to go back.
    pass(a, b, {0, step, 0, 0});
    pass(b, a, {step, 0, 0, 0});
    pass(a, b, {0, step, 0, 0});
    pass(b, a, {step, 0, 0, 0});
    pool.Release(b);
    return a;
}

void BlurEffect::Render(RenderTexture& source, RenderTexture&, Material* uberMaterial) {
    static const ShaderId blurTex("_BlurTex"), blurRange("_blurRange"), keyword("BLUR");
    Material* material = _Material();
    if (!material || !pool || !uberMaterial) return;
    const Ref<RenderTexture> blurred = BlurredHalf(source, *material, *pool, blurSettings.blurSample);
    uberMaterial->SetTexture(blurTex, blurred);
    uberMaterial->SetFloat(blurRange, blurSettings.blurRadius);
    uberMaterial->EnableKeyword(keyword);
}

DepthOfFieldEffect::Lens DepthOfFieldEffect::LensOf(const DepthOfFiledSettings& settings, int pixelHeight,
                                                    int screenHeight) {
    // Millimetres to metres: 50 becomes 0.05. The next line keeps the focus distance from falling
    // below the focal length, so d - f is never negative.
    const float f = settings.depthOfFiledFocusRange / 1000;
    const float d = std::max(settings.depthOfFiledFocusDistance, f);
    const float filmHeight = (static_cast<float>(pixelHeight) / 1080) * k_FilmHeight;
    // At the focal length itself the lens focuses at infinity; keep the coefficient finite and huge, which
    // blurs everything but the focus plane, as the limit does.
    const float denominator = 2 * filmHeight * settings.depthOfFiledAperture * (d - f);
    // At 1080 pixels, f = 0.05, d = 2.05 and aperture 2 give 0.0025 / 0.192, about 0.013. An
    // aperture of 0 also lands in the fallback, and the check below catches a quotient that
    // overflows.
    float coefficient = denominator > 0 ? f * f / denominator : std::numeric_limits<float>::max();
    if (!std::isfinite(coefficient)) coefficient = std::numeric_limits<float>::max();
    // The largest circle is 10 pixels as a share of the screen height, capped at 0.05. At 1080 the
    // reciprocal is 108; below 200 pixels the cap applies and it is 20.
    const float maxCoC = std::min(0.05f, 10.0f / static_cast<float>(std::max(screenHeight, 1)));
    return {d, coefficient, 1 / maxCoC};
}

void DepthOfFieldEffect::Render(RenderTexture& source, RenderTexture&, Material* uberMaterial) {
    static const ShaderId blurTex("_BlurTex"), focusDistance("_focusDistance"), focusRange("_focusRange"),
        rcpMaxCoC("_RcpMaxCoC"), keyword("DEPTHOFFILED");
    Material* material = _Material();
    if (!material || !pool || !uberMaterial) return;
    const Ref<RenderTexture> blurred =
        BlurredHalf(source, *material, *pool, depthOfFiledSettings.depthOfFiledSamplerScale);
    const int pixelHeight = camera ? camera->PixelHeight() : source.Height();
    const Lens lens = LensOf(depthOfFiledSettings, pixelHeight, Screen::Height());
    uberMaterial->SetTexture(blurTex, blurred);
    uberMaterial->SetFloat(focusDistance, lens.focusDistance);
    uberMaterial->SetFloat(focusRange, lens.coefficient);
    uberMaterial->SetFloat(rcpMaxCoC, lens.rcpMaxCoC);
    uberMaterial->EnableKeyword(keyword);
}

}  // namespace zorb
