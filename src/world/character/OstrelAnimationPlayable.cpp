/*
 * Plays named animation clips through one mixer, where the index of a slot in m_States is also the
 * number of its mixer input. Calls such as Play or Crossfade only change the slot's weight, fade
 * values, flags and clip time; PrepareFrame later starts or pauses the clip playables and writes
 * the mixer weights. In a frame it starts queued requests first, then advances fades and ends
 * finished clips, then writes the weights, and removes used-up clones last. A queued request plays
 * on a clone of its state, in a slot of its own. OnPlayableCreate has to run before a state is
 * added, because it makes the mixer that Insert connects to.
 */
#include "world/character/OstrelAnimationPlayable.h"

#include <cmath>

#include "engine/animation/PlayableGraph.h"
#include "engine/base/Log.h"
#include "engine/base/Prefetch.h"
#include "engine/math/Scalar.h"

namespace zorb {

namespace CustomPlayableExtensions {
void ResetTime(Playable& playable, double time) {
    playable.SetTime(time);
    playable.SetTime(time);
}
}  // namespace CustomPlayableExtensions

using State = OstrelAnimationPlayable::StateInfo;

bool OstrelAnimationPlayable::StateHandle::IsValid() const {
    const Ref<OstrelAnimationPlayable> parent = m_Parent.Lock();
    if (!parent) return false;
    const State* state = parent->At(m_Index);
    // Slots are reused, so the index alone proves nothing. If slot 2 is freed and filled again,
    // At(2) finds a state, but its playable is not m_Target and the old handle stays invalid.
    return state && state->m_Playable && state->m_Playable->IsValid() && state->m_Playable == m_Target;
}

// The handle is checked afresh on each call, so a view may be kept across frames. The reference
// returned does not keep the owner alive.
OstrelAnimationPlayable& OstrelAnimationPlayable::IState::Owner() const {
    if (!handle_.IsValid()) throw Error(ErrorKind::InvalidOperation, "This StateHandle is not valid");
    return *handle_.m_Parent.Lock();
}

// The reference points into m_States. It must not be kept across a call that adds a state, since
// that may move the elements.
State& OstrelAnimationPlayable::IState::Info() const {
    return *Owner().At(handle_.m_Index);
}

bool OstrelAnimationPlayable::IState::enabled() const {
    return Info().m_Enabled;
}

// Enabling leaves the weight alone, so a state at weight 0 runs without showing. Disabling is a
// full stop: it rewinds the state, and removes it if it is a clone, after which this view throws.
void OstrelAnimationPlayable::IState::set_enabled(bool enabled) {
    State& state = Info();
    if (enabled) {
        Owner().Enable(state);
    } else {
        Owner().DoStop(state.m_Index);
    }
}

float OstrelAnimationPlayable::IState::time() const {
    return static_cast<float>(Info().m_Playable->GetTime());
}

void OstrelAnimationPlayable::IState::set_time(float seconds) {
    Owner().SetTime(Info(), seconds);
}

namespace {
// Keeps normalizedTime from dividing by 0: without a clip, or with one of length 0, normalised
// time and seconds are the same number. In a clip of 2 s, a time of 0.5 s reads as 0.25.
float LengthOr1(const State& state) {
    const float length = state.m_Clip ? state.m_Clip->Length() : 0;
    return length == 0 ? 1 : length;
}
}  // namespace

float OstrelAnimationPlayable::IState::normalizedTime() const {
    return time() / LengthOr1(Info());
}

void OstrelAnimationPlayable::IState::set_normalizedTime(float value) {
    set_time(value * LengthOr1(Info()));
}

float OstrelAnimationPlayable::IState::speed() const {
    return static_cast<float>(Info().m_Playable->GetSpeed());
}

void OstrelAnimationPlayable::IState::set_speed(float speed) {
    Info().m_Playable->SetSpeed(speed);
}

std::string OstrelAnimationPlayable::IState::name() const {
    return Info().m_StateName;
}

float OstrelAnimationPlayable::IState::weight() const {
    return Info().m_Weight;
}

void OstrelAnimationPlayable::IState::set_weight(float weight) {
    if (weight < 0) throw Error(ErrorKind::Argument, "Weights cannot be negative");
    // A fade under way is not cancelled: the next frame goes on from this weight towards the
    // fade's own target.
    Owner().SetWeight(Info(), weight);
}

// The time that the clip takes at its current speed: 3 s at speed 2 gives 1.5, and speed 0 never
// ends.
float OstrelAnimationPlayable::IState::length() const {
    const State& state = Info();
    if (!state.m_Clip) return 0;
    const float playSpeed = speed();
    return playSpeed == 0 ? infinity : state.m_Clip->Length() / playSpeed;
}

Ref<AnimationClip> OstrelAnimationPlayable::IState::clip() const {
    return Info().m_Clip;
}

WrapMode OstrelAnimationPlayable::IState::wrapMode() const {
    return Info().m_WrapMode;
}

void OstrelAnimationPlayable::OnPlayableCreate(Playable& playable) {
    m_ActualPlayable = &playable;
    m_Mixer = playable.GetGraph().Create<AnimationMixerPlayable>(1, true);
    playable.SetInputCount(1);
    playable.ConnectInput(0, m_Mixer, 1);
}

void OstrelAnimationPlayable::OnPlayableDestroy(Playable&) {
    // The playable holds this behaviour; letting go of it in turn lets both go.
    m_ActualPlayable = nullptr;
}

// Returns false so that a caller can log and fail in one statement. The finished text is passed to
// the log as an argument, so braces in a state's name are not read as placeholders.
bool OstrelAnimationPlayable::Fail(std::string_view text, const std::string& name) const {
    Log::Error("{}", fmt::format(fmt::runtime(text), name));
    return false;
}

// Null for an index out of range and for an empty slot, so a stale index may be passed. The
// pointer is good until the slot is emptied or a state is added.
State* OstrelAnimationPlayable::At(int index) {
    if (index < 0 || index >= static_cast<int>(m_States.size()) || !m_States[index]) return nullptr;
    return &*m_States[index];
}

// Returns the lowest slot with that name. AddClip refuses duplicates but MakeClone does not, so
// two queued clones of one state share a name and only the first is found by it.
State* OstrelAnimationPlayable::Find(const std::string& name) {
    for (auto& slot : m_States) {
        if (slot && slot->m_StateName == name) return &*slot;
    }
    return nullptr;
}

const State* OstrelAnimationPlayable::Find(const std::string& name) const {
    return const_cast<OstrelAnimationPlayable*>(this)->Find(name);
}

// The handle holds its owner weakly but the playable by Ref. That keeps the playable's address
// from being used again, which the comparison in IsValid relies on.
OstrelAnimationPlayable::StateHandle OstrelAnimationPlayable::HandleOf(const State& state) {
    return {Weak<OstrelAnimationPlayable>(Ref<OstrelAnimationPlayable>(this)), state.m_Index,
            state.m_Playable};
}

// Fills the lowest empty slot: with 0 and 2 in use, the new state goes to 1. Only when none is
// empty does the vector grow, and then pointers and references to states taken earlier are dead.
State& OstrelAnimationPlayable::Insert(const Ref<AnimationClip>& clip, const std::string& name) {
    int slot = 0;
    while (slot < static_cast<int>(m_States.size()) && m_States[slot]) ++slot;
    if (slot == static_cast<int>(m_States.size())) m_States.emplace_back();
    State& state = m_States[slot].emplace();
    state.m_Index = slot;
    state.m_StateName = name;
    state.m_Clip = clip;
    state.m_WrapMode = clip && clip->wrapMode != WrapMode::Default ? clip->wrapMode : m_DefaultWrapMode;
    // The mixer needs an input for the slot before the clip is connected: slot 1 needs a count of
    // 2.
    if (slot >= m_Mixer->GetInputCount()) m_Mixer->SetInputCount(slot + 1);
    PlayableGraph& graph = m_Mixer->GetGraph();
    state.m_Playable = graph.Create<AnimationClipPlayable>(clip);
    state.m_Playable->SetApplyFootIK(false);
    state.m_Playable->SetApplyPlayableIK(false);
    state.m_Playable->SetWrapMode(state.m_WrapMode);
    // PrepareFrame compares the time with this duration to end a state that plays once.
    if (clip && (!state.m_Playable->IsLooping() || state.m_WrapMode == WrapMode::Once))
        state.m_Playable->SetDuration(clip->Length());
    state.m_Playable->Pause();
    m_Mixer->ConnectInput(slot, state.m_Playable, 0);
    ++m_StatesVersion;
    return state;
}

bool OstrelAnimationPlayable::AddClip(const Ref<AnimationClip>& clip, const std::string& name) {
    if (Find(name))
        return Fail("Cannot add state with name {}, because a state with that name already exists", name);
    Insert(clip, name);
    // The new state is disabled, so a layer in which nothing plays is marked done here.
    UpdateDoneStatus();
    return true;
}

void OstrelAnimationPlayable::RemoveAt(int index) {
    State* state = At(index);
    if (!state) return;
    if (state->m_Playable && state->m_Playable->IsValid()) state->m_Playable->Destroy(true);
    // The slot is emptied, not erased, so that the other states keep their index and with it their
    // mixer input.
    m_States[index].reset();
    ++m_StatesVersion;
}

bool OstrelAnimationPlayable::RemoveClip(const std::string& name) {
    State* state = Find(name);
    if (!state)
        return Fail("Cannot remove state with name {}, because a state with that name doesn't exist", name);
    // Copied first, because stopping a clone removes it and leaves the pointer dead. RemoveAt then
    // finds an empty slot and does nothing.
    const int index = state->m_Index;
    DoStop(index);  // Takes its queued clones with it.
    RemoveAt(index);
    return true;
}

// Clones carry the clip of their state, so the first pass takes them too. Without a match it
// returns false and logs nothing, unlike the overload that takes a name.
bool OstrelAnimationPlayable::RemoveClip(const Ref<AnimationClip>& clip) {
    bool found = false;
    for (int i = 0; i < static_cast<int>(m_States.size()); ++i) {
        if (!m_States[i] || m_States[i]->m_Clip != clip) continue;
        found = true;
        RemoveAt(i);
    }
    // Requests whose state is gone are dropped, so that the queue holds no dead handles.
    std::erase_if(m_StateQueue, [](const QueuedState& queued) { return !queued.state.IsValid(); });
    for (int i = 0; i < static_cast<int>(m_States.size()); ++i) {
        const State* state = At(i);
        if (state && state->m_IsClone && !At(state->m_ParentIndex)) RemoveAt(i);
    }
    return found;
}

void OstrelAnimationPlayable::SetTime(State& state, float seconds) {
    CustomPlayableExtensions::ResetTime(*state.m_Playable, seconds);
    // A jump back has to clear the done flag, or PrepareFrame would take a once-only state for
    // finished and silence it. With a duration of 2, a time of 0.5 clears the flag and 2 sets it.
    state.m_Playable->SetDone(seconds >= state.m_Playable->GetDuration());
}

// The mixer is not touched here. Its inputs hold shares of the total, so one changed weight means
// that PrepareFrame writes them all again.
void OstrelAnimationPlayable::SetWeight(State& state, float weight) {
    state.m_Weight = weight;
    state.m_WeightDirty = true;
}

void OstrelAnimationPlayable::Enable(State& state) {
    if (state.m_Enabled) return;
    state.m_Enabled = true;
    state.m_EnabledDirty = true;
}

void OstrelAnimationPlayable::Silence(State& state) {
    state.m_Fading = false;
    state.m_FadeSpeed = 0;
    state.m_TargetWeight = 0;
    SetWeight(state, 0);
    // Has to be tested before m_Enabled is cleared; a state that was off already needs no new
    // pause.
    if (state.m_Enabled) state.m_EnabledDirty = true;
    state.m_Enabled = false;
    SetTime(state, 0);
}

// An ordinary state stays in its slot and can be played again, while a clone is removed outright,
// so a pointer to it is dead after this call.
void OstrelAnimationPlayable::DoStop(int index) {
    State* state = At(index);
    if (!state) return;
    if (state->m_IsClone) {
        RemoveAt(index);
        return;
    }
    Silence(*state);
    // With a duration of 0, the rewind in Silence has just marked the clip done, as 0 >= 0.
    state->m_Playable->SetDone(false);
    // Waiting requests for this state go with it. They are matched by playable, since the slot
    // number may have passed to another state. A clone that has started is off the queue and is
    // not touched here.
    const Ref<AnimationClipPlayable> target = state->m_Playable;
    for (auto it = m_StateQueue.begin(); it != m_StateQueue.end();) {
        const State* clone = it->state.IsValid() ? At(it->state.m_Index) : nullptr;
        if (clone && clone->m_ParentTarget == target) {
            const int cloneIndex = clone->m_Index;
            it = m_StateQueue.erase(it);
            RemoveAt(cloneIndex);
        } else {
            ++it;
        }
    }
}

// Clones waiting in the queue count as other states and are removed too; PrepareFrame drops any
// entry left without its state.
void OstrelAnimationPlayable::DoPlay(State& chosen, float normalizedTime) {
    const int chosenIndex = chosen.m_Index;
    for (int i = 0; i < static_cast<int>(m_States.size()); ++i) {
        State* state = At(i);
        if (!state) continue;
        if (i != chosenIndex) {
            // May empty further slots by removing queued clones, which is why each index is looked
            // up again through At.
            DoStop(i);
            continue;
        }
        Enable(*state);
        // For a clip of 4 s, a normalised time of 0.25 starts at 1 s.
        SetTime(*state, state->m_Clip ? state->m_Clip->Length() * normalizedTime : 0);
        state->m_Fading = false;
        state->m_TargetWeight = 1;
        SetWeight(*state, 1);
    }
}

bool OstrelAnimationPlayable::Play(const std::string& name, float normalizedTime) {
    State* state = Find(name);
    if (!state) return Fail("Cannot play state with name {} because there is no state with that name", name);
    DoPlay(*state, normalizedTime);
    return true;
}

void OstrelAnimationPlayable::SetupFade(State& state, float target, float time) {
    // From weight 0.25 to 1 in 0.5 s is 0.75 / 0.5 = 1.5 per second.
    const float speed = time == 0 ? infinity : std::abs(state.m_Weight - target) / time;
    // Keeps a faster fade to the same target, so that asking again each frame does not stretch it.
    // A fade from 0 to 1 in 1 s has speed 1; asked again at weight 0.5 it would get 0.5, and is
    // left as it is.
    if (state.m_Fading && Approximately(state.m_TargetWeight, target) && speed < state.m_FadeSpeed) return;
    state.m_TargetWeight = target;
    state.m_FadeSpeed = speed;
    state.m_Fading = speed != 0;
}

// With a time of 0 the chosen state is rewound and the others stop at once. Otherwise it goes on
// from its current time and weight, and the others stop when their fade reaches 0.
bool OstrelAnimationPlayable::DoCrossfade(State& chosen, float time) {
    if (time == 0) {
        DoPlay(chosen, 0);
        return true;
    }
    // Must come before the loop, which skips disabled states and so leaves waiting clones alone.
    Enable(chosen);
    for (auto& slot : m_States) {
        if (!slot || !slot->m_Enabled) continue;
        SetupFade(*slot, slot->m_Index == chosen.m_Index ? 1.0f : 0.0f, time);
    }
    return true;
}

bool OstrelAnimationPlayable::Crossfade(const std::string& name, float time) {
    State* state = Find(name);
    if (!state)
        return Fail("Cannot crossfade to state with name {} because there is no state with that name", name);
    return DoCrossfade(*state, time);
}

// Changes this state alone. The weights need not add up to 1, because PrepareFrame divides them by
// their total.
bool OstrelAnimationPlayable::Blend(const std::string& name, float targetWeight, float time) {
    State* state = Find(name);
    if (!state) return Fail("Cannot blend state with name {} because there is no state with that name", name);
    Enable(*state);
    if (time == 0) {
        state->m_Fading = false;
        state->m_TargetWeight = targetWeight;
        SetWeight(*state, targetWeight);
    } else {
        SetupFade(*state, targetWeight, time);
    }
    return true;
}

State* OstrelAnimationPlayable::MakeClone(const State& original) {
    // Everything needed is copied before Insert, because the original may lie in m_States and
    // growing the vector would leave the reference dangling.
    const Ref<AnimationClip> clip = original.m_Clip;
    const std::string name = original.m_StateName + "Queued Clone";
    const int parentIndex = original.m_Index;
    const Ref<AnimationClipPlayable> parentTarget = original.m_Playable;
    State& clone = Insert(clip, name);  // May move the original.
    clone.m_IsClone = true;
    clone.m_ParentIndex = parentIndex;
    clone.m_ParentTarget = parentTarget;
    return &clone;
}

bool OstrelAnimationPlayable::PlayQueued(const std::string& name, QueueMode queueMode) {
    State* state = Find(name);
    if (!state)
        return Fail("Cannot queue Play to state with name {} because there is no state with that name", name);
    State* clone = MakeClone(*state);
    // A clone to be played now stays out of the queue: DoPlay stops the original, which would
    // remove its queued clones and this one with them.
    if (queueMode == QueueMode::PlayNow) {
        DoPlay(*clone, 0);
    } else {
        m_StateQueue.push_back({HandleOf(*clone), 0});
    }
    return true;
}

bool OstrelAnimationPlayable::CrossfadeQueued(const std::string& name, float time, QueueMode queueMode) {
    State* state = Find(name);
    if (!state) {
        return Fail("Cannot queue crossfade to state with name {} because there is no state with that name",
                    name);
    }
    State* clone = MakeClone(*state);
    if (queueMode == QueueMode::PlayNow) {
        DoCrossfade(*clone, time);
    } else {
        // With a time of 0.3, the clone starts once 0.3 s or less is left of what plays.
        m_StateQueue.push_back({HandleOf(*clone), time});
    }
    return true;
}

bool OstrelAnimationPlayable::Stop(const std::string& name) {
    State* state = Find(name);
    if (!state) return Fail("Cannot stop state with name {} because there is no state with that name", name);
    DoStop(state->m_Index);
    // Raises onDone if this was the last state playing.
    UpdateDoneStatus();
    return true;
}

bool OstrelAnimationPlayable::StopAll() {
    for (int i = 0; i < static_cast<int>(m_States.size()); ++i) DoStop(i);
    // Sets the flag directly, so onDone is not raised here.
    if (m_ActualPlayable) m_ActualPlayable->SetDone(true);
    return true;
}

// Only times change: a playing state plays on from its start, and a stopped one stays stopped.
void OstrelAnimationPlayable::Rewind() {
    for (auto& slot : m_States) {
        if (slot) SetTime(*slot, 0);
    }
}

void OstrelAnimationPlayable::Rewind(const std::string& name) {
    State* state = Find(name);
    if (!state) {
        Fail("Cannot Rewind state with name {} because there is no state with that name", name);
        return;
    }
    SetTime(*state, 0);
}

bool OstrelAnimationPlayable::IsPlaying() const {
    return std::ranges::any_of(m_States, [](const auto& slot) { return slot && slot->m_Enabled; });
}

bool OstrelAnimationPlayable::IsPlaying(const std::string& name) const {
    const State* state = Find(name);
    if (!state) return false;
    if (state->m_Enabled) return true;
    // A queued request plays on a clone with another name, so the original counts as playing while
    // such a clone does.
    return std::ranges::any_of(m_States, [&](const auto& slot) {
        return slot && slot->m_IsClone && slot->m_Enabled && slot->m_ParentTarget == state->m_Playable;
    });
}

// Counts filled slots, clones included.
int OstrelAnimationPlayable::GetClipCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_States, [](const auto& slot) { return slot.has_value(); }));
}

std::optional<OstrelAnimationPlayable::IState> OstrelAnimationPlayable::GetState(const std::string& name) {
    State* state = Find(name);
    if (!state) return std::nullopt;
    return IState(HandleOf(*state));
}

std::vector<OstrelAnimationPlayable::IState> OstrelAnimationPlayable::GetStates() {
    std::vector<IState> states;
    for (auto& slot : m_States) {
        if (slot) states.emplace_back(HandleOf(*slot));
    }
    return states;
}

Ref<Playable> OstrelAnimationPlayable::GetInput(int index) const {
    return m_Mixer->GetInput(index);
}

// The longest time left among the enabled states, or -1 when there is none, which lets a queued
// request start at once. A clip of 3 s at time 1 and speed 2 has 1 s left; one that loops or has
// speed 0 has no end, so requests wait behind it.
float OstrelAnimationPlayable::RemainingPlayTime() {
    float remaining = -1;
    for (auto& slot : m_States) {
        if (!slot || !slot->m_Enabled || !slot->m_Playable || !slot->m_Playable->IsValid()) continue;
        float left = infinity;
        const float speed = static_cast<float>(slot->m_Playable->GetSpeed());
        const float time = static_cast<float>(slot->m_Playable->GetTime());
        if (slot->m_WrapMode == WrapMode::Loop) {
            left = infinity;
        } else if (speed > 0) {
            left = ((slot->m_Clip ? slot->m_Clip->Length() : 0) - time) / speed;
        } else if (speed < 0) {
            left = time / std::abs(speed);
        }
        remaining = std::max(remaining, left);
    }
    return remaining;
}

void OstrelAnimationPlayable::UpdateDoneStatus() {
    UpdateDoneStatus(IsPlaying());
}

void OstrelAnimationPlayable::UpdateDoneStatus(bool playing) {
    if (!m_ActualPlayable) return;
    if (playing) {
        m_ActualPlayable->SetDone(false);
        return;
    }
    // Read before the flag is set, so that onDone is raised on the change to done and not on each
    // idle frame.
    const bool wasDone = m_ActualPlayable->IsDone();
    m_ActualPlayable->SetDone(true);
    if (!wasDone && onDone) onDone();
}

void OstrelAnimationPlayable::PrefetchParts() const {
    // The operand of sizeof is not evaluated, so m_States[0] is fine even when the vector is
    // empty.
    Prefetch(m_States.data(), m_States.size() * sizeof(m_States[0]));
}

void OstrelAnimationPlayable::PrepareFrame(Playable&, const FrameData& info) {
    // Queued requests start once what plays has no more time left than their fade.
    float remaining = m_StateQueue.empty() ? 0 : RemainingPlayTime();
    for (auto it = m_StateQueue.begin(); it != m_StateQueue.end();) {
        State* clone = it->state.IsValid() ? At(it->state.m_Index) : nullptr;
        if (!clone) {
            it = m_StateQueue.erase(it);
            continue;
        }
        if (remaining > it->fadeTime) {
            ++it;
            continue;
        }
        // Off the queue first: starting it stops the others, which clears their own requests.
        const float fadeTime = it->fadeTime;
        const int index = clone->m_Index;
        m_StateQueue.erase(it);
        DoCrossfade(*At(index), fadeTime);
        // Starting a clone may have removed other entries, so the walk begins again with a new
        // measure. If two requests with a fade of 0.3 wait and the first starts a clip of 2 s, 2
        // is left and the second goes on waiting.
        remaining = RemainingPlayTime();
        it = m_StateQueue.begin();
    }

    bool weightsChanged = false;
    bool playing = false;
    bool usedUp = false;  // Whether a clone is ready to go.
    float total = 0;
    for (auto& slot : m_States) {
        if (!slot) continue;
        State& state = *slot;
        if (state.m_Fading) {
            // At a fade speed of 2 and a frame of 0.1 s, a weight of 0.5 moves to 0.7 on its way
            // to 1.
            SetWeight(state,
                      MoveTowards(state.m_Weight, state.m_TargetWeight, state.m_FadeSpeed * info.deltaTime));
            if (Approximately(state.m_Weight, state.m_TargetWeight)) {
                SetWeight(state, state.m_TargetWeight);
                state.m_Fading = false;
                // A finished fade-out is a full stop. It comes before the check of m_EnabledDirty
                // so that the clip is paused in this same frame.
                if (state.m_TargetWeight == 0) {
                    Silence(state);
                    if (state.m_IsClone) state.m_ReadyForCleanup = true;
                }
            }
        }
        if (state.m_EnabledDirty) {
            if (state.m_Enabled) {
                state.m_Playable->Play();
            } else {
                state.m_Playable->Pause();
            }
        }
        if (state.m_Enabled && state.m_WrapMode == WrapMode::Once) {
            const double speed = state.m_Playable->GetSpeed();
            const double time = state.m_Playable->GetTime();
            // Played forwards, a clip ends at its duration; played backwards, it ends below 0.
            const bool finished = state.m_Playable->IsDone() ||
                                  (speed >= 0 && time >= state.m_Playable->GetDuration()) ||
                                  (speed < 0 && time < 0);
            if (finished) {
                Silence(state);
                // Paused by hand, because the check of m_EnabledDirty is already past and the flag
                // is cleared below.
                state.m_Playable->Pause();
                if (state.m_IsClone) state.m_ReadyForCleanup = true;
            }
        }
        total += state.m_Weight;
        playing = playing || state.m_Enabled;
        usedUp = usedUp || (state.m_IsClone && state.m_ReadyForCleanup);
        weightsChanged = weightsChanged || state.m_WeightDirty;
        state.m_WeightDirty = false;
        state.m_EnabledDirty = false;
    }
    if (weightsChanged) {
        for (auto& slot : m_States) {
            // Weights of 1 and 1 become 0.5 each. A total of 0 gives 0 to each input instead of a
            // division by 0.
            if (slot) m_Mixer->SetInputWeight(slot->m_Index, total > 0 ? slot->m_Weight / total : 0);
        }
        // So that a state that alone moves a value poses it by its own weight, not its share of all.
        m_Mixer->SetWeightScale(total);
    }
    UpdateDoneStatus(playing);
    if (!usedUp) return;
    // An onDone handler may have changed the slots just now, so each is looked up again.
    for (int i = static_cast<int>(m_States.size()) - 1; i >= 0; --i) {
        const State* state = At(i);
        if (!state || !state->m_IsClone || !state->m_ReadyForCleanup) continue;
        m_Mixer->DisconnectInput(i);
        RemoveAt(i);
    }
}

void OstrelAnimationPlayable::OnGraphStop(Playable&) {
    for (auto& slot : m_States) {
        // Silence leaves both values at 0, as they are in a state never started, so those go back
        // to their start. A state with a target weight above 0 keeps its time.
        if (slot && slot->m_FadeSpeed == 0 && slot->m_TargetWeight == 0 && m_Mixer->GetInput(slot->m_Index)) {
            CustomPlayableExtensions::ResetTime(*slot->m_Playable, 0);
        }
    }
}

}  // namespace zorb
