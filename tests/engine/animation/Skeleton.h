#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace zorb {

/// A small rig to animate: Body with Hips, Hips/Spine, Hips/Spine/Head and Hips/Leg, every bone one unit
/// above its parent.
struct Skeleton {
    Ref<SceneObject> body = New<SceneObject>("Body");
    Ref<Transform> hips = Add(body->GetTransform(), "Hips");
    Ref<Transform> spine = Add(*hips, "Spine");
    Ref<Transform> head = Add(*spine, "Head");
    Ref<Transform> leg = Add(*hips, "Leg");

    static Ref<Transform> Add(Transform& parent, const std::string& name) {
        const auto object = New<SceneObject>(name);
        object->GetTransform().SetParent(&parent, false);
        object->GetTransform().SetLocalPosition({0, 1, 0});
        return &object->GetTransform();
    }
};

/// A clip that moves one bone's local x in a straight line.
inline Ref<AnimationClip> SlideX(const std::string& name, const std::string& path, float from, float to,
                                 float seconds = 1, WrapMode wrap = WrapMode::Default) {
    auto clip = New<AnimationClip>();
    clip->SetName(name);
    clip->wrapMode = wrap;
    clip->SetCurve(path, "Transform", "localPosition.x", AnimationCurve::Linear(0, from, seconds, to));
    return clip;
}

}  // namespace zorb
