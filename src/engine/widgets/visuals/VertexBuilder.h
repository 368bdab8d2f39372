#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace zorb {

/// A vertex of a widget, in the widget's local space.
struct WidgetVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv0;
    Vector2 uv1;  ///< Zero, but for pictures inside a text.
};

/// The triangles of one graphic, while they are built and modified.
class VertexBuilder {
public:
    std::span<WidgetVertex> Vertices() { return vertices_; }
    std::span<const WidgetVertex> Vertices() const { return vertices_; }
    std::span<const uint32_t> Indexes() const { return indexes_; }
    int VertexCount() const { return static_cast<int>(vertices_.size()); }

    void Clear();
    void AddVertex(const WidgetVertex& vertex) { vertices_.push_back(vertex); }

    /// Throws for a vertex that has not been added.
    void AddTriangle(int a, int b, int c);

    /// As the triangles 0, 1, 2 and 2, 3, 0.
    void AddQuad(std::span<const WidgetVertex, 4> corners);

    /// A quad that runs bottom left, top left, top right, bottom right.
    void AddRect(const Rect& area, const Rect& uv, Color32 color);

    // A stream has three vertices for each triangle.
    void GetStream(std::vector<WidgetVertex>& stream) const;
    void SetStream(std::span<const WidgetVertex> stream);

private:
    std::vector<WidgetVertex> vertices_;
    std::vector<uint32_t> indexes_;
};

}  // namespace zorb
