/*
 * Binds the base class of engine objects, the data assets and the tracked references. Small free
 * functions adapt engine calls to what scripts see: two serve as the overloads of `Instantiate`,
 * and others search objects by type or keep them across scenes. The search and the keeping both
 * rely on one helper that leads from a component or scene object to the scene object behind it.
 */
#include "binding/Wrappers.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TrackedReference.h"

namespace zorb {
namespace {

// With the defaults given at registration, `Instantiate` with just an original lands here: no
// parent, and worldPositionStays false.
Ref<EngineObject> CopyBelow(const EngineObject& original, const Ref<Transform>& parent,
                            bool worldPositionStays) {
    return InstantiateObject(original, parent, worldPositionStays);
}

// Position and rotation must both be given; only the parent may be left out.
Ref<EngineObject> CopyAt(const EngineObject& original, Vector3 position, Quaternion rotation,
                         const Ref<Transform>& parent) {
    return InstantiateObject(original, position, rotation, parent);
}

/// Null for an asset.
SceneObject* SceneObjectOf(EngineObject& object) {
    // A component leads to the object that holds it, and a scene object is its own holder.
    const auto* component = dynamic_cast<Component*>(&object);
    return component ? &component->GetSceneObject() : dynamic_cast<SceneObject*>(&object);
}

/// Leaves out what is on inactive objects and templates.
std::vector<Ref<EngineObject>> FindObjectsOfType(const TypeInfo& type) {
    std::vector<Ref<EngineObject>> objects = EngineObject::All(type);
    std::erase_if(objects, [](const Ref<EngineObject>& object) {
        const SceneObject* holder = SceneObjectOf(*object);
        // An object without a holder, such as an asset, stays in the list.
        return holder && !holder->ActiveInHierarchy();
    });
    return objects;
}

// Builds the whole filtered list to take its first entry, so it costs as much as
// FindObjectsOfType. Null when nothing matches.
Ref<EngineObject> FindObjectOfType(const TypeInfo& type) {
    const auto objects = FindObjectsOfType(type);
    return objects.empty() ? nullptr : objects.front();
}

// For a component, the whole scene object that holds it is kept. For an asset the call does
// nothing.
void DontDestroyOnLoad(EngineObject& object) {
    if (SceneObject* holder = SceneObjectOf(object)) SceneObject::DontDestroyOnLoad(*holder);
}

}  // namespace

// `Equals` compares references, so two objects with equal contents are still different.
void EngineObjectWrap::Register(State& state) {
    state.Class<EngineObject>("EngineObject")
        .Method<&EngineObject::Destroy>("Destroy", {0})
        .Describe({"delay"})
        .Method<&EngineObject::DestroyImmediate>("DestroyImmediate")
        .Describe({"object"})
        .Method<&CopyBelow>("Instantiate", {nullptr, false})
        .Describe({"parent", "worldPositionStays"})
        .Method<&CopyAt>("Instantiate", {nullptr})
        .Describe({"position", "rotation", "parent"})
        .Method<&DontDestroyOnLoad>("DontDestroyOnLoad")
        .Method<&FindObjectOfType>("FindObjectOfType")
        .Describe({"type"})
        .Method<&FindObjectsOfType>("FindObjectsOfType")
        .Describe({"type"})
        .Method<&EngineObject::InstanceId>("GetInstanceID")
        .Method("GetType", [](EngineObject& self) -> const TypeInfo& { return self.GetType(); })
        .Method("Equals",
                [](const Ref<EngineObject>& self, const Ref<Object>& other) { return self == other; })
        .Describe({"other"})
        .Variable<&EngineObject::Name, &EngineObject::SetName>("name");
}

void DataAssetWrap::Register(State& state) {
    state.Class<DataAsset, EngineObject>("DataAsset")
        .Method("CreateInstance",
                [](const TypeInfo& type) {
                    // The type comes from the script and may be any registered one, so it is
                    // tested before anything is created.
                    if (type.IsA(TypeOf<DataAsset>())) return type.Create();
                    throw Error(ErrorKind::Argument, "{} is no DataAsset", type.Name());
                })
        .Describe({"type"});
}

// Compares addresses: equal means the very same object.
void TrackedReferenceWrap::Register(State& state) {
    state.Class<TrackedReference>("TrackedReference")
        .Method("Equals",
                [](const TrackedReference& self, const Ref<Object>& other) { return other.Get() == &self; })
        .Describe({"other"})
        .Method<&TrackedReference::HashCode>("GetHashCode");
}

}  // namespace zorb
