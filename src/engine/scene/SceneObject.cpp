/*
 * Builds, finds, switches, moves and destroys the objects of the scene tree. Searches go through
 * Walk, which visits parents before children, and the searches over the open scenes reach it
 * through WalkActive. A change of activity has two phases: PropagateActivity sets the flags of the
 * tree and gathers the components concerned, then Refresh goes through them, which may run
 * callbacks. Since a callback may add, move or destroy things, such loops run over copied lists of
 * references, and the code checks again for life after it. Dispose uses the same path to switch a
 * dying tree off before taking it apart.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"

namespace zorb {
namespace {

/// Lists of components whose activity changed, kept for reuse, one for each level of nested switching, so
/// that switching objects on and off in steady use allocates nothing.
PerRun<std::vector<std::vector<Ref<Component>>>> spareLists;

/// Walks a tree, parents first, until `visit` answers true. It must not change the hierarchy.
template <class Visit>
bool Walk(SceneObject& object, bool includeInactive, const Visit& visit) {
    // The starting object is visited even when it is inactive; the filter applies to its
    // descendants. An inactive child cuts off its whole subtree: with A over an inactive B over C,
    // a walk from A visits only A, whatever C's own flag says.
    return visit(object) || std::ranges::any_of(object.GetTransform().Children(), [&](Transform* child) {
               SceneObject& below = child->GetSceneObject();
               return (includeInactive || below.ActiveSelf()) && Walk(below, includeInactive, visit);
           });
}

// Visits the active objects of the open scenes and the survivors until `visit` answers true. The
// check of ActiveInHierarchy at the root is enough, because below an active root Walk descends
// only through objects whose own flag is set.
template <class Visit>
void WalkActive(const Visit& visit) {
    for (const auto& scene : SceneManager::ScenesWithSurvivors()) {
        for (Transform* root : scene->Roots()) {
            if (root->GetSceneObject().ActiveInHierarchy() && Walk(root->GetSceneObject(), false, visit))
                return;
        }
    }
}

// True means that some component has the method, even if its call failed inside Guarded. Entries
// that test as null are passed over, since an earlier receiver may have destroyed them.
bool Deliver(const std::vector<Ref<Component>>& components, std::string_view name, const Value& argument) {
    bool received = false;
    for (const auto& component : components) {
        const Method* method = component ? component->GetType().FindMethod(name) : nullptr;
        if (!method) continue;
        received = true;
        // The argument list has a length of 0 or 1: a method without parameters gets an empty
        // list, and one with two or more still gets just this argument.
        Guarded([&] { method->Call(*component, {&argument, std::min<size_t>(method->parameterCount, 1)}); });
    }
    return received;
}

// Takes the list by value, so that it can filter in place without touching the caller's
// components.
std::vector<Ref<Component>> OfType(std::vector<Ref<Component>> components, const TypeInfo& type) {
    std::erase_if(components, [&](const auto& component) { return !component->GetType().IsA(type); });
    return components;
}

}  // namespace

SceneObject::SceneObject(std::string name) : SceneObject(std::move(name), SceneManager::ActiveScene()) {}

SceneObject::SceneObject(std::string name, Scene& scene)
    : scene_(&scene), activeInHierarchy_(!scene.IsDormant()) {
    // Checked before anything is linked, so a refused object leaves no entry among the roots.
    scene.RequireLoaded();
    SetName(std::move(name));
    transform_ = New<Transform>();
    transform_->object_ = this;
    // The transform must stay the first entry: ReplaceTransform overwrites the front, and
    // NextComponent searches from the second entry on.
    components_.emplace_back(transform_);
    scene.roots_.push_back(transform_.Get());
    // Comes last, so that anything it calls finds the object complete and already among the roots
    // of its scene.
    transform_->Refresh();
}

// Writing "layer" or "active" by name goes through the setters, with their range check and
// switching of the tree; "tag" is written directly.
void SceneObject::Describe(Type<SceneObject>& type) {
    type.Field("tag", &SceneObject::tag)
        .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
        .Property("active", &SceneObject::ActiveSelf, &SceneObject::SetActive);
}

// Splits the path at its first slash. "/Hud/Bar/Fill" looks for an object "Hud" without a parent
// and lets its transform find "Bar/Fill"; without the leading slash, "Hud" may sit at any depth.
// The result is null when nothing fits.
Ref<SceneObject> SceneObject::Find(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    if (fromRoot) path.remove_prefix(1);
    const size_t slash = path.find('/');

    Ref<SceneObject> found;
    WalkActive([&](SceneObject& object) {
        Transform& transform = object.GetTransform();
        if (object.Name() != path.substr(0, slash) || (fromRoot && transform.Parent())) return false;
        const Ref<Transform> end =
            slash == path.npos ? Ref(&transform) : transform.Find(path.substr(slash + 1));
        // The walk vouches only for the object where the path starts, so the end needs its own
        // check. After a miss the walk goes on to the next object with the first name.
        if (end && end->GetSceneObject().ActiveInHierarchy()) found = &end->GetSceneObject();
        return static_cast<bool>(found);
    });
    return found;
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    Ref<SceneObject> found;
    WalkActive([&](SceneObject& object) {
        if (object.tag == tag) found = &object;
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Ref<SceneObject>> SceneObject::AllActive() {
    std::vector<Ref<SceneObject>> objects;
    // Answering false each time keeps the walk going to the end.
    WalkActive([&](SceneObject& object) {
        objects.emplace_back(&object);
        return false;
    });
    return objects;
}

// Moves the root, so a call on a child takes its ancestors and siblings along. Objects of a
// template stay where they are.
void SceneObject::DontDestroyOnLoad(SceneObject& object) {
    if (!object.IsTemplate())
        object.GetTransform().Root().GetSceneObject().MoveToScene(SceneManager::Survivors());
}

void SceneObject::PostMessage(std::string objectName, std::string method, std::string text) {
    // The lambda owns copies of the strings, and the name is looked up when it runs, not when the
    // message is posted. A missing object and an object without such a method give the same error.
    Engine::Post([=] {
        const Ref<SceneObject> object = Find(objectName);
        if (!object || !object->SendMessage(method, text)) {
            Log::Error("The message {} to \"{}\" has no receiver", method, objectName);
        }
    });
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::count)
        throw Error(ErrorKind::OutOfRange, "there is no layer {}", layer);
    layer_ = layer;
}

// Dispose clears the pointer, so this throws for a destroyed object.
Scene& SceneObject::GetScene() const {
    if (!scene_) ThrowNullReference(typeid(SceneObject), true);
    return *scene_;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) RefreshActivity();
}

bool SceneObject::IsTemplate() const {
    return GetScene().IsDormant();
}

void SceneObject::MoveToScene(Scene& scene) {
    GetTransform().SetParent(nullptr);
    // Checked after the detachment, so that an object which died during it is not put into the new
    // scene.
    RequireAlive();
    MoveToScene(std::array{Ref(this)}, scene);
}

void SceneObject::MoveToScene(std::span<const Ref<SceneObject>> roots, Scene& scene) {
    scene.RequireLoaded();
    std::vector<Ref<Component>> affected;
    for (const auto& root : roots) {
        // Skips null entries, objects below a parent and roots already in the scene. A root listed
        // twice is therefore moved once, as its second entry finds scene_ already changed.
        if (!root || root->scene_ == &scene || root->transform_->Parent()) continue;
        root->transform_->Unlink();
        root->SetScene(scene);
        scene.roots_.push_back(root->transform_.Get());
        // Between two scenes that are not dormant no flag changes and nothing is gathered; a tree
        // from a dormant scene gathers the components of the objects that become active.
        root->PropagateActivity(!scene.IsDormant(), affected);
    }
    Refresh(affected);
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type, Requirements requirements) {
    RequireAlive();
    if (!type.IsA(TypeOf<Component>()))
        throw Error(ErrorKind::Argument, "{} is not a component", type.Name());
    if (type.IsA(TypeOf<Transform>())) return ReplaceTransform(type);
    for (const TypeInfo* required : type.Requirements()) {
        // The nested call adds what the required class itself requires. Adding may run callbacks
        // that destroy this object, hence the check after each round.
        if (requirements == Requirements::Add && !GetComponent(*required)) AddComponent(*required);
        RequireAlive();
    }
    const Ref<Component> component = type.Create().As<Component>();
    component->object_ = this;
    components_.push_back(component);
    // The component has its owner and its place in the list by now, so its callbacks can already
    // find it through the object.
    component->Refresh();
    return component;
}

Ref<Component> SceneObject::GetComponent(const TypeInfo& type) const {
    for (const auto& component : components_) {
        if (component->GetType().IsA(type)) return component;
    }
    return nullptr;
}

Ref<Component> SceneObject::GetComponentInChildren(const TypeInfo& type, bool includeInactive) const {
    Ref<Component> found;
    Walk(const_cast<SceneObject&>(*this), includeInactive, [&](SceneObject& object) {
        found = object.GetComponent(type);
        return static_cast<bool>(found);
    });
    return found;
}

Ref<Component> SceneObject::GetComponentInParent(const TypeInfo& type, bool includeInactive) const {
    for (Transform* level = &GetTransform(); level; level = level->Parent()) {
        const SceneObject& object = level->GetSceneObject();
        // An inactive ancestor is passed over but does not end the search: an active grandparent
        // above an inactive parent is still looked at.
        if (&object != this && !includeInactive && !object.activeInHierarchy_) continue;
        if (Ref<Component> found = object.GetComponent(type)) return found;
    }
    return nullptr;
}

std::vector<Ref<Component>> SceneObject::GetComponents(const TypeInfo& type) const {
    return OfType(components_, type);
}

std::vector<Ref<Component>> SceneObject::GetComponentsInChildren(const TypeInfo& type,
                                                                 bool includeInactive) const {
    return OfType(Collect(true, includeInactive), type);
}

// Reaches this object's components even when it is inactive, because Walk always visits its start.
// Components added by a receiver miss the message, as the list was copied before.
bool SceneObject::SendMessage(std::string_view method, const Value& argument) {
    return Deliver(Collect(false, false), method, argument);
}

bool SceneObject::BroadcastMessage(std::string_view method, const Value& argument) {
    return Deliver(Collect(true, false), method, argument);
}

void SceneObject::Dispose() {
    // From here on the tree is frozen: a dying object takes no new parent, child or component.
    std::vector<SceneObject*> tree;
    Walk(*this, true, [&](SceneObject& object) {
        object.dying_ = true;
        tree.push_back(&object);
        return false;
    });
    const std::vector<Ref<Component>> components = Collect(true, true);
    // With dying_ set, PropagateActivity computes false for the whole tree whatever activeSelf_
    // says, so the components are refreshed as inactive before they are retired.
    RefreshActivity();
    for (const auto& component : components) {
        if (component) component->Retire();
    }
    if (IsDestroyed()) return;  // A callback destroyed an ancestor, which finished the job.

    Transform* const parent = transform_->Parent();
    transform_->Unlink();
    for (SceneObject* object : tree) {
        // A callback may have destroyed a part of the tree on its own, and that part must not be
        // buried twice.
        if (object->IsDestroyed()) continue;
        object->transform_->parent_ = nullptr;
        object->transform_->children_.clear();
        for (const auto& component : std::exchange(object->components_, {})) component->Bury();
        object->transform_ = nullptr;
        object->scene_ = nullptr;
        object->Bury();
    }
    // Told last, when the parent no longer has this child.
    if (parent) parent->Notify(&Component::OnChildrenChanged, false);
}

void SceneObject::RequireAlive() const {
    if (IsDying()) throw Error(ErrorKind::InvalidOperation, "\"{}\" is being destroyed", Name());
}

// Changes only the scene pointers of the tree, inactive objects included. The lists of roots and
// the activity are left to the caller.
void SceneObject::SetScene(Scene& scene) {
    if (scene_ == &scene) return;
    Walk(*this, true, [&](SceneObject& object) {
        object.scene_ = &scene;
        return false;
    });
}

void SceneObject::RefreshActivity() {
    // All flags change before the first callback, so that none sees a half-switched tree.
    const Transform* parent = transform_->Parent();
    std::vector<Ref<Component>> affected;
    // The list is taken out of the pool, not used in place, because a callback during Refresh may
    // switch another object and come back here.
    if (!spareLists->empty()) {
        affected = std::move(spareLists->back());
        spareLists->pop_back();
    }
    PropagateActivity(parent ? parent->GetSceneObject().activeInHierarchy_ : !scene_->IsDormant(), affected);
    Refresh(affected);
    // Clearing drops the references but keeps the capacity for the next use.
    affected.clear();
    spareLists->push_back(std::move(affected));
}

void SceneObject::Refresh(const std::vector<Ref<Component>>& components) {
    for (const auto& component : components) {
        if (component) component->Refresh();
    }
}

void SceneObject::PropagateActivity(bool parentActive, std::vector<Ref<Component>>& affected) {
    const bool active = parentActive && activeSelf_ && !IsDying();
    // An unchanged object ends the descent, since its descendants depend on it alone and on their
    // own flags. If P goes off above a C that was already off, C's children are not visited.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    affected.insert(affected.end(), components_.begin(), components_.end());
    for (Transform* child : transform_->Children())
        child->GetSceneObject().PropagateActivity(active, affected);
}

Ref<Component> SceneObject::ReplaceTransform(const TypeInfo& type) {
    // A transform that already is of the class, or derived from it, stays; asking for the plain
    // Transform thus replaces nothing.
    if (transform_->GetType().IsA(type)) return transform_;
    const Ref<Transform> fresh = type.Create().As<Transform>();
    const Ref<Transform> old = std::exchange(transform_, fresh);
    fresh->object_ = this;
    // The new transform takes over the place in the tree and in the list before the old one is
    // retired, so the object has a transform throughout.
    fresh->TakePlaceOf(*old);
    components_.front() = fresh;
    old->Retire();
    old->Bury();
    fresh->OnAttached(true);
    fresh->Refresh();
    fresh->Notify(&Component::OnParentChanged, true);
    return fresh;
}

Component* SceneObject::NextComponent(const Component* previous) const {
    // Behind the transform, which may have been replaced, the list is in the order of the instance ids.
    if (components_.empty()) return nullptr;
    if (!previous) return components_.front().Get();
    // With ids 40 for a replaced transform and 12, 15, 31 behind it, counting from 40 would skip
    // all three, so the transform counts as 0. If 15 has been destroyed and removed meanwhile, the
    // search still goes on with 31.
    const int after = previous->GetType().IsA(TypeOf<Transform>()) ? 0 : previous->InstanceId();
    const auto next = std::find_if(components_.begin() + 1, components_.end(),
                                   [&](const auto& component) { return component->InstanceId() > after; });
    return next == components_.end() ? nullptr : next->Get();
}

std::vector<Ref<Component>> SceneObject::Collect(bool descendants, bool includeInactive) const {
    std::vector<Ref<Component>> components;
    Walk(const_cast<SceneObject&>(*this), includeInactive, [&](SceneObject& object) {
        components.insert(components.end(), object.components_.begin(), object.components_.end());
        return !descendants;
    });
    return components;
}

}  // namespace zorb
