#pragma once

#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"
#include "render/sky/SkyAmbient.h"

namespace zorb {

/// Reflection, fog and colours of one weather over a position from 0 to 1.
struct WeatherAmbient {
    AnimationCurve ReflectionIntensity = FlatCurve({{0, 0.5f}, {0.5f, 0.15f}, {1, 0.5f}});
    AnimationCurve FogStart = FlatCurve({{0, 10}, {0.5f, 8}, {1, 10}});
    AnimationCurve FogEnd = FlatCurve({{0, 50}, {0.5f, 60}, {1, 50}});
    Gradient HorizonColor = SkyAmbient().HorizonColor;
    Gradient SunColor = SkyAmbient().SunColor;
    Gradient SkyColor = SkyAmbient().SkyColor;

    static void Describe(Type<WeatherAmbient>& type);
};

/// The light sibling of the sky manager, for scenes with the scene's own sky box material: fixed sky values
/// captured from the scene, or the hour and rain through two ambience records; it bakes the same lookup
/// texture and applies its results to the scene fog, the reflections, the sun and the sky box. Draws nothing.
class SkySimple final : public Component {
public:
    Ref<Texture2D> lookupTexture;
    Ref<Material> m_SkyMaterial;
    Ref<Light> sunLight;
    Vector3 sunDir{-0.637f, 0.158f, 0.753f};
    float m_ReflectionIntensity = 0.2f;
    float m_SkyboxIntensity = 1;
    float m_SkyboxHeight = 2;
    float m_SkyboxAffectedBySun = 1;
    float m_SkyboxAffectedByFog = 1;
    float m_SunBrightness = 1;
    float m_SunGlowSize = 0.5f;
    float m_SunGlowFalloff = 3;
    float m_OpposingSunGlowFalloff = 3;
    Color m_SunColor{0.98f, 0.81f, 0.32f, 1};
    Color m_SkyColor{0.21f, 0.5f, 0.69f, 1};
    Color m_HorizonColor{0.72f, 0.7f, 0.71f, 1};
    AnimationCurve m_FogAmount = FlatCurve({{0, 0}, {0.89f, 0.89f}});
    float m_FogStart = 1;
    float m_FogEnd = 10;
    int lookupTextureWidth = 128;
    int lookupTextureHeight = 128;
    float m_RainIntensity = 0;  ///< Rain progress from 0 to 1; 0 is none.
    AnimationCurve m_RainAmount = FlatCurve({{0, 0}, {0.3f, 1}, {0.7f, 1}, {1, 0}});
    float Timeline = -1;  ///< Hours; negative keeps the fixed values.
    WeatherAmbient DayAndNight;
    WeatherAmbient Rain;

    static void Describe(Type<SkySimple>& type);

    void Bake();
    float SkyboxIntensity() const { return m_SkyboxIntensity; }
    void SetSkyboxIntensity(float value) { m_SkyboxIntensity = value; }
    float currentTime() const;
    const WeatherAmbient& ambient() const;
    float ReflectionIntensity() const;
    float FogStart() const;
    float FogEnd() const;
    float RainIntensity() const;
    Color SkyColor() const;
    Color SunColor() const;
    Color HorizonColor() const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    bool Fixed() const { return m_RainIntensity <= 0 && currentTime() < 0; }
    Color Blend(Gradient WeatherAmbient::*gradient, const Color& fixed) const;

    bool needsBake = false;
    float m_OpposingSunBrightness = 0;
    Color m_SunColorCached = Color::black;
    float t_rainIntensity = 0;
};

}  // namespace zorb
