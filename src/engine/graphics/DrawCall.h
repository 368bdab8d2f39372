#pragma once

#include <optional>

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace zorb {

class Renderer;

/// Triangles of a mesh with a material. Without either, nothing is drawn.
struct DrawCall {
    Ref<Mesh> mesh;
    Ref<Material> material;
    Matrix4 matrix;  ///< From the mesh's space to the world.
    int subMesh = 0;
    std::optional<IndexRange> range;  ///< In place of the sub-mesh.

    /// These win over the material's. They must stay where they are until the call is drawn.
    const MaterialPropertyBlock* properties = nullptr;

    /// Where in the world the lights and probes are chosen; by default, around the mesh.
    std::optional<Bounds> bounds;
    int layer = 0;
    const Renderer* renderer = nullptr;  ///< For its lightmap and its use of probes.
};

/// Where a call goes among the others. Opaque queues come before transparent ones; then it goes by sorting
/// layer, sorting order, queue and distance. Transparent calls that are alike in all keep their order.
struct DrawOrder {
    int sortingLayer = 0;
    int sortingOrder = 0;
    int queue = RenderQueue::transparent;
    float distance = 0;  ///< From the camera.
};

/// What one camera is about to draw.
class DrawList {
public:
    struct Item {
        DrawCall call;
        DrawOrder order;

        bool IsOpaque() const { return order.queue <= RenderQueue::lastOpaque; }
    };

    void Add(DrawCall call, const DrawOrder& order);
    std::span<const Item> Items() const { return items_; }
    void Clear();

    /// Puts the calls in order, and joins the neighbours that can be drawn as one.
    void Sort();

    // After sorting.
    std::span<Item* const> Opaque() const { return std::span(sorted_).first(opaqueCount_); }
    std::span<Item* const> Transparent() const { return std::span(sorted_).subspan(opaqueCount_); }

private:
    std::vector<Item> items_;
    std::vector<Item*> sorted_;
    size_t opaqueCount_ = 0;
};

}  // namespace zorb
