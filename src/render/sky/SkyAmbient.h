#pragma once

#include "engine/base/Type.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"

namespace zorb {

/// The look of the sky over a position from 0 to 1: the hour / 24 in clear weather, or the progress of a
/// snow or rain episode. Curves give amounts, gradients colours.
struct SkyAmbient {
    AnimationCurve SunPosition;          ///< X angle of the sun, degrees.
    AnimationCurve ReflectionIntensity;  ///< Of the reflection probe.
    AnimationCurve SkyboxIntensity;
    AnimationCurve SkyboxHeight;
    AnimationCurve SunBrightness;   ///< Sun colour multiplier in the lookup texture.
    AnimationCurve SunGlowSize;     ///< Cosine to the sun where the glow starts.
    AnimationCurve SunGlowFalloff;  ///< Exponent of the glow.
    AnimationCurve SkyboxAffectedBySun;
    AnimationCurve SkyboxAffectedByFog;
    AnimationCurve FogDistance;  ///< Metres.
    Gradient HorizonColor;       ///< Far away.
    Gradient SunColor;
    Gradient SkyColor;  ///< Near the viewer; also the sun light's colour.

    SkyAmbient();
    static void Describe(Type<SkyAmbient>& type);

    /// Clear weather over the day.
    void Reset();
    void ResetSnow();
    void ResetRain();
};

/// A curve through (time, value) keys with flat tangents.
AnimationCurve FlatCurve(std::initializer_list<std::pair<float, float>> keys);

/// A gradient through 8-bit colours, opaque.
Gradient ColorKeys(std::initializer_list<std::pair<std::array<int, 3>, float>> keys);

}  // namespace zorb
