#include "engine/graphics/DrawCall.h"
#include "engine/graphics/Renderer.h"

namespace zorb {
namespace {

bool Before(const DrawList::Item* a, const DrawList::Item* b) {
    const bool opaqueA = a->IsOpaque(), opaqueB = b->IsOpaque();
    if (opaqueA != opaqueB) return opaqueA;
    const DrawOrder& x = a->order;
    const DrawOrder& y = b->order;
    if (x.sortingLayer != y.sortingLayer) return x.sortingLayer < y.sortingLayer;
    if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
    if (x.queue != y.queue) return x.queue < y.queue;
    if (!opaqueA) return x.distance > y.distance;
    // Opaque calls go by material and mesh first, which saves the driver's state changes, then near to far.
    const Object* materialA = a->call.material.Identity();
    const Object* materialB = b->call.material.Identity();
    if (materialA != materialB) return std::less<>()(materialA, materialB);
    const Object* meshA = a->call.mesh.Identity();
    const Object* meshB = b->call.mesh.Identity();
    if (meshA != meshB) return std::less<>()(meshA, meshB);
    // Parts of one combined mesh keep the order of their indices, so that they can be joined.
    if (a->call.range && b->call.range && a->call.matrix == b->call.matrix) {
        return a->call.range->first < b->call.range->first;
    }
    return x.distance < y.distance;
}

/// The order above, and the order of adding among equals; the items lie in that order in memory.
bool Precedes(const DrawList::Item* a, const DrawList::Item* b) {
    if (Before(a, b)) return true;
    if (Before(b, a)) return false;
    return a < b;
}

IndexRange RangeOf(const DrawCall& call) {
    return call.range ? *call.range
                      : call.mesh->SubMeshRange(std::min(call.subMesh, call.mesh->SubMeshCount() - 1));
}

/// Whether the second call continues the first, so that one draw does for both.
bool Continues(const DrawList::Item& first, const DrawList::Item& second) {
    const DrawCall& a = first.call;
    const DrawCall& b = second.call;
    if (!a.mesh || a.mesh != b.mesh || a.material != b.material || a.properties != b.properties ||
        a.matrix != b.matrix || first.IsOpaque() != second.IsOpaque() || a.mesh->SubMeshCount() == 0) {
        return false;
    }
    // The first one's renderer chooses the lightmap for both.
    if (a.renderer != b.renderer &&
        (!a.renderer || !b.renderer || a.renderer->lightmapIndex != b.renderer->lightmapIndex ||
         a.renderer->lightmapScaleOffset != b.renderer->lightmapScaleOffset)) {
        return false;
    }
    const IndexRange x = RangeOf(a), y = RangeOf(b);
    return x.first + x.count == y.first;
}

}  // namespace

void DrawList::Add(DrawCall call, const DrawOrder& order) {
    items_.push_back({std::move(call), order});
}

void DrawList::Clear() {
    items_.clear();
    sorted_.clear();
    opaqueCount_ = 0;
}

void DrawList::Sort() {
    sorted_.clear();
    for (Item& item : items_) {
        if (item.call.mesh && item.call.material) sorted_.push_back(&item);
    }
    std::ranges::sort(sorted_, Precedes);  // Unlike a stable sort, it needs no memory of its own.
    // Joins neighbours whose index ranges follow on, as the parts of one combined mesh do.
    size_t kept = 0;
    for (size_t next = 0; next < sorted_.size(); ++next) {
        Item* item = sorted_[next];
        if (kept > 0 && Continues(*sorted_[kept - 1], *item)) {
            DrawCall& joined = sorted_[kept - 1]->call;
            const IndexRange a = RangeOf(joined), b = RangeOf(item->call);
            joined.range = IndexRange{a.first, a.count + b.count};
            if (joined.bounds && item->call.bounds) joined.bounds->Encapsulate(*item->call.bounds);
            continue;
        }
        sorted_[kept++] = item;
    }
    sorted_.resize(kept);
    opaqueCount_ = static_cast<size_t>(
        std::ranges::count_if(sorted_, [](const Item* item) { return item->IsOpaque(); }));
}

}  // namespace zorb
