#pragma once

#include "story/CutsceneGroup.h"
#include "story/clips/ClipBases.h"

// The clips of the "Transform" category: they move, turn, scale and re-parent the actor, and put it back as
// it was when time runs back before them. Positions are in the clip's `space`: the cutscene's by default.

namespace zorb::StoryEditor {

/// Moves the actor by an offset over the clip, or at that speed per second.
class MoveBy : public BlendByClip {
public:
    Vector3 moveAmount{0, 0, 1};

    static void Describe(Type<MoveBy>& type);

protected:
    Vector3 Read(SceneObject& actor) const override { return actor.GetTransform().Position(); }
    void Write(SceneObject& actor, const Vector3& value) override { actor.GetTransform().SetPosition(value); }
    Vector3 Amount() const override { return moveAmount; }
};

/// Moves the actor to a position over the clip.
class MoveTo : public BlendValueClip<Vector3> {
public:
    Vector3 targetPosition;
    TransformSpace space = TransformSpace::CutsceneSpace;

    static void Describe(Type<MoveTo>& type);

protected:
    Vector3 Read(SceneObject& actor) const override { return actor.GetTransform().Position(); }
    void Write(SceneObject& actor, const Vector3& value) override { actor.GetTransform().SetPosition(value); }
    Vector3 Goal(const Vector3&, float) const override { return TransformPoint(targetPosition, space); }
};

/// Turns the actor by Euler degrees in its own space over the clip, or at that speed per second. Turns of
/// more than half a circle go the long way, as written.
class RotateBy : public BlendByClip {
public:
    Vector3 rotation{0, 90, 0};

    static void Describe(Type<RotateBy>& type);

protected:
    Vector3 Read(SceneObject& actor) const override { return actor.GetTransform().LocalEulerAngles(); }
    void Write(SceneObject& actor, const Vector3& value) override {
        actor.GetTransform().SetLocalEulerAngles(value);
    }
    Vector3 Amount() const override { return rotation; }
};

/// Turns the actor to an orientation, given in Euler degrees, over the clip.
class RotateTo : public BlendValueClip<Quaternion> {
public:
    Vector3 targetRotation;
    TransformSpace space = TransformSpace::CutsceneSpace;

    static void Describe(Type<RotateTo>& type);

protected:
    Quaternion Read(SceneObject& actor) const override { return actor.GetTransform().Rotation(); }
    void Write(SceneObject& actor, const Quaternion& value) override {
        actor.GetTransform().SetRotation(value);
    }
    Quaternion Goal(const Quaternion&, float) const override;
};

/// Swings the actor around a point and an axis by an angle over the clip, or at that many degrees a second.
class RotateAround : public TimedActorClip {
public:
    Vector3 center;
    TransformSpace space = TransformSpace::CutsceneSpace;
    Vector3 axis{0, 1, 0};
    float degrees = 360;
    bool perSecond = false;
    EaseType interpolation = EaseType::Linear;

    static void Describe(Type<RotateAround>& type);

protected:
    void OnEnter() override;
    void OnUpdate(float time) override;
    void OnReverse() override;

private:
    ActorSnapshot start_;
};

/// Adds to the actor's local scale over the clip, or that much per second.
class ScaleBy : public BlendByClip {
public:
    Vector3 scaleAmount{1, 1, 1};

    static void Describe(Type<ScaleBy>& type);

protected:
    Vector3 Read(SceneObject& actor) const override { return actor.GetTransform().LocalScale(); }
    void Write(SceneObject& actor, const Vector3& value) override {
        actor.GetTransform().SetLocalScale(value);
    }
    Vector3 Amount() const override { return scaleAmount; }
};

/// Scales the actor to a local scale over the clip.
class ScaleTo : public BlendValueClip<Vector3> {
public:
    Vector3 targetScale{1, 1, 1};

    static void Describe(Type<ScaleTo>& type);

protected:
    Vector3 Read(SceneObject& actor) const override { return actor.GetTransform().LocalScale(); }
    void Write(SceneObject& actor, const Vector3& value) override {
        actor.GetTransform().SetLocalScale(value);
    }
    Vector3 Goal(const Vector3&, float) const override { return targetScale; }
};

/// Turns the actor to face an object, or a position when there is none, over the blend-in. It turns back over
/// the blend-out; with no blend-out it keeps facing there after the clip.
class LookAt : public TimedActorClip {
public:
    Ref<SceneObject> targetObject;
    Vector3 targetPosition;
    TransformSpace space = TransformSpace::CutsceneSpace;
    Vector3 upVector{0, 1, 0};

    static void Describe(Type<LookAt>& type);

protected:
    void OnEnter() override;
    void OnUpdate(float time) override;
    void OnReverse() override;

private:
    Vector3 TargetPoint() const;

    Quaternion original_;
};

/// Blends the chosen parts of the actor's pose to a target object's over the blend-in, and back over the
/// blend-out; with no blend-out the actor stays matched.
class MatchTransformsToTarget : public TimedActorClip {
public:
    Ref<SceneObject> targetObject;
    bool matchPosition = true;
    bool matchRotation = true;
    bool matchScale = false;

    static void Describe(Type<MatchTransformsToTarget>& type);

protected:
    bool OnInitialize() override { return true; }
    void OnEnter() override;
    void OnUpdate(float time) override;
    void OnReverse() override;

private:
    Vector3 position_, scale_;
    Quaternion rotation_;
};

/// Hangs the actor under another transform, for the clip's length, or for good with a length of 0.
class SetTransformParent : public SetStateClip<Ref<Transform>> {
public:
    Ref<SceneObject> newParent;
    bool worldPositionStays = true;

    static void Describe(Type<SetTransformParent>& type);

protected:
    Ref<Transform> Read(SceneObject& actor) const override { return actor.GetTransform().Parent(); }
    void Write(SceneObject& actor, const Ref<Transform>& parent) override;
    Ref<Transform> Wanted(const Ref<Transform>&) const override;
};

/// The older form of the parent clip: always for its length only.
class SetParentTemporary : public SetTransformParent {
public:
    SetParentTemporary() { setLength(1); }

    void setLength(float length) override { SetTransformParent::setLength(std::max(length, 0.01f)); }
};

/// Sets chosen parts of the actor's local pose at once.
class SetTransformValues : public SetStateClip<ActorSnapshot> {
public:
    bool setPosition = true, setRotation = true, setScale = false;
    Vector3 position, rotation, scale{1, 1, 1};  ///< Local; rotation in Euler degrees.

    static void Describe(Type<SetTransformValues>& type);

protected:
    ActorSnapshot Read(SceneObject& actor) const override;
    void Write(SceneObject& actor, const ActorSnapshot& pose) override;
    ActorSnapshot Wanted(const ActorSnapshot& found) const override;
};

/// Attaches an object to a child of the actor, found by its path of names (the actor itself for none), for
/// the clip's length or for good with a length of 0. `resetLocal` puts it at the child's own place.
class AttachObject : public TimedActorClip {
public:
    Ref<SceneObject> targetObject;
    std::string childTransformName;
    bool resetLocal = true;

    static void Describe(Type<AttachObject>& type);

    AttachObject() { setLength(0); }

protected:
    bool OnInitialize() override { return static_cast<bool>(targetObject); }
    void OnEnter() override;
    void OnExit() override;
    void OnReverseEnter() override;
    void OnReverse() override;

private:
    void Attach();
    void Detach();

    ActorSnapshot saved_;
};

/// Puts the actor on the nearest collider below it, within `maxDistance`, as time passes the clip; time
/// running back puts it where it was.
class SimpleGrounder : public TimedActorClip {
public:
    float maxDistance = 100;
    LayerMask layers = allLayers;

    static void Describe(Type<SimpleGrounder>& type);

    SimpleGrounder() { setLength(0); }

protected:
    void OnEnter() override;
    void OnReverse() override;

private:
    Vector3 original_;
};

}  // namespace zorb::StoryEditor
