/*
 * Keeps a widget's triangles up to date with as little work as possible. Changes set a flag and
 * queue the graphic once. Rebuild later clears the flag, has BuildMesh fill the triangles and lets
 * the mesh effects alter them. Tint and material are not part of the triangles, so changing them
 * only marks the canvas.
 */
#include "engine/widgets/visuals/Graphic.h"

#include "engine/graphics/Material.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/canvas/CanvasSystem.h"
#include "engine/widgets/canvas/RectTransformUtility.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/visuals/MeshEffect.h"

namespace zorb {

void Graphic::Describe(Type<Graphic>& type) {
    type.Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::SetTint(const Color& tint) {
    if (Changed(tint_, tint)) Canvas::SetDirtyAt(GetTransform());
}

void Graphic::SetMaterial(const Ref<Material>& material) {
    if (Changed(material_, material)) Canvas::SetDirtyAt(GetTransform());
}

Ref<Canvas> Graphic::GetCanvas() const {
    return Canvas::NearestTo(&GetTransform());
}

Vector2 Graphic::PixelAdjustedPoint(const Vector2& point) const {
    const Ref<Canvas> canvas = GetCanvas();
    if (!canvas || !canvas->SnapsToPixels()) return point;
    const Ref<Camera> camera = canvas->EventCamera();
    const Vector2 pixel =
        RectTransformUtility::WorldToScreenPoint(camera, GetTransform().TransformPoint({point, 0}));
    // A point that is on a pixel already must come back exactly.
    if (glm::distance(pixel, glm::round(pixel)) < 0.001f) return point;
    return RectTransformUtility::ScreenToLocalPoint(GetRectTransform(), glm::round(pixel), camera)
        .value_or(point);
}

// The corners are rounded separately, so the size can change: edges at 10.4 and 20.6 pixels move
// to 10 and 21.
Rect Graphic::PixelAdjustedRect() const {
    const Rect& rect = GetRectTransform().GetRect();
    return Rect::FromCorners(PixelAdjustedPoint(rect.Min()), PixelAdjustedPoint(rect.Max()));
}

void Graphic::SetVerticesDirty() {
    // An inactive graphic is not marked, as OnEnabled does that later.
    if (IsActiveAndEnabled() && !std::exchange(dirty_, true)) CanvasSystem::QueueRebuild(*this);
}

void Graphic::Rebuild() {
    // The flag is cleared even when the graphic has been disabled since. Left set, it would keep
    // SetVerticesDirty from ever queueing it again.
    if (!std::exchange(dirty_, false) || !IsActiveAndEnabled()) return;
    ++CanvasSystem::GetStatistics().graphicsRebuilt;
    Canvas::SetDirtyAt(GetTransform());
    triangles_.Clear();
    const Rect& rect = GetRectTransform().GetRect();
    // The triangles were cleared above, so a rectangle of negative size draws nothing.
    if (rect.width < 0 || rect.height < 0) return;
    BuildMesh(triangles_);
    // Effects run in component order, each on the result of the one before.
    for (const auto& component : GetSceneObject().Components()) {
        if (MeshEffect* effect = RunningAs<MeshEffect>(*component)) effect->ModifyMesh(triangles_);
    }
}

bool Graphic::IsHitBy(const PointerRay& pointer) const {
    return RectTransformUtility::IsCrossedBy(GetRectTransform(), pointer.ray);
}

void Graphic::OnDisabled() {
    // Marks both directly, because SetAllDirty ignores a graphic that is not active.
    Canvas::SetDirtyAt(GetTransform());
    Layout::SetDirty(GetRectTransform());
}

void Graphic::BuildMesh(VertexBuilder& mesh) {
    mesh.AddRect(PixelAdjustedRect(), {0, 0, 1, 1}, color_);
}

void Graphic::SetAllDirty() {
    if (!IsActiveAndEnabled()) return;
    SetVerticesDirty();
    Layout::SetDirty(GetRectTransform());
}

void MaskableGraphic::Describe(Type<MaskableGraphic>& type) {
    type.Property("maskable", &MaskableGraphic::Maskable, &MaskableGraphic::SetMaskable);
}

}  // namespace zorb
