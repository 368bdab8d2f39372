#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

namespace zorb {

/// A flat strip through points that turns its face to the viewer, as lines and trails are drawn. Its texture
/// runs from 0 at the first point to 1 at the last across u, and across the strip in v.
struct Ribbon {
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> indices;

    /// Replaces what it held. `widths` and `colors` are given by the point's share of the length, from 0
    /// to 1.
    void Build(std::span<const Vector3> points, const Vector3& viewer,
               const std::function<float(float)>& width, const Gradient& color, bool loop = false);

    /// Makes the mesh hold the strip.
    void Fill(Mesh& mesh) const;
};

/// Quads that face the viewer: one for each centre, of its size, turned by its angle in degrees.
struct Billboards {
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> indices;

    void Clear();
    void Add(const Vector3& center, float size, float angle, const Color& color, const Vector3& right,
             const Vector3& up);
    void Fill(Mesh& mesh) const;
};

}  // namespace zorb
