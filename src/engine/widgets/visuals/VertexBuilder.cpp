/*
 * Collects vertices and the indexes that join them into triangles. Effects take them out as a flat
 * stream and put them back with SetStream, which replaces all that was there.
 */
#include "engine/widgets/visuals/VertexBuilder.h"

#include <numeric>

#include "engine/base/Error.h"

namespace zorb {

void VertexBuilder::Clear() {
    vertices_.clear();
    indexes_.clear();
}

void VertexBuilder::AddTriangle(int a, int b, int c) {
    // All three are checked before the first is stored, so a failure leaves no partial triangle.
    for (const int index : {a, b, c}) At(vertices_, index);
    for (const int index : {a, b, c}) indexes_.push_back(index);
}

void VertexBuilder::AddQuad(std::span<const WidgetVertex, 4> corners) {
    // The indexes come first because they count from the number of vertices before the insertion.
    for (const int corner : {0, 1, 2, 2, 3, 0}) indexes_.push_back(VertexCount() + corner);
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void VertexBuilder::AddRect(const Rect& area, const Rect& uv, Color32 color) {
    const auto corner = [&](float x, float y) {
        const Vector2 share(x, y);
        return WidgetVertex{{area.Min() + area.Size() * share, 0}, color, uv.Min() + uv.Size() * share};
    };
    AddQuad(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void VertexBuilder::GetStream(std::vector<WidgetVertex>& stream) const {
    stream.clear();
    for (const uint32_t index : indexes_) stream.push_back(vertices_[index]);
}

void VertexBuilder::SetStream(std::span<const WidgetVertex> stream) {
    // An incomplete last triangle is dropped: 8 vertices leave 6.
    vertices_.assign(stream.begin(), stream.end() - stream.size() % 3);
    indexes_.resize(vertices_.size());
    std::iota(indexes_.begin(), indexes_.end(), 0);
}

}  // namespace zorb
