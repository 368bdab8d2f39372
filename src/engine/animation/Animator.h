#pragma once

#include <array>
#include <optional>

#include "engine/animation/AnimationBindings.h"
#include "engine/scene/Component.h"

namespace zorb {

class AnimationMixerPlayable;
class Renderer;
class Playable;
class PlayableGraph;

/// Implemented by a component that takes over the root motion of the animator beside it: it is called
/// in place of the animator moving its object.
class AnimatorMoveListener {
public:
    virtual ~AnimatorMoveListener() = default;
    virtual void OnAnimatorMove() = 0;
};

/// What scripts see of the state that plays most strongly on a layer of an animator.
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  ///< Counts on past 1 for a looping state.
    float length = 0;          ///< Seconds.
    float speed = 1;
    bool loop = false;

    bool IsName(const std::string& stateName) const { return stateName == name; }
};

/// A test of one of the animator's values, which a transition waits for.
struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };

    Mode mode = Mode::If;
    std::string parameter;
    float threshold = 0;

    static void Describe(Type<AnimatorCondition>& type);
    bool Holds(float value) const;
};

/// A move from one state to another that the animator makes by itself, with a cross-fade, once every
/// condition holds. A trigger that one of its conditions reads is reset when it is taken.
struct AnimatorTransition {
    std::string from;           ///< The state it leaves; empty for the start, while no state plays.
    bool fromAnyState = false;  ///< Leaves whichever state plays, in place of `from`.
    std::string to;
    float duration = 0.25f;  ///< Seconds of cross-fade.
    float exitTime =
        -1;  ///< The share of the source's length that must have played first; negative for none.
    std::vector<AnimatorCondition> conditions;

    static void Describe(Type<AnimatorTransition>& type);
};

enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };
enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

/// Poses its object and those below it from the playable graphs whose outputs name it, and from its own
/// states: a clip each, played and cross-faded by name. With `AnimatePhysics` those graphs step once a fixed
/// step instead of once a frame. A culling mode other than `AlwaysAnimate` stops posing the objects while no
/// camera sees the renderers below, which are found when the animator binds; `CullUpdateTransforms` still
/// moves the object by its root motion, `CullCompletely` does not. With root motion, what the clips do to the
/// root moves the object instead, in the direction it faces; a component that implements
/// `AnimatorMoveListener` is given that motion to apply itself.
class Animator final : public Component {
public:
    bool applyRootMotion = false;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float speed = 1;  ///< Of its own states.

    /// The states of its own, by clip name.
    std::vector<Ref<AnimationClip>> clips;
    /// How its states take time past their clip's end when the clip says nothing itself, as clips read from
    /// a model do not: `Loop` makes them loop. Read when a state is first played.
    WrapMode wrapMode = WrapMode::Default;

    /// Looked at in this order once a frame; the first that may be taken is.
    std::vector<AnimatorTransition> transitions;

    static void Describe(Type<Animator>& type);

    /// How the last evaluation moved the root, in the world, and how fast.
    const Vector3& DeltaPosition() const { return deltaPosition_; }
    const Quaternion& DeltaRotation() const { return deltaRotation_; }
    Vector3 Velocity() const;

    /// Moves the object by the last root motion: for a listener that wants the animator's own behaviour.
    void ApplyBuiltinRootMotion();

    /// Finds the animated objects again, after the hierarchy below changed.
    void Rebind();

    bool HasState(const std::string& name) const;
    /// Plays a state at once from that share of its length. False for an unknown state.
    bool Play(const std::string& name, float normalizedTime = 0);
    /// Fades to a state over the seconds; the others fade out.
    bool CrossFade(const std::string& name, float seconds, float normalizedTime = 0);
    /// The state whose weight is greatest, or "" when none plays.
    std::string CurrentStateName() const;
    float CurrentNormalizedTime() const;
    /// Its states all play on layer 0; another layer is an error.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    int layerCount() const { return 1; }
    /// How far its states move the objects from their resting pose, from 0 to 1; at 0 they leave the objects
    /// alone. Another layer than 0 is an error, and so is a weight that is not a number.
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Values that scripts and sequencers keep on the animator, by name, for its transitions to read.
    void SetFloat(const std::string& name, float value) { SetParameter(name, value); }
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { SetParameter(name, value ? 1.0f : 0.0f); }
    bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
    void SetInteger(const std::string& name, int value) { SetParameter(name, static_cast<float>(value)); }
    int GetInteger(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    /// Stays set until a transition that reads it is taken.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    /// Inverse-kinematics goals, met each time the animator poses its objects, after the pose. A limb goal
    /// bends the named bone's parent and grandparent (as a hand's forearm and upper arm) so that the bone
    /// reaches the point; a look-at goal turns the named bone's forward axis toward the point. Points are in
    /// the world, weights from 0 to 1. A weight of 0 drops the goal and gives the bones back the rotations it
    /// changed, unless something else has moved them since. A bone that is not on or below the animator's
    /// object is an error.
    void SetLimbGoal(const std::string& bone, const Vector3& position, float weight);
    void SetLookAtGoal(const std::string& bone, const Vector3& position, float weight);

    /// Poses the objects from the playable, as the graph of an output does.
    void ApplyPlayable(Playable& source, float weight);

    AnimationBindings& Bindings();

    /// Starts fetching what posing its objects reads: at stage 2 its own fields, then in the stages of its
    /// bindings.
    void Prefetch(int stage) const;

private:
    struct State;
    enum class GoalKind { Limb, LookAt };
    struct Goal {
        GoalKind kind;
        Ref<Transform> bone;
        Vector3 position{0};
        float weight = 0;
        int moved = 0;  ///< How many of the bones below it turned.
        std::array<Ref<Transform>, 2> bones;
        std::array<Quaternion, 2> before{};  ///< Their local rotations before it turned them.
        std::array<Quaternion, 2> after{};   ///< And after.
    };

    void SetGoal(GoalKind kind, const std::string& bone, const Vector3& position, float weight);
    void MeetGoals();
    static void UndoGoal(const Goal& goal);

    void OnStarted() override;
    void OnDestroyed() override;
    void ApplyPose(const Pose& pose, Object* writer);
    State* FindState(const std::string& name);
    const State* Strongest() const;
    void EnsureGraph();
    void StepStates(float deltaTime);
    void SetParameter(const std::string& name, float value);
    /// Cross-fades along the first transition that may be taken, if any.
    void TakeTransition();
    bool MayTake(const AnimatorTransition& transition, const std::string& current) const;

    /// Whether a camera saw any of the renderers on and below the object in the last frame.
    bool IsSeen() const;

    std::optional<AnimationBindings> bindings_;
    std::vector<Ref<Renderer>> renderers_;  ///< Found with the bindings; a culling animator asks them.
    bool applying_ = false;
    bool rebindPending_ = false;
    Vector3 deltaPosition_{0};
    Quaternion deltaRotation_{1, 0, 0, 0};
    float lastDeltaTime_ = 0;
    std::vector<Goal> goals_;  ///< Beside what posing the objects writes, which looks at them each time.
    std::map<std::string, float, std::less<>> floats_;
    std::vector<std::string> triggers_;  ///< The parameters that are triggers.

    struct State {
        Ref<Playable> playable;
        float weight = 0;
        float target = 0;
        float fadeSpeed = 0;
    };
    Ref<PlayableGraph> graph_;
    Ref<AnimationMixerPlayable> mixer_;
    Ref<Playable> top_;
    float layerWeight_ = 1;
    std::vector<std::pair<std::string, State>> states_;
    friend class AnimatorStates;
};

}  // namespace zorb
