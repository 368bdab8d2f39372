/*
 * Feeds lighting to the shaders at two levels. PrepareLighting publishes the main light, ambient
 * light, fog and fallback reflection as globals, and stores the ambient terms for later draws. For
 * then runs as the draw values provider: it picks the local lights that reach the draw's bounds
 * and adds the probes, reflection and lightmap for that place. PrepareLighting has to run before a
 * camera's draws, or they would see the settings of an earlier render.
 */
#include "engine/base/PerRun.h"
#include "engine/graphics/GraphicsDraw.h"
#include "engine/graphics/LightProbes.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/ReflectionProbe.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Renderer.h"

namespace zorb {
namespace {

// The length of the light arrays sent with a draw, and so the upper limit for the quality setting
// too.
constexpr int maxLocalLights = 4;

/// How much a light matters to a box: its brightness where the box is nearest to it.
float Reach(const Light& light, const Bounds& bounds) {
    // Measured from the nearest point of the box, so a large floor is lit by a lamp close to one
    // end. With a range of 10, a lamp 5 metres off counts for 0.5², a quarter of its brightness.
    // The range check also keeps a range of zero from reaching the division.
    const Vector3 position = light.GetTransform().Position();
    const float distance = glm::distance(bounds.ClosestPoint(position), position);
    if (distance >= light.range) return 0;
    const float falloff = 1 - distance / light.range;
    return light.Radiance().Grayscale() * falloff * falloff;
}

struct Lighting {
    // One set of values reused for all draws. Values from the draw before remain in it, so For and
    // SetSurroundings must write each value in both the present and the absent case.
    ShaderValues perDraw;
    std::array<Vector4, 9> sceneAmbient{};  ///< As the frame's render settings give it.

    Lighting() {
        // The provider holds `this`, so the object must stay at its address while draws can call
        // it.
        SetDrawValuesProvider([this](const DrawCall& call) { return For(call); });
    }

    // Returns a pointer to the shared perDraw, whose contents hold just until the next call. A
    // call without bounds of its own needs a mesh, whose box is moved into the world by the call's
    // matrix.
    const ShaderValues* For(const DrawCall& call) {
        static const ShaderId count = "u_localLightCount", positions = "u_localLightPositions",
                              colors = "u_localLightColors", cones = "u_localLightCones";
        const Bounds bounds = call.bounds ? *call.bounds : call.mesh->GetBounds().Transformed(call.matrix);
        std::array<std::pair<float, const Light*>, maxLocalLights> chosen{};
        int found = 0;
        for (const Light* light : Light::Running()) {
            // Directional lights are left out here, since the main one goes out through
            // PrepareLighting's globals.
            if (light->type == LightType::Directional || !light->cullingMask.Contains(call.layer)) continue;
            const float reach = Reach(*light, bounds);
            if (reach <= 0) continue;
            // Keeps the strongest four, strongest first.
            int place = std::min(found, maxLocalLights - 1);
            if (found == maxLocalLights && reach <= chosen[place].first) continue;
            // Weaker lights move down one place to make room, and when the list is full the last
            // is overwritten. Reaches of 5, 3, 2 and 1 with a new 4 become 5, 4, 3 and 2. A tie
            // leaves the light enabled earlier in front.
            while (place > 0 && chosen[place - 1].first < reach) {
                chosen[place] = chosen[place - 1];
                --place;
            }
            chosen[place] = {reach, light};
            found = std::min(found + 1, maxLocalLights);
        }
        // The quality setting cuts the sorted list, so the weakest lights go first: with three
        // found and a setting of 2, the strongest two remain.
        found = std::min(found, Clamp(QualitySettings::Get().pixelLightCount, 0, maxLocalLights));
        std::array<Vector4, maxLocalLights> lightPositions{}, lightColors{}, lightCones{};
        for (int index = 0; index < found; ++index) {
            const Light& light = *chosen[index].second;
            // A floor under the range keeps the inverse square finite. A range of 10 gives 0.01 in
            // w.
            const float range = std::max(light.range, 1e-3f);
            lightPositions[index] = {light.GetTransform().Position(), 1 / (range * range)};
            lightColors[index] = light.Radiance().ToVector();
            // For a spot light, w is the cosine of half the cone's angle: 30 degrees across gives
            // cos 15°, about 0.966. For a point light it is -2, below what a cosine can be, so no
            // direction falls short of it.
            lightCones[index] = light.type == LightType::Spot
                                    ? Vector4(light.GetTransform().Forward(),
                                              std::cos(light.spotAngle * 0.5f * degreesToRadians))
                                    : Vector4(0, 0, 1, -2);
        }
        perDraw.SetInt(count, found);
        perDraw.SetVectorArray(positions, lightPositions);
        perDraw.SetVectorArray(colors, lightColors);
        perDraw.SetVectorArray(cones, lightCones);
        SetSurroundings(call, bounds.center);
        return &perDraw;
    }

    /// The ambient light, the reflections and the lightmap where the object is.
    void SetSurroundings(const DrawCall& call, const Vector3& where) {
        static const ShaderId ambient = "u_ambient", reflection = "u_reflection",
                              reflectionIntensity = "u_reflectionIntensity", lightmap = "u_lightmap",
                              lightmapTiling = "u_lightmap_Tiling", lightmapKeyword = "LIGHTMAP";
        const Renderer* renderer = call.renderer;
        const RenderSettings::Values& settings = RenderSettings::Get();
        const Ref<LightProbes> probes = LightProbes::Current();
        // Without a renderer, as for a call that carries none, or with an empty set of probes, the
        // draw gets the scene's ambient light. Sampling an empty set would give black.
        if (renderer && renderer->useLightProbes && probes && probes->Count() > 0) {
            const Harmonics sampled = probes->Sample(where);
            std::array<Vector4, 9> terms;
            for (size_t term = 0; term < terms.size(); ++term) terms[term] = Vector4(sampled[term], 0);
            perDraw.SetVectorArray(ambient, terms);
        } else {
            perDraw.SetVectorArray(ambient, sceneAmbient);
        }
        // A reflection probe around the place wins over the custom cube from the render settings.
        // With neither, the texture is null and the intensity 0.
        const ReflectionProbe* probe =
            renderer && renderer->useReflectionProbes ? ReflectionProbe::Around(where) : nullptr;
        const bool custom =
            static_cast<bool>(settings.customReflection) && settings.customReflection->IsCube();
        perDraw.SetTexture(reflection, probe    ? probe->Texture()
                                       : custom ? settings.customReflection
                                                : nullptr);
        perDraw.SetFloat(reflectionIntensity, probe    ? probe->intensity
                                              : custom ? settings.reflectionIntensity
                                                       : 0);
        // The index must lie within the list and its slot must hold a texture. Otherwise the
        // keyword is switched off, so that a lightmapped draw before this one leaves nothing
        // behind.
        const bool lightmapped = renderer && HasIndex(settings.lightmaps, renderer->lightmapIndex) &&
                                 settings.lightmaps[renderer->lightmapIndex];
        perDraw.SetKeyword(lightmapKeyword, lightmapped);
        perDraw.SetTexture(lightmap, lightmapped ? settings.lightmaps[renderer->lightmapIndex] : nullptr);
        // Scale 1 and offset 0, which leave the coordinates unchanged, when there is no renderer.
        perDraw.SetVector(lightmapTiling, renderer ? renderer->lightmapScaleOffset : Vector4(1, 1, 0, 0));
    }
};

PerRun<Lighting> lighting;

}  // namespace

void PrepareLighting() {
    // The bare `*lighting` below reaches the object whose constructor installs the provider, so
    // that it is in place before the draws.
    static const ShaderId lightColor = "_LightColor0", lightDirection = "u_lightDirection",
                          ambient = "u_ambient", fogColor = "u_fogColor", fog = "u_fog",
                          reflectionIntensity = "u_reflectionIntensity", reflection = "u_reflection";
    *lighting;
    ShaderValues& globals = Shader::Globals();
    const RenderSettings::Values& settings = RenderSettings::Get();
    const Ref<Light> sun = RenderSettings::MainLight();
    globals.SetColor(lightColor, sun ? sun->Radiance() : Color::black);
    // Points toward the light, against the way it shines. Without a main light it points straight
    // up, a valid direction, and the black color above removes the light's effect.
    globals.SetVector(lightDirection, sun ? Vector4(-sun->GetTransform().Forward(), 0) : Vector4(0, 1, 0, 0));
    std::array<Vector4, 9> harmonics;
    const auto ambientHarmonics = RenderSettings::AmbientHarmonics();
    for (size_t index = 0; index < harmonics.size(); ++index)
        harmonics[index] = Vector4(ambientHarmonics[index], 0);
    globals.SetVectorArray(ambient, harmonics);
    // Kept for SetSurroundings, which writes it back for draws that use no light probes.
    lighting->sceneAmbient = harmonics;
    globals.SetColor(fogColor, settings.fogColor);
    // x carries the number of the fog mode, or 0 when fog is off.
    globals.SetVector(fog, {settings.fog ? static_cast<float>(settings.fogMode) : 0,
                            settings.fogStartDistance, settings.fogEndDistance, settings.fogDensity});
    const bool reflects = static_cast<bool>(settings.customReflection) && settings.customReflection->IsCube();
    globals.SetTexture(reflection, reflects ? settings.customReflection : nullptr);
    globals.SetFloat(reflectionIntensity, reflects ? settings.reflectionIntensity : 0);
}

}  // namespace zorb
