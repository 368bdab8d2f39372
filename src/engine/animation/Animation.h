#pragma once

#include <optional>

#include "engine/animation/AnimationBindings.h"
#include "engine/scene/Component.h"
#include "engine/scene/TrackedReference.h"

namespace zorb {

class Animation;

/// Whether playing one state stops the others of its layer or all of them.
enum class PlayMode { StopSameLayer = 0, StopAll = 4 };
/// Whether a queued state waits for the others to end or starts at once.
enum class QueueMode { CompleteOthers = 0, PlayNow = 2 };
enum class AnimationCullingType { AlwaysAnimate = 0, BasedOnRenderers = 1 };

/// One clip of a legacy animation component, with its own time, speed, weight and layer. Times are
/// seconds; a weight runs from 0 to 1. A state of a destroyed component, or one that was removed, still
/// answers but moves nothing.
class AnimationState final : public TrackedReference {
public:
    AnimationState(Animation& owner, std::string name, Ref<AnimationClip> clip);

    static void Describe(Type<AnimationState>& type);

    const std::string& Name() const { return name_; }
    const Ref<AnimationClip>& Clip() const { return clip_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    float Weight() const { return weight_; }
    /// Stops a fade of the weight.
    void SetWeight(float weight);
    float Speed() const { return speed_; }
    void SetSpeed(float speed);
    /// Unwrapped: a looping state counts on past its length.
    float Time() const { return time_; }
    void SetTime(float seconds);
    float NormalizedTime() const;
    void SetNormalizedTime(float share);
    float Length() const { return clip_ ? clip_->Length() : 0; }
    WrapMode GetWrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    /// Its wrap mode, or the clip's when it has the default, or once.
    WrapMode EffectiveWrapMode() const;
    /// Where within the clip its time falls.
    float LocalTime() const;
    bool IsClone() const { return clone_; }

private:
    friend class Animation;

    void FadeTo(float target, float seconds, bool stopAtZero);
    void Halt();
    /// False when it ends by itself in this step: it is shown once more at its end, then halted.
    bool Advance(float deltaTime);

    Animation* owner_;
    std::string name_;
    Ref<AnimationClip> clip_;
    bool enabled_ = false;
    float weight_ = 0;
    float speed_ = 1;
    float time_ = 0;
    WrapMode wrapMode_ = WrapMode::Default;
    int layer_ = 0;
    bool clone_ = false;

    // A running fade of the weight.
    bool fading_ = false;
    float targetWeight_ = 0;
    float fadeSpeed_ = 0;  ///< Weight per second.
    bool stopAtZero_ = false;
};

/// The legacy animation component: plays its clips as named states on layers, with fades, blends and
/// queues, and poses its object and those below it once a frame. A higher layer takes its weight first;
/// what it leaves goes to those below. Weights that come to less than 1 in all are scaled up to it.
class Animation final : public Component {
public:
    Ref<AnimationClip> clip;  ///< The default state.
    std::vector<Ref<AnimationClip>> clips;
    bool playAutomatically = true;
    /// That of the states that name none of their own, before their clip's.
    WrapMode wrapMode = WrapMode::Default;
    bool animatePhysics = false;
    AnimationCullingType cullingType = AnimationCullingType::AlwaysAnimate;

    static void Describe(Type<Animation>& type);

    WrapMode GetWrapMode() const { return wrapMode; }
    /// Given to every state, those there already and those made from here on.
    void SetWrapMode(WrapMode mode);

    /// The default clip's state; false when there is none.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    /// False for an unknown state.
    bool Play(const std::string& name, PlayMode mode = PlayMode::StopSameLayer);
    void CrossFade(const std::string& name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    void Blend(const std::string& name, float targetWeight = 1, float fadeLength = 0.3f);
    /// A copy of the state that plays once the others have ended, or at once. None for an unknown state.
    Ref<AnimationState> PlayQueued(const std::string& name, QueueMode queue = QueueMode::CompleteOthers,
                                   PlayMode mode = PlayMode::StopSameLayer);
    Ref<AnimationState> CrossFadeQueued(const std::string& name, float fadeLength = 0.3f,
                                        QueueMode queue = QueueMode::CompleteOthers,
                                        PlayMode mode = PlayMode::StopSameLayer);
    void Stop();
    void Stop(const std::string& name);
    void Rewind();
    void Rewind(const std::string& name);
    /// Poses the objects now, as the states stand.
    void Sample();

    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;

    /// A state for the clip under that name, replacing one of the same name. Throws for no clip.
    void AddClip(const Ref<AnimationClip>& clip, const std::string& name);
    void RemoveClip(const std::string& name);
    void RemoveClip(const Ref<AnimationClip>& clip);
    int GetClipCount() const;

    /// None for an unknown name.
    Ref<AnimationState> GetState(const std::string& name) const;
    std::vector<Ref<AnimationState>> GetStates() const;

    /// Advances the states and poses the objects. The animation phase calls it.
    void Step(float deltaTime);

    /// Starts fetching what a step reads beyond the component's own object, in stages from the highest
    /// down, as a graph does.
    static constexpr int prefetchStages = 2;
    void Prefetch(int stage) const;

private:
    struct Queued {
        Ref<AnimationState> state;
        float fadeLength;
        PlayMode mode;
    };

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    AnimationState* Find(const std::string& name) const;
    AnimationState* Require(const std::string& name, std::string_view action) const;
    void StopOthers(const AnimationState& kept, PlayMode mode, float fadeLength);
    Ref<AnimationState> Clone(const AnimationState& state);
    void StartQueued();
    void Evaluate();

    std::vector<Ref<AnimationState>> states_;
    std::vector<Queued> queue_;
    std::optional<AnimationBindings> bindings_;
    // Reused from frame to frame.
    std::vector<Ref<AnimationState>> ended_;
    std::vector<int> layers_;
    bool evaluating_ = false;
    bool posed_ =
        false;  ///< The last evaluation posed something, which goes back to rest when nothing plays.
};

}  // namespace zorb
