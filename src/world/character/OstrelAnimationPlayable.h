#pragma once

#include <functional>
#include <list>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayables.h"
#include "engine/animation/Playable.h"

namespace zorb {

/// Sets a playable's time twice, so that no jump is evaluated from the time before.
namespace CustomPlayableExtensions {
void ResetTime(Playable& playable, double time);
}

/// One animation layer of a character: it owns the layer's clip states, one clip playable each, all feeding
/// one normalised mixer, and plays, cross-fades, blends, queues, stops and rewinds them by name. Once a
/// frame, before the graph is evaluated, it advances the fades, starts queued requests, finishes clips that
/// play once and removes used-up clones. Owned by the script playable that carries it.
class OstrelAnimationPlayable final : public PlayableBehaviour {
public:
    /// One clip state. What a frame reads of it comes last, beside the flag of the optional slot that holds
    /// it, so that a frame's pass over the states reads one short run of each.
    struct StateInfo {
        std::string m_StateName;
        Ref<AnimationClip> m_Clip;
        Ref<AnimationClipPlayable> m_ParentTarget;
        int m_ParentIndex = -1;  ///< For a clone: the slot of the state it was copied from.
        int m_Index = 0;         ///< Its slot, also its mixer input.
        Ref<AnimationClipPlayable> m_Playable;
        float m_TargetWeight = 0;
        float m_Weight = 0;
        float m_FadeSpeed = 0;  ///< Weight change per second.
        WrapMode m_WrapMode = WrapMode::Default;
        bool m_Enabled = false;
        bool m_Fading = false;
        bool m_IsClone = false;
        bool m_ReadyForCleanup = false;
        bool m_WeightDirty = false;
        bool m_EnabledDirty = false;
    };

    /// Names a state for as long as its slot holds the playable it was made with.
    struct StateHandle {
        Weak<OstrelAnimationPlayable> m_Parent;
        int m_Index = -1;
        Ref<AnimationClipPlayable> m_Target;

        bool IsValid() const;
    };

    /// The public view of one state. Every member but `IsValid` throws once the state is gone.
    class IState {
    public:
        explicit IState(StateHandle handle) : handle_(std::move(handle)) {}

        bool IsValid() const { return handle_.IsValid(); }
        bool enabled() const;
        void set_enabled(bool enabled);
        float time() const;
        void set_time(float seconds);
        float normalizedTime() const;
        void set_normalizedTime(float value);
        float speed() const;
        void set_speed(float speed);
        std::string name() const;
        float weight() const;
        void set_weight(float weight);
        float length() const;
        Ref<AnimationClip> clip() const;
        WrapMode wrapMode() const;

    private:
        OstrelAnimationPlayable& Owner() const;
        StateInfo& Info() const;

        StateHandle handle_;
    };

    Action<> onDone;  ///< Raised when the layer becomes done.

    bool AddClip(const Ref<AnimationClip>& clip, const std::string& name);
    bool RemoveClip(const std::string& name);
    /// Every state of that clip.
    bool RemoveClip(const Ref<AnimationClip>& clip);
    bool Play(const std::string& name, float normalizedTime = 0);
    bool PlayQueued(const std::string& name, QueueMode queueMode);
    bool Crossfade(const std::string& name, float time);
    bool CrossfadeQueued(const std::string& name, float time, QueueMode queueMode);
    bool Blend(const std::string& name, float targetWeight, float time);
    bool Stop(const std::string& name);
    bool StopAll();
    void Rewind();
    void Rewind(const std::string& name);
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;
    int GetClipCount() const;
    std::optional<IState> GetState(const std::string& name);
    /// In slot order, empty slots skipped.
    std::vector<IState> GetStates();
    int StatesVersion() const { return m_StatesVersion; }
    const Ref<Playable>& playable() const { return m_ActualPlayable; }
    /// The mixer's input, or none beyond its inputs.
    Ref<Playable> GetInput(int index) const;

    void OnPlayableCreate(Playable& playable) override;
    void OnPlayableDestroy(Playable& playable) override;
    void OnGraphStop(Playable& playable) override;
    void PrepareFrame(Playable& playable, const FrameData& info) override;
    void PrefetchParts() const override;

private:
    struct QueuedState {
        StateHandle state;
        float fadeTime = 0;
    };

    StateInfo* Find(const std::string& name);
    const StateInfo* Find(const std::string& name) const;
    StateInfo* At(int index);
    StateHandle HandleOf(const StateInfo& state);
    StateInfo& Insert(const Ref<AnimationClip>& clip, const std::string& name);
    void RemoveAt(int index);
    void SetTime(StateInfo& state, float seconds);
    void SetWeight(StateInfo& state, float weight);
    void Enable(StateInfo& state);
    /// Fade cancelled, weight 0, disabled, time 0.
    void Silence(StateInfo& state);
    void DoStop(int index);
    void SetupFade(StateInfo& state, float target, float time);
    bool DoCrossfade(StateInfo& chosen, float time);
    void DoPlay(StateInfo& chosen, float normalizedTime);
    StateInfo* MakeClone(const StateInfo& original);
    float RemainingPlayTime();
    void UpdateDoneStatus();
    /// The same, told whether any state is enabled.
    void UpdateDoneStatus(bool playing);
    bool Fail(std::string_view text, const std::string& name) const;

    std::vector<std::optional<StateInfo>> m_States;
    std::list<QueuedState> m_StateQueue;
    Ref<Playable> m_ActualPlayable;
    Ref<AnimationMixerPlayable> m_Mixer;
    int m_StatesVersion = 0;

public:
    /// The wrap mode of states added from here on whose clip names none, as clips read from a model do not.
    WrapMode m_DefaultWrapMode = WrapMode::Default;
};

}  // namespace zorb
