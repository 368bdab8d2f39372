/*
 * Keeps script values alive through slots in Lua's registry, with the machine's `pinned` map
 * leading from a value's address to its one pin. `LuaReference` shares that pin by count, and the
 * last holder to go frees both slot and map entry. The state is held weakly, so a pin may outlive
 * it.
 */
#include "script/LuaReference.h"

#include "script/State.h"
#include "script/machine/Machine.h"

namespace zorb {

Ref<PinnedValue> PinnedValue::At(LuaStack& stack, int index) {
    if (stack.IsNil(index) || stack.GetState().IsDestroyed()) return nullptr;
    const auto& pinned = stack.GetMachine().pinned;
    // The address can serve as key because a pinned value is not collected, so no other value can
    // take its address meanwhile.
    const auto found = pinned.find(lua_topointer(stack.Lua(), index));
    return found != pinned.end() ? Ref(found->second) : New<PinnedValue>(stack, index);
}

PinnedValue::PinnedValue(LuaStack& stack, int index)
    : state_(&stack.GetState()), address_(lua_topointer(stack.Lua(), index)), kind_(stack.Kind(index)) {
    stack.PushCopy(index);
    // `luaL_ref` pops the copy, which leaves the stack as it was.
    slot_ = luaL_ref(stack.Lua(), LUA_REGISTRYINDEX);
    stack.GetMachine().pinned[address_] = this;
}

PinnedValue::~PinnedValue() {
    const Ref<State> state = GetState();
    // Without a state there is no map or registry left to tidy.
    if (!state) return;
    Machine& machine = state->GetMachine();
    machine.pinned.erase(address_);
    luaL_unref(machine.lua, LUA_REGISTRYINDEX, slot_);
    if (machine.logCollection) ScriptLog::Info(fmt::format("released script reference {}", slot_));
}

Ref<State> PinnedValue::GetState() const {
    return state_.Lock();
}

void PinnedValue::Push(LuaStack& stack) const {
    if (GetState().Get() != &stack.GetState()) return stack.PushNil();
    PushSlot(stack.Lua(), slot_);
}

LuaReference::LuaReference(const Value& value, LuaKind kind) {
    const auto* object = value.If<Ref<Object>>();
    const Ref<PinnedValue> pinned = object ? object->As<PinnedValue>() : nullptr;
    if (pinned && pinned->Kind() == kind) pinned_ = pinned;
}

State& LuaReference::GetState() const {
    if (*this) return *pinned_->GetState();
    throw Error(ErrorKind::NullReference, pinned_ ? "the script state of this reference has been closed"
                                                  : "the script reference is empty");
}

std::string LuaReference::ToString() const {
    ScriptCall call(GetState());
    pinned_->Push(call.Stack());
    return call.Stack().ToText(-1);
}

}  // namespace zorb
