/*
 * Stores ambient light measured at points, blends it for a place between them, and measures it
 * from a cube picture. FromCube projects the picture onto nine basis terms and folds the constants
 * into the result, so Evaluate needs just the bare polynomials. Terms, `scales` and Evaluate share
 * one order of terms, and a change to one must be made in the others. Set keeps positions and
 * harmonics as parallel lists, which Sample indexes together.
 */
#include "engine/graphics/LightProbes.h"

#include "engine/base/PerRun.h"

namespace zorb {
namespace {

// Holds a reference, so the current probes stay alive until SetCurrent replaces them.
PerRun<Ref<LightProbes>> current;

/// The polynomials of the basis, in the shaders' order, without their constants.
std::array<float, 9> Terms(const Vector3& n) {
    return {1, n.y, n.z, n.x, n.x * n.y, n.y * n.z, 3 * n.z * n.z - 1, n.x * n.z, n.x * n.x - n.y * n.y};
}

/// Each term's constant squared, once for measuring and once for evaluating, times its band's share of the
/// light that a diffuse surface sends back: 1, 2/3 and 1/4.
constexpr std::array<float, 9> scales = {
    0.282095f * 0.282095f,         0.488603f * 0.488603f * 2 / 3, 0.488603f * 0.488603f * 2 / 3,
    0.488603f * 0.488603f * 2 / 3, 1.092548f * 1.092548f / 4,     1.092548f * 1.092548f / 4,
    0.315392f * 0.315392f / 4,     1.092548f * 1.092548f / 4,     0.546274f * 0.546274f / 4};

}  // namespace

void LightProbes::Describe(Type<LightProbes>& type) {
    type.Property("count", &LightProbes::Count);
}

Ref<LightProbes> LightProbes::Current() {
    return *current;
}

void LightProbes::SetCurrent(const Ref<LightProbes>& probes) {
    *current = probes;
}

// Both checks run before either list is moved in, so a Set that throws leaves the old probes as
// they were.
void LightProbes::Set(std::vector<Vector3> positions, std::vector<Harmonics> harmonics) {
    if (positions.size() != harmonics.size()) {
        throw Error(ErrorKind::Argument, "{} probe positions for {} sets of harmonics", positions.size(),
                    harmonics.size());
    }
    for (const Vector3& position : positions) {
        if (!IsFinite(position.x) || !IsFinite(position.y) || !IsFinite(position.z)) {
            throw Error(ErrorKind::Argument, "a light probe's position is not a number");
        }
    }
    positions_ = std::move(positions);
    harmonics_ = std::move(harmonics);
}

Harmonics LightProbes::Sample(const Vector3& point) const {
    Harmonics blended{};
    if (positions_.empty()) return blended;
    // The nearest four, without sorting them all.
    std::array<std::pair<float, size_t>, 4> nearest;
    // Infinity marks an empty slot. With two probes, two slots stay that way and the blend below
    // passes over them.
    nearest.fill({infinity, 0});
    for (size_t index = 0; index < positions_.size(); ++index) {
        const float distance = glm::distance(point, positions_[index]);
        for (size_t slot = 0; slot < nearest.size(); ++slot) {
            // Slots stay sorted, nearest first. Distances of 1, 4 and 6 with a new 3 become 1, 3,
            // 4 and 6; with four already held, the farthest drops out. Of two equally far probes,
            // the earlier one stays ahead.
            if (distance >= nearest[slot].first) continue;
            std::move_backward(nearest.begin() + slot, nearest.end() - 1, nearest.end());
            nearest[slot] = {distance, index};
            break;
        }
    }
    // Practically on top of a probe its harmonics are taken as they are, since the weight below
    // would divide by almost zero.
    if (nearest[0].first < 1e-4f) return harmonics_[nearest[0].second];
    float total = 0;
    for (const auto& [distance, index] : nearest) {
        if (distance == infinity) continue;
        // Weights fall with the square of the distance. Probes 1 and 2 metres away weigh 1 and
        // 0.25, and after the division by their total of 1.25 they count for 0.8 and 0.2.
        const float weight = 1 / (distance * distance);
        total += weight;
        for (size_t term = 0; term < 9; ++term) blended[term] += harmonics_[index][term] * weight;
    }
    for (Vector3& term : blended) term /= total;
    return blended;
}

Harmonics LightProbes::FromCube(RenderTexture& cube) {
    if (!cube.IsCube()) throw Error(ErrorKind::Argument, "render texture \"{}\" is no cube", cube.Name());
    Harmonics sum{};
    float covered = 0;
    const int side = cube.Width();
    for (int face = 0; face < 6; ++face) {
        const Picture picture = cube.ReadPixels(face);
        const auto& [across, up, out] = cubeFaceAxes[face];
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Maps the texel's center to -1 to 1 across the face: with a side of 4, x = 0
                // gives -0.75 and x = 3 gives 0.75.
                const float s = (x + 0.5f) / side * 2 - 1, t = (y + 0.5f) / side * 2 - 1;
                const Vector3 toward = out + across * s + up * t;
                // The face lies at distance 1, so the length is 1 at its middle and nears √3 at a
                // corner, where the weight 1 / length³ comes to about 0.19.
                const float length = glm::length(toward);
                // A texel's share of the sphere shrinks toward the face's corners.
                const float solidAngle = 1 / (length * length * length);
                const Color color = picture.At(x, y);
                const std::array<float, 9> terms = Terms(toward / length);
                for (size_t term = 0; term < 9; ++term) {
                    sum[term] += Vector3(color.r, color.g, color.b) * (terms[term] * solidAngle);
                }
                // Summed so that the weights, which leave out the texel's size, can be scaled to
                // the sphere's 4π whatever the side.
                covered += solidAngle;
            }
        }
    }
    // Together the texels cover the whole sphere.
    const float toSphere = 4 * pi / covered;
    Harmonics harmonics{};
    // For even white light, sum[0] equals `covered`, so the constant term becomes 4π * 0.282095²,
    // which is 1: the surface gets back just the light around it.
    for (size_t term = 0; term < 9; ++term) harmonics[term] = sum[term] * (toSphere * scales[term]);
    return harmonics;
}

Vector3 LightProbes::Evaluate(const Harmonics& h, const Vector3& n) {
    const Vector3 light = h[0] + h[1] * n.y + h[2] * n.z + h[3] * n.x + h[4] * (n.x * n.y) +
                          h[5] * (n.y * n.z) + h[6] * (3 * n.z * n.z - 1) + h[7] * (n.x * n.z) +
                          h[8] * (n.x * n.x - n.y * n.y);
    // Nine terms only approximate the light, and facing away from a strong source their sum can
    // dip below zero.
    return glm::max(light, Vector3(0));
}

}  // namespace zorb
