/*
 * Maps a clip's curve type to the tween library's curve and blends plain values along it. The
 * overload without end values does the work: it clamps t and looks up the curve, and the others
 * use its result as their blend factor.
 */
#include "story/Easing.h"

#include "engine/math/Scalar.h"
#include "engine/tween/Ease.h"

namespace zorb::StoryEditor::Easing {
namespace {

/// The tween library's curve of the same shape.
zorb::Ease TweenEaseOf(EaseType type) {
    using enum zorb::Ease;
    // clang-format off
    static constexpr zorb::Ease table[] = {
        Linear,
        InQuad, OutQuad, InOutQuad,
        InQuart, OutQuart, InOutQuart,
        InQuint, OutQuint, InOutQuint,
        InCubic, OutCubic, InOutCubic,
        InExpo, OutExpo, InOutExpo,
        InCircle, OutCircle, InOutCircle,
        InSine, OutSine, InOutSine,
        InElastic, OutElastic, InOutElastic,
        InBounce, OutBounce, InOutBounce,
        InBack, OutBack, InOutBack,
    };
    // clang-format on
    const auto index = static_cast<size_t>(type);
    // The table is read by the enum's number, so its order must match EaseType: QuarticIn is 4,
    // and entry 4 is InQuart. A number outside the table falls back to Linear; a negative one
    // becomes a huge index and does too.
    return index < std::size(table) ? table[index] : Linear;
}

}  // namespace

float Ease(EaseType type, float t) {
    return Eased(TweenEaseOf(type), Clamp01(t));
}

float Ease(EaseType type, float from, float to, float t) {
    // Unclamped because elastic and back curves overshoot: from 10 to 20, an eased factor of 1.1
    // must give 21.
    return LerpUnclamped(from, to, Ease(type, t));
}

Vector2 Ease(EaseType type, const Vector2& from, const Vector2& to, float t) {
    return LerpUnclamped(from, to, Ease(type, t));
}

Vector3 Ease(EaseType type, const Vector3& from, const Vector3& to, float t) {
    return LerpUnclamped(from, to, Ease(type, t));
}

Vector4 Ease(EaseType type, const Vector4& from, const Vector4& to, float t) {
    return LerpUnclamped(from, to, Ease(type, t));
}

Color Ease(EaseType type, const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, Ease(type, t));
}

Quaternion Ease(EaseType type, const Quaternion& from, const Quaternion& to, float t) {
    return LerpUnclamped(from, to, Ease(type, t));
}

}  // namespace zorb::StoryEditor::Easing
