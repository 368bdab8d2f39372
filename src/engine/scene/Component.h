#pragma once

#include <array>

#include "engine/scene/EngineObject.h"
#include "engine/scene/Task.h"

namespace zorb {

class SceneObject;
class Transform;

/// The callbacks that go to every running component whose class overrides them.
enum class Callback { Started, Frame, LateFrame, FixedStep, GUI, Pause, Focus, Quit };

/// A piece of behaviour or data on a scene object. Made by `SceneObject::AddComponent`.
///
/// Every callback is a boundary: its failure is logged and the frame goes on. Fields may be written, and
/// operations called, before `OnCreated`: on templates, on inactive objects, or by a sibling created earlier.
class Component : public EngineObject {
public:
    static void Describe(Type<Component>& type);

    // These throw once the object is destroyed.
    SceneObject& GetSceneObject() const;
    Transform& GetTransform() const;

    /// A component goes by its object's name.
    const std::string& Name() const override;
    void SetName(std::string name) override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// True from `OnEnabled` until `OnDisabled`.
    bool IsActiveAndEnabled() const { return running_; }

    /// The first sibling that is a T. Defined in SceneObject.h, where the other searches are.
    template <class T>
    auto GetComponent() const;

    /// Runs the task's first step at once. It ends when the component is destroyed or its object deactivated;
    /// disabling the component does not end it. Throws on an inactive object.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first `OnFrame`.
    virtual void OnStarted() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnGUI() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    virtual void OnDisabled() {}
    /// Only after `OnCreated`. The object and the siblings can still be used.
    void OnDestroyed() override {}

    /// The object or one of its ancestors got another parent. Only after `OnCreated`.
    virtual void OnParentChanged() {}
    /// A child came, went or changed its place. Only after `OnCreated`.
    virtual void OnChildrenChanged() {}

    /// Makes one pass over the components that listen. For the frame and the systems that it runs.
    static void Dispatch(Callback callback);
    static void StartPending();

    /// Which callbacks T overrides, one bit each. A component costs nothing in the passes of the others.
    template <class T>
    static constexpr unsigned CallbacksOf() {
        // A name that cannot be reached from here is an override too, since ours are public.
        const bool inherited[] = {requires {Inherited(&T::OnStarted);
    }
    , requires { Inherited(&T::OnFrame); }
    , requires { Inherited(&T::OnLateFrame); }
    , requires { Inherited(&T::OnFixedStep); }
    , requires { Inherited(&T::OnGUI); }
    , requires { Inherited(&T::OnPause); }
    , requires { Inherited(&T::OnFocus); }
    , requires { Inherited(&T::OnQuit); }
    ,
};
unsigned bits = 0;
for (size_t i = 0; i < callbackCount; ++i) bits |= inherited[i] ? 0 : 1u << i;
return bits;
}  // namespace zorb

private:
friend class SceneObject;
friend class TaskHandle;
friend class Transform;
friend class CallbackList;

static constexpr size_t callbackCount = static_cast<size_t>(Callback::Quit) + 1;

template <class... Args>
static void Inherited(void (Component::*)(Args...));

void Dispose() override;

/// Runs the callbacks that bring the component in line with its flag and its object's activity.
void Refresh();
void UpdateListening();
void Receive(Callback callback);

/// The last callbacks; the component stays usable until it is buried.
void Retire();

Ref<SceneObject> object_;
std::vector<TaskHandle> tasks_;
std::array<uint32_t, callbackCount> places_{};  ///< In each callback's list, counted from 1.
bool enabled_ = true;
bool created_ = false;
bool creating_ = false;
bool running_ = false;
bool started_ = false;
}
;

}  // namespace zorb
