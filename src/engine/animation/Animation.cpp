/*
 * Plays clips as named states and blends them into one pose per component and frame. A runner
 * steps the enabled components in the animation phase; each step advances the times and fades of
 * its states, evaluates the pose, halts what has ended and then starts the next queued state.
 * Play, fade and queue calls only change the states, and the objects move at the next step or at a
 * call to `Sample`. Evaluation mixes the states within each layer by weight, then lays the layers
 * over each other from the lowest up.
 */
#include "engine/animation/Animation.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Prefetch.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zorb {
namespace {

/// The enabled animation components, stepped in the order they were enabled.
struct AnimationRunner {
    std::vector<Ref<Animation>> playing;
    std::vector<Ref<Animation>> stepping;  ///< Reused, so that a steady frame allocates nothing.

    AnimationRunner() {
        // Registers the step with the engine once, when the runner is made.
        Engine::Schedule(FramePhase::Animation, [this] { Step(); });
    }

    void Step() {
        // Works on a copy, as a step may enable or disable components and so change `playing`. One
        // that is enabled during the pass gets its first step in the next pass.
        stepping.assign(playing.begin(), playing.end());
        // While one component steps, the memory of those after it is fetched, as the graphs' runner does.
        const auto fetch = [&](size_t at, int stage) {
            if (at >= stepping.size()) return;
            if (stage == Animation::prefetchStages) {
                Prefetch(static_cast<const Animation*>(stepping[at].Identity()));
            } else if (const Animation* animation = stepping[at].Get()) {
                animation->Prefetch(stage);
            }
        };
        for (size_t i = 0; i < stepping.size(); ++i) {
            // Each stage runs one component further ahead than the one below it, since it fetches
            // what the next needs to read. Component 5 has its own object fetched at i = 2, its
            // list of states at i = 3 and the states themselves at i = 4, then steps at i = 5.
            for (int stage = 0; stage <= Animation::prefetchStages; ++stage) fetch(i + 1 + stage, stage);
            if (const Ref<Animation>& animation = stepping[i]) {
                Guarded([&] { animation->Step(Time::DeltaTime()); });
            }
        }
        stepping.clear();
    }
};

PerRun<AnimationRunner> runner;

// Refuses NaN and infinity at the entrance, since one such value would carry on into every later
// sum of times and weights.
void RequireNumber(float value, std::string_view what) {
    if (!IsFinite(value))
        throw Error(ErrorKind::Argument, "the {} of an animation state cannot be {}", what, value);
}

}  // namespace

AnimationState::AnimationState(Animation& owner, std::string name, Ref<AnimationClip> clip)
    : owner_(&owner), name_(std::move(name)), clip_(std::move(clip)) {}

void AnimationState::Describe(Type<AnimationState>& type) {
    type.Property("name", &AnimationState::Name)
        .Property("clip", &AnimationState::Clip)
        .Property("enabled", &AnimationState::Enabled, &AnimationState::SetEnabled)
        .Property("weight", &AnimationState::Weight, &AnimationState::SetWeight)
        .Property("speed", &AnimationState::Speed, &AnimationState::SetSpeed)
        .Property("time", &AnimationState::Time, &AnimationState::SetTime)
        .Property("normalizedTime", &AnimationState::NormalizedTime, &AnimationState::SetNormalizedTime)
        .Property("length", &AnimationState::Length)
        .Property("wrapMode", &AnimationState::GetWrapMode, &AnimationState::SetWrapMode)
        .Property("layer", &AnimationState::Layer, &AnimationState::SetLayer);
}

// Enabling changes neither weight nor time. A new state has weight 0, so it poses nothing until a
// weight is set or a fade raises it.
void AnimationState::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) fading_ = false;
}

void AnimationState::SetWeight(float weight) {
    RequireNumber(weight, "weight");
    if (weight < 0)
        throw Error(ErrorKind::Argument, "the weight of animation state {} cannot be negative", name_);
    weight_ = weight;
    fading_ = false;
}

void AnimationState::SetSpeed(float speed) {
    RequireNumber(speed, "speed");
    speed_ = speed;
}

// Any finite time is kept as given, even past the end or below zero; `LocalTime` brings it into
// the clip when sampling.
void AnimationState::SetTime(float seconds) {
    RequireNumber(seconds, "time");
    time_ = seconds;
}

// Not wrapped either: 3 seconds into a looping clip of 2 seconds gives 1.5. A state without a
// clip, or with an empty one, gives 0 instead of dividing by zero.
float AnimationState::NormalizedTime() const {
    return Length() > 0 ? time_ / Length() : 0;
}

void AnimationState::SetNormalizedTime(float share) {
    RequireNumber(share, "normalised time");
    time_ = share * Length();
}

// The first setting that is not the default wins: the state's own, the component's, then the
// clip's. A removed state has no owner and skips the second.
WrapMode AnimationState::EffectiveWrapMode() const {
    if (wrapMode_ != WrapMode::Default) return wrapMode_;
    // The component's, as a template that adds it to a model's states sets it after they were made.
    if (owner_ && owner_->wrapMode != WrapMode::Default) return owner_->wrapMode;
    if (clip_ && clip_->wrapMode != WrapMode::Default) return clip_->wrapMode;
    return WrapMode::Once;
}

// For a clip of 2 seconds and a time of 3.5, looping gives 1.5, ping-pong gives 0.5 on the way
// back, and the other modes hold at 2.
float AnimationState::LocalTime() const {
    const float length = Length();
    switch (EffectiveWrapMode()) {
        case WrapMode::Loop: return Repeat(time_, length);
        case WrapMode::PingPong: return PingPong(time_, length);
        default: return Clamp(time_, 0, length);
    }
}

void AnimationState::FadeTo(float target, float seconds, bool stopAtZero) {
    // Taken over even when the running fade is kept below, so the latest call decides whether the
    // state halts on reaching zero.
    stopAtZero_ = stopAtZero;
    if (seconds <= 0) {
        weight_ = target;
        fading_ = false;
        if (target == 0 && stopAtZero) Halt();
        return;
    }
    // The speed follows from the distance still to go: from 0.25 to 1 in half a second is 1.5 per
    // second.
    const float speed = std::abs(weight_ - target) / seconds;
    // A faster fade toward the same weight is left to finish.
    if (fading_ && Approximately(targetWeight_, target) && fadeSpeed_ > speed) return;
    targetWeight_ = target;
    fadeSpeed_ = speed;
    fading_ = true;
}

// Also returns the time to 0, so the next play starts from the beginning, unlike a state that was
// merely disabled.
void AnimationState::Halt() {
    enabled_ = false;
    weight_ = 0;
    time_ = 0;
    fading_ = false;
}

// A disabled state returns true, because it did not end in this step and must not be collected as
// ended.
bool AnimationState::Advance(float deltaTime) {
    if (!enabled_) return true;
    if (fading_) {
        weight_ = MoveTowards(weight_, targetWeight_, fadeSpeed_ * deltaTime);
        if (weight_ == targetWeight_) {
            fading_ = false;
            // Faded out completely, the state is halted at once: with no weight it has no last
            // frame to show.
            if (weight_ == 0 && stopAtZero_) {
                Halt();
                return false;
            }
        }
    }
    time_ += deltaTime * speed_;
    const WrapMode wrap = EffectiveWrapMode();
    // Frame times are floats, so their sum may fall just short of the end.
    constexpr float tolerance = 1e-5f;
    // A state that runs backwards ends at the start of the clip. A speed of zero counts as
    // forwards.
    const bool ended = speed_ >= 0 ? time_ >= Length() - tolerance : time_ <= tolerance;
    // Only this mode ends by itself. A state in another mode stays enabled until it is stopped or
    // faded out.
    if (wrap == WrapMode::Once && ended) {
        // The last frame is still shown; the state then lets go.
        time_ = speed_ >= 0 ? Length() : 0;
        return false;
    }
    return true;
}

void Animation::Describe(Type<Animation>& type) {
    type.Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode)
        .Field("animatePhysics", &Animation::animatePhysics)
        .Field("cullingType", &Animation::cullingType)
        .Property("isPlaying", static_cast<bool (Animation::*)() const>(&Animation::IsPlaying));
}

void Animation::OnCreated() {
    for (const auto& held : clips) {
        // The first clip of a name keeps it, as `AddClip` would replace the earlier state.
        // `AddClip` does not grow `clips` here, because the clip is already in it, so the loop's
        // iterators stay valid.
        if (held && !Find(held->Name())) AddClip(held, held->Name());
    }
    if (clip && !Find(clip->Name())) AddClip(clip, clip->Name());
}

void Animation::OnEnabled() {
    runner->playing.push_back(this);
    if (playAutomatically && clip) Play();
}

// Stopping only halts the states and does not write a pose. `posed_` stays as it was, so the first
// step after enabling again can still return the objects to rest.
void Animation::OnDisabled() {
    Stop();
    // Asks for the runner only if it exists, so that disabling never creates one.
    if (auto* held = runner.IfMade()) std::erase(held->playing, Ref<Animation>(this));
}

void Animation::OnDestroyed() {
    // Callers may still hold a state. Its owner is a plain pointer, so it is cleared here before
    // it would dangle.
    for (const auto& state : states_) state->owner_ = nullptr;
    states_.clear();
    queue_.clear();
    // Bindings that are being written go with the component's memory instead.
    if (!evaluating_) bindings_.reset();
}

// Overwrites modes that were set on single states as well.
void Animation::SetWrapMode(WrapMode mode) {
    wrapMode = mode;
    for (const auto& state : states_) state->wrapMode_ = mode;
}

AnimationState* Animation::Find(const std::string& name) const {
    for (const auto& state : states_) {
        if (state->Name() == name) return state.Get();
    }
    return nullptr;
}

// An unknown name is only logged; the callers then return without changing anything.
AnimationState* Animation::Require(const std::string& name, std::string_view action) const {
    AnimationState* state = Find(name);
    if (!state)
        Log::Warning("Animation on {} cannot {} \"{}\": it has no such state", GetSceneObject().Name(),
                     action, name);
    return state;
}

void Animation::AddClip(const Ref<AnimationClip>& added, const std::string& name) {
    if (!added) throw Error(ErrorKind::NullReference, "Animation.AddClip needs a clip");
    // Removing the old state first keeps names unique among the added clips, so `Find` has one
    // answer.
    RemoveClip(name);
    // Held in the described list too, so that a copy of the object, or a saved one, has the same states.
    if (std::ranges::find(clips, added) == clips.end()) clips.push_back(added);
    auto state = New<AnimationState>(*this, name, added);
    state->wrapMode_ = wrapMode;
    states_.push_back(std::move(state));
}

void Animation::RemoveClip(const std::string& name) {
    std::erase_if(queue_, [&](const Queued& queued) { return queued.state->Name() == name; });
    std::erase_if(states_, [&](const Ref<AnimationState>& state) {
        if (state->Name() != name) return false;
        // The removed state may live on in a caller's hands, so it must no longer reach the
        // component.
        state->owner_ = nullptr;
        return true;
    });
}

void Animation::RemoveClip(const Ref<AnimationClip>& removed) {
    if (!removed) throw Error(ErrorKind::NullReference, "Animation.RemoveClip needs a clip");
    // The names are copied before anything is removed, since removal changes `states_` and may
    // free the state that holds the name. Queued copies share the clip, so they are found here
    // too.
    std::vector<std::string> names;
    for (const auto& state : states_) {
        if (state->Clip() == removed) names.push_back(state->Name());
    }
    for (const auto& name : names) RemoveClip(name);
}

int Animation::GetClipCount() const {
    return static_cast<int>(
        std::ranges::count_if(states_, [](const auto& state) { return !state->IsClone(); }));
}

Ref<AnimationState> Animation::GetState(const std::string& name) const {
    return Find(name);
}

std::vector<Ref<AnimationState>> Animation::GetStates() const {
    return states_;
}

// Spares the kept state and whatever is already disabled. With a fade length the others run on
// while they fade and halt at zero; without one they halt at once.
void Animation::StopOthers(const AnimationState& kept, PlayMode mode, float fadeLength) {
    for (const auto& state : states_) {
        if (state.Get() == &kept || !state->Enabled()) continue;
        if (mode == PlayMode::StopSameLayer && state->Layer() != kept.Layer()) continue;
        if (fadeLength > 0) {
            state->FadeTo(0, fadeLength, true);
        } else {
            state->Halt();
        }
    }
}

bool Animation::Play(PlayMode mode) {
    if (!clip) return false;
    // The default clip may have been assigned after creation, so its state is made when first
    // needed.
    if (!Find(clip->Name())) AddClip(clip, clip->Name());
    return Play(clip->Name(), mode);
}

bool Animation::Play(const std::string& name, PlayMode mode) {
    AnimationState* state = Require(name, "play");
    if (!state) return false;
    StopOthers(*state, mode, 0);
    // The time is left alone: a state that is already playing goes on from where it is, and a
    // halted one starts at 0. The fade of zero seconds below sets the weight to 1 and ends any
    // running fade.
    state->enabled_ = true;
    state->FadeTo(1, 0, false);
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength, PlayMode mode) {
    RequireNumber(fadeLength, "fade length");
    AnimationState* state = Require(name, "cross-fade to");
    if (!state) return;
    if (fadeLength <= 0) {
        Play(name, mode);
        return;
    }
    // Rises from its present weight, not from 0, so fading back to a state that was on its way out
    // does not jump.
    state->enabled_ = true;
    state->FadeTo(1, fadeLength, false);
    StopOthers(*state, mode, fadeLength);
}

// Leaves the other states as they are. A blend to 0 keeps the state enabled and its time running,
// as it is not asked to stop at zero.
void Animation::Blend(const std::string& name, float targetWeight, float fadeLength) {
    RequireNumber(targetWeight, "target weight");
    RequireNumber(fadeLength, "fade length");
    if (targetWeight < 0) throw Error(ErrorKind::Argument, "a state cannot blend to a negative weight");
    AnimationState* state = Require(name, "blend");
    if (!state) return;
    state->enabled_ = true;
    state->FadeTo(targetWeight, fadeLength, false);
}

// Copies the settings but not the time, weight or enabled flag, so the copy starts at the
// beginning with weight 0. The suffix on its name is what `IsPlaying` looks for.
Ref<AnimationState> Animation::Clone(const AnimationState& state) {
    auto clone = New<AnimationState>(*this, state.Name() + " - Queued Clone", state.Clip());
    clone->clone_ = true;
    clone->speed_ = state.speed_;
    clone->wrapMode_ = state.wrapMode_;
    clone->layer_ = state.layer_;
    states_.push_back(clone);
    return clone;
}

Ref<AnimationState> Animation::PlayQueued(const std::string& name, QueueMode queue, PlayMode mode) {
    return CrossFadeQueued(name, 0, queue, mode);
}

Ref<AnimationState> Animation::CrossFadeQueued(const std::string& name, float fadeLength, QueueMode queue,
                                               PlayMode mode) {
    RequireNumber(fadeLength, "fade length");
    AnimationState* state = Require(name, "queue");
    if (!state) return nullptr;
    // A copy is made in both modes, so the same clip can fade out in its original state while it
    // starts anew in the copy.
    const Ref<AnimationState> clone = Clone(*state);
    if (queue == QueueMode::PlayNow) {
        clone->enabled_ = true;
        clone->FadeTo(1, fadeLength, false);
        StopOthers(*clone, mode, fadeLength);
    } else {
        queue_.push_back({clone, fadeLength, mode});
    }
    return clone;
}

// Starts at most one entry per step, and only the front one, so the queue keeps its order. A state
// that is still fading out counts as playing, and a looping one holds the queue until it is
// stopped.
void Animation::StartQueued() {
    if (queue_.empty()) return;
    const AnimationState* front = queue_.front().state.Get();
    const bool othersPlay = std::ranges::any_of(states_, [&](const auto& state) {
        return state.Get() != front && state->Enabled() &&
               (state->Layer() == front->Layer() || queue_.front().mode == PlayMode::StopAll);
    });
    if (othersPlay) return;
    // Copied before the erase, which destroys the entry.
    const Queued next = queue_.front();
    queue_.erase(queue_.begin());
    next.state->enabled_ = true;
    next.state->FadeTo(1, next.fadeLength, false);
    StopOthers(*next.state, next.mode, next.fadeLength);
}

void Animation::Stop() {
    // The queue is emptied first, so that it does not hold on to the copies removed below.
    queue_.clear();
    for (const auto& state : states_) state->Halt();
    std::erase_if(states_, [](const auto& state) { return state->IsClone(); });
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* state = Require(name, "stop")) state->Halt();
}

void Animation::Rewind() {
    for (const auto& state : states_) state->time_ = 0;
}

void Animation::Rewind(const std::string& name) {
    if (AnimationState* state = Require(name, "rewind")) state->time_ = 0;
}

bool Animation::IsPlaying() const {
    // A state that fades out still counts; a copy waiting in the queue does not, as it is not
    // enabled yet.
    return std::ranges::any_of(states_, &AnimationState::Enabled);
}

bool Animation::IsPlaying(const std::string& name) const {
    // A queued copy of the state counts as the state.
    return std::ranges::any_of(states_, [&](const auto& state) {
        return state->Enabled() &&
               (state->Name() == name || (state->IsClone() && state->Name() == name + " - Queued Clone"));
    });
}

void Animation::Step(float deltaTime) {
    // Holds the component's memory until the step returns, in case posing the objects destroys it.
    const Ref<Animation> self = this;
    ended_.clear();
    for (const auto& state : states_) {
        // Ended states are only collected here and halted after `Evaluate`; halted any earlier,
        // they would not be sampled and their last frame would be missing.
        if (!state->Advance(deltaTime)) ended_.push_back(state);
    }
    Evaluate();
    for (const auto& state : ended_) {
        if (state->Enabled()) state->Halt();
    }
    ended_.clear();
    // A copy goes once it has played; one that still waits in the queue stays.
    std::erase_if(states_, [&](const auto& state) {
        return state->IsClone() && !state->Enabled() &&
               std::ranges::none_of(queue_, [&](const Queued& queued) { return queued.state == state; });
    });
    // Runs after the halts, so a copy starts in the very step in which its predecessor ended. That
    // frame shows the predecessor; the copy is first advanced and sampled in the next step.
    StartQueued();
}

void Animation::Prefetch(int stage) const {
    // The list of states has to arrive first, because the lower stage reads it to find where the
    // states lie.
    if (stage == 1) {
        zorb::Prefetch(states_.data(), states_.size() * sizeof(states_[0]));
    } else {
        for (const auto& state : states_)
            zorb::Prefetch(static_cast<const AnimationState*>(state.Identity()));
    }
    if (bindings_) bindings_->Prefetch(stage);
}

void Animation::Sample() {
    Evaluate();
}

void Animation::Evaluate() {
    if (!bindings_) bindings_.emplace(GetTransform());
    const Ref<Animation> self = this;
    evaluating_ = true;
    // Clears the flag on every way out, exceptions included. Left set, it would stop `OnDestroyed`
    // from releasing the bindings.
    const ScopeExit done([&] { evaluating_ = false; });
    auto& layers = layers_;
    layers.clear();
    for (const auto& state : states_) {
        // Only layers with some weight are listed, and weights are never negative, so the layer
        // weight divided by below is above zero.
        if (state->Enabled() && state->Weight() > 0) layers.push_back(state->Layer());
    }
    if (layers.empty()) {
        // Once the last clip stops or ends, what it held goes back to rest, once.
        if (std::exchange(posed_, false)) bindings_->Apply(*ScratchPose(*bindings_), false, this);
        return;
    }
    posed_ = true;
    std::ranges::sort(layers);
    // Removing duplicates needs the sorted order, and each layer must be laid on only once.
    layers.erase(std::unique(layers.begin(), layers.end()), layers.end());

    // From the lowest layer up, each overrides what it animates by its weight, so a higher one takes its
    // share first. What only one layer animates it poses whole, however small its weight.
    AnimationBindings& bindings = *bindings_;
    const ScratchPose out(bindings);
    for (const int layer : layers) {
        float layerWeight = 0;
        for (const auto& state : states_) {
            if (state->Enabled() && state->Layer() == layer) layerWeight += state->Weight();
        }
        // Within the layer each value is shared among the states that move it.
        const ScratchPose sum(bindings);
        ClearForSum(*sum);
        for (const auto& state : states_) {
            if (!state->Enabled() || state->Layer() != layer || state->Weight() <= 0) continue;
            const ScratchPose part(bindings, ScratchPose::Start::ToBeFilled);
            bindings.SampleLocal(*state->Clip(), state->LocalTime(), *part);
            bindings.FitSum(*sum);
            // States of weight 0.5 and 1.5 have a layer weight of 2 and take shares of 0.25 and
            // 0.75.
            AddWeighted(*sum, *part, state->Weight() / layerWeight);
        }
        // The weights were divided by the layer's: a value that states of a full weight in all move is
        // theirs alone, and what has less has the rest from the resting pose.
        FinishSum(*sum, bindings.Defaults(), std::min(layerWeight, 1.0f) / layerWeight, true);
        bindings.Fit(*out);
        // A layer covers those below it by at most 1: a weight of 0.5 leaves them half of what
        // both animate, and 2 acts as 1.
        Override(*out, *sum, std::min(layerWeight, 1.0f), bindings, nullptr, true);
    }
    // The objects are written once, from the finished blend, and not layer by layer.
    bindings.Apply(*out, false, this);
}

}  // namespace zorb
