#pragma once

#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"

namespace zorb {

enum class FogMode { Linear = 1, Exponential, ExponentialSquared };
enum class AmbientMode { Flat, Trilight };

/// The scene's light that comes from no lamp: ambient light, fog, the sky box, reflections. Shared by every
/// camera; it starts anew with each run.
class RenderSettings {
public:
    struct Values {
        AmbientMode ambientMode = AmbientMode::Flat;
        Color ambientLight{0.2f, 0.2f, 0.2f};  ///< Flat: from all sides. Trilight: the sky's.
        Color ambientEquatorColor{0.11f, 0.11f, 0.12f};
        Color ambientGroundColor{0.05f, 0.04f, 0.03f};
        float ambientIntensity = 1;
        bool fog = false;
        FogMode fogMode = FogMode::ExponentialSquared;
        Color fogColor{0.5f, 0.5f, 0.5f};
        float fogDensity = 0.01f;
        float fogStartDistance = 0;
        float fogEndDistance = 300;
        Ref<Material> skybox;           ///< Drawn behind everything by cameras that clear to the sky box.
        Ref<Light> sun;                 ///< None: the brightest directional light.
        Ref<Texture> customReflection;  ///< A cube for objects that no reflection probe holds.
        float reflectionIntensity = 1;
        std::vector<Ref<Texture>> lightmaps;  ///< That renderers name by their lightmap index.
    };

    static Values& Get();

    /// The ambient light as it reaches a surface that faces that way, as nine spherical harmonics a channel
    /// in the order the shaders read them.
    static std::array<Vector3, 9> AmbientHarmonics();

    /// The light that counts as the sun, or none.
    static Ref<Light> MainLight();
};

}  // namespace zorb
