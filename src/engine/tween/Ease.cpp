#include "engine/tween/Ease.h"

#include "engine/base/Error.h"
#include "engine/math/Scalar.h"

namespace zorb {
namespace {

/// A ball's hops, played backward: each arc is twice as long and four times as high as the one before.
float Bounce(float t) {
    float start = 0, length = 1 / 11.0f;
    for (; t > start + length && length < 0.5f; length *= 2) start += length;
    const float fromTop = (t - start) / length * 2 - 1, height = length * 11 / 8;
    return height * height * (1 - fromTop * fromTop);
}

/// The "In" curve of each family, in the order of the enumeration. The other two are made from it.
constexpr float (*curves[])(float) = {
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return (std::exp2(10 * t) - 1) / 1023; },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.7f * t - 1.7f); },
    [](float t) { return (std::exp2(10 * t) - 1) / 1023 * std::cos((1 - t) * 6.5f * pi); },
    Bounce,
};

}  // namespace

float Eased(Ease ease, float time) {
    const float t = Clamp01(time);
    const long long index = static_cast<long long>(ease) - 1;
    if (t == 0 || t == 1 || index < 0 || !HasIndex(curves, index / 3)) return t;
    const auto in = curves[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace zorb
