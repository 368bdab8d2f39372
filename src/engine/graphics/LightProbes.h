#pragma once

#include "engine/graphics/RenderTexture.h"
#include "engine/scene/EngineObject.h"

namespace zorb {

/// The light that reaches a surface from all around, as nine spherical harmonics a colour channel, in the
/// order the shaders read them: constant; y, z, x; xy, yz, 3z² - 1, xz, x² - y². Ready to evaluate: a surface
/// that faces n gets the sum of the terms at n.
using Harmonics = std::array<Vector3, 9>;

/// Ambient light measured at points of the scene. Renderers that use probes take it, blended from the nearest
/// ones, in place of the scene's ambient light.
class LightProbes final : public EngineObject {
public:
    static void Describe(Type<LightProbes>& type);

    /// The scene's probes, or none.
    static Ref<LightProbes> Current();
    static void SetCurrent(const Ref<LightProbes>& probes);

    int Count() const { return static_cast<int>(positions_.size()); }
    const std::vector<Vector3>& Positions() const { return positions_; }

    /// The two lists must be as long as each other.
    void Set(std::vector<Vector3> positions, std::vector<Harmonics> harmonics);

    /// Blended from the nearest four by their distance; zero without probes.
    Harmonics Sample(const Vector3& point) const;

    /// Measures the light in a picture of all directions, such as `Camera::RenderToCubemap` takes.
    static Harmonics FromCube(RenderTexture& cube);

    /// Evaluates the harmonics for a surface that faces that way.
    static Vector3 Evaluate(const Harmonics& harmonics, const Vector3& normal);

private:
    std::vector<Vector3> positions_;
    std::vector<Harmonics> harmonics_;
};

}  // namespace zorb
