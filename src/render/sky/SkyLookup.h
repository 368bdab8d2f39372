#pragma once

#include "engine/graphics/Texture2D.h"
#include "engine/math/AnimationCurve.h"

namespace zorb {

/// What a sky lookup bake reads: the colours near and far, the sun and its glows, and the fog amount over
/// the distance.
struct SkyLookupInputs {
    Color sky, horizon, sun;
    float sunBrightness = 1;
    float sunGlowSize = 0.5f;      ///< Cosine to the sun where the glow starts.
    float sunGlowFalloff = 3;      ///< Exponent of the glow.
    float opposingBrightness = 0;  ///< Of the glow away from the sun.
    float opposingFalloff = 3;
    const AnimationCurve* fogAmount = nullptr;
};

/// Bakes the sky's lookup texture: across, the distance from near to far; up, the cosine between the view
/// and the sun from -1 to 1. Colour is the sky and sun light, alpha the fog amount or the brightness. Reuses
/// the texture while its size stays; sides below 2 become 2.
void BakeSkyLookup(Ref<Texture2D>& texture, int width, int height, const SkyLookupInputs& inputs);

}  // namespace zorb
