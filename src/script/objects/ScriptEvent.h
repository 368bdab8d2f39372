#pragma once

#include "script/objects/ScriptDelegate.h"

namespace zorb {

/// What reading an event gives. It notes the handlers that a script adds and subtracts, and assigning it
/// back carries that out: `object.changed = object.changed + handler`.
class ScriptEvent final : public Object {
public:
    explicit ScriptEvent(const DelegateType& type) : type_(type) {}

    static void Register(State& state);
    static void Push(LuaStack& stack, const DelegateType& type);

    /// The event's handlers after the changes noted by the event object at the top of the stack.
    static DelegateEntries Apply(LuaStack& stack, const DelegateType& type, DelegateEntries handlers);

private:
    struct Change {
        bool adds;
        Ref<ScriptDelegate> handlers;
    };

    static int Note(LuaStack& stack, bool adds);

    const DelegateType& type_;
    std::vector<Change> changes_;
};

namespace detail {

/// The getter and setter of an event whose delegate is the storage of a `FieldThunk`.
template <class Field>
struct EventThunk {
    using D = typename Field::Type;

    static int Read(const Callable&, LuaStack& stack) {
        ScriptEvent::Push(stack, delegateTypeOf<D>);
        return 1;
    }

    static int Write(const Callable& self, LuaStack& stack) {
        D& event = Field::Locate(self, stack);
        const auto handlers = event.Targets();
        event = Convert<D>::Restore(
            ScriptEvent::Apply(stack, delegateTypeOf<D>, {handlers.begin(), handlers.end()}));
        return 0;
    }
};

}  // namespace detail
}  // namespace zorb
