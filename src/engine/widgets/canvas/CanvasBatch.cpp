/*
 * Flattens the objects below a self-sorting canvas into one mesh and a short list of draw calls.
 * `Update` decides whether a rebuild is due, then walks the hierarchy depth first, handing alpha,
 * mask and matrix down. Each visible graphic adds its vertices to shared arrays in walking order,
 * but its indexes to the call that it joins, so a call can hold graphics that are not neighbours.
 * Only at the end are the indexes of the calls strung together, which gives each call one unbroken
 * range.
 */
#include "engine/widgets/canvas/CanvasBatch.h"

#include "engine/widgets/canvas/CanvasGroup.h"
#include "engine/widgets/canvas/CanvasSystem.h"
#include "engine/widgets/canvas/RectMask.h"

namespace zorb {
namespace {

// Reaches from -1e9 to 1e9 on both axes. Infinite values would not do: a corner at minus infinity
// plus an infinite size is not a number.
constexpr Rect unmasked{-1e9f, -1e9f, 2e9f, 2e9f};

/// How many calls back a graphic looks for one to join.
constexpr size_t lookBack = 16;

/// In a call with more graphics than this, the box around them all stands for each.
constexpr size_t maxComparedAreas = 1024;

// Drops z if the points have one. Without points the corners would stay inverted at infinity.
template <class Points>
Rect BoxAround(const Points& points) {
    Vector2 min(infinity), max(-infinity);
    for (const auto& point : points) {
        min = glm::min(min, Vector2(point));
        max = glm::max(max, Vector2(point));
    }
    return Rect::FromCorners(min, max);
}

// The result is upright even if the rectangle is turned: a square of 100 turned by 45 degrees
// gives a box of about 141.
Rect BoxAround(const Rect& rect, const Matrix4& matrix) {
    const Bounds box = Bounds::FromCorners({rect.Min(), 0}, {rect.Max(), 0}).Transformed(matrix);
    return Rect::FromCorners(box.Min(), box.Max());
}

// May say yes for a gap between graphics once a call holds too many areas. That only costs an
// extra call; a wrong no would let a graphic slip beneath what it should cover.
bool Covers(const CanvasBatch::Call& call, const Rect& area) {
    if (!call.extent.Overlaps(area)) return false;
    return call.areas.size() > maxComparedAreas ||
           std::any_of(call.areas.rbegin(), call.areas.rend(),
                       [&](const Rect& each) { return each.Overlaps(area); });
}

}  // namespace

void CanvasBatch::Clear() {
    entries_.clear();
    // The exchange zeroes the count and yields the old one, so only calls in use are emptied.
    // References are dropped, while the vectors keep their memory for the next build.
    for (Call& call : std::span(calls_).first(std::exchange(callCount_, 0))) {
        call.canvas = nullptr;
        call.material = nullptr;
        call.texture = nullptr;
        call.properties.Clear();
        call.indexes.clear();
        call.areas.clear();
    }
    dirty_ = true;
}

void CanvasBatch::Update(Canvas& canvas) {
    // Read from the parent, because `Gather` applies a group on the canvas object itself.
    const float outerAlpha = CanvasGroup::EffectAt(canvas.GetTransform().Parent()).alpha;
    // `Changed` also stores the new alpha, so it must come first: skipped on a dirty batch, it
    // would report the same change next time and force a second rebuild. `HasMoved` comes last, as
    // it goes through all entries.
    if (!Changed(outerAlpha_, outerAlpha) && !dirty_ && !HasMoved()) return;
    ++CanvasSystem::GetStatistics().batchesRebuilt;
    Clear();
    // `Clear` has just set the flag. Resetting it before the walk lets a mark made during the walk
    // survive until the next update.
    dirty_ = false;
    positions_.clear();
    colors_.clear();
    uv0_.clear();
    uv1_.clear();
    Gather(canvas.GetTransform(), {&canvas, Matrix4(), outerAlpha, unmasked});
    FillMesh();
}

// The result points into `call`, so it must be used before the batch is cleared or rebuilt.
DrawCall CanvasBatch::ToDrawCall(const Call& call, const Matrix4& canvasToWorld) const {
    return {.mesh = mesh_,
            .material = call.material ? call.material : &CanvasSystem::DefaultMaterial(),
            .matrix = canvasToWorld,
            .range = call.range,
            .properties = &call.properties};
}

bool CanvasBatch::HasMoved() const {
    return std::ranges::any_of(entries_, [](const Entry& entry) {
        return !entry.graphic || entry.graphic->GetTransform().Version() != entry.poseVersion;
    });
}

// `inheritance` is a copy: what is changed here reaches this object's graphics and its children,
// but not its siblings.
void CanvasBatch::Gather(const Transform& transform, Inheritance inheritance) {
    if (const CanvasGroup* group = RunningOn<CanvasGroup>(transform)) {
        // A group of 0.5 within one of 0.5 gives 0.25, or 0.5 if it ignores its parents.
        inheritance.alpha = group->Alpha() * (group->IgnoreParentGroups() ? 1 : inheritance.alpha);
    }
    for (const auto& component : transform.GetSceneObject().Components()) {
        Graphic* graphic = RunningAs<Graphic>(*component);
        if (!graphic) continue;
        // Recorded before `Append` can turn the graphic away, so that one now outside its mask is
        // still watched and causes a rebuild when it moves in.
        entries_.push_back({graphic, inheritance.canvas, transform.Version()});
        Append(*graphic, inheritance);
    }
    // Comes after the object's own graphics, so a mask clips what is below it but not those.
    // Nested masks narrow each other.
    if (const RectMask* mask = RunningOn<RectMask>(transform)) {
        const Rect box = BoxAround(mask->GetRectTransform().GetRect(), inheritance.toCanvas);
        inheritance.mask = inheritance.mask.Intersection(box);
    }
    for (const Transform* child : transform.Children()) GatherChild(*child, inheritance);
}

void CanvasBatch::GatherChild(const Transform& child, const Inheritance& inheritance) {
    if (!child.GetSceneObject().ActiveInHierarchy()) return;
    Canvas* nested = Canvas::On(child);
    // Either way the whole branch is left out: a disabled canvas hides it, and one that overrides
    // sorting gathers it into its own batch.
    if (nested && (!nested->IsActiveAndEnabled() || nested->OverrideSorting())) return;
    // Local poses are chained, so that nothing is lost to a canvas that is tiny or far from the origin.
    const Matrix4 pose = Compose(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
    Gather(child, {nested ? nested : inheritance.canvas, inheritance.toCanvas * pose, inheritance.alpha,
                   inheritance.mask});
}

void CanvasBatch::Append(const Graphic& graphic, const Inheritance& inheritance) {
    const VertexBuilder& triangles = graphic.Triangles();
    const Color tint = graphic.Tint() * Color(1, 1, 1, inheritance.alpha);
    if (triangles.Indexes().empty() || tint.a <= 0) return;

    const size_t first = positions_.size();
    for (const WidgetVertex& vertex : triangles.Vertices()) {
        positions_.push_back(MultiplyPoint(inheritance.toCanvas, vertex.position));
    }
    const auto added = std::span(positions_).subspan(first);
    const Rect& mask = graphic.Maskable() ? inheritance.mask : unmasked;
    const Rect area = BoxAround(added);
    const bool finite = std::ranges::all_of(added, [](const Vector3& point) { return IsFinite(point); });
    // Only the positions have been added so far, so cutting them back keeps all four vertex arrays
    // equally long. The colours and UVs must not be added before this point.
    if (!finite || !area.Overlaps(mask)) return positions_.resize(first);

    for (const WidgetVertex& vertex : triangles.Vertices()) {
        colors_.push_back(Color(vertex.color) * tint);
        uv0_.push_back(vertex.uv0);
        uv1_.push_back(vertex.uv1);
    }
    Call& call = CallFor(graphic, *inheritance.canvas, mask, area);
    // Indexes count from the graphic's own first vertex. If 8 vertices came before, its 0, 1, 2
    // become 8, 9, 10.
    for (const uint32_t index : triangles.Indexes()) call.indexes.push_back(static_cast<int>(first + index));
    call.extent = BoxAround(std::array{call.extent.Min(), call.extent.Max(), area.Min(), area.Max()});
    call.areas.push_back(area);
}

// Joining an earlier call draws the graphic before all calls after that one, so the search stops
// at the first call that overlaps it. With an image call followed by a text call, another such
// image joins the first unless it overlaps the text.
CanvasBatch::Call& CanvasBatch::CallFor(const Graphic& graphic, Canvas& canvas, const Rect& mask,
                                        const Rect& area) {
    const Ref<Material> material = graphic.GetMaterial();
    const Ref<Texture> texture = graphic.MainTexture();
    for (size_t back = 1; back <= std::min(callCount_, lookBack); ++back) {
        Call& call = calls_[callCount_ - back];
        // Tested before the overlap, as graphics within one call may overlap: their indexes keep
        // the order of the walk.
        if (call.texture == texture && call.material == material && call.mask == mask &&
            call.canvas == &canvas)
            return call;
        if (Covers(call, area)) break;
    }
    // Growing the vector can move the calls, so a reference from an earlier `CallFor` must not be
    // kept.
    Call& call = callCount_ < calls_.size() ? calls_[callCount_] : calls_.emplace_back();
    ++callCount_;
    call.canvas = &canvas;
    call.material = material;
    call.texture = texture;
    call.mask = mask;
    call.extent = area;
    return call;
}

void CanvasBatch::FillMesh() {
    static const ShaderId mainTexture = "_MainTex", maskRect = "_MaskRect";
    indexes_.clear();
    for (Call& call : std::span(calls_).first(callCount_)) {
        // Taken before the indexes are appended. Calls with 6 and 12 indexes get the ranges {0, 6}
        // and {6, 12}.
        call.range = {static_cast<int>(indexes_.size()), static_cast<int>(call.indexes.size())};
        indexes_.insert(indexes_.end(), call.indexes.begin(), call.indexes.end());
        call.properties.SetVector(maskRect, {call.mask.Min(), call.mask.Max()});
        // Without a texture nothing is set, and since `Clear` emptied the properties, none lingers
        // from an earlier build.
        if (call.texture) call.properties.SetTexture(mainTexture, call.texture);
    }
    if (!mesh_) mesh_ = New<Mesh>();
    mesh_->Clear();
    mesh_->SetVertices(positions_);
    mesh_->SetColors(colors_);
    mesh_->SetUVs(0, uv0_);
    mesh_->SetUVs(1, uv1_);
    mesh_->SetTriangles(indexes_);
}

}  // namespace zorb
