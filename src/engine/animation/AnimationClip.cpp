/*
 * Holds a clip's curves by binding, together with the length and version that follow from them.
 * SetCurve and ClearCurves renew both in the same call, so a reader can tell from the version that
 * its view of the curves is stale. WrapTime folds a running playhead into that length, and
 * SampleAnimation poses objects through temporary bindings.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/AnimationBindings.h"
#include "engine/base/Error.h"
#include "engine/math/Scalar.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("frameRate", &AnimationClip::frameRate)
        .Field("wrapMode", &AnimationClip::wrapMode)
        .Field("legacy", &AnimationClip::legacy)
        .Property("length", &AnimationClip::Length);
}

// All checks come before the first change, so a throw leaves the clip as it was. A replaced curve
// moves to the end of the list.
void AnimationClip::SetCurve(std::string path, std::string type, std::string property, AnimationCurve curve) {
    if (type == "Transform" && !IsPoseProperty(property)) {
        throw Error(ErrorKind::Argument, "clip {}: a transform has no animated property \"{}\"", Name(),
                    property);
    }
    if (type.empty() || property.empty()) {
        throw Error(ErrorKind::Argument, "clip {}: a curve needs a class and a property", Name());
    }
    for (const Keyframe& key : curve.Keys()) {
        // An infinite tangent passes, but an infinite value does not.
        if (!IsFinite(key.value) || std::isnan(key.inTangent) || std::isnan(key.outTangent)) {
            throw Error(ErrorKind::Argument, "clip {}: a key of {}/{}.{} at {} s is not a number", Name(),
                        path, type, property, key.time);
        }
    }
    CurveBinding binding{std::move(path), std::move(type), std::move(property)};
    std::erase_if(curves_, [&](const Curve& held) { return held.binding == binding; });
    // A curve without keys is never stored, which is what lets the loop below call back()
    // unchecked.
    if (!curve.Keys().empty()) curves_.push_back({std::move(binding), std::move(curve)});
    length_ = 0;
    // Measured anew over all curves, as the longest may just have gone: dropping a 2 s curve
    // beside a 1 s one gives 1.
    for (const Curve& held : curves_) length_ = std::max(length_, held.curve.Keys().back().time);
    ++version_;
}

void AnimationClip::ClearCurves() {
    curves_.clear();
    length_ = 0;
    ++version_;
}

bool AnimationClip::HasRootCurves() const {
    return std::ranges::any_of(curves_, [](const Curve& curve) {
        return curve.binding.path.empty() && curve.binding.type == "Transform";
    });
}

float AnimationClip::WrapTime(float time, WrapMode mode) const {
    if (length_ <= 0) return 0;
    switch (mode == WrapMode::Default ? wrapMode : mode) {
        case WrapMode::Loop: return Repeat(time, length_);
        case WrapMode::PingPong: return PingPong(time, length_);
        // Also taken when the clip's own mode is Default: a 2 s clip at 2.5 s stays at 2.
        default: return Clamp(time, 0, length_);
    }
}

void AnimationClip::SampleAnimation(SceneObject& root, float time) {
    AnimationBindings bindings(root.GetTransform());
    const ScratchPose pose(bindings, ScratchPose::Start::ToBeFilled);
    bindings.Sample(*this, time, *pose);
    bindings.Apply(*pose, false);
}

Ref<EngineObject> AnimationClip::Duplicate() const {
    auto copy = New<AnimationClip>();
    copy->SetName(Name());
    copy->frameRate = frameRate;
    copy->wrapMode = wrapMode;
    copy->legacy = legacy;
    // Copied directly, without SetCurve, so the length has to be copied too; the copy counts its
    // versions from the start.
    copy->curves_ = curves_;
    copy->length_ = length_;
    return copy;
}

size_t AnimationClip::MemorySize() const {
    size_t bytes = 0;
    for (const Curve& curve : curves_) bytes += curve.curve.Keys().size() * sizeof(Keyframe);
    return bytes;
}

}  // namespace zorb
