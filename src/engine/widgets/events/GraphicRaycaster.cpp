/*
 * Walks the entries of the sorting canvas's batch and reports those graphics of its own canvas
 * that the pointer's ray hits, unless a mask cuts them off there or a canvas group lets the ray
 * through. Raycasters add themselves to the event system while enabled, and it sorts the hits of
 * all of them together.
 */
#include "engine/widgets/events/GraphicRaycaster.h"

#include "engine/widgets/canvas/CanvasBatch.h"
#include "engine/widgets/canvas/CanvasGroup.h"
#include "engine/widgets/canvas/CanvasSystem.h"
#include "engine/widgets/canvas/RectMask.h"
#include "engine/widgets/canvas/RectTransformUtility.h"
#include "engine/widgets/events/EventSystem.h"

namespace zorb {
namespace {

bool IsMaskedAt(const Graphic& graphic, const Canvas& sortingCanvas, const Ray& ray) {
    if (!graphic.Maskable()) return false;
    // The walk takes in the sorting canvas's own object and stops above it. It starts at the
    // graphic's parent, so a mask does not cut off a graphic on its own object.
    const Transform* end = sortingCanvas.GetTransform().Parent();
    for (const Transform* each = graphic.GetTransform().Parent(); each && each != end;
         each = each->Parent()) {
        const RectMask* mask = RunningOn<RectMask>(*each);
        if (mask && !RectTransformUtility::IsCrossedBy(mask->GetRectTransform(), ray)) return true;
    }
    return false;
}

}  // namespace

void Raycaster::OnEnabled() {
    EventSystem::Add(*this);
}

void Raycaster::OnDisabled() {
    EventSystem::Remove(*this);
}

void GraphicRaycaster::Describe(Type<GraphicRaycaster>& type) {
    type.Requires<Canvas>();
}

void GraphicRaycaster::Raycast(const Vector2& screenPoint, std::vector<PointerHit>& hits) const {
    Canvas* canvas = RunningOn<Canvas>(GetTransform());
    if (!canvas) return;
    const Canvas& sorting = canvas->SortingCanvas();
    const int rank = CanvasSystem::RankOf(sorting);
    if (rank < 0) return;

    const Ref<Camera> camera = canvas->EventCamera();
    const PointerRay pointer{screenPoint, camera,
                             RectTransformUtility::ScreenPointToRay(camera, screenPoint)};
    int depth = 0;
    for (const CanvasBatch::Entry& entry : sorting.Batch().Entries()) {
        // Counts skipped entries too, so the raycasters of nested canvases that share a batch
        // number them alike: a nested graphic in third place gets 3 and lies in front of an outer
        // one with 2.
        ++depth;
        const Graphic* graphic = entry.graphic.Get();
        if (entry.canvas != canvas || !graphic || !graphic->raycastTarget || !graphic->IsActiveAndEnabled())
            continue;
        if (!graphic->IsHitBy(pointer) || IsMaskedAt(*graphic, sorting, pointer.ray)) continue;
        if (!CanvasGroup::EffectAt(&graphic->GetTransform()).blocksRaycasts) continue;
        hits.push_back({&graphic->GetSceneObject(), camera, {rank, depth}});
    }
}

Ref<Camera> GraphicRaycaster::EventCamera() const {
    return GetComponent<Canvas>()->EventCamera();
}

}  // namespace zorb
