/*
 * Samples each curve at 65 evenly spaced values of its parameter and keeps the running length
 * beside each sample, so that a share of the whole length can be turned back into a point by
 * search and interpolation.
 */
#include "engine/tween/BezierPath.h"

#include "engine/base/Error.h"

namespace zorb {
namespace {

constexpr int stepsPerCurve = 64;

Vector3 Evaluate(std::span<const Vector3> p, float t) {
    const float s = 1 - t;
    return s * s * s * p[0] + 3 * s * s * t * p[1] + 3 * s * t * t * p[2] + t * t * t * p[3];
}

}  // namespace

BezierPath::BezierPath(std::span<const Vector3> points) {
    if (points.empty() || points.size() % 4 != 0) {
        throw Error(ErrorKind::Argument, "a path needs four points for each curve, not {} in all",
                    points.size());
    }
    for (; !points.empty(); points = points.subspan(4)) {
        for (int step = 0; step <= stepsPerCurve; ++step) {
            const Vector3 sample = Evaluate(points, static_cast<float>(step) / stepsPerCurve);
            // A curve that does not start where the last one ended adds the gap as a straight
            // stretch.
            distances_.push_back(
                samples_.empty() ? 0 : distances_.back() + glm::distance(samples_.back(), sample));
            samples_.push_back(sample);
        }
    }
    if (!IsFinite(distances_.back())) throw Error(ErrorKind::Argument, "a point of the path is not finite");
}

Vector3 BezierPath::PointAt(float share) const {
    if (share >= 1) return samples_.back();
    const float distance = Clamp01(share) * distances_.back();
    // Leaving out both ends keeps the result between 1 and the last index, so next - 1 exists.
    const size_t next =
        std::lower_bound(distances_.begin() + 1, distances_.end() - 1, distance) - distances_.begin();
    return Lerp(samples_[next - 1], samples_[next],
                InverseLerp(distances_[next - 1], distances_[next], distance));
}

}  // namespace zorb
