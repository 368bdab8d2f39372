/*
 * Records where the object has been and draws the path as a ribbon built for the camera's
 * position. GetBounds and Submit both begin with Follow, which drops expired points and may lay a
 * new one, so the trail advances only when one of them is called. Submit then joins the object's
 * position to the points, newest first, and refills a single reused mesh.
 */
#include "engine/graphics/TrailRenderer.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Time.h"

namespace zorb {
void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("colorGradient", &TrailRenderer::colorGradient)
        .Field("emitting", &TrailRenderer::emitting);
}

Bounds TrailRenderer::GetBounds() {
    Follow();
    const Vector3 here = GetTransform().Position();
    Bounds bounds{here, {}};
    for (const Point& point : points_) bounds.Encapsulate(point.position);
    // The ribbon reaches half its width to either side, so the wider end decides.
    bounds.extents += Vector3(std::max(startWidth, endWidth) / 2);
    return bounds;
}

void TrailRenderer::Submit(const Camera& camera, DrawList& list) {
    Follow();
    if (points_.empty()) return;
    // From the object back to the oldest point.
    line_.clear();
    line_.push_back(GetTransform().Position());
    for (auto point = points_.rbegin(); point != points_.rend(); ++point) {
        // A point that Follow has just laid coincides with the object and would make a segment
        // without length.
        if (glm::distance(point->position, line_.back()) > 1e-6f) line_.push_back(point->position);
    }
    if (line_.size() < 2) return;
    static const Gradient white({{0, Color::white}});
    const float start = startWidth, end = endWidth;
    ribbon_.Build(
        line_, camera.GetTransform().Position(), [&](float share) { return Lerp(start, end, share); },
        colorGradient.Keys().empty() ? white : colorGradient);
    if (!mesh_) mesh_ = New<Mesh>();
    ribbon_.Fill(*mesh_);
    // The points are in world space already, hence the identity matrix.
    SubmitMesh(*mesh_, Matrix4(1), camera, list);
}

void TrailRenderer::OnEnabled() {
    Renderer::OnEnabled();
    // Points from before the object was disabled would otherwise be joined to its new place.
    points_.clear();
}

void TrailRenderer::OnDestroyed() {
    mesh_ = nullptr;
    points_.clear();
    Renderer::OnDestroyed();
}

void TrailRenderer::Follow() {
    const float now = Time::Now();
    while (!points_.empty() && now - points_.front().laidAt > time) points_.pop_front();
    if (!emitting) return;
    const Vector3 here = GetTransform().Position();
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance) {
        points_.push_back({here, now});
    }
}

}  // namespace zorb
