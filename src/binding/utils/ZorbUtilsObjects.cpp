// The functions of the utility table that move, find and re-parent objects.

#include "binding/utils/ZorbUtilsWrap.h"
#include "core/common/CommonTools.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "script/Convert.h"
#include "world/LayerManager.h"

namespace zorb::ZorbUtilsWrap {
namespace {

// Reads three neighbouring arguments: with first = 2 these are 2, 3 and 4. Script numbers are
// doubles and are narrowed to float here.
Vector3 NumbersAt(LuaStack& stack, int first) {
    return {static_cast<float>(stack.CheckNumber(first)), static_cast<float>(stack.CheckNumber(first + 1)),
            static_cast<float>(stack.CheckNumber(first + 2))};
}

// Pushes three separate results, so a script receives x, y and z without a vector object being
// made.
int PushNumbers(LuaStack& stack, const Vector3& value) {
    return stack.Return(value.x, value.y, value.z);
}

/// A scene object or a transform stands for its transform; anything else for none.
Transform* ObjectOrTransform(LuaStack& stack, int index) {
    // A cast of a null pointer gives null, so nil ends as none without a check. Components other
    // than a transform also give none, where TransformOrNone would accept them.
    const Ref<Object> object = stack.ObjectOrNone(index);
    if (auto* go = dynamic_cast<SceneObject*>(object.Get())) return &go->GetTransform();
    return dynamic_cast<Transform*>(object.Get());
}

// Common body of the setters below, which differ only in the function they pass. The numbers are
// read only once a transform is found, so a call on a missing object does nothing, even with bad
// numbers. Lambdas passed as apply must not capture, or they no longer convert to a function
// pointer.
int Setter(LuaStack& stack, void (*apply)(Transform&, const Vector3&)) {
    Transform* transform = TransformOrNone(stack, 1);
    if (transform) apply(*transform, NumbersAt(stack, 2));
    return 0;
}

// A missing object is not an error: the script gets the value of none, which is zero unless the
// caller passes another.
int Getter(LuaStack& stack, Vector3 (*read)(const Transform&), const Vector3& none = {}) {
    const Transform* transform = TransformOrNone(stack, 1);
    return PushNumbers(stack, transform ? read(*transform) : none);
}

// Searches depth first, testing a transform before its children, so the first match in that order
// wins. If A has the children B and X, and B comes first with its own child X, the X under B is
// found. A nil or empty name matches the starting transform itself.
Ref<Transform> SearchTransformInternal(Transform* transform, const std::optional<std::string>& name) {
    if (!transform) return nullptr;
    if (!name || name->empty() || transform->Name() == *name) return transform;
    for (Transform* child : transform->Children()) {
        if (Ref<Transform> found = SearchTransformInternal(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// Accepts more kinds than ObjectOrTransform: any component stands for the transform of its scene
// object. No object gives none, but an object of an unsuitable class throws. The returned pointer
// does not own the transform.
Transform* TransformOrNone(LuaStack& stack, int index) {
    const Ref<Object> object = stack.ObjectOrNone(index);
    if (!object) return nullptr;
    if (auto* go = dynamic_cast<SceneObject*>(object.Get())) return &go->GetTransform();
    if (auto* transform = dynamic_cast<Transform*>(object.Get())) return transform;
    if (auto* component = dynamic_cast<Component*>(object.Get())) return &component->GetTransform();
    stack.ThrowNot(index, "SceneObject, Transform or Component");
}

// Guards functions with a fixed argument list. The message gives the number of arguments passed,
// not the number expected.
void ExpectCount(LuaStack& stack, int count) {
    if (stack.Count() != count)
        throw Error(ErrorKind::Script, "no overload for method takes '{}' arguments", stack.Count());
}

int SetObjPos(LuaStack& stack) {
    return Setter(stack, [](Transform& t, const Vector3& v) { t.SetPosition(v); });
}
int SetObjLocalPos(LuaStack& stack) {
    return Setter(stack, [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}
// Adds to the current world position: an object at (1, 2, 3) moved by (0, 5, 0) ends at (1, 7, 3).
int AddObjPos(LuaStack& stack) {
    return Setter(stack, [](Transform& t, const Vector3& v) { t.SetPosition(t.Position() + v); });
}
int AddObjLocalPos(LuaStack& stack) {
    return Setter(stack, [](Transform& t, const Vector3& v) { t.SetLocalPosition(t.LocalPosition() + v); });
}
int SetObjRotation(LuaStack& stack) {
    return Setter(stack, [](Transform& t, const Vector3& v) { t.SetEulerAngles(v); });
}
int SetObjLocalRotation(LuaStack& stack) {
    return Setter(stack, [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); });
}
int SetObjLocalScale(LuaStack& stack) {
    return Setter(stack, [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}
int GetObjPos(LuaStack& stack) {
    return Getter(stack, [](const Transform& t) { return t.Position(); });
}
int GetObjLocalPos(LuaStack& stack) {
    return Getter(stack, [](const Transform& t) { return t.LocalPosition(); });
}
int GetObjRotation(LuaStack& stack) {
    return Getter(stack, [](const Transform& t) { return t.EulerAngles(); });
}
int GetObjLocalRotation(LuaStack& stack) {
    return Getter(stack, [](const Transform& t) { return t.LocalEulerAngles(); });
}
// A missing object reports a scale of 1 on each axis, the neutral scale, where the other getters
// report zeros.
int GetObjLocalScale(LuaStack& stack) {
    return Getter(stack, [](const Transform& t) { return t.LocalScale(); }, {1, 1, 1});
}
// Unlike GetObjPos, returns one vector value instead of three numbers; a missing object gives the
// zero vector.
int GetObjPosV(LuaStack& stack) {
    const Transform* transform = TransformOrNone(stack, 1);
    return stack.Return(transform ? transform->Position() : Vector3());
}
int GetObjLocalPosV(LuaStack& stack) {
    const Transform* transform = TransformOrNone(stack, 1);
    return stack.Return(transform ? transform->LocalPosition() : Vector3());
}

// A first argument without an object is ignored, but an object that is neither a scene object nor
// a transform is an error. The parent is not checked this way: if it is neither of the two, the
// child is given no parent.
int SetParent(LuaStack& stack) {
    if (!stack.ObjectOrNone(1)) return 0;
    Transform* child = ObjectOrTransform(stack, 1);
    Transform* parent = ObjectOrTransform(stack, 2);
    const bool reset = stack.Truth(3);
    if (!child)
        throw Error(ErrorKind::NullReference, "SetParent: the child is not a scene object or a transform");
    // Returns before the reset below, so asking for a reset under the parent the child already has
    // leaves its local values alone.
    if (child->Parent() == parent) return 0;
    // The parent is set first because the local values that follow are relative to it.
    child->SetParent(parent, reset);
    if (reset) {
        child->SetLocalPosition({});
        child->SetLocalRotation(Quaternion());
        child->SetLocalScale({1, 1, 1});
    }
    return 0;
}

// Clones the template and returns the clone. The template is required, the parent is not: without
// one the clone keeps the transform and layer it was made with. With one it sits at the parent's
// origin, unrotated and at scale 1, and takes the parent's layer.
int AddChild(LuaStack& stack) {
    const Ref<SceneObject> parent = SceneObjectOrNone(stack, 1);
    const Ref<SceneObject> original = SceneObjectOrNone(stack, 2);
    if (!original) throw Error(ErrorKind::NullReference, "AddChild: the template is none");
    const Ref<SceneObject> clone = Instantiate(*original);
    if (clone && parent) {
        Transform& transform = clone->GetTransform();
        transform.SetParent(&parent->GetTransform(), true);
        transform.SetLocalPosition({});
        transform.SetLocalRotation(Quaternion());
        transform.SetLocalScale({1, 1, 1});
        clone->SetLayer(parent->Layer());
    }
    return stack.Return(clone);
}

// Nil is ignored before the layer argument is read.
int SetLayers(LuaStack& stack) {
    if (stack.IsNil(1)) return 0;
    Transform* transform = ObjectOrTransform(stack, 1);
    LayerManager::SetTransformLayers(transform, WholeOrZero(stack, 2));
    return 0;
}

// With two arguments it returns the scene object at the path; with a type name as the third, the
// component of that type on it. For the path "A/B" and the type "Camera", that is the camera on B.
// A missing child or an unknown type name gives nil, while a missing starting object throws.
int GetChild(LuaStack& stack) {
    const bool typed = stack.Count() >= 3;
    const Ref<SceneObject> go = stack.Get<Ref<SceneObject>>(1);
    const std::optional<std::string> path = stack.Get<std::optional<std::string>>(2);
    const std::optional<std::string> typeName =
        typed ? stack.Get<std::optional<std::string>>(3) : std::nullopt;
    if (!go) throw Error(ErrorKind::NullReference, "GetChild: the object is none");
    const Ref<Transform> found = go->GetTransform().Find(path.value_or(""));
    if (!found) return stack.Return(nullptr);
    // A nil or empty type name counts as not given, so the scene object itself is returned.
    if (!typeName || typeName->empty()) return stack.Return(Ref<SceneObject>(&found->GetSceneObject()));
    const TypeInfo* type = TypeInfo::Find(*typeName);
    return stack.Return(type ? found->GetSceneObject().GetComponent(*type) : nullptr);
}

int HasChild(LuaStack& stack) {
    ExpectCount(stack, 2);
    SceneObject& go = stack.Get<SceneObject&>(1);
    const std::optional<std::string> path = stack.Get<std::optional<std::string>>(2);
    return stack.Return(static_cast<bool>(go.GetTransform().Find(path.value_or(""))));
}

// Calls the shared lookup, so a value in which ObjectOrNone finds no object counts as null, not
// only nil.
int IsNull(LuaStack& stack) {
    return stack.Return(!stack.ObjectOrNone(1));
}

// Picks between two forms by argument kind: the start may be a transform or a scene object, and
// the name text or nil. A nil start falls into the transform form and gives nil. Other kinds or
// counts reach the error at the end.
int SearchHierarchyForTransform(LuaStack& stack) {
    const bool texts = stack.Count() == 2 && (stack.IsNil(2) || stack.Kind(2) == LuaKind::String);
    if (texts && (stack.IsNil(1) || stack.Is<Ref<Transform>>(1)))
        return stack.Return(SearchTransformInternal(stack.Get<Ref<Transform>>(1).Get(), stack.TextOrNone(2)));
    if (texts && stack.Is<Ref<SceneObject>>(1)) {
        const Ref<SceneObject> go = stack.Get<Ref<SceneObject>>(1);
        return stack.Return(SearchTransformInternal(go ? &go->GetTransform() : nullptr, stack.TextOrNone(2)));
    }
    throw Error(ErrorKind::Script, "invalid arguments to method: SearchHierarchyForTransform");
}

int FindSceneObjectPath(LuaStack& stack) {
    ExpectCount(stack, 1);
    return stack.Return(CommonTools::FindSceneObjectPath(stack.Get<SceneObject&>(1), nullptr));
}

}  // namespace zorb::ZorbUtilsWrap
