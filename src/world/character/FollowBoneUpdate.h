#pragma once

#include "engine/animation/Animator.h"
#include "script/LuaFunction.h"

namespace zorb {

class SkinnedMeshRenderer;

/// Lets a separately made skinned mesh (equipment, clothing) be driven by another character's skeleton: it
/// binds the mesh to the bones of the same names under a new parent.
class BoneArray : public Component {
public:
    std::string rootName;
    std::vector<std::string> boneNames;  ///< In the mesh's bone order.

    static void Describe(Type<BoneArray>& type);

    /// A name missing under the parent leaves its bone empty; an empty root name keeps the root bone.
    void UpdateBone(const Ref<SceneObject>& parent);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    Ref<SkinnedMeshRenderer> renderer_;
};

/// Keeps its object on a target transform, in position and optionally rotation, and tells the scripts once
/// when the target is gone.
class FollowBoneUpdate : public Component {
public:
    Ref<Transform> target;
    bool followRotation = false;
    LuaFunction targetDestory;  ///< Called once when the target is gone.

    static void Describe(Type<FollowBoneUpdate>& type);

    void Clear();

    void OnStarted() override;
    void OnLateFrame() override;
    void OnDestroyed() override { Clear(); }
};

/// Moves its object by the animator's root motion itself, in place of the animator.
class OverrideMotionMove : public Component, public AnimatorMoveListener {
public:
    Ref<Animator> animator;

    static void Describe(Type<OverrideMotionMove>& type);

    void OnAnimatorMove() override;
};

}  // namespace zorb
