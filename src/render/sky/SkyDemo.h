#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"

namespace zorb {

class PostProcessingBehaviour;

/// Scene fog and sun colours of one weather over a position from 0 to 1.
struct WeatherCurve {
    AnimationCurve FogStart;
    AnimationCurve FogEnd;
    Gradient FogColor;  ///< Over the day.
    Gradient SunColor;  ///< Over the day.

    WeatherCurve();
    static void Describe(Type<WeatherCurve>& type);
};

/// The game's time of day and weather, driven by the scripts: the hour never moves by itself. From the hour
/// and the weather it shows and hides scene objects, turns the sun into the moon at night, adjusts the
/// screen's colours by day and night, rolls cloud shadows in clear weather, lets rain fall with thunder,
/// and eases the scene fog and sun colours toward their targets over 3 seconds. Sits on the main camera's
/// object beside the post-processing component.
class SkyDemo final : public Component {
public:
    float t_time = -1;   ///< Hour last passed, as passed.
    float passTime = 0;  ///< Seconds since the last chance of thunder.
    float thunderCurve = 0;
    Ref<PostProcessingBehaviour> post;
    float t_rainIntensity = 0;
    bool rainOn = false;
    bool CanUpdate = true;
    bool NeedScreenColorAdjust = false;
    Ref<Light> sunLight;
    float sunDirection = 0;   ///< Degrees of yaw of the sun.
    float moonDirection = 0;  ///< Degrees of yaw of the night's extra turn.
    bool isSnowOn = false;
    std::vector<float> Times;  ///< The configured hours.
    std::vector<Ref<SceneObject>> DayPrefab, NightPrefab, RainPrefab, SnowPrefab, SunnyPrefab, FogPrefab;
    Ref<Texture> rainTexture;
    Ref<AudioSource> thunderSound;
    float thunderTime = 10;  ///< Seconds between chances of thunder.
    std::vector<Ref<Material>> EmissionMaterial;
    Ref<Material> waterMaterial;
    Color emissionColor = Color::black;  ///< At full night.
    Gradient waterColor;
    AnimationCurve CurveAmount;
    float Timeline = 0;       ///< Hours.
    float rainIntensity = 0;  ///< Rain position; 0 is none.
    float snowIntensity = 0;  ///< Snow position; 0 is none.
    float t_snowIntensity = 0;
    Quaternion configSunEuler;
    bool CloudOn = false;
    Ref<Texture> CloudTexture;
    Vector4 CloudParams{0.04f, -0.9f, -0.01f, 0.02f};
    bool fogOn = false;
    float fogTime = 21;  ///< Hour jumped to when fog comes on.
    WeatherCurve DayAndNight;
    WeatherCurve Rain;
    Ref<SceneObject> go;  ///< Carries the weather tweens.
    bool lastVignette = false;

    SkyDemo();
    static void Describe(Type<SkyDemo>& type);

    void UpdateTimeLine(float time);
    void UpdateRainTime(float rain);
    void UpdateSnowTime(float snow);
    void StopRain();
    void StopSnow();
    void UpdateFog(bool on);
    void UpdateCloud(bool on);
    void UpdateColorAjust();
    void UpdateWeather();

    float currentTime() const;
    const WeatherCurve& ambient() const;
    float FogStart() const;
    float FogEnd() const;
    float SnowIntensity() const;
    float RainIntensity() const;
    Color SunColor() const;
    Color FogColor() const;
    Color EmissionColor() const;
    Color WaterColor() const;
    /// From 0 at midnight to 1 by day; day is 0.6 and above.
    float DayFactor() const;

    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    PostProcessingBehaviour* Post();
    void ShowDayOrNight(float factor);
    void SetBloomToneMapping(float value);
    Color Blend(Gradient WeatherCurve::*gradient) const;
};

}  // namespace zorb
