#pragma once

#include <array>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "world/effects/EffectBaseComponent.h"

namespace zorb {

/// Moves, turns and scales its object along authored curves, adding each frame only its own change since the
/// last, so that other movers keep theirs. Starts again from the pose it was created with on every enable.
class EffectTransformAnimation : public EffectBaseComponent {
public:
    enum class AnimationType { NONE = 0, POSITION = 1, ROTATION = 2, SCALE = 3 };

    /// One animated channel set.
    struct AnimationCurveInfo {
        bool isEnable = true;
        AnimationCurve animationCurve;
        AnimationType mAnimationType = AnimationType::POSITION;
        /// x, y, z; index 3: work in world space.
        std::array<bool, 4> includeList{true, false, false, false};
        float changeScale = 1;
        Vector3 startVector{0};
        Vector3 lastVector{0};
        bool isOver = false;
        Ref<EffectTransformAnimation> owner;

        AnimationCurveInfo() = default;
        AnimationCurveInfo(const Ref<EffectTransformAnimation>& owner, AnimationType type)
            : mAnimationType(type), owner(owner) {}

        static void Describe(Type<AnimationCurveInfo>& type);

        bool Enable() const { return isEnable; }
        void SetEnable(bool enable) { isEnable = enable; }
        /// False when unchanged.
        bool SetAnimationType(AnimationType type);
        /// An independent copy, curve included.
        AnimationCurveInfo Clone() const { return *this; }
    };

    std::vector<AnimationCurveInfo> curveInfoList;
    float delayTime = 0;        ///< Seconds before the animation starts.
    float durationTime = 0.6f;  ///< Seconds that map to curve time 1; 0: plain seconds.
    float passTime = 0;

    Vector3 goStartPos{0};
    Quaternion goStartRotate{1, 0, 0, 0};
    Vector3 goStartScale{1};

    static void Describe(Type<EffectTransformAnimation>& type);

    void ResetTransform();
    void Initialize();
    void UpdateAnimation();

    static float GetCurDeltaValue(AnimationCurveInfo& info, int index, float value);
    static float GetCurDeltaScale(AnimationCurveInfo& info, int index, float value);

    void OnCreated() override;
    void OnEnabled() override { ResetTransform(); }
    void OnFrame() override;
};

}  // namespace zorb
