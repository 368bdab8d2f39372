/*
 * Collects rectangles whose layout may have changed and arranges them in batches. `SetDirty`
 * climbs through the enclosing layout groups and queues the root it reaches; `RebuildDirty`
 * empties the queue in rounds and hands each root to `Rebuild`. The queue also remembers the root
 * being arranged, so that its own changes do not queue it again.
 */
#include "engine/widgets/layout/Layout.h"

#include "engine/base/PerRun.h"
#include "engine/base/ScopeExit.h"
#include "engine/widgets/canvas/CanvasSystem.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LayoutGroup.h"

namespace zorb {
namespace {

/// One arrangement may call for another, nested in it. What is left after this many waits for the next frame.
constexpr int maxRounds = 8;

struct Queue {
    std::vector<Ref<RectTransform>> waiting;
    std::vector<Ref<RectTransform>> working;
    const RectTransform* arranging = nullptr;
    Action<Ref<RectTransform>> reapplying;
};

PerRun<Queue> queue;

// Fitters come before the group, which places children within the size that they settle. Children
// follow once the group has given them their lengths; without a running group the descent ends
// here.
void Arrange(RectTransform& rect, int axis) {
    for (const auto& component : rect.GetSceneObject().Components()) {
        LayoutController* fitter = RunningAs<LayoutController>(*component);
        if (fitter && !RunningAs<LayoutGroup>(*component)) fitter->Arrange(axis);
    }
    LayoutGroup* group = RunningOn<LayoutGroup>(rect);
    if (!group) return;
    group->Arrange(axis);
    for (Transform* child : rect.Children()) {
        if (RectTransform* childRect = RectTransform::Of(child)) Arrange(*childRect, axis);
    }
}

}  // namespace

void LayoutController::SetLayoutDirty() {
    Layout::SetDirty(GetRectTransform());
}

LayoutWish Layout::WishOf(const RectTransform& rect, int axis) {
    LayoutWish total{0, 0, 0};
    for (const auto& component : rect.GetSceneObject().Components()) {
        auto* source =
            component->IsActiveAndEnabled() ? dynamic_cast<LayoutSource*>(component.Get()) : nullptr;
        if (!source) continue;
        const LayoutWish wish = source->Wish(axis);
        total = {std::max(total.minimum, wish.minimum), std::max(total.preferred, wish.preferred),
                 std::max(total.flexible, wish.flexible)};
    }
    // Applied after the maxima are taken, so an element can lower a wish as well as raise it.
    if (const LayoutElement* element = RunningOn<LayoutElement>(rect)) element->Overrule(total, axis);
    // An overruled preferred length may lie below the minimum; stacks interpolate from one to the
    // other and need them in order.
    total.preferred = std::max(total.preferred, total.minimum);
    return total;
}

void Layout::SetDirty(RectTransform& rect) {
    RectTransform* root = &rect;
    while (RectTransform::Of(root->Parent()) && RunningOn<LayoutGroup>(*root->Parent())) {
        root = RectTransform::Of(root->Parent());
    }
    if (!RunningOn<LayoutController>(*root) || queue->arranging == root) return;
    // A cheap check against the last entry alone; `RebuildDirty` removes the other duplicates.
    if (!queue->waiting.empty() && queue->waiting.back() == root) return;
    CanvasSystem::Start();
    queue->waiting.emplace_back(root);
}

Action<Ref<RectTransform>>& Layout::ReapplyingDrivenProperties() {
    return queue->reapplying;
}

void Layout::Rebuild(RectTransform& root) {
    queue->reapplying.Notify(&root);
    // Rebuilds can nest, so the outer root is put back on leaving, even by an exception.
    const ScopeExit done([outer = std::exchange(queue->arranging, &root)] { queue->arranging = outer; });
    // Widths go first, because the height that something asks for may depend on its settled width.
    Arrange(root, 0);
    Arrange(root, 1);
}

void Layout::RebuildDirty() {
    auto& waiting = queue->waiting;
    auto& working = queue->working;
    for (int round = 0; round < maxRounds && !waiting.empty(); ++round) {
        // The swap leaves `waiting` free to collect what this round makes dirty, while the loop
        // walks a list that does not grow.
        working.swap(waiting);
        std::erase_if(working, [](const auto& rect) { return !rect; });
        // Empty references are gone by now, as each one is asked for its id. Sorting makes
        // duplicates neighbours, which `unique` needs.
        std::ranges::sort(working, {}, [](const auto& rect) { return rect->InstanceId(); });
        working.erase(std::unique(working.begin(), working.end()), working.end());
        for (const auto& root : working) Guarded([&] { Rebuild(*root); });
        working.clear();
    }
}

}  // namespace zorb
