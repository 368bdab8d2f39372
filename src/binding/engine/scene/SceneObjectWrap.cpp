/*
 * Gives scripts the scene object and component classes, and two behaviour names that both stand
 * for the component. What scripts may call on either class is written once, in a template that
 * goes through an overloaded helper to the scene object: the object itself, or the one that holds
 * the component. Each of the two registrations adds the members of its own class first and then
 * hands the class builder to that template.
 */
#include "binding/Wrappers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace zorb {
namespace {

// Together with the overload for components, this lets AddObjectMembers treat both classes alike;
// the type of `self` picks the overload at compile time.
SceneObject& ObjectOf(SceneObject& object) {
    return object;
}

SceneObject& ObjectOf(Component& component) {
    return component.GetSceneObject();
}

/// What a scene object offers, and each component offers on its behalf.
template <class T>
void AddObjectMembers(ClassBuilder<T>& members) {
    // Calls on a component are answered by its holder, so `GetComponent` on a component searches
    // the object it sits on. `inactive` is false and the message value null when the script leaves
    // them out. `transform` is asked of `self` directly, so each class passed in needs its own
    // `GetTransform`. `tag` is bound by reference: writing it through a component changes the
    // scene object's tag, and so what every other component on it reports.
    members
        .Method("GetComponent",
                [](T& self, const TypeInfo& type) { return ObjectOf(self).GetComponent(type); })
        .Describe({"type"})
        .Method("GetComponents",
                [](T& self, const TypeInfo& type) { return ObjectOf(self).GetComponents(type); })
        .Describe({"type"})
        .Method("GetComponentInChildren",
                [](T& self, const TypeInfo& type, bool inactive) {
                    return ObjectOf(self).GetComponentInChildren(type, inactive);
                },
                {false})
        .Describe({"type", "inactive"})
        .Method("GetComponentsInChildren",
                [](T& self, const TypeInfo& type, bool inactive) {
                    return ObjectOf(self).GetComponentsInChildren(type, inactive);
                },
                {false})
        .Describe({"type", "inactive"})
        .Method("GetComponentInParent",
                [](T& self, const TypeInfo& type, bool inactive) {
                    return ObjectOf(self).GetComponentInParent(type, inactive);
                },
                {false})
        .Describe({"type", "inactive"})
        .Method("SendMessage",
                [](T& self, std::string_view method, Value value) {
                    return ObjectOf(self).SendMessage(method, value);
                },
                {nullptr})
        .Describe({"method", "value"})
        .Method("BroadcastMessage",
                [](T& self, std::string_view method, Value value) {
                    return ObjectOf(self).BroadcastMessage(method, value);
                },
                {nullptr})
        .Describe({"method", "value"})
        .Method("CompareTag", [](T& self, std::string_view tag) { return ObjectOf(self).tag == tag; })
        .Describe({"tag"})
        .Variable("sceneObject", [](T& self) { return &ObjectOf(self); })
        .Variable("transform", [](T& self) { return &self.GetTransform(); })
        .Field("tag", [](T& self) -> std::string& { return ObjectOf(self).tag; });
}

// Takes the name and then any number of types: `New("Door", A, B)` adds A first and B second.
// Without types, nothing is added to the new object.
Ref<SceneObject> NewWithComponents(std::string name,
                                   const Rest<std::reference_wrapper<const TypeInfo>>& types) {
    const auto object = New<SceneObject>(std::move(name));
    for (const TypeInfo& type : types) object->AddComponent(type);
    return object;
}

// Starts from the active objects, so a tagged object that is inactive is not found. The list is
// empty, not null, when no tag matches.
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> objects = SceneObject::AllActive();
    // The whole tag must match, including its case.
    std::erase_if(objects, [&](const Ref<SceneObject>& object) { return object->tag != tag; });
    return objects;
}

}  // namespace

void SceneObjectWrap::Register(State& state) {
    // The chain has to end in a reference to the class builder, since AddObjectMembers takes it by
    // non-const reference. Scripts can create an object without arguments, or through `New` with a
    // name and types.
    AddObjectMembers(state.Class<SceneObject, EngineObject>("SceneObject")
                         .Constructor<>()
                         .Method<&NewWithComponents>("New")
                         .Describe({"name", "types"})
                         .Method<&SceneObject::Find>("Find")
                         .Describe({"path"})
                         .Method<&SceneObject::FindWithTag>("FindWithTag")
                         .Describe({"tag"})
                         .Method<&FindAllWithTag>("FindAllWithTag")
                         .Describe({"tag"})
                         .Method("AddComponent", [](SceneObject& self,
                                                    const TypeInfo& type) { return self.AddComponent(type); })
                         .Describe({"type"})
                         .Method<&SceneObject::SetActive>("SetActive")
                         .Describe({"active"})
                         .Variable<&SceneObject::Layer, &SceneObject::SetLayer>("layer")
                         .Variable<&SceneObject::ActiveSelf>("activeSelf")
                         .Variable<&SceneObject::ActiveInHierarchy>("activeInHierarchy")
                         .Variable<&SceneObject::GetScene>("scene"));
}

void ComponentWrap::Register(State& state) {
    // The shared members include `tag`, `transform` and the component searches, so only what
    // concerns the component itself is listed here.
    AddObjectMembers(state.Class<Component, EngineObject>("Component")
                         .Method<&Component::StopAllTasks>("StopAllTasks")
                         .Variable<&Component::Enabled, &Component::SetEnabled>("enabled")
                         .Variable<&Component::IsActiveAndEnabled>("isActiveAndEnabled"));
}

// Every component can be switched off and can run tasks, so these two bases are the component itself.

void BehaviourWrap::Register(State& state) {
    // Adds a second name and no members, so what ComponentWrap registers is what scripts find
    // under this one.
    state.ClassAlias<Component>("Behaviour");
}

void ScriptBehaviourWrap::Register(State& state) {
    state.ClassAlias<Component>("ScriptBehaviour");
}

}  // namespace zorb
