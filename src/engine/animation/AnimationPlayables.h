#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Playable.h"

namespace zorb {

class AvatarMask;

/// Plays one clip at the playable's time. Its pose includes the root's motion since the previous time.
class AnimationClipPlayable final : public Playable {
public:
    AnimationClipPlayable(PlayableGraph& graph, Ref<AnimationClip> clip);

    const Ref<AnimationClip>& GetAnimationClip() const { return clip_; }
    bool GetApplyFootIK() const { return applyFootIK_; }
    void SetApplyFootIK(bool apply) { applyFootIK_ = apply; }
    bool GetApplyPlayableIK() const { return applyPlayableIK_; }
    void SetApplyPlayableIK(bool apply) { applyPlayableIK_ = apply; }

    /// How time past the clip's end is taken; `Default` is the clip's own wrap mode.
    WrapMode GetWrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    /// Whether the clip runs on past its end, by this wrap mode or the clip's.
    bool IsLooping() const;

    void Evaluate(AnimationBindings& bindings, Pose& out) override;

private:
    WrapMode wrapMode_ = WrapMode::Default;
    Ref<AnimationClip> clip_;
    // There is no inverse kinematics; these are only kept for those who set them.
    bool applyFootIK_ = true;
    bool applyPlayableIK_ = false;
};

/// Blends its inputs by weight. With normalised weights they are scaled to add up to 1; otherwise what they
/// lack of 1 is the resting pose.
class AnimationMixerPlayable final : public Playable {
public:
    AnimationMixerPlayable(PlayableGraph& graph, int inputCount = 0, bool normalizeWeights = false);

    /// For normalised weights that were divided by a total before they were set: a value that only some
    /// inputs move is shared among those as it would have been by the weights before the division.
    void SetWeightScale(float total) { weightScale_ = total; }

    void Evaluate(AnimationBindings& bindings, Pose& out) override;

private:
    bool normalize_;
    float weightScale_ = 1;
};

/// Stacks its inputs as layers: each one overrides those before it by its weight, only on the objects that
/// its mask admits.
class AnimationLayerMixerPlayable final : public Playable {
public:
    AnimationLayerMixerPlayable(PlayableGraph& graph, int inputCount = 0);

    /// None lets the layer move everything. An index past the inputs is an error.
    void SetLayerMaskFromAvatarMask(int layer, const Ref<AvatarMask>& mask);
    Ref<AvatarMask> GetLayerMask(int layer) const;

    void Evaluate(AnimationBindings& bindings, Pose& out) override;

private:
    std::vector<Ref<AvatarMask>> masks_;
};

}  // namespace zorb
