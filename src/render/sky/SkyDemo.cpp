/*
 * Turns an hour and the positions of rain and snow, handed in by callers, into scene state. The
 * update methods store the new value, skip it if it equals the last one, switch objects, materials
 * and shader keywords at once, and then call UpdateWeather, which eases fog and sun from their
 * current values. Rain and snow positions of 1 or more count as finished and become 0. The shader
 * values are global, so disabling the component has to clear them. Per-frame work is limited to
 * the snow keyword and to thunder while it rains.
 */
#include "render/sky/SkyDemo.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Shader.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "render/light/LightManager.h"
#include "render/post/PostProcessingBehaviour.h"
#include "render/sky/SkyAmbient.h"
#include "render/sky/Thunder.h"

namespace zorb {
namespace {

// Both ends are the same colour, so passing midnight shows no jump.
Gradient GreyBlueDay() {
    return ColorKeys({{{55, 66, 77}, 0}, {{102, 138, 168}, 0.5f}, {{55, 66, 77}, 1}});
}

// Empty entries in a list are skipped, so a slot left unset does no harm to the rest.
void Show(const std::vector<Ref<SceneObject>>& objects, bool shown) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(shown);
    }
}

Color Mix(const Color& a, const Color& b, float t) {
    return a + (b - a) * Clamp01(t);
}

struct Ids {
    ShaderId rainIntensity{"_RainIntensity"}, rainRipples{"_RainRipples"}, emission{"_EmissionColor"},
        water{"_Color1"}, planarTex{"_PlanarShadowTex"}, planarParams{"_PlanarShadowParams"},
        rainOn{"RAIN_ON"}, snowOn{"SNOW_ON"}, cloudOn{"CLOUD_ON"};
};

// The ids are created on the first call, not during program start-up, and are then shared.
const Ids& Id() {
    static const Ids ids;
    return ids;
}

}  // namespace

WeatherCurve::WeatherCurve()
    : FogStart(FlatCurve({{0, 10}, {0.5f, 20}, {1, 10}})),
      FogEnd(FlatCurve({{0, 50}, {0.5f, 80}, {1, 50}})),
      FogColor(GreyBlueDay()),
      SunColor(GreyBlueDay()) {}

void WeatherCurve::Describe(Type<WeatherCurve>& type) {
    type.Field("FogStart", &WeatherCurve::FogStart)
        .Field("FogEnd", &WeatherCurve::FogEnd)
        .Field("FogColor", &WeatherCurve::FogColor)
        .Field("SunColor", &WeatherCurve::SunColor);
}

// CurveAmount serves three purposes: day factor from the hour, and strength from the rain and snow
// positions. It rises to 1 by 0.3, holds until 0.7 and falls back to 0, so weather fades in and
// out and noon (0.5) is full day.
SkyDemo::SkyDemo()
    : waterColor(GreyBlueDay()), CurveAmount(FlatCurve({{0, 0}, {0.3f, 1}, {0.7f, 1}, {1, 0}})) {}

void SkyDemo::Describe(Type<SkyDemo>& type) {
    using S = SkyDemo;
    type.Field("CanUpdate", &S::CanUpdate)
        .Field("NeedScreenColorAdjust", &S::NeedScreenColorAdjust)
        .Field("sunLight", &S::sunLight)
        .Field("sunDirection", &S::sunDirection)
        .Field("moonDirection", &S::moonDirection)
        .Field("isSnowOn", &S::isSnowOn)
        .Field("Times", &S::Times)
        .Field("DayPrefab", &S::DayPrefab)
        .Field("NightPrefab", &S::NightPrefab)
        .Field("RainPrefab", &S::RainPrefab)
        .Field("SnowPrefab", &S::SnowPrefab)
        .Field("SunnyPrefab", &S::SunnyPrefab)
        .Field("FogPrefab", &S::FogPrefab)
        .Field("rainTexture", &S::rainTexture)
        .Field("thunderSound", &S::thunderSound)
        .Field("thunderTime", &S::thunderTime)
        .Field("EmissionMaterial", &S::EmissionMaterial)
        .Field("waterMaterial", &S::waterMaterial)
        .Field("emissionColor", &S::emissionColor)
        .Field("waterColor", &S::waterColor)
        .Field("CurveAmount", &S::CurveAmount)
        .Field("Timeline", &S::Timeline)
        .Field("rainIntensity", &S::rainIntensity)
        .Field("snowIntensity", &S::snowIntensity)
        .Field("CloudOn", &S::CloudOn)
        .Field("CloudTexture", &S::CloudTexture)
        .Field("CloudParams", &S::CloudParams)
        .Field("fogOn", &S::fogOn)
        .Field("fogTime", &S::fogTime)
        .Field("DayAndNight", &S::DayAndNight)
        .Field("Rain", &S::Rain);
}

float SkyDemo::DayFactor() const {
    return Clamp01(CurveAmount.Evaluate(Timeline / 24));
}

// Rain replaces the hour with its own progress; snow has no influence here.
float SkyDemo::currentTime() const {
    return rainIntensity > 0 ? rainIntensity : Timeline / 24;
}

const WeatherCurve& SkyDemo::ambient() const {
    return rainIntensity > 0 ? Rain : DayAndNight;
}

// In rain the distance is read at the progress of the rain, not at the hour. With the default
// curves, rain at 0.5 gives 20 and a clear midnight gives 10.
float SkyDemo::FogStart() const {
    const float value = rainIntensity > 0 ? Rain.FogStart.Evaluate(rainIntensity)
                                          : DayAndNight.FogStart.Evaluate(Timeline / 24);
    return std::clamp(value, 0.0f, 200.0f);
}

float SkyDemo::FogEnd() const {
    const float value =
        rainIntensity > 0 ? Rain.FogEnd.Evaluate(rainIntensity) : DayAndNight.FogEnd.Evaluate(Timeline / 24);
    return std::clamp(value, 0.0f, 200.0f);
}

float SkyDemo::SnowIntensity() const {
    return Clamp01(CurveAmount.Evaluate(snowIntensity));
}

// Converts progress into strength: with the default curve, position 0.15 gives 0.5 and position
// 0.5 gives 1.
float SkyDemo::RainIntensity() const {
    return Clamp01(CurveAmount.Evaluate(rainIntensity));
}

// Both weathers mix toward the gradients of Rain, read at the hour and not at the progress, and
// snow wins if both are set. The share is the weather's strength: with the default curve, rain at
// 0.15 gives half clear and half rain colour. As the strength is 0 at both ends, the colour
// doesn't jump when an episode starts or finishes.
Color SkyDemo::Blend(Gradient WeatherCurve::*gradient) const {
    const float day = Timeline / 24;
    const Color clear = (DayAndNight.*gradient).Evaluate(day);
    if (snowIntensity > 0) return Mix(clear, (Rain.*gradient).Evaluate(day), SnowIntensity());
    if (rainIntensity > 0) return Mix(clear, (Rain.*gradient).Evaluate(day), RainIntensity());
    return clear;
}

Color SkyDemo::SunColor() const {
    return Blend(&WeatherCurve::SunColor);
}

Color SkyDemo::FogColor() const {
    return Blend(&WeatherCurve::FogColor);
}

// Full emissionColor at a day factor of 0, fading to black at 1, so the glowing materials go dark
// by day.
Color SkyDemo::EmissionColor() const {
    return Mix(emissionColor, Color::black, DayFactor());
}

Color SkyDemo::WaterColor() const {
    return waterColor.Evaluate(Timeline / 24);
}

// Looks the component up again for as long as none is held, so it may appear late. The result can
// be null, and callers have to check it.
PostProcessingBehaviour* SkyDemo::Post() {
    if (!post) {
        const Ref<Camera> main = Camera::Main();
        if (main) post = main->GetComponent<PostProcessingBehaviour>();
    }
    return post.Get();
}

void SkyDemo::ShowDayOrNight(float factor) {
    PostProcessingBehaviour* effects = Post();
    if (!effects) return;
    effects->ShowScreenColorAdjustEffect(factor >= 0.6f);
    effects->ShowScreenColorAdjustNightEffect(factor < 0.6f);
}

// Works on a copy of the current settings, so the other bloom values survive the change.
void SkyDemo::SetBloomToneMapping(float value) {
    PostProcessingBehaviour* effects = Post();
    if (!effects) return;
    BloomSettings bloom = effects->m_BloomSettings;
    bloom.toneMapping = value;
    effects->SetBloomSettings(bloom);
}

namespace {

/// The sky never throws to the scripts: a position that is not a number is logged and leaves it as it was,
/// rather than turning the sun's rotation and every eased colour into nonsense.
bool Finite(float value, const char* operation) {
    if (std::isfinite(value)) return true;
    Log::Error("SkyDemo.{}: {} is not a number the sky can show; it keeps its state", operation, value);
    return false;
}

}  // namespace

// Compares with the hour as passed, not as stored: a repeated 24 is skipped although Timeline
// holds 0.
void SkyDemo::UpdateTimeLine(float time) {
    if (!CanUpdate || time == t_time || !Finite(time, "UpdateTimeLine")) return;
    // Hours from 24 on don't wrap but become midnight: 25 gives 0, not 1.
    Timeline = time >= 24 ? 0 : time;
    // An hour outside the configured list is merely logged and still takes effect. The comparison
    // is exact, so the values passed must match the list to the last bit.
    if (!Times.empty() && std::find(Times.begin(), Times.end(), Timeline) == Times.end())
        Log::Error("天气时间点配的不对:{}", Timeline);
    const float factor = DayFactor();
    Show(NightPrefab, factor < 0.6f);
    if (NeedScreenColorAdjust) ShowDayOrNight(factor);
    Show(DayPrefab, factor >= 0.6f);

    if (QualitySettings::Get().shadowmaskMode == ShadowmaskMode::DistanceShadowmask) {
        float h = Timeline;
        // Mirrors the afternoon onto the morning and the early hours onto the evening: hour 15
        // becomes 9, a pitch of 9 * 15 - 90 = 45 degrees, and hour 3 becomes 21, a pitch of 225.
        // The sun thus climbs until noon and sinks back the same way.
        if ((h >= 0 && h < 6) || (h >= 12 && h < 18)) h = 24 - h;
        Quaternion rotation = FromEuler(h * 360 / 24 - 90, sunDirection, 0);
        // Tests the mirrored hour, so hours 0 to 6 get the night's turn too: hour 0 arrives here
        // as 24.
        if (h > 18 && h <= 24) rotation = rotation * FromEuler(180, moonDirection, 180);
        if (sunLight) sunLight->GetTransform().SetRotation(rotation);
    } else if (sunLight) {
        // In the other shadow mode the light doesn't follow the hour and keeps the rotation saved
        // by OnStarted.
        sunLight->GetTransform().SetRotation(configSunEuler);
    }

    const Color emission = EmissionColor();
    for (const Ref<Material>& material : EmissionMaterial) {
        if (material) material->SetColor(Id().emission, emission);
    }
    if (waterMaterial) waterMaterial->SetColor(Id().water, WaterColor());

    if (rainIntensity == 0 && snowIntensity == 0) {
        // In clear weather every accepted change of hour draws again: a 40 percent chance of cloud
        // shadows, otherwise none. During rain or snow the present state stays.
        if (Random::Value() < 0.4f) {
            if (!CloudOn && sunLight) {
                // The flag has to be set first, because UpdateCloud returns at once while CloudOn
                // is false.
                CloudOn = true;
                UpdateCloud(true);
            }
        } else if (CloudOn) {
            // Here the order is reversed for the same reason: clearing the flag first would leave
            // the keyword on.
            UpdateCloud(false);
            CloudOn = false;
        }
    }
    t_time = time;
    UpdateWeather();
}

void SkyDemo::UpdateRainTime(float rain) {
    if (!CanUpdate || !Finite(rain, "UpdateRainTime")) return;
    // The finished position is folded to 0 before the comparison, so repeated calls with 1 or more
    // do nothing once the rain has ended.
    rainIntensity = rain >= 1 ? 0 : rain;
    if (rainIntensity == t_rainIntensity) return;
    // The test is on strength, not progress: with the default curve, position 0.02 is too weak and
    // stops the rain, which also sets the position back to 0.
    if (RainIntensity() >= 0.1f) {
        rainOn = true;
        ShaderValues& globals = Shader::Globals();
        globals.EnableKeyword(Id().rainOn);
        globals.SetTexture(Id().rainRipples, rainTexture);
        globals.SetFloat(Id().rainIntensity, RainIntensity());
        Show(RainPrefab, true);
        Show(SunnyPrefab, false);
    } else {
        StopRain();
    }
    t_rainIntensity = rainIntensity;
    UpdateWeather();
}

void SkyDemo::StopRain() {
    rainOn = false;
    passTime = 0;
    Show(RainPrefab, false);
    Show(SunnyPrefab, true);
    Shader::Globals().SetFloat(Id().rainIntensity, 0);
    Shader::Globals().DisableKeyword(Id().rainOn);
    // A lightning flash may have left the bloom raised, and OnFrame no longer adjusts it once
    // rainOn is false.
    SetBloomToneMapping(1);
    // Clearing both values makes a later call with 0 a repeat, while a new rain position still
    // counts as a change. Fog and sun colours get their new targets at the next UpdateWeather.
    rainIntensity = t_rainIntensity = 0;
}

void SkyDemo::UpdateSnowTime(float snow) {
    if (!CanUpdate || !Finite(snow, "UpdateSnowTime")) return;
    snowIntensity = snow >= 1 ? 0 : snow;
    if (snowIntensity == t_snowIntensity) return;
    // Unlike rain, snow that is too weak to show keeps its position, so the colours still blend by
    // its small strength.
    const bool snowing = SnowIntensity() >= 0.1f;
    Show(SnowPrefab, snowing);
    Show(SunnyPrefab, !snowing);
    t_snowIntensity = snowIntensity;
    UpdateWeather();
}

void SkyDemo::StopSnow() {
    Show(SnowPrefab, false);
    Show(SunnyPrefab, true);
    snowIntensity = t_snowIntensity = 0;
}

void SkyDemo::UpdateFog(bool on) {
    if (on == fogOn) return;
    // Set before the jump to the fog hour, because UpdateTimeLine may call UpdateCloud, which
    // keeps cloud shadows off while this flag is on.
    fogOn = on;
    const auto jumpToFogHour = [this] {
        UpdateTimeLine(fogTime);
        const Ref<Camera> main = Camera::Main();
        const Ref<LightManager> lights = main ? main->GetComponent<LightManager>() : nullptr;
        if (!lights) return;
        lights->Frequency = 0.01f;
        lights->needSort = true;
    };
    PostProcessingBehaviour* effects = Post();
    if (effects) {
        if (on) {
            effects->ShowBasicAOEffect(false);
            if (effects->Enabled()) {
                // Remembered before fog forces the vignette on, so that turning fog off can put
                // the earlier choice back.
                lastVignette = effects->m_ScreenVignetteSettings.enabled;
                effects->m_ScreenVignetteSettings.enabled = true;
                effects->ShowScreenVignetteEffect(true);
            }
            jumpToFogHour();
        } else {
            // Hide while the flag still allows it, then put the flag back: restoring first would make the
            // hide a no-op and leave the vignette on for good.
            effects->ShowScreenVignetteEffect(false);
            effects->m_ScreenVignetteSettings.enabled = lastVignette;
        }
    } else if (on) {
        jumpToFogHour();
    }
    Show(FogPrefab, on);
}

void SkyDemo::UpdateCloud(bool on) {
    if (!CloudOn) return;
    ShaderValues& globals = Shader::Globals();
    if (!on || !CloudTexture || fogOn) {
        globals.DisableKeyword(Id().cloudOn);
        return;
    }
    globals.EnableKeyword(Id().cloudOn);
    globals.SetTexture(Id().planarTex, CloudTexture);
    const float distance = QualitySettings::Get().shadowDistance;
    // Scaling a copy keeps CloudParams intact; otherwise each call would multiply it again. With
    // the default 0.04 and a shadow distance of 50, x becomes 2.
    Vector4 params = CloudParams;
    params.x *= distance;
    globals.SetVector(Id().planarParams, params);
    // What the scene shaders divide the scale by again.
    globals.SetFloat("_PlanarShadowDistance", distance);
}

void SkyDemo::UpdateColorAjust() {
    if (NeedScreenColorAdjust) ShowDayOrNight(DayFactor());
}

void SkyDemo::UpdateWeather() {
    if (!go) go = New<SceneObject>("Veltra");
    // A change may arrive within the 3 seconds of the last one. Without cancelling, old and new
    // tweens would write the same values. The new ones start from what the scene shows now, so the
    // change of direction has no jump.
    Tweens::Cancel(*go);
    RenderSettings::Values& scene = RenderSettings::Get();
    constexpr float seconds = 3;
    Tweens::Between(go, scene.fogColor, FogColor(), seconds)->SetOnColor([](Color c) {
        RenderSettings::Get().fogColor = c;
    });
    Tweens::Between(go, scene.fogStartDistance, FogStart(), seconds)->SetOnNumber([](float v) {
        RenderSettings::Get().fogStartDistance = v;
    });
    Tweens::Between(go, scene.fogEndDistance, FogEnd(), seconds)->SetOnNumber([](float v) {
        RenderSettings::Get().fogEndDistance = v;
    });
    if (!sunLight) return;
    // The callback holds its own reference to the light and not the component, so replacing
    // sunLight during the tween doesn't redirect it.
    const Ref<Light> light = sunLight;
    Tweens::Between(go, sunLight->color, SunColor(), seconds)->SetOnColor([light](Color c) {
        if (light) light->color = c;
    });
}

void SkyDemo::OnEnabled() {
    // OnDisabled switched the keyword off but left CloudOn as it was, so the cloud shadows are
    // restored from the flag.
    if (CloudOn) UpdateCloud(true);
    for (const auto* list : {&RainPrefab, &SnowPrefab, &NightPrefab, &DayPrefab, &FogPrefab, &SunnyPrefab})
        Show(*list, false);
}

void SkyDemo::OnStarted() {
    // Taken before OnFrame runs, as the fixed rotation UpdateTimeLine falls back on.
    if (sunLight) configSunEuler = sunLight->GetTransform().Rotation();
}

void SkyDemo::OnFrame() {
    Shader::Globals().SetKeyword(Id().snowOn, isSnowOn);
    if (!rainOn) return;
    if (StepThunder(passTime, thunderCurve, thunderTime, 2.5f, thunderSound))
        SetBloomToneMapping(1 + 2.5f * thunderCurve);
}

void SkyDemo::OnDisabled() {
    // Running tweens would otherwise go on changing the scene's fog and sun after the component is
    // off.
    if (go) Tweens::Cancel(*go);
    rainIntensity = 0;
    ShaderValues& globals = Shader::Globals();
    globals.SetFloat(Id().rainIntensity, 0);
    globals.DisableKeyword(Id().rainOn);
    globals.DisableKeyword(Id().cloudOn);
    globals.DisableKeyword(Id().snowOn);
}

void SkyDemo::OnDestroyed() {
    // The tween carrier was created by UpdateWeather and belongs to this component, so it is
    // destroyed with it.
    if (go) EngineObject::Destroy(go);
    go = nullptr;
    post = nullptr;
}

}  // namespace zorb
