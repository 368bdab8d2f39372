#pragma once

#include "engine/scene/Transform.h"

namespace zorb {

class Scene;

/// A named node of a scene that carries components. It lives until it is destroyed, held or not.
class SceneObject final : public EngineObject {
public:
    /// A root of the active scene.
    explicit SceneObject(std::string name = "New Object");
    SceneObject(std::string name, Scene& scene);

    static void Describe(Type<SceneObject>& type);

    /// The first active object with that name, or at the end of that slash-separated path.
    static Ref<SceneObject> Find(std::string_view path);
    static Ref<SceneObject> FindWithTag(std::string_view tag);

    /// Every active object, in hierarchy order.
    static std::vector<Ref<SceneObject>> AllActive();

    /// Lets the object's whole tree survive scene loads.
    static void DontDestroyOnLoad(SceneObject& object);

    /// Delivers a message to the active object of that name, early in the next frame. Any thread may call it.
    static void PostMessage(std::string objectName, std::string method, std::string text);

    std::string tag = "Untagged";

    int Layer() const { return layer_; }
    void SetLayer(int layer);

    // These throw once the object is destroyed.
    Transform& GetTransform() const { return *transform_; }
    Scene& GetScene() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// True for the objects of a template, which are never active.
    bool IsTemplate() const;

    /// Takes the object from its parent and makes it a root of the scene.
    void MoveToScene(Scene& scene);

    /// Moves roots together: the first callback already finds them all in the scene.
    static void MoveToScene(std::span<const Ref<SceneObject>> roots, Scene& scene);

    /// Whether the components that a class requires are added before it, where they are missing.
    enum class Requirements { Add, Skip };

    /// On an active object this runs `OnCreated` and `OnEnabled`. A class derived from Transform takes the
    /// place of the plain transform, which is destroyed.
    Ref<Component> AddComponent(const TypeInfo& type, Requirements requirements = Requirements::Add);

    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(AddComponent(TypeOf<T>()).Identity());
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        Ref<T> component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }

    /// The transform first. Copy it when the loop can run callbacks.
    std::span<const Ref<Component>> Components() const { return components_; }

    // Searches by a class known at run time. "InChildren" and "InParent" start at this object, and pass over
    // inactive objects unless told otherwise; this object itself is always searched.
    Ref<Component> GetComponent(const TypeInfo& type) const;
    Ref<Component> GetComponentInChildren(const TypeInfo& type, bool includeInactive = false) const;
    Ref<Component> GetComponentInParent(const TypeInfo& type, bool includeInactive = false) const;
    std::vector<Ref<Component>> GetComponents(const TypeInfo& type) const;
    std::vector<Ref<Component>> GetComponentsInChildren(const TypeInfo& type,
                                                        bool includeInactive = false) const;

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.Get())) return match;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(GetComponentInChildren(TypeOf<T>(), includeInactive).Get());
    }

    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return static_cast<T*>(GetComponentInParent(TypeOf<T>(), includeInactive).Get());
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Downcast<T>(GetComponents(TypeOf<T>()));
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return Downcast<T>(GetComponentsInChildren(TypeOf<T>(), includeInactive));
    }

    /// Calls `visit` with each running component that implements the interface, as a boundary, and gives
    /// their number. This is how the systems deliver their own callbacks. It does not allocate.
    template <class Interface, class Visit>
    int ForEach(Visit&& visit) const {
        int count = 0;
        for (Component* component = NextComponent(nullptr); component; component = NextComponent(component)) {
            auto* listener = component->IsActiveAndEnabled() ? dynamic_cast<Interface*>(component) : nullptr;
            if (!listener) continue;
            ++count;
            Guarded([&] { visit(*listener); });
        }
        return count;
    }

    /// Calls the described method of that name on each component that has one, as a boundary. A method
    /// without parameters ignores the argument. False when nothing received it.
    bool SendMessage(std::string_view method, const Value& argument = {});

    /// The same for this object and its active descendants.
    bool BroadcastMessage(std::string_view method, const Value& argument = {});

private:
    friend class Component;
    friend class Transform;

    template <class T>
    static std::vector<Ref<T>> Downcast(const std::vector<Ref<Component>>& components) {
        std::vector<Ref<T>> result;
        for (const auto& component : components) result.emplace_back(static_cast<T*>(component.Get()));
        return result;
    }

    void Dispose() override;
    void RequireAlive() const;
    void SetScene(Scene& scene);
    void RefreshActivity();
    static void Refresh(const std::vector<Ref<Component>>& components);
    void PropagateActivity(bool parentActive, std::vector<Ref<Component>>& affected);
    Ref<Component> ReplaceTransform(const TypeInfo& type);

    /// The component added after that one, which may be destroyed by now; the first for null.
    Component* NextComponent(const Component* previous) const;

    /// The components of this object, and perhaps of its descendants, in hierarchy order.
    std::vector<Ref<Component>> Collect(bool descendants, bool includeInactive) const;

    Scene* scene_;
    Ref<Transform> transform_;
    std::vector<Ref<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_;
};

template <class T>
auto Component::GetComponent() const {
    return GetSceneObject().GetComponent<T>();
}

/// The components of class T on active objects, oldest first.
template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> components = EngineObject::All<T>();
    std::erase_if(components, [](const Ref<T>& each) { return !each->GetSceneObject().ActiveInHierarchy(); });
    return components;
}

}  // namespace zorb
