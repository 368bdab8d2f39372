#pragma once

#include "engine/math/AnimationCurve.h"

namespace zorb {

/// The curve time of an effect animation: seconds after the delay, in units of the duration (0: plain
/// seconds).
inline float CurveTime(float passTime, float delayTime, float durationTime) {
    const float elapsed = passTime - delayTime;
    return durationTime != 0 ? elapsed / durationTime : elapsed;
}

/// True once the time lies after the curve's last key; never for a curve without keys.
inline bool IsPastLastKey(const AnimationCurve& curve, float time) {
    return !curve.Keys().empty() && time > curve.Keys().back().time;
}

}  // namespace zorb
