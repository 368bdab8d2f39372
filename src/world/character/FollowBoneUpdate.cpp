/*
 * These components tie an object's pose or skin to a source outside it: bones found by name, a
 * target transform, or an animator's motion deltas. The skin binding changes when UpdateBone is
 * called, while the other two work from engine callbacks and disable themselves once their target
 * or animator is missing.
 */
#include "world/character/FollowBoneUpdate.h"

#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

void BoneArray::Describe(Type<BoneArray>& type) {
    type.Field("rootName", &BoneArray::rootName).Field("boneNames", &BoneArray::boneNames);
}

void BoneArray::OnCreated() {
    renderer_ = GetComponent<SkinnedMeshRenderer>();
}

void BoneArray::UpdateBone(const Ref<SceneObject>& parent) {
    if (!parent) throw Error(ErrorKind::NullReference, "UpdateBone needs a parent object");
    if (!renderer_) renderer_ = GetComponent<SkinnedMeshRenderer>();
    if (!renderer_)
        throw Error(ErrorKind::NullReference, "{} has no SkinnedMeshRenderer", GetSceneObject().Name());
    Transform& root = parent->GetTransform();
    if (!rootName.empty()) renderer_->rootBone = root.Find(rootName);
    std::vector<Ref<Transform>> bones;
    bones.reserve(boneNames.size());
    // One entry is pushed per name, found or not, so indices stay aligned with boneNames: if the
    // second of three names is missing, the third bone still sits at index 2.
    for (const std::string& name : boneNames) bones.push_back(root.Find(name));
    renderer_->bones = std::move(bones);
}

void BoneArray::OnDestroyed() {
    if (renderer_) {
        renderer_->rootBone = nullptr;
        renderer_->bones.clear();
    }
    renderer_ = nullptr;
}

void FollowBoneUpdate::Describe(Type<FollowBoneUpdate>& type) {
    type.Field("target", &FollowBoneUpdate::target)
        .Field("followRotation", &FollowBoneUpdate::followRotation);
}

void FollowBoneUpdate::Clear() {
    target = nullptr;
    targetDestory = LuaFunction();
}

void FollowBoneUpdate::OnStarted() {
    if (!target) return;
    GetTransform().SetPosition(target->Position());
    if (followRotation) GetTransform().SetRotation(target->Rotation());
}

void FollowBoneUpdate::OnLateFrame() {
    if (!target) {
        SetEnabled(false);
        // The field is emptied before the call, so the callback runs once, and a new one installed
        // from inside it is kept.
        std::exchange(targetDestory, LuaFunction()).CallIfSet();
        return;
    }
    Transform& transform = GetTransform();
    const Vector3 position = target->Position();
    // Unchanged values are not written, which spares a resting object needless transform updates.
    if (transform.Position() != position) transform.SetPosition(position);
    if (!followRotation) return;
    const Quaternion rotation = target->Rotation();
    if (transform.Rotation() != rotation) transform.SetRotation(rotation);
}

void OverrideMotionMove::Describe(Type<OverrideMotionMove>& type) {
    type.Field("animator", &OverrideMotionMove::animator);
}

void OverrideMotionMove::OnAnimatorMove() {
    if (!animator) animator = GetComponent<Animator>();
    if (!animator) {
        SetEnabled(false);
        return;
    }
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + animator->DeltaPosition());
    // Multiplying on the right turns the object about its own axes, on top of its current
    // rotation.
    transform.SetRotation(transform.Rotation() * animator->DeltaRotation());
}

}  // namespace zorb
