/*
 * Blits the frame from source to destination through each effect's own material. Settings go into
 * the material before the blit, because the draw uses the values it holds at that moment. Without
 * a material, BlitThrough gets null and passes the frame on, so the destination is filled either
 * way. The radial blur takes two passes: one at a reduced size and one that blends the result over
 * the full frame.
 */
#include "render/post/SeparatePassEffects.h"

#include <algorithm>

namespace zorb {

void GrayScreenEffect::Render(RenderTexture& source, RenderTexture& destination, Material*) {
    // A missing shader would leave whatever the target held; the plain frame is the sound fallback.
    BlitThrough(source, destination, _Material());
}

void DrunkEffect::Render(RenderTexture& source, RenderTexture& destination, Material*) {
    static const ShaderId intensity("_DrunkIntensity"), radius("_PixelRadius");
    Material* material = _Material();
    if (material) {
        material->SetFloat(intensity, drunkSettings.drunkIntensity);
        material->SetFloat(radius, drunkSettings.pixelRadius);
    }
    BlitThrough(source, destination, material);
}

void FXAAEffect::Render(RenderTexture& source, RenderTexture& destination, Material*) {
    static const ShaderId contrast("_ContrastThreshold"), relative("_RelativeThreshold"),
        subpixel("_SubpixelBlending");
    Material* material = _Material();
    if (material) {
        material->SetFloat(contrast, fXAASettings.contrastThreshold);
        material->SetFloat(relative, fXAASettings.relativeThreshold);
        material->SetFloat(subpixel, fXAASettings.subpixelBlending);
    }
    BlitThrough(source, destination, material);
}

std::pair<int, int> RadialBlurEffect::BlurSize(int width, int height, int downSample) {
    // The mask keeps the shift below the width of an int, past which it would be undefined:
    // 1920x1080 with 2 gives 480x270, and 33 acts like 1.
    const int shift = downSample & 31;
    return {std::max(1, width >> shift), std::max(1, height >> shift)};
}

void RadialBlurEffect::Render(RenderTexture& source, RenderTexture& destination, Material*) {
    static const ShaderId factor("_BlurFactor"), center("_BlurCenter"), blurTex("_BlurTex"),
        lerp("_LerpFactor");
    Material* material = _Material();
    if (!material) {
        BlitThrough(source, destination, nullptr);
        return;
    }
    const auto [width, height] =
        BlurSize(source.Width(), source.Height(), radialBlurSettings.radialDownSample);
    const RenderTextureDescriptor descriptor{width, height, 0, source.Format()};
    const TemporaryTexture a(descriptor), b(descriptor);
    Graphics::Blit(source, a.Get());
    material->SetFloat(factor, radialBlurSettings.radialBlurFactor);
    const Vector2 c = radialBlurSettings.radialBlurCenter;
    material->SetVector(center, {c.x, c.y, 0, 0});
    // Pass 0 blurs from one small texture into the other, because a draw should not read the
    // texture it writes.
    BlitThrough(*a, *b, material, 0);
    material->SetTexture(blurTex, b.Get());
    material->SetFloat(lerp, radialBlurSettings.radialLerpFactor);
    BlitThrough(source, destination, material, 1);
    // Both temporaries end with this scope, so the material must not keep pointing at one.
    material->SetTexture(blurTex, nullptr);
}

}  // namespace zorb
