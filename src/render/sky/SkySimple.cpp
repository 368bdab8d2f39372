/*
 * Publishes the lookup texture, sun direction and rain to the global shader values and sets up the
 * sky box material. Enabling captures the scene's fog, reflection, sky box and sun colour as fixed
 * values; the getters return the fixed values, or read the ambience records once it rains or the
 * hour is 0 or more. OnFrame() bakes again when the sun colour changes, and Bake() also writes the
 * scene fog, the reflections and the sun light. Other changes need a direct call of Bake().
 */
#include "render/sky/SkySimple.h"

#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/SceneObject.h"
#include "render/sky/SkyLookup.h"

namespace zorb {

void WeatherAmbient::Describe(Type<WeatherAmbient>& type) {
    using W = WeatherAmbient;
    type.Field("ReflectionIntensity", &W::ReflectionIntensity)
        .Field("FogStart", &W::FogStart)
        .Field("FogEnd", &W::FogEnd)
        .Field("HorizonColor", &W::HorizonColor)
        .Field("SunColor", &W::SunColor)
        .Field("SkyColor", &W::SkyColor);
}

void SkySimple::Describe(Type<SkySimple>& type) {
    using S = SkySimple;
    type.Field("lookupTexture", &S::lookupTexture)
        .Field("m_SkyMaterial", &S::m_SkyMaterial)
        .Field("sunLight", &S::sunLight)
        .Field("sunDir", &S::sunDir)
        .Field("m_ReflectionIntensity", &S::m_ReflectionIntensity)
        .Field("m_SkyboxIntensity", &S::m_SkyboxIntensity)
        .Field("m_SkyboxHeight", &S::m_SkyboxHeight)
        .Field("m_SkyboxAffectedBySun", &S::m_SkyboxAffectedBySun)
        .Field("m_SkyboxAffectedByFog", &S::m_SkyboxAffectedByFog)
        .Field("m_SunBrightness", &S::m_SunBrightness)
        .Field("m_SunGlowSize", &S::m_SunGlowSize)
        .Field("m_SunGlowFalloff", &S::m_SunGlowFalloff)
        .Field("m_OpposingSunGlowFalloff", &S::m_OpposingSunGlowFalloff)
        .Field("m_SunColor", &S::m_SunColor)
        .Field("m_SkyColor", &S::m_SkyColor)
        .Field("m_HorizonColor", &S::m_HorizonColor)
        .Field("m_FogAmount", &S::m_FogAmount)
        .Field("m_FogStart", &S::m_FogStart)
        .Field("m_FogEnd", &S::m_FogEnd)
        .Field("lookupTextureWidth", &S::lookupTextureWidth)
        .Field("lookupTextureHeight", &S::lookupTextureHeight)
        .Field("m_RainIntensity", &S::m_RainIntensity)
        .Field("m_RainAmount", &S::m_RainAmount)
        .Field("Timeline", &S::Timeline)
        .Field("DayAndNight", &S::DayAndNight)
        .Field("Rain", &S::Rain);
}

// The default Timeline of -1 gives about -0.04, and a negative position is what Fixed() tests for.
// Rain above 0 ends the fixed state whatever the hour.
float SkySimple::currentTime() const {
    return m_RainIntensity > 0 ? m_RainIntensity : Timeline / 24;
}

const WeatherAmbient& SkySimple::ambient() const {
    return m_RainIntensity > 0 ? Rain : DayAndNight;
}

float SkySimple::ReflectionIntensity() const {
    // The fixed value is returned as it is; the clamp applies to the curve's value.
    return Fixed() ? m_ReflectionIntensity : Clamp01(ambient().ReflectionIntensity.Evaluate(currentTime()));
}

float SkySimple::FogStart() const {
    return Fixed() ? m_FogStart : std::clamp(ambient().FogStart.Evaluate(currentTime()), 0.0f, 200.0f);
}

float SkySimple::FogEnd() const {
    return Fixed() ? m_FogEnd : std::clamp(ambient().FogEnd.Evaluate(currentTime()), 0.0f, 200.0f);
}

float SkySimple::RainIntensity() const {
    return Clamp01(m_RainAmount.Evaluate(m_RainIntensity));
}

// Rain colours are laid over the day colour by up to 0.8: with the default m_RainAmount, a
// progress of 0.3 gives an amount of 1 and so 80 percent rain and 20 percent day.
Color SkySimple::Blend(Gradient WeatherAmbient::*gradient, const Color& fixed) const {
    if (Fixed()) return fixed;
    const Color day = (DayAndNight.*gradient).Evaluate(Timeline / 24);
    if (m_RainIntensity <= 0) return day;
    const Color rain = (Rain.*gradient).Evaluate(m_RainIntensity);
    return day + (rain - day) * Clamp01(RainIntensity() * 0.8f);
}

Color SkySimple::SkyColor() const {
    return Blend(&WeatherAmbient::SkyColor, m_SkyColor);
}

Color SkySimple::SunColor() const {
    return Blend(&WeatherAmbient::SunColor, m_SunColor);
}

Color SkySimple::HorizonColor() const {
    return Blend(&WeatherAmbient::HorizonColor, m_HorizonColor);
}

void SkySimple::Bake() {
    needsBake = false;
    BakeSkyLookup(lookupTexture, lookupTextureWidth, lookupTextureHeight,
                  {.sky = SkyColor(),
                   .horizon = HorizonColor(),
                   .sun = SunColor(),
                   .sunBrightness = m_SunBrightness,
                   .sunGlowSize = m_SunGlowSize,
                   .sunGlowFalloff = m_SunGlowFalloff,
                   .opposingBrightness = m_OpposingSunBrightness,
                   .opposingFalloff = m_OpposingSunGlowFalloff,
                   .fogAmount = &m_FogAmount});
    RenderSettings::Values& scene = RenderSettings::Get();
    // Uses the same getters as the texture, so the scene fog takes the horizon colour just baked.
    // The fog distances and reflections change only here, not in every frame.
    scene.fogColor = HorizonColor();
    scene.fogStartDistance = FogStart();
    scene.fogEndDistance = FogEnd();
    scene.reflectionIntensity = ReflectionIntensity();
    if (sunLight) sunLight->color = SunColor();
}

void SkySimple::OnEnabled() {
    // The capture must come before Bake(), which overwrites these settings with its own results. A
    // sky box material set on the component is replaced by the scene's.
    const RenderSettings::Values& scene = RenderSettings::Get();
    m_FogStart = scene.fogStartDistance;
    m_FogEnd = scene.fogEndDistance;
    m_HorizonColor = scene.fogColor;
    m_SkyMaterial = scene.skybox;
    m_ReflectionIntensity = scene.reflectionIntensity;
    if (sunLight) m_SunColor = sunLight->color;
    if (!lookupTexture) Bake();
}

void SkySimple::OnDisabled() {
    // The keyword is global and would stay on after this component stops running, so the rain is
    // ended here.
    m_RainIntensity = 0;
    Shader::Globals().DisableKeyword("RAIN_ON");
}

void SkySimple::OnDestroyed() {
    // The component owns the texture, whether it baked it or was given it.
    if (lookupTexture) EngineObject::DestroyImmediate(lookupTexture);
    lookupTexture = nullptr;
}

void SkySimple::OnFrame() {
    // The ids are built on the first call and shared by later frames.
    static const ShaderId fogTexture("_FogTexture"), sunDirection("_SunDirection"), sunFalloff("_SunFalloff"),
        skyboxIntensity("_SkyboxIntensity"), heightFalloff("_FogHeightFalloff"),
        skyboxParams("_FogSkyboxParams"), rainIntensity("_RainIntensity"), fogWarp("_FogWarp");
    ShaderValues& globals = Shader::Globals();
    const Color sun = SunColor();
    // The cache starts black, so another sun colour leads to a bake in the first frame. The hour
    // and rain reach the bake through this colour: if they change but the sun colour stays the
    // same, no bake follows.
    if (sun != m_SunColorCached) {
        m_SunColorCached = sun;
        needsBake = true;
    }
    // The amount is sent when the progress changes. Unlike SkyManager, nothing here resets the
    // rain at 1; whoever drives the progress has to set it back to 0.
    if (m_RainIntensity != t_rainIntensity) {
        if (m_RainIntensity > 0) {
            globals.EnableKeyword("RAIN_ON");
            globals.SetFloat(rainIntensity, RainIntensity());
        } else {
            globals.DisableKeyword("RAIN_ON");
        }
        t_rainIntensity = m_RainIntensity;
    }
    // A negative hour is left alone because it selects the fixed values.
    if (Timeline >= 24) Timeline = 0;
    if (needsBake) Bake();
    // Comes after the bake, which may have replaced the texture.
    if (lookupTexture) globals.SetTexture(fogTexture, lookupTexture);
    const Vector3 toSun = sunLight ? -sunLight->GetTransform().Forward() : glm::normalize(sunDir);
    globals.SetVector(sunDirection, Vector4(toSun, 0));
    // The same values SkyManager sends for a fog distance of 50 and a vertical density of 1: 1 /
    // 50 and 1 / 200.
    globals.SetVector(fogWarp, {0.02f, 0.005f, 0.02f, 0});
    if (!m_SkyMaterial) return;
    m_SkyMaterial->SetFloat(skyboxIntensity, m_SkyboxIntensity);
    m_SkyMaterial->SetFloat(sunFalloff, m_SunGlowFalloff);
    // The height is not clamped here; the default of 2 gives 6.
    m_SkyMaterial->SetFloat(heightFalloff, 8 - m_SkyboxHeight);
    m_SkyMaterial->SetVector(skyboxParams, {m_SkyboxAffectedBySun, m_SkyboxAffectedByFog, 0, 0});
}

}  // namespace zorb
