/*
 * Holds the default looks of the sky as keyed curves and gradients, built by two small helpers.
 * The constructor gives a starting set, Reset replaces it with clear weather, and ResetSnow and
 * ResetRain share one routine that differs in a single colour. The weather routine borrows some
 * entries from a freshly reset clear day, so a change in Reset can also show in snow and rain.
 */
#include "render/sky/SkyAmbient.h"

namespace zorb {

// Only time and value are given to a key, so the tangents stay at the defaults of Keyframe. Keys
// are passed on in the order written, which is why the tables below list them by rising time.
AnimationCurve FlatCurve(std::initializer_list<std::pair<float, float>> keys) {
    std::vector<Keyframe> frames;
    for (const auto& [time, value] : keys) frames.push_back({time, value});
    return AnimationCurve(std::move(frames));
}

Gradient ColorKeys(std::initializer_list<std::pair<std::array<int, 3>, float>> keys) {
    std::vector<GradientKey> colors;
    // The pair has the colour first, while GradientKey takes the time first. Channels are divided
    // by 255, so {245, 173, 84} becomes about (0.96, 0.68, 0.33).
    for (const auto& [rgb, time] : keys)
        colors.push_back({time, Color(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f)});
    return Gradient(std::move(colors));
}

// SunGlowSize is copied from SunBrightness, which works because SunBrightness is declared earlier
// in the struct and members are built in that order. Moving the declarations around could copy a
// curve that doesn't exist yet.
SkyAmbient::SkyAmbient()
    : SunPosition(FlatCurve(
          {{0, 45}, {0.2f, 60}, {0.2f, 60}, {0.25f, 0}, {0.5f, 70}, {0.74f, 60}, {0.75f, 0}, {1, 45}})),
      ReflectionIntensity(FlatCurve({{0, 0.5f}, {0.25f, 0.1f}, {0.5f, 0.15f}, {0.75f, 0.1f}, {1, 0.5f}})),
      SkyboxIntensity(FlatCurve({{0, 0.8f}, {0.5f, 1}, {1, 0.8f}})),
      SkyboxHeight(FlatCurve({{0, 5}, {0.25f, 1}, {0.5f, 8}, {0.75f, 1}, {1, 5}})),
      SunBrightness(FlatCurve({{0, 1}, {0.15f, 0}, {0.5f, 0.8f}, {0.85f, 0}, {1, 1}})),
      SunGlowSize(SunBrightness),
      SunGlowFalloff(FlatCurve({{0, 70}, {0.25f, 40}, {0.5f, 100}, {0.75f, 40}, {1, 100}})),
      SkyboxAffectedBySun(FlatCurve({{0, 1.5f}, {0.25f, 0}, {0.5f, 0.8f}, {0.75f, 0}, {1, 1.5f}})),
      SkyboxAffectedByFog(FlatCurve({{0, 0.5f}, {0.25f, 1.5f}, {0.5f, 0.8f}, {0.75f, 1.5f}, {1, 0.5f}})),
      FogDistance(FlatCurve({{0, 30}, {0.25f, 60}, {0.5f, 200}, {0.75f, 60}, {1, 30}})),
      HorizonColor(ColorKeys({{{55, 66, 77}, 0.23f},
                              {{245, 173, 84}, 0.3f},
                              {{102, 138, 168}, 0.4f},
                              {{102, 138, 168}, 0.6f},
                              {{245, 173, 84}, 0.7f},
                              {{55, 66, 77}, 0.77f}})),
      SunColor(ColorKeys({{{55, 66, 77}, 0.23f},
                          {{245, 173, 84}, 0.26f},
                          {{249, 208, 144}, 0.32f},
                          {{252, 222, 186}, 0.5f},
                          {{249, 208, 144}, 0.68f},
                          {{245, 173, 84}, 0.74f},
                          {{55, 66, 77}, 0.77f}})),
      SkyColor(ColorKeys({{{211, 243, 249}, 0},
                          {{255, 211, 146}, 0.25f},
                          {{255, 255, 255}, 0.5f},
                          {{255, 211, 146}, 0.75f},
                          {{211, 243, 249}, 1}})) {}

void SkyAmbient::Describe(Type<SkyAmbient>& type) {
    using S = SkyAmbient;
    type.Field("SunPosition", &S::SunPosition)
        .Field("ReflectionIntensity", &S::ReflectionIntensity)
        .Field("SkyboxIntensity", &S::SkyboxIntensity)
        .Field("SkyboxHeight", &S::SkyboxHeight)
        .Field("SunBrightness", &S::SunBrightness)
        .Field("SunGlowSize", &S::SunGlowSize)
        .Field("SunGlowFalloff", &S::SunGlowFalloff)
        .Field("SkyboxAffectedBySun", &S::SkyboxAffectedBySun)
        .Field("SkyboxAffectedByFog", &S::SkyboxAffectedByFog)
        .Field("FogDistance", &S::FogDistance)
        .Field("HorizonColor", &S::HorizonColor)
        .Field("SunColor", &S::SunColor)
        .Field("SkyColor", &S::SkyColor);
}

// Assigns all the entries, so nothing of an earlier snow or rain look remains. Every curve has the
// same value at 0 and at 1, so the step from hour 24 to hour 0 shows no jump.
void SkyAmbient::Reset() {
    // Positions are the hour / 24: the sun stands at 0.1 degrees at 0.25 (hour 6), 70 at noon and
    // 0.1 again at 0.75 (hour 18). It then climbs to 40 by 0.76, within about a quarter of an
    // hour, for the night. The repeated key at 0.2 has the same value twice and causes no step.
    SunPosition = FlatCurve(
        {{0, 45}, {0.2f, 60}, {0.2f, 60}, {0.25f, 0.1f}, {0.5f, 70}, {0.75f, 0.1f}, {0.76f, 40}, {1, 45}});
    ReflectionIntensity = FlatCurve({{0, 0.3f}, {0.25f, 0.1f}, {0.5f, 0.15f}, {0.75f, 0.1f}, {1, 0.3f}});
    SkyboxIntensity = FlatCurve({{0, 0.5f}, {0.25f, 0.3f}, {0.5f, 1}, {0.75f, 0.3f}, {1, 0.5f}});
    SkyboxHeight = FlatCurve({{0, 5}, {0.2f, 3}, {0.5f, 8}, {0.8f, 3}, {1, 5}});
    SunBrightness = FlatCurve({{0, 0.85f}, {0.24f, 0.75f}, {0.5f, 0.8f}, {0.75f, 0.75f}, {1, 0.85f}});
    // As a cosine, a larger value means a narrower glow: 0.3 starts it about 73 degrees from the
    // sun, 0.8 about 37 degrees, and 1 right at the sun. The glow therefore closes up around hours
    // 6 and 18, where the keys hold 1.
    SunGlowSize = FlatCurve({{0, 0.3f},
                             {0.22f, 1},
                             {0.26f, 1},
                             {0.27f, 0.8f},
                             {0.5f, 0.8f},
                             {0.74f, 0.7f},
                             {0.75f, 1},
                             {0.77f, 1},
                             {0.85f, 0.5f},
                             {1, 0.3f}});
    SunGlowFalloff = FlatCurve({{0, 10}, {0.25f, 5}, {0.5f, 8}, {0.75f, 5}, {1, 10}});
    SkyboxAffectedBySun = FlatCurve({{0, 1.5f}, {0.25f, 0}, {0.5f, 0.8f}, {0.75f, 0}, {1, 1.5f}});
    SkyboxAffectedByFog = FlatCurve({{0, 0.5f}, {0.25f, 1.5f}, {0.5f, 0.8f}, {0.75f, 1.5f}, {1, 0.5f}});
    // Rises from 55 at midnight to 150 at hour 6, stays there until hour 18 and falls back by
    // midnight.
    FogDistance = FlatCurve({{0, 55}, {0.25f, 150}, {0.5f, 150}, {0.75f, 150}, {1, 55}});
    HorizonColor = ColorKeys({{{14, 51, 94}, 0.23f},
                              {{245, 173, 84}, 0.3f},
                              {{102, 138, 168}, 0.4f},
                              {{102, 138, 168}, 0.6f},
                              {{245, 173, 84}, 0.7f},
                              {{14, 51, 94}, 0.77f}});
    SunColor = ColorKeys({{{255, 255, 255}, 0.2f},
                          {{245, 173, 84}, 0.23f},
                          {{249, 208, 144}, 0.32f},
                          {{252, 222, 186}, 0.5f},
                          {{249, 208, 144}, 0.68f},
                          {{245, 173, 84}, 0.74f},
                          {{255, 255, 255}, 0.8f}});
    SkyColor = ColorKeys({{{210, 210, 210}, 0},
                          {{255, 211, 146}, 0.25f},
                          {{252, 222, 186}, 0.5f},
                          {{255, 211, 146}, 0.75f},
                          {{210, 210, 210}, 1}});
}

namespace {

/// The entries that snow and rain share; the gradients differ only in their middle colour.
void ResetWeather(SkyAmbient& a, std::array<int, 3> middle) {
    // Positions here are the progress of the episode, not the hour. Reflections fade to none by a
    // quarter of the way and return in the last quarter. SunPosition is not assigned in this
    // function, so the caller's curve stays.
    a.ReflectionIntensity = FlatCurve({{0, 0.2f}, {0.25f, 0}, {0.5f, 0}, {0.75f, 0}, {1, 0.2f}});
    a.SkyboxIntensity = FlatCurve({{0, 0.5f}, {0.25f, 0.3f}, {0.5f, 0.2f}, {0.75f, 0.3f}, {1, 0.5f}});
    a.SkyboxHeight = FlatCurve({{0, 5}, {0.25f, 1}, {0.5f, 8}, {0.75f, 1}, {1, 5}});
    a.SunBrightness = FlatCurve({{0, 0.85f}, {0.24f, 0}, {0.5f, 0.5f}, {0.75f, 0}, {1, 0.85f}});
    a.SunGlowFalloff = FlatCurve({{0, 10}, {0.25f, 15}, {0.5f, 15}, {0.75f, 15}, {1, 10}});
    // The distance shrinks from 150 at either end to 70 in the middle, so the fog closes in as the
    // episode peaks and opens again before it ends.
    a.FogDistance = FlatCurve({{0, 150}, {0.25f, 90}, {0.5f, 70}, {0.75f, 90}, {1, 150}});
    // Reset is needed on the temporary: the constructor's SunGlowSize is a copy of its
    // SunBrightness and differs from the clear-weather curve wanted here.
    SkyAmbient day;
    day.Reset();
    a.SunGlowSize = day.SunGlowSize;
    a.SkyboxAffectedBySun = day.SkyboxAffectedBySun;
    a.SkyboxAffectedByFog = day.SkyboxAffectedByFog;
    // Both ends share one pale blue. For rain, position 0.25 lies halfway to the middle colour, at
    // about (132, 238, 240).
    const Gradient colors = ColorKeys({{{174, 221, 244}, 0}, {middle, 0.5f}, {{174, 221, 244}, 1}});
    a.HorizonColor = a.SunColor = a.SkyColor = colors;
}

}  // namespace

// A white middle colour brightens horizon, sun and sky alike at the height of the snowfall.
void SkyAmbient::ResetSnow() {
    ResetWeather(*this, {255, 255, 255});
}

// The middle colour has little red, so the whole sky turns toward blue-green at the height of the
// rain.
void SkyAmbient::ResetRain() {
    ResetWeather(*this, {90, 255, 235});
}

}  // namespace zorb
