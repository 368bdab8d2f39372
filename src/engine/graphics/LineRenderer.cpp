/*
 * Builds a line's strip anew for each camera that draws it. Submit moves the points into the
 * world, has the ribbon turn them toward the camera, fills one reused mesh and submits it.
 */
#include "engine/graphics/LineRenderer.h"

#include "engine/graphics/Camera.h"

namespace zorb {
void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("colorGradient", &LineRenderer::colorGradient);
}

void LineRenderer::SetPositionCount(int count) {
    // Each point becomes a strip of vertices every frame; far beyond this no phone could draw it.
    constexpr int mostPoints = 1 << 20;
    if (count < 0 || count > mostPoints)
        throw Error(ErrorKind::Argument, "a line cannot have {} points, only 0 to {}", count, mostPoints);
    positions.resize(count);
}

void LineRenderer::SetColors(const Color& start, const Color& end) {
    colorGradient = Gradient({{0, start}, {1, end}});
}

// Without points this is an empty box at the object's position. Otherwise the box grows by half
// the wider end on all axes, as the strip may turn any way: widths of 1 and 3 add 1.5.
Bounds LineRenderer::GetBounds() {
    if (positions.empty()) return {GetTransform().Position(), {}};
    const Matrix4 matrix = useWorldSpace ? Matrix4(1) : GetTransform().LocalToWorld();
    Bounds bounds{MultiplyPoint(matrix, positions[0]), {}};
    for (const Vector3& point : positions) bounds.Encapsulate(MultiplyPoint(matrix, point));
    const float widest = std::max(startWidth, endWidth) / 2;
    bounds.extents += Vector3(widest);
    return bounds;
}

void LineRenderer::Submit(const Camera& camera, DrawList& list) {
    // A strip needs two points to have a direction.
    if (positions.size() < 2) return;
    world_.resize(positions.size());
    const Matrix4 matrix = useWorldSpace ? Matrix4(1) : GetTransform().LocalToWorld();
    for (size_t index = 0; index < positions.size(); ++index)
        world_[index] = MultiplyPoint(matrix, positions[index]);
    const float start = startWidth, end = endWidth;
    static const Gradient white({{0, Color::white}});
    // Width runs evenly along the line: from 1 to 3, it is 2 halfway.
    ribbon_.Build(
        world_, camera.GetTransform().Position(), [&](float share) { return Lerp(start, end, share); },
        colorGradient.Keys().empty() ? white : colorGradient, loop);
    if (!mesh_) mesh_ = New<Mesh>();
    ribbon_.Fill(*mesh_);
    // The points are already in the world, so the object's matrix must not be applied again.
    SubmitMesh(*mesh_, Matrix4(1), camera, list);
}

void LineRenderer::OnDestroyed() {
    mesh_ = nullptr;
    // Leaves the line with no points, so a later Submit would return at once.
    positions.clear();
    Renderer::OnDestroyed();
}

}  // namespace zorb
