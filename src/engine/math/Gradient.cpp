/*
 * Samples a colour from keys that the constructor sorts by time, as the binary search in Evaluate
 * requires.
 */
#include "engine/math/Gradient.h"

namespace zorb {

Gradient::Gradient(std::vector<GradientKey> keys) : keys_(std::move(keys)) {
    std::erase_if(keys_, [](const GradientKey& key) { return !IsFinite(key.time); });
    std::ranges::stable_sort(keys_, {}, &GradientKey::time);
}

Color Gradient::Evaluate(float time) const {
    if (keys_.empty()) return Color::white;
    const auto next = std::ranges::upper_bound(keys_, time, {}, &GradientKey::time);
    if (next == keys_.begin()) return keys_.front().color;
    // Times outside the keys take the nearest end colour, as does NaN, for which the search finds
    // no later key.
    if (next == keys_.end()) return keys_.back().color;
    const GradientKey& previous = *(next - 1);
    return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

}  // namespace zorb
