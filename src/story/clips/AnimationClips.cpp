/*
 * Drives an actor's bones and its animator from the timeline's time. Animation clips on the same
 * actor share one AnimationLayerStack: a clip joins it on entry, notes its time and weight on
 * update, and has the whole stack posed again from the rest pose. Running back takes the clip out,
 * and the last one to leave restores the rest pose. The other clips work through AnimatorOf: those
 * that change a value or state save the old one on entry, so entry must come before update and
 * reverse.
 */
#include "story/clips/AnimationClips.h"

#include "engine/base/PerRun.h"
#include "engine/math/Scalar.h"
#include "story/CutsceneTrack.h"

namespace zorb::StoryEditor {

void PlayAnimationClip::Describe(Type<PlayAnimationClip>& type) {
    type.Attribute("DisplayName", "Animation Clip")
        .Field("animationClip", &PlayAnimationClip::animationClip)
        .Field("clipOffset", &PlayAnimationClip::clipOffset)
        .Field("playbackSpeed", &PlayAnimationClip::playbackSpeed)
        .Field("loop", &PlayAnimationClip::loop);
}

namespace {

struct BonePose {
    Ref<Transform> bone;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// Refreshes the poses in place for the bones already listed; a bone destroyed since then is
// skipped and keeps its old entry.
void Take(std::vector<BonePose>& poses) {
    for (BonePose& pose : poses) {
        if (!pose.bone) continue;
        pose.position = pose.bone->LocalPosition();
        pose.rotation = pose.bone->LocalRotation();
        pose.scale = pose.bone->LocalScale();
    }
}

void Put(const std::vector<BonePose>& poses) {
    for (const BonePose& pose : poses) {
        if (!pose.bone) continue;
        pose.bone->SetLocalPosition(pose.position);
        pose.bone->SetLocalRotation(pose.rotation);
        pose.bone->SetLocalScale(pose.scale);
    }
}

}  // namespace

/// The animation clips that pose one actor, and the pose of its hierarchy before the first of them began.
struct AnimationLayerStack {
    Ref<SceneObject> actor;
    std::vector<BonePose> rest;
    std::vector<BonePose> below;  ///< Reused: the pose the layers below left.
    std::vector<PlayAnimationClip*> clips;

    explicit AnimationLayerStack(SceneObject& posed) : actor(&posed) {
        // Walks the hierarchy with an explicit stack and lists the actor itself and all its
        // descendants. Bones added later are not in the list, so they are neither restored nor
        // blended.
        std::vector<Transform*> pending = {&posed.GetTransform()};
        while (!pending.empty()) {
            Transform* bone = pending.back();
            pending.pop_back();
            rest.push_back({Ref<Transform>(bone), {}, {}, {}});
            for (Transform* child : bone->Children()) pending.push_back(child);
        }
        // Must run before any clip samples the actor, as this is the pose that the last clip to
        // leave restores.
        Take(rest);
        below = rest;
    }

    void Pose() {
        if (!actor) return;
        // Starting from rest keeps the result independent of the last call; otherwise partial
        // weights would pile up from one update to the next.
        Put(rest);
        // Layers are read anew here, so a changed layerOrder counts from the next pose. Start
        // counts differ between entered clips, so the order has no ties.
        std::sort(clips.begin(), clips.end(), [](const PlayAnimationClip* a, const PlayAnimationClip* b) {
            const int layerA = a->layer(), layerB = b->layer();
            return layerA != layerB ? layerA < layerB : a->began_ < b->began_;
        });
        for (const PlayAnimationClip* clip : clips) {
            if (clip->weight_ <= 0 || !clip->animationClip) continue;
            // Sampling overwrites the bones, so the pose to blend from has to be taken first. At
            // full weight nothing of it remains and the copy is spared.
            if (clip->weight_ < 1) Take(below);
            clip->animationClip->SampleAnimation(*actor, clip->at_);
            if (clip->weight_ >= 1) continue;
            for (const BonePose& pose : below) {
                if (!pose.bone) continue;
                Transform& bone = *pose.bone;
                // If the layers below left x at 10 and the sample gives 20, a weight of 0.25 ends
                // at 12.5.
                bone.SetLocalPosition(Lerp(pose.position, bone.LocalPosition(), clip->weight_));
                bone.SetLocalRotation(Slerp(pose.rotation, bone.LocalRotation(), clip->weight_));
                bone.SetLocalScale(Lerp(pose.scale, bone.LocalScale(), clip->weight_));
            }
        }
    }
};

namespace {

PerRun<std::vector<std::unique_ptr<AnimationLayerStack>>> layerStacks;
// Goes up by one at each entry and is never reset, so a clip that is entered again counts as the
// latest on its layer.
uint64_t beginnings = 0;

// Gives null for a null or destroyed actor, so clips whose actor is gone do nothing on update or
// reverse.
AnimationLayerStack* StackOf(const SceneObject* actor) {
    if (!actor || !layerStacks.IfMade()) return nullptr;
    for (const auto& stack : *layerStacks) {
        if (stack->actor.Get() == actor) return stack.get();
    }
    return nullptr;
}

}  // namespace

int PlayAnimationClip::layer() const {
    const CutsceneTrack* owner = track();
    return owner ? owner->layerOrder : 0;
}

void PlayAnimationClip::OnEnter() {
    // Entering again without having run back would otherwise list this clip twice.
    Leave();
    posed_ = actor();
    AnimationLayerStack* stack = StackOf(posed_.Get());
    if (!stack) stack = layerStacks->emplace_back(std::make_unique<AnimationLayerStack>(*posed_)).get();
    stack->clips.push_back(this);
    began_ = ++beginnings;
    at_ = clipOffset;
    // Pose skips a weight of 0, so another clip's update cannot show this one before its own first
    // update.
    weight_ = 0;
}

void PlayAnimationClip::OnUpdate(float time) {
    AnimationLayerStack* stack = StackOf(posed_.Get());
    if (!stack) return;
    const float span = animationClip->Length();
    float at = clipOffset + time * playbackSpeed;
    // With a span of 2, an offset of 0.5 and speed 1, time 2 gives 2.5, which loops to 0.5 or
    // holds at 2. A span of 0 skips this, as fmod by zero is not a number.
    if (span > 0) at = loop ? std::fmod(at, span) : std::min(at, span);
    at_ = std::max(at, 0.0f);
    weight_ = GetClipWeight(time);
    // Poses all clips of the actor, not just this one. There is no exit step, so a clip that has
    // ended stays on the stack with its last time and weight until time runs back.
    stack->Pose();
}

void PlayAnimationClip::OnReverse() {
    // Looked up before Leave, which clears the actor that the lookup needs.
    AnimationLayerStack* stack = StackOf(posed_.Get());
    Leave();
    if (!stack) return;
    if (stack->clips.empty()) {
        // The rest pose belongs to the stack, so it has to be put back before the stack is erased.
        Put(stack->rest);
        std::erase_if(*layerStacks, [&](const auto& held) { return held.get() == stack; });
        return;
    }
    stack->Pose();
}

// Takes the clip out so that no stack keeps a pointer to it, and drops stacks left empty. The
// actor keeps its present pose.
void PlayAnimationClip::OnDestroyed() {
    Leave();
    if (!layerStacks.IfMade()) return;
    std::erase_if(*layerStacks, [](const auto& stack) { return stack->clips.empty(); });
}

void PlayAnimationClip::Leave() {
    if (AnimationLayerStack* stack = StackOf(posed_.Get())) std::erase(stack->clips, this);
    posed_ = nullptr;
}

Animator* AnimatorOf(const ActionClip& clip) {
    const Ref<SceneObject> actor = clip.actor();
    return actor ? actor->GetComponentInChildren<Animator>().Get() : nullptr;
}

// The base class sets the full value on entry; this replaces it with the blend from the saved one.
// Saved 1, value 3 and weight 0.5 give 2.
void AnimateFloatParameter::OnUpdate(float time) {
    Set(*AnimatorOf(*this), Lerp(Saved(), value, GetClipWeight(time)));
}

void AnimateLayerWeight::Describe(Type<AnimateLayerWeight>& type) {
    type.Field("layerIndex", &AnimateLayerWeight::layerIndex).Field("weight", &AnimateLayerWeight::weight);
}

// Valid indices run from 0 to layerCount() - 1, so an animator with two layers refuses 2. An
// animator must exist, which isValid checks.
bool AnimateLayerWeight::OnInitialize() {
    const Animator& animator = *AnimatorOf(*this);
    if (layerIndex >= 0 && layerIndex < animator.layerCount()) return true;
    Log::Warning("AnimateLayerWeight: the animator of '{}' has no layer {}", Actor().Name(), layerIndex);
    return false;
}

void AnimateLayerWeight::OnEnter() {
    saved_ = AnimatorOf(*this)->GetLayerWeight(layerIndex);
}

void AnimateLayerWeight::OnUpdate(float time) {
    AnimatorOf(*this)->SetLayerWeight(layerIndex, Lerp(saved_, weight, GetClipWeight(time)));
}

void AnimateLayerWeight::OnReverse() {
    AnimatorOf(*this)->SetLayerWeight(layerIndex, saved_);
}

void AnimatorGoalClip::Describe(Type<AnimatorGoalClip>& type) {
    type.Field("boneName", &AnimatorGoalClip::boneName)
        .Field("target", &AnimatorGoalClip::target)
        .Field("targetPosition", &AnimatorGoalClip::targetPosition)
        .Field("weight", &AnimatorGoalClip::weight);
}

void AnimatorGoalClip::OnUpdate(float time) {
    // Read at each update, so the goal follows a moving target.
    const Vector3 goal = target ? target->GetTransform().Position() : targetPosition;
    SetGoal(*AnimatorOf(*this), goal, Clamp01(weight) * GetClipWeight(time));
}

void AnimatorGoalClip::OnReverse() {
    // A weight of 0 drops the goal, so the position passed with it does not matter. The clip's end
    // comes through here too.
    SetGoal(*AnimatorOf(*this), targetPosition, 0);
}

void AnimateTrigger::Describe(Type<AnimateTrigger>& type) {
    type.Field("parameterName", &AnimateTrigger::parameterName);
}

void AnimateTrigger::OnEnter() {
    // A trigger is an event and not a value to restore, so an entry during a re-sample does not
    // set it off again.
    if (!IsReSampleFrame()) AnimatorOf(*this)->SetTrigger(parameterName);
}

void CrossFadeState::Describe(Type<CrossFadeState>& type) {
    type.Field("stateName", &CrossFadeState::stateName);
}

void CrossFadeState::OnEnter() {
    Animator& animator = *AnimatorOf(*this);
    if (!animator.HasState(stateName)) {
        Log::Warning("CrossFadeState: the animator of '{}' has no state '{}'", Actor().Name(), stateName);
        return;
    }
    // State and time must be read before CrossFade starts to change them.
    previousState_ = animator.CurrentStateName();
    previousTime_ = animator.CurrentNormalizedTime();
    animator.CrossFade(stateName, blendIn());
}

void CrossFadeState::OnReverse() {
    // Empty when no state was saved, as when the only entry found the named state lacking; the
    // animator is then left alone. Otherwise Play goes back to the saved state at its saved time,
    // without a fade.
    if (previousState_.empty()) return;
    AnimatorOf(*this)->Play(previousState_, previousTime_);
}

}  // namespace zorb::StoryEditor
