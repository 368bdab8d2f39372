/*
 * Answers which canvas governs a place in the hierarchy, and fits root canvases to the screen or
 * to their camera. The lookups climb the parents anew on each call and store nothing, so a new
 * parent needs no update here beyond marking batches dirty. Whatever changes the drawing marks the
 * batch of the sorting canvas, which is rebuilt later. Fitting sets the scale factor first, as the
 * size in units is derived from it.
 */
#include "engine/widgets/canvas/Canvas.h"

#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/widgets/canvas/CanvasBatch.h"
#include "engine/widgets/canvas/CanvasScaler.h"
#include "engine/widgets/canvas/CanvasSystem.h"

namespace zorb {

// The batch exists from the start, so the other methods use it without a null check.
Canvas::Canvas() : batch_(std::make_unique<CanvasBatch>()) {}

// Defined here because the header only declares CanvasBatch, and the unique_ptr needs the whole
// type to delete it.
Canvas::~Canvas() = default;

void Canvas::Describe(Type<Canvas>& type) {
    // The plain fields are written directly; only `overrideSorting` goes through a setter, because
    // its change has to mark batches dirty.
    type.Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("pixelPerfect", &Canvas::pixelPerfect)
        .Field("sortingLayer", &Canvas::sortingLayer)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Property("overrideSorting", &Canvas::OverrideSorting, &Canvas::SetOverrideSorting);
}

Canvas* Canvas::On(const Transform& transform) {
    for (const auto& component : transform.GetSceneObject().Components()) {
        if (component->GetType().IsA(TypeOf<Canvas>()) && !component->IsDying()) {
            return static_cast<Canvas*>(component.Get());
        }
    }
    return nullptr;
}

// Starts with the transform itself. Null is allowed, so callers can pass the parent of a topmost
// object and get null back.
Canvas* Canvas::NearestTo(const Transform* transform) {
    for (; transform; transform = transform->Parent()) {
        if (Canvas* canvas = On(*transform)) return canvas;
    }
    return nullptr;
}

void Canvas::SetDirtyAt(const Transform& transform) {
    // The nearest canvas may not sort itself; its graphics then lie in the batch of one further
    // out, and marking its own would rebuild nothing.
    if (Canvas* canvas = NearestTo(&transform)) canvas->SortingCanvas().batch_->SetDirty();
}

void Canvas::SetOverrideSorting(bool override) {
    if (Changed(overrideSorting_, override)) SetDirtyAround();
}

Canvas& Canvas::Root() {
    Canvas* outer = NearestTo(GetTransform().Parent());
    return outer ? outer->Root() : *this;
}

// With canvases A > B > C of which only C overrides sorting, C gives itself, while B and A both
// give A.
Canvas& Canvas::SortingCanvas() {
    Canvas* outer = overrideSorting_ ? nullptr : NearestTo(GetTransform().Parent());
    return outer ? outer->SortingCanvas() : *this;
}

bool Canvas::IsShown() const {
    if (!IsActiveAndEnabled()) return false;
    const Canvas* outer = NearestTo(GetTransform().Parent());
    return !outer || outer->IsShown();
}

bool Canvas::IsOverlay() {
    const Canvas& root = Root();
    return root.renderMode != RenderMode::World &&
           (root.renderMode == RenderMode::Overlay || !root.worldCamera);
}

bool Canvas::SnapsToPixels() {
    const Canvas& root = Root();
    return root.pixelPerfect && root.renderMode != RenderMode::World;
}

Ref<Camera> Canvas::EventCamera() {
    if (IsOverlay()) return nullptr;
    // A camera-mode root without a camera has already returned as an overlay, so the main camera
    // stands in only for a root in the world.
    return Root().worldCamera ? Root().worldCamera : Camera::Main();
}

void Canvas::FitToScreen() {
    if (!IsRoot()) return;
    const bool overlay = IsOverlay(), inWorld = renderMode == RenderMode::World;
    // `worldCamera` is set whenever it is read here: camera mode without one counts as an overlay.
    // The minimum of 1 keeps an empty screen or view from causing a division by zero in `Place`.
    const Vector2 pixels =
        glm::max(overlay || inWorld ? Screen::Size() : worldCamera->PixelRect().Size(), Vector2(1));
    const CanvasScaler* scaler = RunningOn<CanvasScaler>(GetTransform());
    SetScaleFactor(scaler ? Clamp(scaler->ScaleFor(pixels), 0.01f, 100) : 1);
    if (inWorld) return;
    // On a 1920 x 1080 screen with scale factor 2 the rectangle is 960 x 540 units, centred at
    // (960, 540). Its world height of 1080 gives a scale of 2, so one unit covers two pixels.
    if (overlay) return Place(pixels / scaleFactor_, {pixels / 2.0f, 0}, {}, pixels.y);

    const Transform& eye = worldCamera->GetTransform();
    // Half the height of the view at the plane. A field of view of 90 degrees at distance 100
    // gives 100 * tan(45°) = 100, hence a canvas 200 world units high.
    const float halfHeight = worldCamera->orthographic
                                 ? worldCamera->orthographicSize
                                 : planeDistance * std::tan(worldCamera->fieldOfView * degreesToRadians / 2);
    Place(pixels / scaleFactor_, eye.Position() + eye.Forward() * planeDistance, eye.Rotation(),
          2 * halfHeight);
}

void Canvas::OnEnabled() {
    CanvasSystem::Add(*this);
    SetDirtyAround();
    FitToScreen();
}

void Canvas::OnDisabled() {
    CanvasSystem::Remove(*this);
    SetDirtyAround();
    // Lets go of the graphics and materials at once. `Clear` leaves the batch dirty, so it is
    // built afresh when the canvas is enabled again.
    batch_->Clear();
}

void Canvas::OnDestroyed() {
    SetDirtyAround();
}

// Marks both the own batch and the one around it, since graphics pass from one to the other when
// sorting, enabling or the parent changes.
void Canvas::SetDirtyAround() {
    batch_->SetDirty();
    if (const Transform* parent = GetTransform().Parent()) SetDirtyAt(*parent);
}

void Canvas::SetScaleFactor(float scale) {
    // Fitting is repeated every frame, so the walk over all graphics below must not run while the
    // scale stays the same.
    if (!Changed(scaleFactor_, scale)) return;
    // Glyphs are made for the size that they have on the screen.
    for (const auto& graphic : GetSceneObject().GetComponentsInChildren<Graphic>()) graphic->SetAllDirty();
}

void Canvas::Place(const Vector2& size, const Vector3& center, const Quaternion& rotation,
                   float worldHeight) {
    RectTransform& rect = GetRectTransform();
    rect.SetPivot(Vector2(0.5f));
    // With both anchors at one point the size delta is the whole size, whatever the parent
    // measures.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(size);
    rect.SetPosition(center);
    rect.SetRotation(rotation);
    // World units per canvas unit, divided by the parent's scale to cancel it. A parent scaled to
    // zero on an axis gives no finite result, and the former scale is kept.
    const Vector3 scale = worldHeight / size.y / (rect.Parent() ? rect.Parent()->LossyScale() : Vector3(1));
    if (IsFinite(scale)) rect.SetLocalScale(scale);
}

}  // namespace zorb
