/*
 * Computes the sky texture on the CPU and uploads it once at the end. A row fixes the strength of
 * the two glows, a column the base colour and the fog, and each texel mixes base and light by
 * their brightness. The texture may be replaced, so callers must read their reference again after
 * a bake.
 */
#include "render/sky/SkyLookup.h"

#include <cmath>

namespace zorb {
namespace {

float Grey(const Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

Color Mix(const Color& a, const Color& b, float t) {
    return a + (b - a) * Clamp01(t);
}

}  // namespace

void BakeSkyLookup(Ref<Texture2D>& texture, int width, int height, const SkyLookupInputs& in) {
    // Two is the least that keeps width - 1 and height - 1 below from being zero divisors.
    width = std::max(width, 2);
    height = std::max(height, 2);
    if (!texture || texture->Width() != width || texture->Height() != height) {
        if (texture) EngineObject::DestroyImmediate(texture);
        texture = New<Texture2D>(width, height);
        texture->SetName("SkyLookup");
        texture->wrapMode = TextureWrapMode::Clamp;
    }
    const Color opposingTint = Mix(in.sun, in.sky, 0.5f) * in.opposingBrightness;
    std::vector<Color32> texels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const float c = 2.0f * y / (height - 1) - 1;
        // With a glow size of 0.5 and a falloff of 3, a row at c = 0.75 lies halfway and gets 0.5
        // cubed, 0.125.
        const float glow = std::pow(InverseLerp(in.sunGlowSize, 1, Clamp01(c)), in.sunGlowFalloff);
        const float opposing = std::pow(Clamp01(-c), in.opposingFalloff);
        for (int x = 0; x < width; ++x) {
            const float d = static_cast<float>(x) / (width - 1);
            const Color base = Mix(in.sky, in.horizon, d);
            const float f = in.fogAmount ? in.fogAmount->Evaluate(d) : 0;
            const float k = 3 * d + 0.3f;
            const Color sun = in.sun * (in.sunBrightness * glow * std::pow(k, Clamp01(1 - c) + 1));
            const Color opposite = opposingTint * (opposing * std::pow(k, Clamp01(c + 1) + 1));
            const Color light = sun + opposite;
            // Equals 0.5 + (Grey(light) - Grey(base) * f) / 2: without light and fog the texel is
            // half the base colour, and a light of grey 1 without fog replaces the base.
            const float t = Grey(light) - (Grey(base) * f + Grey(light)) / 2 + 0.5f;
            Color texel = Mix(base, light, t);
            texel.a = std::max(f, Grey(light));
            texels[static_cast<size_t>(y) * width + x] = texel;
        }
    }
    texture->SetPixels32(0, 0, width, height, texels);
    texture->Apply();
}

}  // namespace zorb
