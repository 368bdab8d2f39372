#pragma once

#include "engine/graphics/Light.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/ReflectionProbe.h"
#include "engine/graphics/Texture2D.h"
#include "render/sky/SkyAmbient.h"

namespace zorb {

/// The procedural sky and the air around it. Each frame it publishes the fog, snow and rain switches and
/// values, turns the sun and draws the sky dome. Its look is a small lookup texture (distance across, angle
/// to the sun up) baked on the CPU whenever the hour changes. The scene supplies the dome, its material, the
/// sun and the three ambience records; the component owns the lookup texture.
class SkyManager final : public Component {
public:
    Ref<Texture2D> lookupTexture;
    Ref<Mesh> m_SkyMesh;
    Ref<Material> m_SkyMaterial;
    Ref<Light> sunLight;
    Vector3 sunDir{-0.637f, 0.158f, 0.753f};  ///< Without a sun light.
    Ref<ReflectionProbe> reflectionProbe;     ///< Rendered again at every bake.
    float m_moveSpeed = 0.5f;                 ///< Of the sky's drift; 0 stops it.
    AnimationCurve m_FogAmount = FlatCurve({{0, 0}, {0.89f, 0.89f}});
    float m_FogVerticalDensity = 1;
    int lookupTextureWidth = 128;
    int lookupTextureHeight = 128;
    float m_OpposingSunBrightness = 0;
    float m_OpposingSunGlowFalloff = 3;
    Color m_SnowColor = Color::white;
    float m_SnowLevel = 0;  ///< Snow progress from 0 to 1; 0 is none.
    AnimationCurve m_SnowAmount = FlatCurve({{0, -0.05f}, {0.3f, 0.15f}, {0.7f, 0.15f}, {1, -0.05f}});
    float m_RainIntensity = 0.5f;  ///< Rain progress from 0 to 1; 0 is none.
    AnimationCurve m_RainAmount = FlatCurve({{0, 0}, {0.3f, 1}, {0.7f, 1}, {1, 0}});
    bool fog = true;
    float Timeline = 17;  ///< Hours.
    SkyAmbient DayAndNight;
    SkyAmbient Snow;
    SkyAmbient Rain;

    /// With the presets of every weather in its records, as a manager newly added to a scene has them; a
    /// scene's own records replace them.
    SkyManager();

    static void Describe(Type<SkyManager>& type);

    /// The enabled manager, or none.
    static Ref<SkyManager> instance();

    /// Bakes the lookup texture and renders the reflection probe, when there is one, at the sky's intensity.
    void Bake();
    /// Puts the presets for the current weather into its record.
    void ApplyPresets();

    const SkyAmbient& ambient() const;
    float currentTime() const;

    float ReflectionIntensity() const;
    float SkyboxIntensity() const;
    float SkyboxHeight() const;
    float SunBrightness() const;
    float SunGlowSize() const;
    float SunGlowFalloff() const;
    float SkyboxAffectedBySun() const;
    float SkyboxAffectedByFog() const;
    float FogDistance() const;
    float SunPosition() const;
    float SnowLevel() const;
    float RainIntensity() const;
    Color SkyColor() const;
    Color HorizonColor() const;
    Color SunColor() const;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    enum class Mode { Day, Snow, Rain };
    Mode CurrentMode() const;
    float Curve(AnimationCurve SkyAmbient::*curve, float min, float max) const;
    Color Blend(Gradient SkyAmbient::*gradient) const;
    void TurnSun();
    void BakeLookup();
    void RenderProbe();

    bool needsBake = true;
    float t_rainIntensity = 0;
    float t_snowLevel = 0;
    bool m_fog = false;
    Vector3 sunStartAngles;  ///< The sun light's Euler angles when the component was created.
    Vector3 sunStart;
    float m_TimeCache = 0;
};

}  // namespace zorb
