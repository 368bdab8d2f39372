#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "story/clips/ClipBases.h"

// The clips that animate the actor: a clip sampled by the timeline's time, and the parameters and states of
// its animator. Each puts back what it changed when time runs back before it.

namespace zorb::StoryEditor {

/// Poses the actor from an animation clip at the timeline's time, so that scrubbing and rewinding show the
/// right frame. A timeline clip longer than the animation loops it when `loop` is set and holds its last
/// frame otherwise; the blends fade it in over and out of the pose the actor had.
///
/// The clips that pose one actor play on layers: the layer is their track's `layerOrder`. The actor is posed
/// again from the pose it had before the first of them began, from the lowest layer up, each clip over what
/// the layers below left by its weight, so that a higher layer wins whatever order the tracks update in. On
/// one layer the clip that began later wins.
class PlayAnimationClip : public TimedActorClip {
public:
    Ref<AnimationClip> animationClip;
    float clipOffset = 0;  ///< Seconds into the animation at the clip's start.
    float playbackSpeed = 1;
    bool loop = false;

    static void Describe(Type<PlayAnimationClip>& type);

    bool isValid() const override { return ActionClip::isValid() && animationClip; }

    /// Its track's layer order, or 0 off a track.
    int layer() const;

protected:
    void OnEnter() override;
    void OnUpdate(float time) override;
    void OnReverse() override;
    void OnDestroyed() override;

private:
    friend struct AnimationLayerStack;

    void Leave();

    Ref<SceneObject> posed_;  ///< The actor it poses while it has begun and not run back.
    uint64_t began_ = 0;      ///< When it began, counted over all of them: the later wins on one layer.
    float at_ = 0;            ///< Seconds into the animation at the last update.
    float weight_ = 0;        ///< Blend weight at the last update.
};

/// The actor's animator, or null.
Animator* AnimatorOf(const ActionClip& clip);

/// Sets an animator parameter for the clip's length (for good with a length of 0), and puts the old value
/// back.
template <class T>
class AnimatorParameterClip : public TimedActorClip {
public:
    std::string parameterName;
    T value{};

    static void Describe(Type<AnimatorParameterClip>& type) {
        type.Field("parameterName", &AnimatorParameterClip::parameterName)
            .Field("value", &AnimatorParameterClip::value);
    }

    bool isValid() const override { return AnimatorOf(*this) != nullptr; }

protected:
    AnimatorParameterClip() { setLength(0); }

    virtual T Get(const Animator& animator) const = 0;
    virtual void Set(Animator& animator, T parameter) = 0;

    void OnEnter() override {
        saved_ = Get(*AnimatorOf(*this));
        Set(*AnimatorOf(*this), value);
    }
    void OnExit() override {
        if (length() > 0) Set(*AnimatorOf(*this), saved_);
    }
    void OnReverseEnter() override {
        if (length() > 0) Set(*AnimatorOf(*this), value);
    }
    void OnReverse() override { Set(*AnimatorOf(*this), saved_); }

    const T& Saved() const { return saved_; }

private:
    T saved_{};
};

class AnimateBoolParameter : public AnimatorParameterClip<bool> {
protected:
    bool Get(const Animator& animator) const override { return animator.GetBool(parameterName); }
    void Set(Animator& animator, bool parameter) override { animator.SetBool(parameterName, parameter); }
};

class AnimateIntegerParameter : public AnimatorParameterClip<int> {
protected:
    int Get(const Animator& animator) const override { return animator.GetInteger(parameterName); }
    void Set(Animator& animator, int parameter) override { animator.SetInteger(parameterName, parameter); }
};

/// Blends a float parameter to the value over the blend-in and back over the blend-out.
class AnimateFloatParameter : public AnimatorParameterClip<float> {
public:
    AnimateFloatParameter() { setLength(1); }

protected:
    float Get(const Animator& animator) const override { return animator.GetFloat(parameterName); }
    void Set(Animator& animator, float parameter) override { animator.SetFloat(parameterName, parameter); }
    void OnUpdate(float time) override;
};

/// Blends a layer's weight of the actor's animator to `weight` over the blend-in and back over the blend-out,
/// and gives the old weight back at the clip's end and when time runs back before it. A layer the animator
/// does not have leaves the clip out, with a warning.
class AnimateLayerWeight : public TimedActorClip {
public:
    int layerIndex = 0;
    float weight = 1;

    static void Describe(Type<AnimateLayerWeight>& type);

    AnimateLayerWeight() { setLength(1); }

    bool isValid() const override { return AnimatorOf(*this) != nullptr; }

protected:
    bool OnInitialize() override;
    void OnEnter() override;
    void OnUpdate(float time) override;
    void OnExit() override { OnReverse(); }
    void OnReverse() override;

private:
    float saved_ = 1;
};

/// Sets an inverse-kinematics goal of the actor's animator for the clip's length: the goal is `target`'s
/// position, or `targetPosition` in the world without one, blended in and out by the clip's blends times
/// `weight`. The goal is dropped at the clip's end and when time runs back before it, which gives the bones
/// back.
class AnimatorGoalClip : public TimedActorClip {
public:
    std::string boneName;
    Ref<SceneObject> target;
    Vector3 targetPosition{0};
    float weight = 1;

    static void Describe(Type<AnimatorGoalClip>& type);

    bool isValid() const override { return AnimatorOf(*this) != nullptr && !boneName.empty(); }

protected:
    AnimatorGoalClip() { setLength(1); }

    virtual void SetGoal(Animator& animator, const Vector3& position, float goalWeight) = 0;

    void OnUpdate(float time) override;
    void OnExit() override { OnReverse(); }
    void OnReverse() override;
};

/// Makes a limb reach: the named bone (a hand or a foot) is brought to the goal by bending its parent and
/// grandparent.
class AnimateLimbIK : public AnimatorGoalClip {
protected:
    void SetGoal(Animator& animator, const Vector3& position, float goalWeight) override {
        animator.SetLimbGoal(boneName, position, goalWeight);
    }
};

/// Turns the named bone (a head) to look at the goal.
class AnimateLookAtIK : public AnimatorGoalClip {
protected:
    void SetGoal(Animator& animator, const Vector3& position, float goalWeight) override {
        animator.SetLookAtGoal(boneName, position, goalWeight);
    }
};

/// Sets off a trigger of the animator as time passes the clip going forward.
class AnimateTrigger : public TimedActorClip {
public:
    std::string parameterName;

    static void Describe(Type<AnimateTrigger>& type);

    AnimateTrigger() { setLength(0); }

    bool isValid() const override { return AnimatorOf(*this) != nullptr; }

protected:
    void OnEnter() override;
};

/// Cross-fades the animator to a state over the blend-in, and back to the state it was in when time runs
/// back.
class CrossFadeState : public TimedActorClip {
public:
    std::string stateName;

    static void Describe(Type<CrossFadeState>& type);

    bool isValid() const override { return AnimatorOf(*this) != nullptr; }

protected:
    void OnEnter() override;
    void OnReverse() override;

private:
    std::string previousState_;
    float previousTime_ = 0;
};

}  // namespace zorb::StoryEditor
