/*
 * Publishes lights and the scene-wide render settings to scripts. Light entries bind to fields of
 * one component, while RenderSettings is a library whose lambdas fetch the current settings object
 * through RenderSettings::Get() at the time of use. The sun entry joins the two, since it reads
 * and writes a Light.
 */
#include "binding/Wrappers.h"
#include "engine/graphics/RenderSettings.h"

namespace zorb {

// The entries are bound to fields directly, so a script write stores the value with no setter in
// between.
void LightWrap::Register(State& state) {
    state.Class<Light, Component>("Light")
        .Variable<&Light::type>("type")
        .Variable<&Light::color>("color")
        .Variable<&Light::intensity>("intensity")
        .Variable<&Light::range>("range")
        .Variable<&Light::spotAngle>("spotAngle")
        .Variable<&Light::cullingMask>("cullingMask");
    state.Enum<LightType>("LightType");
}

// The lambdas keep no pointer to the settings, so a script always works on whatever object Get()
// returns at that moment.
void RenderSettingsWrap::Register(State& state) {
    // Getters return copies, because a lambda with a deduced return type drops the reference. A
    // script that changes one component of a colour it has read must assign the whole colour back
    // for it to take effect. ambientLight and ambientSkyColor share one field: setting the first
    // to red makes the second read red. The sun getter asks MainLight() while its setter stores
    // the sun field, so what is read back is MainLight's choice and need not be the stored
    // reference.
    state.Library("RenderSettings")
        .Variable(
            "ambientMode", [] { return RenderSettings::Get().ambientMode; },
            [](AmbientMode mode) { RenderSettings::Get().ambientMode = mode; })
        .Variable(
            "ambientLight", [] { return RenderSettings::Get().ambientLight; },
            [](const Color& color) { RenderSettings::Get().ambientLight = color; })
        .Variable(
            "ambientSkyColor", [] { return RenderSettings::Get().ambientLight; },
            [](const Color& color) { RenderSettings::Get().ambientLight = color; })
        .Variable(
            "ambientEquatorColor", [] { return RenderSettings::Get().ambientEquatorColor; },
            [](const Color& color) { RenderSettings::Get().ambientEquatorColor = color; })
        .Variable(
            "ambientGroundColor", [] { return RenderSettings::Get().ambientGroundColor; },
            [](const Color& color) { RenderSettings::Get().ambientGroundColor = color; })
        .Variable(
            "ambientIntensity", [] { return RenderSettings::Get().ambientIntensity; },
            [](float value) { RenderSettings::Get().ambientIntensity = value; })
        .Variable(
            "fog", [] { return RenderSettings::Get().fog; }, [](bool on) { RenderSettings::Get().fog = on; })
        .Variable(
            "fogMode", [] { return RenderSettings::Get().fogMode; },
            [](FogMode mode) { RenderSettings::Get().fogMode = mode; })
        .Variable(
            "fogColor", [] { return RenderSettings::Get().fogColor; },
            [](const Color& color) { RenderSettings::Get().fogColor = color; })
        .Variable(
            "fogDensity", [] { return RenderSettings::Get().fogDensity; },
            [](float value) { RenderSettings::Get().fogDensity = value; })
        .Variable(
            "fogStartDistance", [] { return RenderSettings::Get().fogStartDistance; },
            [](float value) { RenderSettings::Get().fogStartDistance = value; })
        .Variable(
            "fogEndDistance", [] { return RenderSettings::Get().fogEndDistance; },
            [](float value) { RenderSettings::Get().fogEndDistance = value; })
        .Variable(
            "skybox", [] { return RenderSettings::Get().skybox; },
            [](const Ref<Material>& material) { RenderSettings::Get().skybox = material; })
        .Variable(
            "sun", [] { return RenderSettings::MainLight(); },
            [](const Ref<Light>& light) { RenderSettings::Get().sun = light; })
        .Variable(
            "reflectionIntensity", [] { return RenderSettings::Get().reflectionIntensity; },
            [](float value) { RenderSettings::Get().reflectionIntensity = value; });
    // The enums are registered under their C++ names, for use with fogMode and ambientMode above.
    state.Enum<FogMode>("FogMode");
    state.Enum<AmbientMode>("AmbientMode");
}

}  // namespace zorb
