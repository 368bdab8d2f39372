#pragma once

#include <vector>

namespace zorb {

/// What a curve or a clip does outside its own time span.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

/// A point of a curve with its slopes. An infinite slope makes a step.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    int tangentMode = 0;  ///< Authoring flags; evaluation does not read them.

    bool operator==(const Keyframe&) const = default;
};

/// A cubic Hermite curve through keys that are kept in time order.
class AnimationCurve {
public:
    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve Constant(float value) { return Linear(0, value, 1, value); }

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys_; }

    bool operator==(const AnimationCurve&) const = default;

private:
    float Wrap(float time) const;

    std::vector<Keyframe> keys_;
};

}  // namespace zorb
