#include "binding/Wrappers.h"
#include "engine/scene/SceneObject.h"

namespace zorb {
namespace {

using Space = Transform::Space;

void SetPositionAndRotation(Transform& self, Vector3 position, Quaternion rotation) {
    self.SetPosition(position);
    self.SetRotation(rotation);
}

void DetachChildren(Transform& self) {
    const std::vector<Ref<Transform>> children(self.Children().begin(), self.Children().end());
    for (const Ref<Transform>& child : children) {
        if (child) child->SetParent(nullptr);
    }
}

}  // namespace

void TransformWrap::Register(State& state) {
    state.Class<Transform, Component>("Transform")
        .Method<&Transform::SetParent>("SetParent", {true})
        .Method<&SetPositionAndRotation>("SetPositionAndRotation")
        .Method<&Transform::Translate>("Translate", {Space::Self})
        .Method("Translate",
                [](Transform& self, float x, float y, float z, Space space) {
                    self.Translate({x, y, z}, space);
                },
                {Space::Self})
        .Method<&Transform::Rotate>("Rotate", {Space::Self})
        .Method("Rotate",
                [](Transform& self, float x, float y, float z, Space space) {
                    self.Rotate({x, y, z}, space);
                },
                {Space::Self})
        .Method<&Transform::RotateAround>("RotateAround")
        .Method<&Transform::LookAt>("LookAt", {Axis::up})
        .Method("LookAt",
                [](Transform& self, Transform& target, Vector3 up) { self.LookAt(target.Position(), up); },
                {Axis::up})
        .Method<&Transform::TransformPoint>("TransformPoint")
        .Method<&Transform::TransformVector>("TransformVector")
        .Method<&Transform::TransformDirection>("TransformDirection")
        .Method<&Transform::InverseTransformPoint>("InverseTransformPoint")
        .Method<&Transform::InverseTransformVector>("InverseTransformVector")
        .Method<&Transform::InverseTransformDirection>("InverseTransformDirection")
        .Method<&Transform::GetChild>("GetChild")
        .Method<&Transform::Find>("Find")
        .Method<&Transform::IsChildOf>("IsChildOf")
        .Method<&DetachChildren>("DetachChildren")
        .Method<&Transform::SiblingIndex>("GetSiblingIndex")
        .Method<&Transform::SetSiblingIndex>("SetSiblingIndex")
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
    state.Enum<Space>("Space");
}

}  // namespace zorb
