#pragma once

#include "engine/graphics/Graphics.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

enum class LightType { Directional, Point, Spot };

/// Lights what lies on the layers of its mask. A directional light shines along its object's +z; the
/// brightest one is the scene's main light, and each object also takes the four point and spot lights that
/// reach it most.
class Light final : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1;
    float range = 10;      ///< Metres, for point and spot lights.
    float spotAngle = 30;  ///< Degrees across the cone.
    LayerMask cullingMask = allLayers;

    static void Describe(Type<Light>& type);

    /// The enabled lights, in the order they were enabled.
    static std::span<Light* const> Running();

    /// Colour times intensity.
    Color Radiance() const { return color * intensity; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace zorb
