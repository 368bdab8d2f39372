/*
 * Keeps the sky in step with the hour and the weather. Snow, rain or the hour selects an ambience
 * record and a position in it, and the getters read their values there. OnFrame() compares snow,
 * rain and hour with cached copies, sends changed weather to the global shader values, bakes the
 * lookup texture when something changed, turns the sun, then draws the dome and renders the probe.
 * OnCreated() must run before the first frame, since the sun turns from the angles stored there.
 */
#include "render/sky/SkyManager.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/SceneObject.h"
#include "render/sky/SkyLookup.h"

namespace zorb {
namespace {

PerRun<Ref<SkyManager>> current;

Color Mix(const Color& a, const Color& b, float t) {
    return a + (b - a) * Clamp01(t);
}

}  // namespace

void SkyManager::Describe(Type<SkyManager>& type) {
    using S = SkyManager;
    type.Field("lookupTexture", &S::lookupTexture)
        .Field("m_SkyMesh", &S::m_SkyMesh)
        .Field("m_SkyMaterial", &S::m_SkyMaterial)
        .Field("sunLight", &S::sunLight)
        .Field("sunDir", &S::sunDir)
        .Field("reflectionProbe", &S::reflectionProbe)
        .Field("m_moveSpeed", &S::m_moveSpeed)
        .Field("m_FogAmount", &S::m_FogAmount)
        .Field("m_FogVerticalDensity", &S::m_FogVerticalDensity)
        .Field("lookupTextureWidth", &S::lookupTextureWidth)
        .Field("lookupTextureHeight", &S::lookupTextureHeight)
        .Field("m_OpposingSunBrightness", &S::m_OpposingSunBrightness)
        .Field("m_OpposingSunGlowFalloff", &S::m_OpposingSunGlowFalloff)
        .Field("m_SnowColor", &S::m_SnowColor)
        .Field("m_SnowLevel", &S::m_SnowLevel)
        .Field("m_SnowAmount", &S::m_SnowAmount)
        .Field("m_RainIntensity", &S::m_RainIntensity)
        .Field("m_RainAmount", &S::m_RainAmount)
        .Field("fog", &S::fog)
        .Field("Timeline", &S::Timeline)
        .Field("DayAndNight", &S::DayAndNight)
        .Field("Snow", &S::Snow)
        .Field("Rain", &S::Rain);
}

Ref<SkyManager> SkyManager::instance() {
    return *current;
}

// Snow wins when both levels are above 0. The field defaults, with rain at 0.5, give Rain.
SkyManager::Mode SkyManager::CurrentMode() const {
    if (m_SnowLevel > 0) return Mode::Snow;
    if (m_RainIntensity > 0) return Mode::Rain;
    return Mode::Day;
}

const SkyAmbient& SkyManager::ambient() const {
    switch (CurrentMode()) {
        case Mode::Snow: return Snow;
        case Mode::Rain: return Rain;
        default: return DayAndNight;
    }
}

// Position at which the current record's curves are read: 17 hours give 17 / 24, about 0.71, but
// under snow or rain the weather's progress counts instead of the hour.
float SkyManager::currentTime() const {
    switch (CurrentMode()) {
        case Mode::Snow: return m_SnowLevel;
        case Mode::Rain: return m_RainIntensity;
        default: return Timeline / 24;
    }
}

// The member pointer names the curve, and ambient() decides which of the three records it is read
// from.
float SkyManager::Curve(AnimationCurve SkyAmbient::*curve, float min, float max) const {
    return std::clamp((ambient().*curve).Evaluate(currentTime()), min, max);
}

// clang-format off
float SkyManager::ReflectionIntensity() const { return Curve(&SkyAmbient::ReflectionIntensity, 0, 1); }
float SkyManager::SkyboxIntensity() const { return Curve(&SkyAmbient::SkyboxIntensity, 0, 2); }
// The upper limit of 8 keeps the 8 - SkyboxHeight() sent to the material from going negative; it
// runs from 0 to 3.
float SkyManager::SkyboxHeight() const { return Curve(&SkyAmbient::SkyboxHeight, 5, 8); }
float SkyManager::SunBrightness() const { return Curve(&SkyAmbient::SunBrightness, 0, 3); }
float SkyManager::SunGlowSize() const { return Curve(&SkyAmbient::SunGlowSize, 0, 1); }
float SkyManager::SunGlowFalloff() const { return Curve(&SkyAmbient::SunGlowFalloff, 1, 20); }
float SkyManager::SkyboxAffectedBySun() const { return Curve(&SkyAmbient::SkyboxAffectedBySun, 0, 2); }
float SkyManager::SkyboxAffectedByFog() const { return Curve(&SkyAmbient::SkyboxAffectedByFog, 0, 2); }
float SkyManager::FogDistance() const { return Curve(&SkyAmbient::FogDistance, 0, 200); }
// clang-format on

float SkyManager::SunPosition() const {
    // Reads at the hour even under snow or rain, so the sun follows the day and not the weather's
    // progress; the curve still comes from the weather's record.
    return std::clamp(ambient().SunPosition.Evaluate(Timeline / 24), 0.0f, 200.0f);
}

float SkyManager::SnowLevel() const {
    return Clamp01(m_SnowAmount.Evaluate(currentTime()));
}

float SkyManager::RainIntensity() const {
    return Clamp01(m_RainAmount.Evaluate(currentTime()));
}

// The day colour at the hour is the base, and the weather's colour is laid over it by its current
// amount. With the preset curves snow reaches 0.15 * 5 = 0.75 and rain 1 * 0.8 = 0.8, so part of
// the day colour still shows through.
Color SkyManager::Blend(Gradient SkyAmbient::*gradient) const {
    const Color day = (DayAndNight.*gradient).Evaluate(Timeline / 24);
    switch (CurrentMode()) {
        case Mode::Snow: return Mix(day, (Snow.*gradient).Evaluate(m_SnowLevel), SnowLevel() * 5);
        case Mode::Rain: return Mix(day, (Rain.*gradient).Evaluate(m_RainIntensity), RainIntensity() * 0.8f);
        default: return day;
    }
}

Color SkyManager::SkyColor() const {
    return Blend(&SkyAmbient::SkyColor);
}

Color SkyManager::HorizonColor() const {
    return Blend(&SkyAmbient::HorizonColor);
}

Color SkyManager::SunColor() const {
    return Blend(&SkyAmbient::SunColor);
}

// Leaves needsBake as it is, so a bake already due still happens in the next OnFrame().
void SkyManager::Bake() {
    BakeLookup();
    RenderProbe();
}

void SkyManager::RenderProbe() {
    if (!reflectionProbe) return;
    reflectionProbe->intensity = ReflectionIntensity();
    reflectionProbe->RenderProbe();
}

void SkyManager::BakeLookup() {
    BakeSkyLookup(lookupTexture, lookupTextureWidth, lookupTextureHeight,
                  {.sky = SkyColor(),
                   .horizon = HorizonColor(),
                   .sun = SunColor(),
                   .sunBrightness = SunBrightness(),
                   .sunGlowSize = SunGlowSize(),
                   .sunGlowFalloff = SunGlowFalloff(),
                   .opposingBrightness = m_OpposingSunBrightness,
                   .opposingFalloff = m_OpposingSunGlowFalloff,
                   .fogAmount = &m_FogAmount});
}

SkyManager::SkyManager() {
    // The preset step covers the record of the weather it finds (rain, with the field defaults); the other
    // two records get theirs as they would by switching the weather and running it again.
    ApplyPresets();
    // This pair depends on the default m_RainIntensity of 0.5. With a default of 0, ApplyPresets()
    // would take the day branch and Rain would be left without its preset.
    DayAndNight.Reset();
    Snow.ResetSnow();
}

// Overwrites m_FogAmount whatever the weather, and under snow or rain that weather's amount curve
// too, so edits to these are lost.
void SkyManager::ApplyPresets() {
    m_FogAmount = FlatCurve({{0, 0}, {0.89f, 0.89f}});
    switch (CurrentMode()) {
        case Mode::Snow:
            // The ends lie below 0 and SnowLevel() clamps them, so snow appears a little after the
            // progress starts and is gone a little before it ends.
            m_SnowAmount = FlatCurve({{0, -0.05f}, {0.3f, 0.15f}, {0.7f, 0.15f}, {1, -0.05f}});
            Snow.ResetSnow();
            break;
        case Mode::Rain:
            m_RainAmount = FlatCurve({{0, 0}, {0.3f, 1}, {0.7f, 1}, {1, 0}});
            Rain.ResetRain();
            break;
        default: DayAndNight.Reset();
    }
}

void SkyManager::OnCreated() {
    if (reflectionProbe) {
        // The probe shows the sky of the last bake; it renders when the sky changes, not every frame.
        reflectionProbe->mode = ReflectionProbeMode::Realtime;
        reflectionProbe->refreshMode = ReflectionProbeRefreshMode::ViaScripting;
    }
    if (!lookupTexture) Bake();
    // The dome stands for the whole sky: it must never be culled.
    if (m_SkyMesh) m_SkyMesh->SetBounds({Vector3(0), Vector3(5000)});
    if (sunLight) {
        // Read only here, so the light has to be assigned before this runs; TurnSun() takes its
        // yaw and roll from these angles.
        sunStartAngles = sunLight->GetTransform().EulerAngles();
    } else {
        sunStart = sunDir;
    }
}

void SkyManager::OnEnabled() {
    *current = this;
}

void SkyManager::OnDisabled() {
    *current = nullptr;
}

void SkyManager::OnDestroyed() {
    // Destroyed even when the scene supplied it, so the texture must not be shared with another
    // owner.
    if (lookupTexture) EngineObject::DestroyImmediate(lookupTexture);
    lookupTexture = nullptr;
}

void SkyManager::TurnSun() {
    if (sunLight) {
        // The light keeps the yaw and roll it started with and turns about its own x axis.
        sunLight->GetTransform().SetRotation(FromEuler(SunPosition(), sunStartAngles.y, sunStartAngles.z));
        sunLight->color = SkyColor();
        return;
    }
    // Starts from the stored sunStart because this line overwrites sunDir each frame; adding to
    // sunDir itself would pile up the height.
    sunDir = {sunStart.x, sunStart.y + SunPosition(), sunStart.z};
}

void SkyManager::OnFrame() {
    ShaderValues& globals = Shader::Globals();
    // m_fog starts false, so fog that is on from the start is sent in the first frame.
    if (fog != m_fog) {
        globals.SetKeyword("GLOBALFOG_ON", fog);
        m_fog = fog;
    }
    if (m_SnowLevel != t_snowLevel) {
        if (m_SnowLevel > 0) {
            globals.DisableKeyword("RAIN_ON");
            globals.SetFloat("_Snow", SnowLevel());
            globals.SetColor("_SnowColor", m_SnowColor);
        } else {
            // Lies below the range of SnowLevel(), which is clamped to 0 to 1.
            globals.SetFloat("_Snow", -0.1f);
            globals.DisableKeyword("SNOW_ON");
        }
        t_snowLevel = m_SnowLevel;
        needsBake = true;  // The weather's colours blend into the sky's.
    }
    // Full progress ends the snow. The next frame sees the change from 1 to 0 and sends the values
    // for no snow, while this frame's bake already uses the sky without it.
    if (m_SnowLevel >= 1) m_SnowLevel = 0;
    if (m_RainIntensity != t_rainIntensity) {
        if (m_RainIntensity > 0) {
            globals.EnableKeyword("RAIN_ON");
            globals.DisableKeyword("SNOW_ON");
            globals.SetFloat("_RainIntensity", RainIntensity());
        } else {
            globals.SetFloat("_RainIntensity", 0);
            globals.DisableKeyword("RAIN_ON");
        }
        t_rainIntensity = m_RainIntensity;
        needsBake = true;
    }
    // Ends the rain in the same way: the keyword goes off in the next frame, when the change is
    // seen.
    if (m_RainIntensity >= 1) m_RainIntensity = 0;
    // The overshoot is dropped: 24.5 becomes 0, not 0.5. A negative hour becomes 24 for this
    // frame, position 1 on the curves, and 0 in the next.
    if (Timeline >= 24) Timeline = 0;
    if (Timeline < 0) Timeline = 24;

    if (Timeline != m_TimeCache) {
        m_TimeCache = Timeline;
        needsBake = true;
    }
    // The probe renders once the dome is drawn, so that it sees the new sky.
    const bool baked = needsBake;
    // Snow, rain and the hour are what set needsBake. After a change to another input, such as
    // m_OpposingSunBrightness or a gradient, call Bake(). The bake comes before the texture is
    // published below because it may replace the texture.
    if (needsBake) {
        BakeLookup();
        needsBake = false;
    }
    // Has to run before the sun direction is read below, as it sets the light's rotation or
    // sunDir.
    TurnSun();
    if (lookupTexture) globals.SetTexture("_FogTexture", lookupTexture);
    // The light's forward axis runs along its rays, so its negative points to the sun. Without a
    // light, sunDir must not be zero, since it is normalized.
    const Vector3 toSun = sunLight ? -sunLight->GetTransform().Forward() : glm::normalize(sunDir);
    globals.SetVector("_SunDirection", Vector4(toSun, 0));
    // FogDistance() can be 0 and is a divisor in the next line; the floor limits the result to
    // 1000. A distance of 50 gives 0.02.
    const float fogDistance = std::max(FogDistance(), 1e-3f);
    globals.SetVector("_FogWarp", {1 / fogDistance, m_FogVerticalDensity / 200, 1 / fogDistance, 0});

    // The global values are already out at this point, so fog and weather work without a dome, and
    // a due probe render still happens.
    if (!m_SkyMesh || !m_SkyMaterial) {
        Log::Info("Atmospherics missing SkyMesh & SkyDome");
        if (baked) RenderProbe();
        return;
    }
    m_SkyMaterial->SetFloat("_SkyboxIntensity", SkyboxIntensity());
    m_SkyMaterial->SetFloat("_FogHeightFalloff", 8 - SkyboxHeight());
    m_SkyMaterial->SetVector("_FogSkyboxParams", {SkyboxAffectedBySun(), SkyboxAffectedByFog(), 0, 0});
    m_SkyMaterial->SetFloat("_moveSpeed", m_moveSpeed);
    // A negative speed turns the keyword off too.
    m_SkyMaterial->SetKeyword("_SKYMOVEON", m_moveSpeed > 0);
    Graphics::DrawMesh(*m_SkyMesh, Matrix4(1), *m_SkyMaterial, 1);
    if (baked) RenderProbe();
}

}  // namespace zorb
