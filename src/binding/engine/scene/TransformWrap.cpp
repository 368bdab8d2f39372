/*
 * Gives scripts the transform class: position, rotation and scale, conversion between local and
 * world space, and the tree of parents and children. Most members go straight to the engine's
 * methods. The lambdas and free functions add forms that scripts expect, such as three numbers in
 * place of a vector, or one call that detaches all children.
 */
#include "binding/Wrappers.h"
#include "engine/scene/SceneObject.h"

namespace zorb {
namespace {

using Space = Transform::Space;

// Both are world values, like the variables `position` and `rotation`; the local ones have
// variables of their own.
void SetPositionAndRotation(Transform& self, Vector3 position, Quaternion rotation) {
    self.SetPosition(position);
    self.SetRotation(rotation);
}

void DetachChildren(Transform& self) {
    // Works on a copy, because SetParent takes a child out of the list that is being walked. With
    // children A, B and C, removing A from the live list would move B into its place, and the next
    // step would go on to C and leave B attached.
    const std::vector<Ref<Transform>> children(self.Children().begin(), self.Children().end());
    for (const Ref<Transform>& child : children) {
        // Empty references are passed over. A null parent puts the child at the top of the tree.
        if (child) child->SetParent(nullptr);
    }
}

}  // namespace

void TransformWrap::Register(State& state) {
    // `SetParent` keeps the world position unless told otherwise, while `Instantiate` defaults to
    // the opposite. `LookAt` with a transform reads the target's position once, so it does not
    // follow a target that moves later. The `parent` variable needs a lambda as its setter, since
    // SetParent takes a second parameter; that one is left to its C++ default. `lossyScale`,
    // `right` and `up` have getters alone, while `forward` can also be set.
    state.Class<Transform, Component>("Transform")
        .Method<&Transform::SetParent>("SetParent", {true})
        .Describe({"parent", "worldPositionStays"})
        .Method<&SetPositionAndRotation>("SetPositionAndRotation")
        .Describe({"position", "rotation"})
        .Method<&Transform::Translate>("Translate", {Space::Self})
        .Describe({"offset", "space"})
        .Method("Translate",
                [](Transform& self, float x, float y, float z, Space space) {
                    // The numbers form the offset vector. The space is the object's own by
                    // default: `Translate(0, 0, 1)` on an object turned by 90 degrees about y
                    // moves it along its own z axis, not the world's.
                    self.Translate({x, y, z}, space);
                },
                {Space::Self})
        .Describe({"x", "y", "z", "space"})
        .Method<&Transform::Rotate>("Rotate", {Space::Self})
        .Describe({"eulerDegrees", "space"})
        .Method("Rotate",
                [](Transform& self, float x, float y, float z, Space space) {
                    // The three numbers are Euler angles in degrees, about x, y and z, as in the
                    // vector form.
                    self.Rotate({x, y, z}, space);
                },
                {Space::Self})
        .Describe({"x", "y", "z", "space"})
        .Method<&Transform::RotateAround>("RotateAround")
        .Describe({"point", "axis", "degrees"})
        .Method<&Transform::LookAt>("LookAt", {Axis::up})
        .Describe({"point", "up"})
        .Method("LookAt",
                [](Transform& self, Transform& target, Vector3 up) { self.LookAt(target.Position(), up); },
                {Axis::up})
        .Describe({"target", "up"})
        .Method<&Transform::TransformPoint>("TransformPoint")
        .Describe({"point"})
        .Method<&Transform::TransformVector>("TransformVector")
        .Describe({"vector"})
        .Method<&Transform::TransformDirection>("TransformDirection")
        .Describe({"direction"})
        .Method<&Transform::InverseTransformPoint>("InverseTransformPoint")
        .Describe({"point"})
        .Method<&Transform::InverseTransformVector>("InverseTransformVector")
        .Describe({"vector"})
        .Method<&Transform::InverseTransformDirection>("InverseTransformDirection")
        .Describe({"direction"})
        .Method<&Transform::GetChild>("GetChild")
        .Describe({"index"})
        .Method<&Transform::Find>("Find")
        .Describe({"path"})
        .Method<&Transform::IsChildOf>("IsChildOf")
        .Describe({"ancestor"})
        .Method<&DetachChildren>("DetachChildren")
        .Method<&Transform::SiblingIndex>("GetSiblingIndex")
        .Method<&Transform::SetSiblingIndex>("SetSiblingIndex")
        .Describe({"index"})
        .Method<&Transform::SetAsFirstSibling>("SetAsFirstSibling")
        .Method<&Transform::SetAsLastSibling>("SetAsLastSibling")
        .Variable<&Transform::Position, &Transform::SetPosition>("position")
        .Variable<&Transform::LocalPosition, &Transform::SetLocalPosition>("localPosition")
        .Variable<&Transform::Rotation, &Transform::SetRotation>("rotation")
        .Variable<&Transform::LocalRotation, &Transform::SetLocalRotation>("localRotation")
        .Variable<&Transform::EulerAngles, &Transform::SetEulerAngles>("eulerAngles")
        .Variable<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>("localEulerAngles")
        .Variable<&Transform::LocalScale, &Transform::SetLocalScale>("localScale")
        .Variable<&Transform::LossyScale>("lossyScale")
        .Variable<&Transform::Right>("right")
        .Variable<&Transform::Up>("up")
        .Variable<&Transform::Forward, &Transform::SetForward>("forward")
        .Variable<&Transform::LocalToWorld>("localToWorldMatrix")
        .Variable<&Transform::WorldToLocal>("worldToLocalMatrix")
        .Variable("parent", &Transform::Parent,
                  [](Transform& self, const Ref<Transform>& parent) { self.SetParent(parent); })
        .Variable<&Transform::Root>("root")
        .Variable<&Transform::ChildCount>("childCount");
    // The last argument of `Translate` and `Rotate` is one of these values.
    state.Enum<Space>("Space");
}

}  // namespace zorb
