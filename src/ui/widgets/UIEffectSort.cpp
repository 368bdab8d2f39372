/*
 * Collects the renderers below the object once, at creation, and later writes sorting and clip
 * values to them. Enabling, or a change in the canvas's order, sets needUpdate; OnLateFrame then
 * applies sorting and clipping together and lowers the flag. A mask that moves by itself does not
 * raise it, so whoever moves the mask must set needUpdate. Renderers may vanish in the meantime,
 * so each pass skips empty references.
 */
#include "ui/widgets/UIEffectSort.h"

#include "engine/graphics/ShaderValues.h"

namespace zorb {
namespace {

const ShaderId clipRect("_ClipRect");

}  // namespace

void UIEffectSort::Describe(Type<UIEffectSort>& type) {
    type.Field("parentCanvas", &UIEffectSort::parentCanvas)
        .Field("mask", &UIEffectSort::mask)
        .Field("needUpdate", &UIEffectSort::needUpdate)
        .Field("offset", &UIEffectSort::offset);
}

void UIEffectSort::Clear() {
    parentCanvas = nullptr;
    mask = nullptr;
}

void UIEffectSort::OnCreated() {
    m_renderer = GetSceneObject().GetComponentsInChildren<Renderer>(true);
    sortingOrderArray.clear();
    for (const Ref<Renderer>& renderer : m_renderer) {
        renderer->sortingLayer = 0;
        // Saved at the same index as its renderer. ApplySorting starts from these authored orders,
        // so applying it repeatedly does not add the offset again and again.
        sortingOrderArray.push_back(renderer->sortingOrder);
    }
}

void UIEffectSort::SetClip(const Vector4& clip) {
    for (const Ref<Renderer>& renderer : m_renderer) {
        if (!renderer) continue;
        // A fresh block drops every other value set on the renderer's block, not just the old clip
        // rectangle.
        renderer->PropertyBlock() = MaterialPropertyBlock();
        renderer->PropertyBlock().SetVector(clipRect, clip);
    }
}

void UIEffectSort::OnEnabled() {
    if (!m_renderer.empty()) SetClip(noClip);
    // The clip was just opened wide, so the next late frame must put the mask's rectangle back.
    needUpdate = true;
}

void UIEffectSort::OnDisabled() {
    if (mask && !m_renderer.empty()) SetClip(noClip);
}

void UIEffectSort::OnLateFrame() {
    if (!m_renderer.empty() && parentCanvas && parentCanvas->sortingOrder != sortingOrder) needUpdate = true;
    if (!needUpdate) return;
    ApplySorting();
    ApplyClipping();
    needUpdate = false;
}

void UIEffectSort::ApplySorting() {
    if (m_renderer.empty() || !parentCanvas) return;
    sortingOrder = parentCanvas->sortingOrder;
    for (size_t i = 0; i < m_renderer.size(); ++i) {
        if (!m_renderer[i]) continue;
        m_renderer[i]->sortingLayer = parentCanvas->sortingLayer;
        // With the canvas at 5 and an offset of 1, a renderer authored at 3 gets 6 and one
        // authored at 8 gets 9.
        m_renderer[i]->sortingOrder = std::max(sortingOrder, sortingOrderArray[i]) + offset;
    }
}

void UIEffectSort::ApplyClipping() {
    if (!mask || m_renderer.empty()) return;
    const std::array<Vector3, 4> corners = mask->WorldCorners();
    // Opposite corners 0 and 2 supply the minimum and the maximum of the rectangle.
    SetClip({corners[0].x, corners[0].y, corners[2].x, corners[2].y});
}

void UIEffectSort::OnDestroyed() {
    m_renderer.clear();
    Clear();
}

}  // namespace zorb
