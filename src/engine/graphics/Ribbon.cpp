/*
 * Turns a line of points or a number of centres into triangles that face a viewer, held in plain
 * arrays of vertices, colours, texture coordinates and indices. Each Build replaces the whole
 * ribbon, while billboards pile up with each Add until Clear. Fill hands the arrays to a mesh and
 * leaves them as they were, so it comes after the building.
 */
#include "engine/graphics/Ribbon.h"

#include <functional>

namespace zorb {

void Ribbon::Build(std::span<const Vector3> points, const Vector3& viewer,
                   const std::function<float(float)>& width, const Gradient& color, bool loop) {
    vertices.clear();
    colors.clear();
    uvs.clear();
    indices.clear();
    const size_t count = points.size();
    if (count < 2) return;
    float total = 0;
    for (size_t index = 1; index < count; ++index) total += glm::distance(points[index - 1], points[index]);
    if (loop) total += glm::distance(points[count - 1], points[0]);
    // A closed strip visits its first point twice, at share 0 and again at share 1, so that the
    // texture does not run backwards over the last piece. The corners of a unit square give 5
    // stops at shares 0, 0.25, 0.5, 0.75 and 1, with 10 vertices and 48 indices.
    const size_t stops = loop ? count + 1 : count;
    float travelled = 0;
    for (size_t stop = 0; stop < stops; ++stop) {
        const size_t index = stop % count;
        if (stop > 0) travelled += glm::distance(points[(stop - 1) % count], points[index]);
        const Vector3& point = points[index];
        // Along the line at this point: from the one before to the one after.
        const Vector3 before = stop > 0 ? points[(stop - 1) % count] : (loop ? points[count - 1] : point);
        const Vector3 after =
            stop + 1 < stops ? points[(stop + 1) % count] : (loop ? points[1 % count] : point);
        Vector3 along = after - before;
        if (glm::length(along) < 1e-9f) along = Vector3(1, 0, 0);
        Vector3 side = glm::cross(along, viewer - point);
        const float length = glm::length(side);
        // Looking straight along the line gives a cross product without length; the fixed
        // direction avoids a division by zero.
        side = length > 1e-9f ? side / length : Vector3(0, 1, 0);
        const float share = total > 0 ? travelled / total : 0;
        const float half = std::max(width(share), 0.0f) / 2;
        const Color tint = color.Evaluate(share);
        vertices.push_back(point - side * half);
        vertices.push_back(point + side * half);
        colors.insert(colors.end(), {tint, tint});
        uvs.emplace_back(share, 0);
        uvs.emplace_back(share, 1);
    }
    for (int stop = 0; stop + 1 < static_cast<int>(stops); ++stop) {
        const int a = stop * 2, b = a + 1, c = a + 3, d = a + 2;
        // Both windings, since a strip that twists shows either face.
        indices.insert(indices.end(), {a, b, c, a, c, d, a, c, b, a, d, c});
    }
}

namespace {

template <class Strip>
void FillFrom(Mesh& mesh, const Strip& strip) {
    mesh.Clear();
    mesh.SetVertices(strip.vertices);
    mesh.SetColors(strip.colors);
    mesh.SetUVs(0, strip.uvs);
    mesh.SetTriangles(strip.indices);
}

}  // namespace

void Ribbon::Fill(Mesh& mesh) const {
    FillFrom(mesh, *this);
}

void Billboards::Fill(Mesh& mesh) const {
    FillFrom(mesh, *this);
}

void Billboards::Clear() {
    vertices.clear();
    colors.clear();
    uvs.clear();
    indices.clear();
}

void Billboards::Add(const Vector3& center, float size, float angle, const Color& color, const Vector3& right,
                     const Vector3& up) {
    const float radians = angle * degreesToRadians;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    // `size` is the whole edge, so each axis gets half. At 90 degrees `across` follows `up` and
    // `upward` follows minus `right`.
    const Vector3 across = (right * cosine + up * sine) * (size / 2);
    const Vector3 upward = (up * cosine - right * sine) * (size / 2);
    // Taken before the corners go in: the second quad starts at 4 and gets 4, 5, 6 and 4, 6, 7.
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {center - across - upward, center - across + upward,
                                     center + across + upward, center + across - upward});
    colors.insert(colors.end(), {color, color, color, color});
    uvs.insert(uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace zorb
