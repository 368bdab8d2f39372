#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace zorb::StoryEditor {

/// The curves that clips blend along. Scenes may give them by name or number.
// clang-format off
enum class EaseType {
    Linear,
    QuadraticIn, QuadraticOut, QuadraticInOut,
    QuarticIn, QuarticOut, QuarticInOut,
    QuinticIn, QuinticOut, QuinticInOut,
    CubicIn, CubicOut, CubicInOut,
    ExponentialIn, ExponentialOut, ExponentialInOut,
    CircularIn, CircularOut, CircularInOut,
    SinusoidalIn, SinusoidalOut, SinusoidalInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
    BackIn, BackOut, BackInOut,
};
// clang-format on

/// Easing over plain values. Each curve is exactly 0 at t = 0 and 1 at t = 1; elastic and back leave that
/// range in between. t is clamped to 0 ... 1.
namespace Easing {

float Ease(EaseType type, float t);
float Ease(EaseType type, float from, float to, float t);
Vector2 Ease(EaseType type, const Vector2& from, const Vector2& to, float t);
Vector3 Ease(EaseType type, const Vector3& from, const Vector3& to, float t);
Vector4 Ease(EaseType type, const Vector4& from, const Vector4& to, float t);
Color Ease(EaseType type, const Color& from, const Color& to, float t);
/// Along the shorter arc.
Quaternion Ease(EaseType type, const Quaternion& from, const Quaternion& to, float t);

}  // namespace Easing
}  // namespace zorb::StoryEditor
