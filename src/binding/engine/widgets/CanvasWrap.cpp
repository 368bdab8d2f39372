/*
 * Gives scripts the canvas classes: rectangle transforms, canvases, groups and scalers, and a
 * library that relates screen points to rectangles. Most members are bound straight to the engine.
 * Two helpers turn an optional point into a flag and a point, and the corners of a rectangle are
 * copied into a list. The events for layout and canvas drawing belong to the systems behind them,
 * so all instances share them.
 */
#include "binding/Wrappers.h"
#include "engine/graphics/Camera.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/canvas/CanvasGroup.h"
#include "engine/widgets/canvas/CanvasScaler.h"
#include "engine/widgets/canvas/CanvasSystem.h"
#include "engine/widgets/canvas/RectTransform.h"
#include "engine/widgets/canvas/RectTransformUtility.h"
#include "engine/widgets/layout/Layout.h"

namespace zorb {
namespace {

/// A point in the rectangle's plane gives a flag and the point, as scripts expect of it.
std::pair<bool, Vector2> ScreenToLocalPoint(const RectTransform& rect, const Vector2& screenPoint,
                                            const Ref<Camera>& camera) {
    // A point that is found gives true and its coordinates; otherwise the result is false and (0,
    // 0). Callers must test the flag, since (0, 0) is also a valid point.
    const auto point = RectTransformUtility::ScreenToLocalPoint(rect, screenPoint, camera);
    return {point.has_value(), point.value_or(Vector2(0))};
}

std::pair<bool, Vector3> ScreenToWorldPoint(const RectTransform& rect, const Vector2& screenPoint,
                                            const Ref<Camera>& camera) {
    const auto point = RectTransformUtility::ScreenToWorldPoint(rect, screenPoint, camera);
    return {point.has_value(), point.value_or(Vector3(0))};
}

}  // namespace

// Anchors, pivot, offsets and size are written through setters, while `rect` has a getter alone:
// scripts change it by way of the others. `reapplyDrivenProperties` takes no `self`, so a handler
// hears of it for the layout as a whole and not for one rectangle.
void RectTransformWrap::Register(State& state) {
    state.Class<RectTransform, Transform>("RectTransform")
        .Variable<&RectTransform::AnchorMin, &RectTransform::SetAnchorMin>("anchorMin")
        .Variable<&RectTransform::AnchorMax, &RectTransform::SetAnchorMax>("anchorMax")
        .Variable<&RectTransform::Pivot, &RectTransform::SetPivot>("pivot")
        .Variable<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta>("sizeDelta")
        .Variable<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>("anchoredPosition")
        .Variable<&RectTransform::OffsetMin, &RectTransform::SetOffsetMin>("offsetMin")
        .Variable<&RectTransform::OffsetMax, &RectTransform::SetOffsetMax>("offsetMax")
        .Variable<&RectTransform::GetRect>("rect")
        .Method<&RectTransform::SetAnchoredPosition3D>("SetAnchoredPosition3D")
        .Describe({"position"})
        .Method("GetWorldCorners",
                [](const RectTransform& self) {
                    // The corners are copied into a vector that the caller owns, in the order in
                    // which WorldCorners gives them.
                    const auto corners = self.WorldCorners();
                    return std::vector<Vector3>(corners.begin(), corners.end());
                })
        .Event(
            "reapplyDrivenProperties", []() -> auto& { return Layout::ReapplyingDrivenProperties(); });
}

// `blocksRaycasts` is bound directly, while the other three go through setters. Binding one of
// those directly would skip whatever its setter does.
void CanvasGroupWrap::Register(State& state) {
    state.Class<CanvasGroup, Component>("CanvasGroup")
        .Variable<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>("alpha")
        .Variable<&CanvasGroup::Interactable, &CanvasGroup::SetInteractable>("interactable")
        .Variable<&CanvasGroup::blocksRaycasts>("blocksRaycasts")
        .Variable<&CanvasGroup::IgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups>(
            "ignoreParentGroups");
}

// `scaleFactor` has a getter alone here; the variable of that name on CanvasScaler is the one that
// scripts can write. `overrideSorting` goes through a setter, unlike `sortingOrder` and the layer,
// which are bound directly.
void CanvasWrap::Register(State& state) {
    state.Class<Canvas, Component>("Canvas")
        .Variable<&Canvas::renderMode>("renderMode")
        .Variable<&Canvas::worldCamera>("worldCamera")
        .Variable<&Canvas::planeDistance>("planeDistance")
        .Variable<&Canvas::pixelPerfect>("pixelPerfect")
        .Variable<&Canvas::sortingOrder>("sortingOrder")
        .Variable<&Canvas::sortingLayer>("sortingLayerID")
        .Variable<&Canvas::OverrideSorting, &Canvas::SetOverrideSorting>("overrideSorting")
        .Variable<&Canvas::IsRoot>("isRootCanvas")
        .Variable<&Canvas::ScaleFactor>("scaleFactor")
        .Event(
            "willRenderCanvases", []() -> auto& { return CanvasSystem::WillRenderCanvases(); });
    // The enum is nested in Canvas, but scripts know it by this short name.
    state.Enum<Canvas::RenderMode>("RenderMode");
}

void CanvasScalerWrap::Register(State& state) {
    state.Class<CanvasScaler, Component>("CanvasScaler")
        .Variable<&CanvasScaler::scaleMode>("uiScaleMode")
        .Variable<&CanvasScaler::scaleFactor>("scaleFactor")
        .Variable<&CanvasScaler::referenceResolution>("referenceResolution")
        .Variable<&CanvasScaler::matchMode>("screenMatchMode")
        .Variable<&CanvasScaler::matchWidthOrHeight>("matchWidthOrHeight");
    state.Enum<CanvasScaler::ScaleMode>("ScaleMode");
    // Scripts know this enum as "ScreenMatchMode", in line with the variable `screenMatchMode`,
    // and not by its C++ name.
    state.Enum<CanvasScaler::MatchMode>("ScreenMatchMode");
}

// The argument order differs within the library: the first two methods take the camera first, the
// other three take it last. The methods for points in a rectangle return the flag before the
// point.
void RectTransformUtilityWrap::Register(State& state) {
    state.Library("RectTransformUtility")
        .Method<&RectTransformUtility::ScreenPointToRay>("ScreenPointToRay")
        .Describe({"camera", "screenPoint"})
        .Method<&RectTransformUtility::WorldToScreenPoint>("WorldToScreenPoint")
        .Describe({"camera", "worldPoint"})
        .Method<&ScreenToLocalPoint>("ScreenPointToLocalPointInRectangle")
        .Describe({"rect", "screenPoint", "camera"})
        .Method<&ScreenToWorldPoint>("ScreenPointToWorldPointInRectangle")
        .Describe({"rect", "screenPoint", "camera"})
        .Method<&RectTransformUtility::ContainsScreenPoint>("RectangleContainsScreenPoint")
        .Describe({"rect", "screenPoint", "camera"});
}

}  // namespace zorb
