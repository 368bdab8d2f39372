/*
 * Lists the fields of the transform clips for the type system and holds the behaviour that takes
 * more than a single getter or setter. The clips built on a blend or set-state base only say what
 * to read, write and aim for. Those built directly on the timed base save a pose in OnEnter and
 * put it back in OnReverse, so OnEnter has to run before their other hooks. Where they have an
 * OnUpdate, it works from the saved pose and the clip time, not from the result of the previous
 * frame.
 */
#include "story/clips/TransformClips.h"

#include "engine/physics/Physics.h"

namespace zorb::StoryEditor {

void MoveBy::Describe(Type<MoveBy>& type) {
    type.Attribute("Menu", "Transform").Field("moveAmount", &MoveBy::moveAmount);
}

void MoveTo::Describe(Type<MoveTo>& type) {
    type.Attribute("Menu", "Transform")
        .Field("targetPosition", &MoveTo::targetPosition)
        .Field("space", &MoveTo::space);
}

void RotateBy::Describe(Type<RotateBy>& type) {
    type.Attribute("Menu", "Transform").Field("rotation", &RotateBy::rotation);
}

void RotateTo::Describe(Type<RotateTo>& type) {
    type.Attribute("Menu", "Transform")
        .Field("targetRotation", &RotateTo::targetRotation)
        .Field("space", &RotateTo::space);
}

// The frame's rotation stands on the left, so the Euler target is read along the frame's axes: a
// frame turned 90 degrees about Y and a target of (0, 90, 0) give 180 degrees about Y in the
// world. With no frame the target already is a world rotation.
Quaternion RotateTo::Goal(const Quaternion&, float) const {
    const Transform* frame = GetSpaceTransform(space);
    const Quaternion target = FromEuler(targetRotation);
    return frame ? frame->Rotation() * target : target;
}

void RotateAround::Describe(Type<RotateAround>& type) {
    type.Attribute("Menu", "Transform")
        .Field("center", &RotateAround::center)
        .Field("space", &RotateAround::space)
        .Field("axis", &RotateAround::axis)
        .Field("degrees", &RotateAround::degrees)
        .Field("perSecond", &RotateAround::perSecond)
        .Field("interpolation", &RotateAround::interpolation);
}

void RotateAround::OnEnter() {
    start_.Take(Actor());
}

void RotateAround::OnUpdate(float time) {
    // The turn below adds to the pose the actor has now, so each update first goes back to the
    // starting pose. Without this the angles of successive frames would pile up.
    start_.Restore(Actor());
    // A clip without length counts as finished, which also avoids a division by zero.
    const float share = length() > 0 ? time / length() : 1;
    // Per second, neither length nor easing matters: 90 degrees at time 2 give 180. Otherwise the
    // eased share of the clip counts: 360 degrees, linear, at time 1 of 4 give 90.
    const float angle = perSecond ? degrees * time : degrees * Easing::Ease(interpolation, share);
    Actor().GetTransform().RotateAround(TransformPoint(center, space), axis, angle);
}

void RotateAround::OnReverse() {
    start_.Restore(Actor());
}

void ScaleBy::Describe(Type<ScaleBy>& type) {
    type.Attribute("Menu", "Transform").Field("scaleAmount", &ScaleBy::scaleAmount);
}

void ScaleTo::Describe(Type<ScaleTo>& type) {
    type.Attribute("Menu", "Transform").Field("targetScale", &ScaleTo::targetScale);
}

void LookAt::Describe(Type<LookAt>& type) {
    type.Attribute("Menu", "Transform")
        .Field("targetObject", &LookAt::targetObject)
        .Field("targetPosition", &LookAt::targetPosition)
        .Field("space", &LookAt::space)
        .Field("upVector", &LookAt::upVector);
}

// An object wins over the position, and `space` applies to the position only. OnUpdate asks again
// each time, so a moving object is followed.
Vector3 LookAt::TargetPoint() const {
    return targetObject ? targetObject->GetTransform().Position() : TransformPoint(targetPosition, space);
}

void LookAt::OnEnter() {
    original_ = Actor().GetTransform().Rotation();
}

void LookAt::OnUpdate(float time) {
    Transform& transform = Actor().GetTransform();
    const Vector3 direction = TargetPoint() - transform.Position();
    // An actor standing on its target has no direction to face, so it keeps the rotation it has.
    if (glm::length(direction) < 1e-6f) return;
    // Without a blend-out the turn is for good, so the clip's end does not undo it.
    const float weight = blendOut() > 0 || time < blendIn() ? GetClipWeight(time) : 1;
    // Blending from the rotation saved on entry, not from the current one, keeps the weight exact:
    // 0 gives the original rotation and 1 faces the target fully.
    transform.SetRotation(Slerp(original_, LookRotation(direction, upVector), weight));
}

void LookAt::OnReverse() {
    Actor().GetTransform().SetRotation(original_);
}

void MatchTransformsToTarget::Describe(Type<MatchTransformsToTarget>& type) {
    type.Attribute("Menu", "Transform")
        .Field("targetObject", &MatchTransformsToTarget::targetObject)
        .Field("matchPosition", &MatchTransformsToTarget::matchPosition)
        .Field("matchRotation", &MatchTransformsToTarget::matchRotation)
        .Field("matchScale", &MatchTransformsToTarget::matchScale);
}

// All three parts are saved whatever the match flags say, because OnReverse writes all three back.
// Position and rotation are world values and scale is local, as in the setters used there.
void MatchTransformsToTarget::OnEnter() {
    const Transform& transform = Actor().GetTransform();
    position_ = transform.Position();
    rotation_ = transform.Rotation();
    scale_ = transform.LocalScale();
}

void MatchTransformsToTarget::OnUpdate(float time) {
    // OnInitialize accepts a clip without a target, so the check has to be made here.
    if (!targetObject) return;
    const Transform& target = targetObject->GetTransform();
    Transform& transform = Actor().GetTransform();
    // With a blend-in of 1 and no blend-out, the clip weight counts until time 1. From then on the
    // weight is fixed at 1, so the actor is still matched when the clip ends.
    const float weight = blendOut() > 0 || time < blendIn() ? GetClipWeight(time) : 1;
    if (matchPosition) transform.SetPosition(Lerp(position_, target.Position(), weight));
    if (matchRotation) transform.SetRotation(Slerp(rotation_, target.Rotation(), weight));
    if (matchScale) transform.SetLocalScale(Lerp(scale_, target.LocalScale(), weight));
}

void MatchTransformsToTarget::OnReverse() {
    Transform& transform = Actor().GetTransform();
    transform.SetPosition(position_);
    transform.SetRotation(rotation_);
    transform.SetLocalScale(scale_);
}

void SetTransformParent::Describe(Type<SetTransformParent>& type) {
    type.Attribute("Menu", "Transform")
        .Field("newParent", &SetTransformParent::newParent)
        .Field("worldPositionStays", &SetTransformParent::worldPositionStays);
}

// Nothing happens when the actor already hangs under that parent. Otherwise `worldPositionStays`
// applies, whichever parent is being set.
void SetTransformParent::Write(SceneObject& actor, const Ref<Transform>& parent) {
    if (actor.GetTransform().Parent() != parent.Get())
        actor.GetTransform().SetParent(parent, worldPositionStays);
}

// An empty `newParent` asks for no parent at all, not for the present one to be kept.
Ref<Transform> SetTransformParent::Wanted(const Ref<Transform>&) const {
    return newParent ? &newParent->GetTransform() : nullptr;
}

void SetTransformValues::Describe(Type<SetTransformValues>& type) {
    type.Attribute("Menu", "Transform")
        .Field("setPosition", &SetTransformValues::setPosition)
        .Field("setRotation", &SetTransformValues::setRotation)
        .Field("setScale", &SetTransformValues::setScale)
        .Field("position", &SetTransformValues::position)
        .Field("rotation", &SetTransformValues::rotation)
        .Field("scale", &SetTransformValues::scale);
}

ActorSnapshot SetTransformValues::Read(SceneObject& actor) const {
    ActorSnapshot pose;
    pose.Take(actor);
    return pose;
}

void SetTransformValues::Write(SceneObject& actor, const ActorSnapshot& pose) {
    pose.Restore(actor);
}

ActorSnapshot SetTransformValues::Wanted(const ActorSnapshot& found) const {
    // Starting from the found pose lets the parts that are not chosen keep their values.
    ActorSnapshot pose = found;
    if (setPosition) pose.localPosition = position;
    if (setRotation) pose.localRotation = FromEuler(rotation);
    if (setScale) pose.localScale = scale;
    return pose;
}

void AttachObject::Describe(Type<AttachObject>& type) {
    type.Attribute("Menu", "Transform")
        .Field("targetObject", &AttachObject::targetObject)
        .Field("childTransformName", &AttachObject::childTransformName)
        .Field("resetLocal", &AttachObject::resetLocal);
}

void AttachObject::Attach() {
    if (!targetObject) return;
    Transform& actorTransform = Actor().GetTransform();
    Ref<Transform> point = childTransformName.empty() ? Ref<Transform>(&actorTransform)
                                                      : actorTransform.Find(childTransformName);
    // A name that is not found costs a warning only: the object then hangs on the actor itself.
    if (!point) {
        Log::Warning("AttachObject: '{}' has no child '{}'", Actor().Name(), childTransformName);
        point = &actorTransform;
    }
    Transform& transform = targetObject->GetTransform();
    // The world pose is kept only without `resetLocal`; with it, the local position and rotation
    // are overwritten just below. Local scale is not reset.
    transform.SetParent(point, !resetLocal);
    if (!resetLocal) return;
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
}

// There is no separate unparenting step: the snapshot taken in OnEnter is what undoes the
// attachment.
void AttachObject::Detach() {
    if (targetObject) saved_.Restore(*targetObject);
}

void AttachObject::OnEnter() {
    // This must come before Attach, or the snapshot would hold the attached state.
    if (targetObject) saved_.Take(*targetObject);
    Attach();
}

void AttachObject::OnExit() {
    // A length of 0 means the object stays attached, so only a clip with a length lets go at its
    // end. OnReverseEnter uses the same test, since only then is there something to attach again.
    if (length() > 0) Detach();
}

void AttachObject::OnReverseEnter() {
    if (length() > 0) Attach();
}

void AttachObject::OnReverse() {
    Detach();
}

void SimpleGrounder::Describe(Type<SimpleGrounder>& type) {
    type.Attribute("Menu", "Transform")
        .Field("maxDistance", &SimpleGrounder::maxDistance)
        .Field("layers", &SimpleGrounder::layers);
}

void SimpleGrounder::OnEnter() {
    Transform& transform = Actor().GetTransform();
    original_ = transform.Position();
    // The ray starts a little above the feet, so that an actor standing on the ground finds it.
    const Ray down{original_ + Vector3(0, 0.5f, 0), Vector3(0, -1, 0)};
    // The extra 0.5 makes up for the raised start, so the reach below the actor's position remains
    // `maxDistance`: 100.5 from the ray's start for 100. Trigger colliders are ignored, and a miss
    // leaves the actor where it is.
    const auto hit = Physics::Raycast(down, maxDistance + 0.5f, layers, QueryTriggerInteraction::Ignore);
    if (hit) transform.SetPosition(hit->point);
}

void SimpleGrounder::OnReverse() {
    Actor().GetTransform().SetPosition(original_);
}

}  // namespace zorb::StoryEditor
