#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

/// A listener that a scene or template sets up: a described method of an object or of one of its components.
struct SceneCall {
    Ref<SceneObject> target;
    std::string method;
    Value argument;  ///< None passes on the event's first value.

    static void Describe(Type<SceneCall>& type);
};

/// The part of a widget's event that is saved.
class WidgetEventBase : public Object {
public:
    std::vector<SceneCall> calls;

    static void Describe(Type<WidgetEventBase>& type);

protected:
    void MakeSceneCalls(const Value& value) const;
};

/// An event of a widget. The listeners of the scene hear of it first, then those added at run time; one that
/// fails does not keep it from the others.
template <class... Args>
class WidgetEvent : public WidgetEventBase {
public:
    using Listener = Action<Args...>;

    /// Those added at run time.
    Listener listeners;

    void AddListener(const Listener& listener) { listeners += listener; }
    void RemoveListener(const Listener& listener) { listeners -= listener; }

    /// The listeners of the scene stay.
    void RemoveAllListeners() { listeners = nullptr; }

    void Raise(Args... args) {
        const Ref<Object> keep = this;  // A listener may destroy the widget.
        if (!calls.empty()) MakeSceneCalls(Value::List{ToValue(args)..., Value()}.front());
        listeners.Notify(args...);
    }
};

}  // namespace zorb
