#include "script/objects/ScriptEvent.h"

#include "script/State.h"

namespace zorb {

void ScriptEvent::Register(State& state) {
    state.Class<ScriptEvent>("Event")
        .Function("__add", [](LuaStack& stack) { return Note(stack, true); })
        .Function("__sub", [](LuaStack& stack) { return Note(stack, false); });
}

void ScriptEvent::Push(LuaStack& stack, const DelegateType& type) {
    stack.Push(New<ScriptEvent>(type));
}

DelegateEntries ScriptEvent::Apply(LuaStack& stack, const DelegateType& type, DelegateEntries handlers) {
    const ScriptEvent& event = stack.Get<ScriptEvent>(-1);
    if (event.type_.signature != type.signature) {
        throw Error(ErrorKind::InvalidCast, "{} expected, got {}", type.Name(), event.type_.Name());
    }
    for (const auto& [adds, changed] : event.changes_) {
        if (adds) {
            handlers.insert(handlers.end(), changed->entries.begin(), changed->entries.end());
        } else if (const auto current = ScriptDelegate::Of(type, handlers)) {
            const Ref<ScriptDelegate> rest = current->Without(changed->entries);
            handlers = rest ? rest->entries : DelegateEntries();
        }
    }
    return handlers;
}

int ScriptEvent::Note(LuaStack& stack, bool adds) {
    const ScriptEvent& before = stack.Get<ScriptEvent>(1);
    const auto handlers = ScriptDelegate::Of(before.type_, ScriptDelegate::Check(stack, 2, before.type_));
    const auto event = New<ScriptEvent>(before.type_);
    event->changes_ = before.changes_;
    if (handlers) event->changes_.push_back({adds, handlers});
    return stack.Return(event);
}

}  // namespace zorb
