/*
 * Computes points on lines, curves and polylines, and turns a Bezier path's child points into such
 * a polyline. BezierPath::Samples gathers the points and flattens the curves; the path's length
 * and its point at t are then measured along those samples, so both are as fine as `resolution`
 * allows. Nothing is cached between calls, which makes each of these queries cost a full
 * resampling.
 */
#include "story/StoryEditorPath.h"

#include "engine/math/Scalar.h"
#include "engine/scene/SceneObject.h"

namespace zorb::StoryEditor {

// Unlike the two curve functions below, this does not clamp t, so values outside 0 ... 1 run on
// past the ends.
Vector3 StoryEditorPath::GetLinearPoint(const Vector3& p1, const Vector3& p2, float t) {
    return p1 + (p2 - p1) * t;
}

Vector3 StoryEditorPath::GetQuadraticCurvePoint(const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                                float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return u * u * p1 + 2 * t * u * p2 + t * t * p3;
}

Vector3 StoryEditorPath::GetCubicCurvePoint(const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                            const Vector3& p4, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return u * u * u * p1 + 3 * t * u * u * p2 + 3 * t * t * u * p3 + t * t * t * p4;
}

float StoryEditorPath::GetLength(std::span<const Vector3> points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

Vector3 StoryEditorPath::GetPoint(float t, std::span<const Vector3> points) {
    if (points.empty()) return {};
    if (t <= 0) return points.front();
    if (t >= 1) return points.back();
    const float length = GetLength(points);
    // Points that all coincide have no length to divide by.
    if (length <= 0) return points.front();
    float fraction = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const float share = glm::distance(points[i], points[i + 1]) / length;
        // t is a share of the whole length, not of the point count. For points at 0, 3 and 10 and
        // t = 0.5, the first segment covers 0.3, and the second gives (0.5 - 0.3) / 0.7 of the way
        // from 3 to 10, which is 5. A segment of no length fails this test, so its zero share is
        // not divided by.
        if (t < fraction + share) return GetLinearPoint(points[i], points[i + 1], (t - fraction) / share);
        fraction += share;
    }
    // Rounding can leave the sum of the shares just below t.
    return points.back();
}

void BezierPoint::Describe(Type<BezierPoint>& type) {
    type.Field("handle1", &BezierPoint::handle1).Field("handle2", &BezierPoint::handle2);
}

Vector3 BezierPoint::Position() const {
    return GetTransform().Position();
}

Vector3 BezierPoint::GlobalHandle1() const {
    return GetTransform().TransformPoint(handle1);
}

Vector3 BezierPoint::GlobalHandle2() const {
    return GetTransform().TransformPoint(handle2);
}

void BezierPath::Describe(Type<BezierPath>& type) {
    type.Attribute("Menu", "KELTO/Path")
        .Field("resolution", &BezierPath::resolution)
        .Field("closed", &BezierPath::closed);
}

// The span looks into `samples_`, so the next call overwrites what it shows; use it before
// sampling again.
std::span<const Vector3> BezierPath::Samples() {
    // Points are read again each time: the author or a clip may move them between frames. The buffers are
    // reused, so a playing path does not allocate.
    points_.clear();
    for (Transform* child : GetTransform().Children()) {
        if (auto point = child->GetSceneObject().GetComponent<BezierPoint>()) points_.push_back(point);
    }
    samples_.clear();
    if (points_.empty()) return samples_;
    const int steps = std::max(1, resolution);
    // A closed path has one more segment, from the last point back to the first. The subtraction
    // cannot wrap, as an empty list has already returned.
    const size_t segments = closed ? points_.size() : points_.size() - 1;
    // The start is added once and the steps below begin at 1, so neighbouring segments do not
    // repeat their shared point. Three points at resolution 10 give 21 samples when open and 31
    // when closed.
    samples_.push_back(points_.front()->Position());
    for (size_t i = 0; i < segments; ++i) {
        const BezierPoint& from = *points_[i];
        const BezierPoint& to = *points_[(i + 1) % points_.size()];
        for (int step = 1; step <= steps; ++step) {
            // A curve leaves a point by its second handle and reaches the next by that one's
            // first.
            samples_.push_back(GetCubicCurvePoint(from.Position(), from.GlobalHandle2(), to.GlobalHandle1(),
                                                  to.Position(), static_cast<float>(step) / steps));
        }
    }
    return samples_;
}

float BezierPath::length() {
    return GetLength(Samples());
}

Vector3 BezierPath::GetPointAt(float t) {
    return GetPoint(t, Samples());
}

}  // namespace zorb::StoryEditor
