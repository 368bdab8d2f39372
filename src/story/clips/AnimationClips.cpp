#include "story/clips/AnimationClips.h"

#include "engine/math/Scalar.h"

namespace zorb::StoryEditor {

void PlayAnimationClip::Describe(Type<PlayAnimationClip>& type) {
    type.Attribute("DisplayName", "Animation Clip")
        .Field("animationClip", &PlayAnimationClip::animationClip)
        .Field("clipOffset", &PlayAnimationClip::clipOffset)
        .Field("playbackSpeed", &PlayAnimationClip::playbackSpeed)
        .Field("loop", &PlayAnimationClip::loop);
}

void PlayAnimationClip::OnEnter() {
    bones_.clear();
    poses_.clear();
    std::vector<Transform*> pending = {&Actor().GetTransform()};
    while (!pending.empty()) {
        Transform* bone = pending.back();
        pending.pop_back();
        bones_.emplace_back(bone);
        poses_.push_back({bone, bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()});
        for (Transform* child : bone->Children()) pending.push_back(child);
    }
}

void PlayAnimationClip::OnUpdate(float time) {
    const float span = animationClip->Length();
    float at = clipOffset + time * playbackSpeed;
    if (span > 0) at = loop ? std::fmod(at, span) : std::min(at, span);
    animationClip->SampleAnimation(Actor(), std::max(at, 0.0f));
    const float weight = GetClipWeight(time);
    if (weight >= 1) return;
    for (const BonePose& pose : poses_) {
        Transform& bone = *pose.bone;
        bone.SetLocalPosition(Lerp(pose.position, bone.LocalPosition(), weight));
        bone.SetLocalRotation(Slerp(pose.rotation, bone.LocalRotation(), weight));
        bone.SetLocalScale(Lerp(pose.scale, bone.LocalScale(), weight));
    }
}

void PlayAnimationClip::Restore() const {
    for (size_t i = 0; i < poses_.size(); ++i) {
        if (!bones_[i]) continue;
        const BonePose& pose = poses_[i];
        pose.bone->SetLocalPosition(pose.position);
        pose.bone->SetLocalRotation(pose.rotation);
        pose.bone->SetLocalScale(pose.scale);
    }
}

void PlayAnimationClip::OnReverse() {
    Restore();
}

Animator* AnimatorOf(const ActionClip& clip) {
    const Ref<SceneObject> actor = clip.actor();
    return actor ? actor->GetComponentInChildren<Animator>().Get() : nullptr;
}

void AnimateFloatParameter::OnUpdate(float time) {
    Set(*AnimatorOf(*this), Lerp(Saved(), value, GetClipWeight(time)));
}

void AnimateTrigger::Describe(Type<AnimateTrigger>& type) {
    type.Field("parameterName", &AnimateTrigger::parameterName);
}

void AnimateTrigger::OnEnter() {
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
    previousState_ = animator.CurrentStateName();
    previousTime_ = animator.CurrentNormalizedTime();
    animator.CrossFade(stateName, blendIn());
}

void CrossFadeState::OnReverse() {
    if (previousState_.empty()) return;
    AnimatorOf(*this)->Play(previousState_, previousTime_);
}

}  // namespace zorb::StoryEditor
