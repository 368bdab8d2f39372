/*
 * Drives an object's animation from named states, parameters and transitions, and writes the
 * resulting pose, root motion and bone goals to its transforms. The graph is built on first need;
 * as it prepares a frame, AnimatorStates takes a due transition and advances the fades, which set
 * the weights of the states' mixer. ApplyPlayable then evaluates a source into a scratch pose,
 * applies it, handles root motion and finally meets the goals, which must come last because they
 * correct the posed bones. Bindings and the list of renderers are made together and dropped
 * together by Rebind.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationPlayables.h"
#include "engine/animation/InverseKinematics.h"
#include "engine/animation/PlayableGraph.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Prefetch.h"
#include "engine/base/ScopeExit.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zorb {

/// Runs the fades of an animator's own states while its graph prepares a frame.
class AnimatorStates final : public PlayableBehaviour {
public:
    explicit AnimatorStates(Animator& animator) : animator_(&animator) {}

    void PrepareFrame(Playable& playable, const FrameData& info) override {
        if (!animator_) return;
        playable.SetSpeed(animator_->speed);
        // The transition comes before the step, so a fade that starts in this frame already
        // advances by this frame's time.
        animator_->TakeTransition();
        animator_->StepStates(info.deltaTime);
    }

private:
    Ref<Animator> animator_;
};

void AnimatorCondition::Describe(Type<AnimatorCondition>& type) {
    type.Field("mode", &AnimatorCondition::mode)
        .Field("parameter", &AnimatorCondition::parameter)
        .Field("threshold", &AnimatorCondition::threshold);
}

// Parameters of all kinds arrive as floats. If and IfNot ignore the threshold, and the equality
// modes compare exactly.
bool AnimatorCondition::Holds(float value) const {
    switch (mode) {
        case Mode::If: return value != 0;
        case Mode::IfNot: return value == 0;
        case Mode::Greater: return value > threshold;
        case Mode::Less: return value < threshold;
        case Mode::Equals: return value == threshold;
        case Mode::NotEqual: return value != threshold;
    }
    return false;
}

void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
    type.Field("from", &AnimatorTransition::from)
        .Field("fromAnyState", &AnimatorTransition::fromAnyState)
        .Field("to", &AnimatorTransition::to)
        .Field("duration", &AnimatorTransition::duration)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("conditions", &AnimatorTransition::conditions);
}

namespace {

/// Whether each class of component takes over the root motion, found once a class: asking a component for
/// the interface searches its class's bases, and every animator asks each of its neighbours every frame.
PerRun<std::vector<std::pair<const TypeInfo*, bool>>> moveListenerClasses;

// The cast result is kept by class, not by component, so whether the component is enabled has to
// be asked separately, as ApplyPose does.
bool IsMoveListener(Component& component) {
    auto& known = *moveListenerClasses;
    const TypeInfo* type = &component.GetType();
    for (const auto& [held, listens] : known) {
        if (held == type) return listens;
    }
    return known.emplace_back(type, dynamic_cast<AnimatorMoveListener*>(&component) != nullptr).second;
}

}  // namespace

static void RequireLayer(int layer) {
    if (layer != 0) throw Error(ErrorKind::OutOfRange, "the animator has one layer, not a layer {}", layer);
}

void Animator::Describe(Type<Animator>& type) {
    type.Field("applyRootMotion", &Animator::applyRootMotion)
        .Field("cullingMode", &Animator::cullingMode)
        .Field("updateMode", &Animator::updateMode)
        .Field("speed", &Animator::speed)
        .Field("clips", &Animator::clips)
        .Field("wrapMode", &Animator::wrapMode)
        .Field("transitions", &Animator::transitions)
        .Method("Rebind", &Animator::Rebind)
        .Method("Play", &Animator::Play)
        .Method("CrossFade", &Animator::CrossFade)
        .Method("SetFloat", &Animator::SetFloat)
        .Method("SetBool", &Animator::SetBool)
        .Method("SetInteger", &Animator::SetInteger)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

// Stage 2 only hints at addresses within this object and reads none of its members. The other
// stages read bindings_ itself, so they profit from that hint having been given earlier.
void Animator::Prefetch(int stage) const {
    if (stage == 2) {
        zorb::Prefetch(this, 128);
        zorb::Prefetch(&bindings_, sizeof bindings_);
    } else if (bindings_) {
        bindings_->Prefetch(stage);
    }
}

// Builds the bindings on first use and gathers the renderers with them. IsSeen depends on that
// list, so this must have run before visibility is asked.
AnimationBindings& Animator::Bindings() {
    if (!bindings_) {
        bindings_.emplace(GetTransform());
        renderers_ = GetSceneObject().GetComponentsInChildren<Renderer>(true);
    }
    return *bindings_;
}

// Drops the bindings without rebuilding them; the next call of Bindings does that.
void Animator::Rebind() {
    // Bindings that are being written are dropped once the writing is over.
    if (applying_) {
        rebindPending_ = true;
        return;
    }
    bindings_.reset();
    renderers_.clear();
}

bool Animator::IsSeen() const {
    // Without renderers there is nothing to judge by, so the animator counts as seen.
    bool any = false;
    for (const auto& renderer : renderers_) {
        // A renderer that has gone does not count as hidden: if all are gone, the animator is seen
        // again.
        if (!renderer) continue;
        if (renderer->IsVisible()) return true;
        any = true;
    }
    return !any;
}

// The world movement of the last applied pose per second: 0.1 units in a step of 0.02 s gives 5. A
// step of no time gives zero instead of a division by it.
Vector3 Animator::Velocity() const {
    return lastDeltaTime_ > 0 ? deltaPosition_ / lastDeltaTime_ : Vector3(0);
}

void Animator::ApplyPlayable(Playable& source, float weight) {
    if (weight <= 0) return;
    // Fetched before the culling test, because this fills the renderers that IsSeen looks at. With
    // an empty list a hidden animator would pass as seen.
    AnimationBindings& bindings = Bindings();
    if (cullingMode == AnimatorCullingMode::CullCompletely && !IsSeen()) return;
    {
        const Ref<Animator> self = this;
        // From here a Rebind, for example from a move listener, is put off, since the poses and
        // the evaluation still use the bindings. The guard clears the flag even when evaluation
        // throws.
        applying_ = true;
        const ScopeExit done([&] { applying_ = false; });
        const ScratchPose pose(bindings, ScratchPose::Start::ToBeFilled);
        EvaluationDepth::Begin(bindings);
        source.Evaluate(bindings, *pose);
        bindings.Fit(*pose);
        if (weight < 1) {
            // A partial output moves the objects only part of the way from their resting pose.
            const ScratchPose partial(bindings);
            Override(*partial, *pose, weight, bindings, nullptr);
            ApplyPose(*partial, &source);
        } else {
            ApplyPose(*pose, &source);
        }
        MeetGoals();
    }
    // Outside the block, so the scratch poses are gone before the bindings they were built on are
    // dropped.
    if (std::exchange(rebindPending_, false)) Rebind();
}

// Writes the pose to the objects, then records the root motion and passes it on. Listeners take
// precedence over the built-in motion: with one enabled listener the root motion is withheld from
// the pose even if applyRootMotion is off, and moving the object is left to the listener.
void Animator::ApplyPose(const Pose& pose, Object* writer) {
    // The class first: most components listen to nothing, and for those the rest of the object is not read.
    const auto listens = [](const Ref<Component>& component) {
        return IsMoveListener(*component) && component->Enabled();
    };
    const auto& siblings = GetSceneObject().Components();
    const bool listened = std::ranges::any_of(siblings, listens);
    const bool takesRoot = applyRootMotion || listened;
    // Out of sight, an animator that culls its transform updates still moves by its root motion.
    if (cullingMode == AnimatorCullingMode::AlwaysAnimate || IsSeen())
        Bindings().Apply(pose, takesRoot, writer);

    // The deltas and their time are stored before any listener runs, so that a listener reads this
    // frame's values.
    lastDeltaTime_ = Time::DeltaTime();
    // Most objects have no root motion, which needs no world matrix.
    const Vector3& moved = pose.rootDeltaPosition;
    // The pose gives the movement in the object's own space; it is turned into world space here.
    deltaPosition_ = moved == Vector3(0) ? moved : GetTransform().TransformVector(moved);
    deltaRotation_ = pose.rootDeltaRotation;
    if (!takesRoot) return;
    if (!listened) return ApplyBuiltinRootMotion();
    const Ref<Animator> self = this;
    const Ref<SceneObject> object = &GetSceneObject();
    // A listener may add or remove components, so they are counted anew each time.
    for (size_t i = 0; i < object->Components().size(); ++i) {
        const Ref<Component> component = object->Components()[i];
        // Asked again at the moment of the call, as an earlier listener may have disabled this
        // one.
        if (listens(component))
            Guarded([&] { dynamic_cast<AnimatorMoveListener&>(*component).OnAnimatorMove(); });
    }
}

// Adds the stored deltas to the current place, so calling it twice moves the object twice. The
// position delta is already in world space, while the rotation delta is multiplied on the right
// and so turns about the object's own axes. Normalizing keeps rounding from building up over many
// frames.
void Animator::ApplyBuiltinRootMotion() {
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + deltaPosition_);
    transform.SetRotation(Normalized(transform.Rotation() * deltaRotation_));
}

bool Animator::HasState(const std::string& name) const {
    return std::ranges::any_of(clips, [&](const auto& clip) { return clip && clip->Name() == name; });
}

// Finds a state or makes it from the clip of that name. A state is created on its first use and
// joins the mixer with weight 0, so it has no say until a fade raises it. Null means that no clip
// has the name.
Animator::State* Animator::FindState(const std::string& name) {
    for (auto& [stateName, state] : states_) {
        if (stateName == name) return &state;
    }
    const auto clip =
        std::ranges::find_if(clips, [&](const auto& held) { return held && held->Name() == name; });
    if (clip == clips.end()) return nullptr;
    EnsureGraph();
    State state;
    const auto playable = graph_->Create<AnimationClipPlayable>(*clip);
    // The animator's wrap mode is a fallback: a clip that sets its own keeps it.
    if ((*clip)->wrapMode == WrapMode::Default) playable->SetWrapMode(wrapMode);
    state.playable = playable;
    // The new input and the new entry of states_ are added in step, so both have the same index.
    // StepStates relies on that when it sets weights.
    mixer_->AddInput(state.playable, 0);
    return &states_.emplace_back(name, std::move(state)).second;
}

// Does nothing while a valid graph exists. Otherwise it builds output, top playable and mixer, and
// starts the graph. The time mode is read at this moment.
void Animator::EnsureGraph() {
    if (graph_ && graph_->IsValid()) return;
    // Old states point to playables of the former graph and count inputs of the former mixer, so
    // they cannot be carried over.
    states_.clear();
    graph_ = PlayableGraph::Create(GetSceneObject().Name() + " Animator");
    graph_->SetTimeUpdateMode(updateMode == AnimatorUpdateMode::UnscaledTime
                                  ? DirectorUpdateMode::UnscaledGameTime
                                  : DirectorUpdateMode::GameTime);
    const auto top = ScriptPlayable::Create<AnimatorStates>(*graph_, 1, *this);
    // The mixer normalizes, so a lone state that has faded in to 0.2 still counts in full. Without
    // that the first state would rise out of the resting pose.
    mixer_ = graph_->Create<AnimationMixerPlayable>(0, true);
    // The layer's weight is that of the states' mixer in the top playable, which leaves the rest to the
    // resting pose.
    top->ConnectInput(0, mixer_, layerWeight_);
    top_ = top;
    graph_->CreateAnimationOutput("Animation", this)->SetSourcePlayable(top);
    graph_->Play();
}

// A fade of no length is a cut, and it restarts the state even if it is already playing.
bool Animator::Play(const std::string& name, float normalizedTime) {
    return CrossFade(name, 0, normalizedTime);
}

// Makes the named state the target of a fade and sends the others toward 0. An unknown name is
// logged and returns false, leaving running fades alone; a number that is not finite throws before
// anything is looked up.
bool Animator::CrossFade(const std::string& name, float seconds, float normalizedTime) {
    if (!IsFinite(seconds) || !IsFinite(normalizedTime)) {
        throw Error(ErrorKind::Argument, "a fade of {} s from {} of the state is not a number", seconds,
                    normalizedTime);
    }
    State* chosen = FindState(name);
    if (!chosen) {
        Log::Warning("Animator on {} has no state {}", GetSceneObject().Name(), name);
        return false;
    }
    const auto& clip = static_cast<AnimationClipPlayable&>(*chosen->playable).GetAnimationClip();
    // A cut or a silent state starts at the given place: 0.5 of a 2 s clip is 1 s. A state still
    // partly heard in a fade keeps its time, as a jump would show.
    if (seconds <= 0 || chosen->weight == 0) chosen->playable->SetTime(normalizedTime * clip->Length());
    chosen->playable->SetTime(chosen->playable->GetTime());
    for (auto& [stateName, state] : states_) {
        state.target = &state == chosen ? 1.0f : 0.0f;
        // The speed is weight per second: a fade of 0.25 s moves by 4 a second. A state already
        // halfway therefore arrives in half the time.
        state.fadeSpeed = seconds > 0 ? 1 / seconds : infinity;
    }
    // A step of no time carries out a cut at once, so the new state is current when this returns.
    // A real fade keeps its weights until the next frame.
    StepStates(0);
    return true;
}

void Animator::StepStates(float deltaTime) {
    for (size_t i = 0; i < states_.size(); ++i) {
        State& state = states_[i].second;
        // An infinite speed is handled apart, because infinity times a step of 0 is not a number.
        // Otherwise, at speed 4 a step of 0.1 s moves the weight by 0.4 and stops at the target.
        state.weight = std::isinf(state.fadeSpeed)
                           ? state.target
                           : MoveTowards(state.weight, state.target, state.fadeSpeed * deltaTime);
        if (state.weight > 0) {
            state.playable->Play();
        } else {
            // A state without weight stands still, so its time does not run on unseen.
            state.playable->Pause();
        }
        mixer_->SetInputWeight(static_cast<int>(i), state.weight);
    }
}

const Animator::State* Animator::Strongest() const {
    // The state that is fading in counts before those fading out, however far it has come.
    const State* best = nullptr;
    for (const auto& [name, state] : states_) {
        if (state.weight <= 0) continue;
        // Pairs compare the target first: a state fading in at 0.1 beats one fading out at 0.9.
        // The weight decides between states with the same target.
        if (!best || std::pair(state.target, state.weight) > std::pair(best->target, best->weight))
            best = &state;
    }
    return best;
}

std::string Animator::CurrentStateName() const {
    const State* best = Strongest();
    // Compared by address; with no state of any weight best is null and the name stays empty,
    // which transitions read as "no state".
    for (const auto& [name, state] : states_) {
        if (&state == best) return name;
    }
    return "";
}

float Animator::CurrentNormalizedTime() const {
    const State* best = Strongest();
    if (!best) return 0;
    const float length = static_cast<AnimationClipPlayable&>(*best->playable).GetAnimationClip()->Length();
    // The time is not wrapped here, so 3 s into a 2 s clip gives 1.5. A clip of no length gives 0.
    return length > 0 ? static_cast<float>(best->playable->GetTime()) / length : 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    RequireLayer(layer);
    AnimatorStateInfo info;
    const State* best = Strongest();
    // Without a current state the caller gets the default values.
    if (!best) return info;
    const auto& clip = static_cast<AnimationClipPlayable&>(*best->playable).GetAnimationClip();
    info.name = CurrentStateName();
    info.normalizedTime = CurrentNormalizedTime();
    info.length = clip->Length();
    info.speed = speed;
    info.loop = static_cast<const AnimationClipPlayable&>(*best->playable).IsLooping();
    return info;
}

void Animator::SetParameter(const std::string& name, float value) {
    floats_[name] = value;
    // The transitions are looked at while the graph runs.
    if (!transitions.empty()) EnsureGraph();
}

void Animator::SetTrigger(const std::string& name) {
    // Listing the name marks the parameter as one that a transition uses up. The list holds it
    // once, however often it is set.
    if (std::ranges::find(triggers_, name) == triggers_.end()) triggers_.push_back(name);
    SetParameter(name, 1);
}

void Animator::ResetTrigger(const std::string& name) {
    // The name stays listed; only its value falls back to 0.
    SetParameter(name, 0);
}

// Tells whether a transition may start from the current state, given by name and empty for none. A
// transition to the current state or to a name without a clip is refused, so a bad target is
// passed over silently. An empty condition list holds.
bool Animator::MayTake(const AnimatorTransition& transition, const std::string& current) const {
    if (transition.to == current || !HasState(transition.to)) return false;
    if (!transition.fromAnyState && transition.from != current) return false;
    // A negative exit time means none is asked for. With one, a state must be running: 0.9 on a 2
    // s clip opens the way at 1.8 s.
    if (transition.exitTime >= 0 && (current.empty() || CurrentNormalizedTime() < transition.exitTime))
        return false;
    return std::ranges::all_of(transition.conditions, [&](const AnimatorCondition& condition) {
        return condition.Holds(GetFloat(condition.parameter));
    });
}

// Starts the first transition in list order that may be taken, and at most one a call, so the
// order of the list is its priority.
void Animator::TakeTransition() {
    const std::string current = CurrentStateName();
    for (const AnimatorTransition& transition : transitions) {
        if (!MayTake(transition, current)) continue;
        // The triggers are used up before the fade, so one SetTrigger does not fire again next
        // frame. Parameters that were never set as triggers keep their value.
        for (const AnimatorCondition& condition : transition.conditions) {
            if (std::ranges::find(triggers_, condition.parameter) != triggers_.end())
                floats_[condition.parameter] = 0;
        }
        CrossFade(transition.to, transition.duration);
        return;
    }
}

float Animator::GetLayerWeight(int layer) const {
    RequireLayer(layer);
    return layerWeight_;
}

void Animator::SetLayerWeight(int layer, float weight) {
    RequireLayer(layer);
    // Checked before the clamp, which would let a value that is not a number through.
    if (!IsFinite(weight)) throw Error(ErrorKind::Argument, "a layer weight of {} is not a number", weight);
    layerWeight_ = std::clamp(weight, 0.0f, 1.0f);
    // Before the graph exists the weight is just kept; EnsureGraph hands it over when it connects
    // the mixer.
    if (top_) top_->SetInputWeight(0, layerWeight_);
}

// Searches depth first, starting with the object itself, so the first of several equal names in
// that order is found.
static Transform* FindBone(Transform& from, std::string_view name) {
    if (from.GetSceneObject().Name() == name) return &from;
    for (Transform* child : from.Children()) {
        if (Transform* found = FindBone(*child, name)) return found;
    }
    return nullptr;
}

void Animator::SetLimbGoal(const std::string& bone, const Vector3& position, float weight) {
    SetGoal(GoalKind::Limb, bone, position, weight);
}

void Animator::SetLookAtGoal(const std::string& bone, const Vector3& position, float weight) {
    SetGoal(GoalKind::LookAt, bone, position, weight);
}

// Adds, changes or removes the goal of one kind on one bone; the same bone may hold a goal of each
// kind. The bone is looked up first, so an unknown name throws even when the weight would remove
// the goal.
void Animator::SetGoal(GoalKind kind, const std::string& bone, const Vector3& position, float weight) {
    if (!IsFinite(weight) || !IsFinite(position)) {
        throw Error(ErrorKind::Argument, "a goal of \"{}\" with a weight of {} is not a number", bone,
                    weight);
    }
    Transform* found = FindBone(GetTransform(), bone);
    if (!found) throw Error(ErrorKind::Argument, "no bone \"{}\" below {}", bone, GetSceneObject().Name());
    auto goal = std::ranges::find_if(
        goals_, [&](const Goal& held) { return held.kind == kind && held.bone == found; });
    if (weight <= 0) {
        if (goal == goals_.end()) return;
        // Undone before erasing, as the goal holds the rotations to go back to.
        UndoGoal(*goal);
        goals_.erase(goal);
        return;
    }
    if (goal == goals_.end()) {
        goal = goals_.insert(goals_.end(), Goal{.kind = kind, .bone = found});
        // The goal is met whenever the animator poses, so it poses once a frame from now on.
        EnsureGraph();
    }
    goal->position = position;
    goal->weight = std::min(weight, 1.0f);
}

// Puts back the rotations from before the goal, but only on bones that still hold exactly what the
// goal left. A bone that was posed since has a newer rotation, which must not be overwritten.
void Animator::UndoGoal(const Goal& goal) {
    for (int i = 0; i < goal.moved; ++i) {
        Transform* bone = goal.bones[i].Get();
        if (bone && bone->LocalRotation() == goal.after[i]) bone->SetLocalRotation(goal.before[i]);
    }
}

void Animator::MeetGoals() {
    for (Goal& goal : goals_) {
        if (!goal.bone) continue;
        // Bones that nothing posed since the last frame still hold what this goal made of them: it starts
        // again from where they were before, or a partial weight would add up from frame to frame.
        UndoGoal(goal);
        Transform& bone = *goal.bone;
        // A look-at goal turns its own bone. A limb goal turns the two above it, so for a hand the
        // upper arm and the forearm are recorded, from the top down.
        goal.moved = 0;
        if (goal.kind == GoalKind::LookAt) {
            goal.bones[goal.moved++] = &bone;
        } else if (Transform* lower = bone.Parent(); lower && lower->Parent()) {
            goal.bones[goal.moved++] = lower->Parent();
            goal.bones[goal.moved++] = lower;
        }
        // Read after the undo, so these are the rotations without this goal's influence.
        for (int i = 0; i < goal.moved; ++i) goal.before[i] = goal.bones[i]->LocalRotation();
        if (goal.kind == GoalKind::LookAt) {
            TurnBoneToward(bone, goal.position, goal.weight);
        } else {
            SolveTwoBoneChain(bone, goal.position, goal.weight);
        }
        // Read back from the transforms, so that UndoGoal's exact comparison sees the values as
        // they are stored.
        for (int i = 0; i < goal.moved; ++i) goal.after[i] = goal.bones[i]->LocalRotation();
    }
}

// An unset parameter reads as 0, so an IfNot condition on it holds from the start.
float Animator::GetFloat(const std::string& name) const {
    const auto found = floats_.find(name);
    return found == floats_.end() ? 0 : found->second;
}

void Animator::OnStarted() {
    // A transition from no state at all is how an animator chooses its first one.
    if (!transitions.empty()) EnsureGraph();
}

void Animator::OnDestroyed() {
    if (graph_) graph_->Destroy();
    states_.clear();
    // If destruction comes while a pose is being applied, this only marks the bindings, and
    // ApplyPlayable drops them at its end.
    Rebind();
}

}  // namespace zorb
