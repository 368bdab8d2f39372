/*
 * Builds copies in the dormant workshop scene and lets them go live only when they are complete.
 * The cloner makes the whole tree before it copies a field, so a reference to any original in the
 * tree can be swapped for its counterpart. `Place` then names and poses the root, and moves it
 * below the parent or into the active scene. An original that belongs to no tree is duplicated
 * instead, and parent and pose are ignored.
 */
#include "engine/scene/Instantiate.h"

#include <unordered_map>

#include "engine/base/ScopeExit.h"
#include "engine/scene/SceneManager.h"

namespace zorb {
namespace {

/// Copies a tree in two rounds: first every object and component, then their fields.
class Cloner final : public Resolver {
public:
    explicit Cloner(const SceneObject& original) : root_(Build(original, nullptr)) {
        try {
            for (const auto& [from, to] : pairs_) from->GetType().Copy(*from, *to, *this);
        } catch (const std::exception&) {
            // The workshop would otherwise keep the half-filled tree, as the caller never gets a
            // cloner to reach it by.
            EngineObject::DestroyImmediate(root_);
            throw;
        }
    }

    const Ref<SceneObject>& Root() const { return root_; }
    Ref<EngineObject> CopyOf(const EngineObject& original) const {
        return copies_.at(&original).As<EngineObject>();
    }

    Ref<Object> Resolve(const Value& value, const TypeInfo& wanted) override {
        const Ref<Object> object = Resolver::Resolve(value, wanted);
        if (const auto copy = copies_.find(object.Get()); copy != copies_.end()) return copy->second;
        // Null, engine objects outside the tree and objects of an abstract type are passed on as
        // they are, so the copy shares them with the original.
        if (!object || object.As<EngineObject>() || object->GetType().IsAbstract()) return object;

        const Ref<Object> copy = object->GetType().Create();
        // Registered before its fields are copied, so that cycles end. If A and B refer to each
        // other, copying A makes A', reaching B makes B', and B's reference back finds A'. Two
        // fields that share an object also share its copy.
        copies_.emplace(object.Get(), copy);
        object->GetType().Copy(*object, *copy, *this);
        return copy;
    }

private:
    Ref<SceneObject> Build(const SceneObject& original, const Ref<Transform>& parent) {
        const auto copy = New<SceneObject>(original.Name(), SceneManager::Workshop());
        copy->GetTransform().SetParent(parent, false);
        Pair(original, copy);
        for (const auto& component : original.Components()) {
            Pair(*component, copy->AddComponent(component->GetType(), SceneObject::Requirements::Skip));
        }
        for (const Transform* child : original.GetTransform().Children()) {
            Build(child->GetSceneObject(), &copy->GetTransform());
        }
        return copy;
    }

    void Pair(const Object& original, const Ref<Object>& copy) {
        copies_.emplace(&original, copy);
        pairs_.emplace_back(&original, copy.Get());
    }

    std::unordered_map<const Object*, Ref<Object>> copies_;
    std::vector<std::pair<const Object*, Object*>> pairs_;
    // Has to stay the last member: its initializer runs `Build`, which fills the two containers
    // above.
    Ref<SceneObject> root_;
};

const SceneObject* TreeOf(const EngineObject& original) {
    const auto* component = dynamic_cast<const Component*>(&original);
    return component ? &component->GetSceneObject() : dynamic_cast<const SceneObject*>(&original);
}

/// `pose` gets the copy's and the original's transforms, and says whether it left the copy at a world pose.
Ref<EngineObject> Place(const EngineObject& original, const Ref<Transform>& parent,
                        const std::function<bool(Transform&, const Transform&)>& pose) {
    const std::string name = original.Name() + "(Clone)";
    const SceneObject* tree = TreeOf(original);
    if (!tree) {
        const Ref<EngineObject> copy = original.Duplicate();
        copy->SetName(name);
        return copy;
    }

    const Cloner cloner(*tree);
    const Ref<SceneObject> root = cloner.Root();
    const Ref<EngineObject> copy = cloner.CopyOf(original);
    bool placed = false;
    // Covers a throw from the pose, the new parent or the move: until `placed` is set, leaving the
    // function destroys the copy.
    const ScopeExit discard([&] {
        if (!placed) EngineObject::DestroyImmediate(root);
    });
    root->SetName(name);
    const bool inWorld = pose(root->GetTransform(), tree->GetTransform());
    if (parent) {
        root->GetTransform().SetParent(parent, inWorld);
    } else {
        root->MoveToScene(SceneManager::ActiveScene());
    }
    placed = true;
    return copy;
}

}  // namespace

Ref<SceneObject> CloneTree(const SceneObject& original) {
    return Cloner(original).Root();
}

Ref<EngineObject> InstantiateObject(const EngineObject& original, const Ref<Transform>& parent,
                                    bool worldPositionStays) {
    return Place(original, parent, [&](Transform& copy, const Transform& source) {
        if (parent && !worldPositionStays) return false;
        // The copy's root has no parent yet, so its local pose is its world pose. A source at
        // local (1, 0, 0) below a plain parent at (10, 0, 0) puts the copy at (11, 0, 0). A source
        // without a parent needs no change.
        if (source.Parent()) {
            copy.SetLocalPosition(source.Position());
            copy.SetLocalRotation(source.Rotation());
            copy.SetLocalScale(source.LossyScale());
        }
        return true;
    });
}

Ref<EngineObject> InstantiateObject(const EngineObject& original, const Vector3& position,
                                    const Quaternion& rotation, const Ref<Transform>& parent) {
    return Place(original, parent, [&](Transform& copy, const Transform&) {
        // Converts the world pose to the parent's space, so `SetParent` must keep the local
        // values, hence the false below. With a parent at (10, 0, 0), unrotated and unscaled,
        // position (12, 0, 0) becomes (2, 0, 0).
        copy.SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
        copy.SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
        return false;
    });
}

}  // namespace zorb
