/*
 * Evaluates the playables that turn clips into poses: one samples a clip, one sums its inputs by
 * weight, one stacks them as layers. Evaluate receives a pose to fill and calls the inputs'
 * Evaluate in turn, so data flows from the clips up to whoever asked. The bindings are shared by
 * the whole descent, while the layer mixer takes a scratch pose for a layer that must be blended.
 */
#include "engine/animation/AnimationPlayables.h"

#include "engine/animation/AnimationBindings.h"
#include "engine/animation/AvatarMask.h"
#include "engine/base/Error.h"

namespace zorb {

AnimationClipPlayable::AnimationClipPlayable(PlayableGraph& graph, Ref<AnimationClip> clip)
    : Playable(graph, 0), clip_(std::move(clip)) {
    // Tests the member, as the parameter has been moved from. Evaluate and IsLooping rely on the
    // clip being there.
    if (!clip_) throw Error(ErrorKind::NullReference, "a clip playable needs a clip");
}

bool AnimationClipPlayable::IsLooping() const {
    return AnimationClip::Loops(wrapMode_ == WrapMode::Default ? clip_->wrapMode : wrapMode_);
}

void AnimationClipPlayable::Evaluate(AnimationBindings& bindings, Pose& out) {
    bindings.Sample(*clip_, static_cast<float>(GetTime()), out, wrapMode_);
    // Root motion needs both ends of the step, and the same wrap mode as the pose.
    bindings.SampleRootMotion(*clip_, static_cast<float>(GetPreviousTime()), static_cast<float>(GetTime()),
                              out, wrapMode_);
}

AnimationMixerPlayable::AnimationMixerPlayable(PlayableGraph& graph, int inputCount, bool normalizeWeights)
    : Playable(graph, inputCount), normalize_(normalizeWeights) {}

void AnimationMixerPlayable::Evaluate(AnimationBindings& bindings, Pose& out) {
    EvaluateSum(bindings, out, normalize_, weightScale_);
}

AnimationLayerMixerPlayable::AnimationLayerMixerPlayable(PlayableGraph& graph, int inputCount)
    : Playable(graph, inputCount) {}

void AnimationLayerMixerPlayable::SetLayerMaskFromAvatarMask(int layer, const Ref<AvatarMask>& mask) {
    if (layer < 0 || layer >= GetInputCount()) {
        throw Error(ErrorKind::OutOfRange, "the layer mixer has no layer {} of {}", layer, GetInputCount());
    }
    // The list grows only as far as the highest layer given a mask; GetLayerMask answers null
    // beyond it.
    if (std::ssize(masks_) <= layer) masks_.resize(layer + 1);
    masks_[layer] = mask;
}

Ref<AvatarMask> AnimationLayerMixerPlayable::GetLayerMask(int layer) const {
    return layer >= 0 && layer < std::ssize(masks_) ? masks_[layer] : nullptr;
}

void AnimationLayerMixerPlayable::Evaluate(AnimationBindings& bindings, Pose& out) {
    bool filled = false;  // Whether `out` holds anything yet.
    for (int i = 0; i < GetInputCount(); ++i) {
        const Ref<Playable> source = GetInput(i);
        const float weight = GetInputWeight(i);
        if (!source || weight <= 0) continue;
        const EvaluationDepth deeper(bindings);
        const Ref<AvatarMask> mask = GetLayerMask(i);
        // A full first layer that may move everything overrides the whole resting pose: it is the base.
        if (!filled && weight >= 1 && !mask) {
            source->Evaluate(bindings, out);
            filled = true;
            continue;
        }
        // A first layer of weight 0.4 lands here: the resting pose is laid down, then overridden
        // by 0.4 of the layer.
        if (!std::exchange(filled, true)) bindings.Reset(out);
        const ScratchPose layer(bindings, ScratchPose::Start::ToBeFilled);
        source->Evaluate(bindings, *layer);
        bindings.Fit(out);
        bindings.Fit(*layer);
        Override(out, *layer, weight, bindings, mask.Get());
    }
    // No input contributed, yet the caller still expects a filled pose.
    if (!filled) bindings.Reset(out);
}

}  // namespace zorb
