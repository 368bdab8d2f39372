/*
 * Keeps a curve's keys sorted by time and samples the curve at any moment. The constructor sets up
 * that order, and the binary search in Evaluate depends on it. Evaluate first brings the time into
 * the span of the keys through Wrap, then blends the two neighbouring keys with Interpolate.
 */
#include "engine/math/AnimationCurve.h"

#include <stdexcept>

#include "engine/math/Scalar.h"

namespace zorb {
namespace {

float Interpolate(const Keyframe& from, const Keyframe& to, float time) {
    // A non-finite slope on either side holds the earlier value until the next key is reached.
    if (!IsFinite(from.outTangent) || !IsFinite(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Smooth step from 0 to 1: at t = 0.5 it is 0.25 * 2 = 0.5. The slopes add their own share
    // below, scaled by the span because they are per unit of time.
    const float rise = (to.value - from.value) * t * t * (3 - 2 * t);
    return from.value + rise + span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::erase_if(keys_, [](const Keyframe& key) { return !IsFinite(key.time); });
    // Keys with equal times keep their given order, so the last of them counts at that exact time.
    std::ranges::stable_sort(keys_, {}, &Keyframe::time);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({{startTime, startValue}, {endTime, endValue}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    time = Wrap(time);
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    return Interpolate(*(next - 1), *next, time);
}

float AnimationCurve::Wrap(float time) const {
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    if (time >= start && time <= end) return time;
    switch (time < start ? preWrapMode : postWrapMode) {
        // With keys from 1 to 3, time 3.5 loops to 1.5 but ping-pongs to 2.5.
        case WrapMode::Loop: return start + Repeat(time - start, end - start);
        case WrapMode::PingPong: return start + PingPong(time - start, end - start);
        default: return Clamp(time, start, end);
    }
}

}  // namespace zorb
