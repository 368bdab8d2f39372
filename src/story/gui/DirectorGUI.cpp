/*
 * Keeps one shared list of overlays, keyed by owner, and mirrors it onto canvas widgets. The
 * static calls change only the list; OnLateFrame then walks it, gets the widget of the same index
 * from WidgetFor and passes both to Place and Paint. A position in the list is therefore also a
 * position in drawing order, which Show keeps by sorting new entries by kind.
 */
#include "story/gui/DirectorGUI.h"

#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/canvas/RectTransform.h"
#include "engine/widgets/text/Text.h"
#include "engine/widgets/visuals/Image.h"
#include "engine/widgets/visuals/RawImage.h"
#include "story/camera/DirectorCamera.h"

namespace zorb::StoryEditor {
namespace {

// The owner serves only as an identity and is not dereferenced here. It must call Hide before it
// dies, or its entry stays on the screen and a new object at the same address would be taken for
// it.
struct Shown {
    const Object* owner;
    ScreenOverlay overlay;
};

PerRun<std::vector<Shown>> shown;

/// Drawn above every canvas of the game.
constexpr int overlaySortingOrder = 30000;

// The pointer leads into the vector, so it holds only until the list next grows, shrinks or is
// sorted.
Shown* Find(const Object& owner) {
    for (Shown& each : *shown) {
        if (each.owner == &owner) return &each;
    }
    return nullptr;
}

}  // namespace

void DirectorGUI::Show(const Object& owner, ScreenOverlay overlay) {
    // A known owner keeps its place and the list is not sorted again, so an owner should stay with
    // one kind of overlay. The clips do: each class fills in a fixed kind.
    if (Shown* known = Find(owner)) {
        known->overlay = std::move(overlay);
        return;
    }
    shown->push_back({&owner, std::move(overlay)});
    // Stable, so that overlays of one kind keep the order they came in.
    std::ranges::stable_sort(*shown, {}, [](const Shown& each) { return each.overlay.kind; });
}

void DirectorGUI::SetAlpha(const Object& owner, float alpha) {
    if (Shown* known = Find(owner)) known->overlay.alpha = alpha;
}

void DirectorGUI::Hide(const Object& owner) {
    // Hiding may come when no list was made, for example when a clip is destroyed that never
    // showed anything; an unknown owner is likewise no error.
    if (auto* list = shown.IfMade())
        std::erase_if(*list, [&](const Shown& each) { return each.owner == &owner; });
}

// The pointers lead into the shared list: use them before the next Show or Hide, which may move or
// remove the entries.
std::vector<const ScreenOverlay*> DirectorGUI::Overlays() {
    std::vector<const ScreenOverlay*> overlays;
    for (const Shown& each : *shown) overlays.push_back(&each.overlay);
    return overlays;
}

// Reuses the widget at the index if its kind matches and its object still exists, else builds one.
// If the list goes from one text to a texture and a text, slot 0 is remade as a texture and slot 1
// gets a new text. The index may be at most the number of widgets, since a new one is appended at
// the end; OnLateFrame ensures this by counting up from 0.
SceneObject& DirectorGUI::WidgetFor(size_t index, ScreenOverlay::Kind kind) {
    if (index < widgets_.size() && widgets_[index].kind == kind && widgets_[index].object) {
        return *widgets_[index].object;
    }
    const auto object = New<SceneObject>("Overlay");
    object->GetTransform().SetParent(&canvas_->GetTransform(), false);
    switch (kind) {
        case ScreenOverlay::Kind::Texture: object->AddComponent<RawImage>(); break;
        case ScreenOverlay::Kind::Fade: object->AddComponent<Image>(); break;
        case ScreenOverlay::Kind::Text:
        case ScreenOverlay::Kind::Caption: object->AddComponent<Text>(); break;
    }
    // Siblings are drawn in order, so a widget remade in the middle must go back to its index
    // rather than stay last, on top of the others.
    object->GetTransform().SetSiblingIndex(static_cast<int>(index));
    if (index < widgets_.size()) {
        EngineObject::Destroy(widgets_[index].object);
        widgets_[index] = {kind, object};
    } else {
        widgets_.push_back({kind, object});
    }
    return *object;
}

namespace {

void Place(RectTransform& rect, const ScreenOverlay& overlay) {
    switch (overlay.kind) {
        case ScreenOverlay::Kind::Fade: rect.Stretch(); return;
        // Captions ignore the overlay's position and size: they get the band from 5% to 95% of the
        // width and 4% to 30% of the height. Paint aligns them to the lower edge.
        case ScreenOverlay::Kind::Caption: rect.Stretch({0.05f, 0.04f}, {0.95f, 0.3f}); return;
        case ScreenOverlay::Kind::Text:
        case ScreenOverlay::Kind::Texture:
            // Both anchors lie on the same point, so the size delta alone gives the extent, 256 by
            // 256 pixels by default.
            rect.SetAnchorMin(overlay.position);
            rect.SetAnchorMax(overlay.position);
            rect.SetAnchoredPosition({});
            rect.SetSizeDelta(overlay.size);
            return;
    }
}

void Paint(SceneObject& widget, const ScreenOverlay& overlay) {
    Color color = overlay.color;
    // The fade strength scales the colour's own alpha instead of replacing it: a colour alpha of
    // 0.5 at strength 0.5 is drawn with 0.25.
    color.a *= overlay.alpha;
    if (const auto text = widget.GetComponent<Text>()) {
        text->SetText(overlay.text);
        text->SetFontSize(overlay.fontSize);
        text->SetAlignment(overlay.kind == ScreenOverlay::Kind::Caption ? Alignment::LowerCenter
                                                                        : Alignment::MiddleCenter);
        text->SetColor(color);
    } else if (const auto image = widget.GetComponent<RawImage>()) {
        image->SetTexture(overlay.texture);
        image->SetColor(color);
    } else if (const auto fill = widget.GetComponent<Image>()) {
        fill->SetColor(color);
    }
}

}  // namespace

void DirectorGUI::OnLateFrame() {
    if (!canvas_) {
        canvas_ = New<SceneObject>("Director Overlays");
        canvas_->GetTransform().SetParent(&GetTransform(), false);
        const auto canvas = canvas_->AddComponent<Canvas>();
        canvas->sortingOrder = overlaySortingOrder;
    }
    // Drawn into the director's view, so that the overlays land wherever that camera draws.
    const auto canvas = canvas_->GetComponent<Canvas>();
    const auto director = GetComponent<DirectorCamera>();
    canvas->renderMode =
        director && director->renderCamera ? Canvas::RenderMode::Camera : Canvas::RenderMode::Overlay;
    if (director) {
        canvas->worldCamera = director->renderCamera;
        // Just beyond the near plane, so that the canvas is not clipped but lies in front of
        // nearly all of the scene. A near plane at 0.3 puts it at 0.31.
        canvas->planeDistance = director->renderCamera->nearClipPlane + 0.01f;
    }
    const std::vector<Shown>& list = *shown;
    for (size_t i = 0; i < list.size(); ++i) {
        const ScreenOverlay& overlay = list[i].overlay;
        SceneObject& widget = WidgetFor(i, overlay.kind);
        // The widget may have been switched off by an earlier, shorter list or by OnDisabled.
        widget.SetActive(true);
        Place(static_cast<RectTransform&>(widget.GetTransform()), overlay);
        Paint(widget, overlay);
    }
    // Surplus widgets are switched off but kept, ready for when the list grows again.
    for (size_t i = list.size(); i < widgets_.size(); ++i) widgets_[i].object->SetActive(false);
}

// Only the widgets are hidden. The shared list stays as it is, so the next OnLateFrame brings back
// whatever is still in it.
void DirectorGUI::OnDisabled() {
    for (const Widget& widget : widgets_) {
        if (widget.object) widget.object->SetActive(false);
    }
}

}  // namespace zorb::StoryEditor
