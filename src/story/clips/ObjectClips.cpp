/*
 * Switches, destroys and creates scene objects and components as the clips run. Behaviour
 * switching works on lists of enabled flags matched by position to the components found by class
 * name. InstantiateObject holds at most one copy at a time: Create makes and places it, OnUpdate
 * scales it for the pop effects, and Remove destroys it.
 */
#include "story/clips/ObjectClips.h"

#include "engine/scene/Application.h"
#include "engine/scene/Instantiate.h"
#include "story/Directable.h"

namespace zorb::StoryEditor {

void SetActorActiveState::Describe(Type<SetActorActiveState>& type) {
    type.Attribute("Menu", "SceneObject").Field("activeState", &SetActorActiveState::activeState);
}

void SetBehavioursActiveState::Describe(Type<SetBehavioursActiveState>& type) {
    type.Attribute("Menu", "SceneObject")
        .Field("behaviourNames", &SetBehavioursActiveState::behaviourNames)
        .Field("activeState", &SetBehavioursActiveState::activeState);
}

// Looks the components up afresh on each call, in the order of the names, which is what lets Read
// and Write pair flags by index. An unknown class name is logged and adds nothing.
std::vector<Ref<Component>> SetBehavioursActiveState::Behaviours(SceneObject& actor) const {
    std::vector<Ref<Component>> found;
    for (const std::string& name : behaviourNames) {
        const TypeInfo* type = TypeInfo::Find(name);
        if (!type) {
            Log::Warning("SetBehavioursActiveState: no component class '{}'", name);
            continue;
        }
        for (auto& component : actor.GetComponents(*type)) found.push_back(component);
    }
    return found;
}

std::vector<bool> SetBehavioursActiveState::Read(SceneObject& actor) const {
    std::vector<bool> states;
    for (const auto& behaviour : Behaviours(actor)) states.push_back(behaviour->Enabled());
    return states;
}

void SetBehavioursActiveState::Write(SceneObject& actor, const std::vector<bool>& states) {
    const auto behaviours = Behaviours(actor);
    // The shorter list sets the limit, since components may have been added or removed after the
    // flags were read.
    for (size_t i = 0; i < std::min(states.size(), behaviours.size()); ++i)
        behaviours[i]->SetEnabled(states[i]);
}

std::vector<bool> SetBehavioursActiveState::Wanted(const std::vector<bool>& found) const {
    return std::vector<bool>(found.size(), activeState);
}

void DestroyGameObjects::Describe(Type<DestroyGameObjects>& type) {
    type.Attribute("Menu", "Control").Field("targetObjects", &DestroyGameObjects::targetObjects);
}

void DestroyGameObjects::OnEnter() {
    // Outside play mode the objects are left alone, so previewing the clip does not take them out
    // of the scene.
    if (!Application::IsPlaying()) return;
    for (const auto& object : targetObjects) EngineObject::Destroy(object);
}

void DirectorDisableGameObjects::Describe(Type<DirectorDisableGameObjects>& type) {
    type.Attribute("Menu", "Control").Attribute("DisplayName", "Disable Game Objects");
}

void DirectorEnableGameObjects::Describe(Type<DirectorEnableGameObjects>& type) {
    type.Attribute("Menu", "Control").Attribute("DisplayName", "Enable Game Objects");
}

void InstantiateObject::Describe(Type<InstantiateObject>& type) {
    type.Attribute("Menu", "Control")
        .Field("targetObject", &InstantiateObject::targetObject)
        .Field("optionalParent", &InstantiateObject::optionalParent)
        .Field("targetPosition", &InstantiateObject::targetPosition)
        .Field("targetRotation", &InstantiateObject::targetRotation)
        .Field("space", &InstantiateObject::space)
        .Field("popUp", &InstantiateObject::popUp)
        .Field("popDown", &InstantiateObject::popDown)
        .Field("popEase", &InstantiateObject::popEase);
}

void InstantiateObject::Create() {
    // An existing copy is kept, so repeated calls do not leave extra copies behind.
    if (instance_ || !targetObject) return;
    const Ref<Transform> parent = optionalParent ? &optionalParent->GetTransform() : nullptr;
    instance_ = Instantiate(*targetObject, parent);
    instance_->SetActive(true);
    Transform& transform = instance_->GetTransform();
    transform.SetPosition(TransformPoint(targetPosition, space));
    const Transform* frame = GetSpaceTransform(space);
    // The frame's rotation is on the left, so the Euler angles are read relative to it; without a
    // frame they are world angles.
    transform.SetRotation(frame ? frame->Rotation() * FromEuler(targetRotation) : FromEuler(targetRotation));
    // Taken before any pop scaling; OnUpdate multiplies this value and not the current scale,
    // which would compound.
    scale_ = transform.LocalScale();
}

void InstantiateObject::Remove() {
    if (instance_) EngineObject::Destroy(instance_);
    instance_ = nullptr;
}

void InstantiateObject::OnUpdate(float time) {
    if (!instance_) return;
    float grown = 1;
    if (popUp && blendIn() > 0 && time < blendIn()) grown = Easing::Ease(popEase, time / blendIn());
    // Where the two windows overlap, the pop-down value replaces the pop-up one. With length 4 and
    // blendOut 1, time 3.5 gives 0.5 to the ease.
    if (popDown && blendOut() > 0 && time > length() - blendOut()) {
        grown = Easing::Ease(EaseType::QuadraticIn, (length() - time) / blendOut());
    }
    // An ease that dips below zero would otherwise mirror the object.
    instance_->GetTransform().SetLocalScale(scale_ * std::max(grown, 0.0f));
}

void InstantiateObject::OnExit() {
    // A clip of length 0 keeps its copy after the exit, so OnReverseEnter has nothing to make
    // again.
    if (length() > 0) Remove();
}

void InstantiateObject::OnReverseEnter() {
    if (length() > 0) Create();
}

}  // namespace zorb::StoryEditor
