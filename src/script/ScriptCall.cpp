#include "script/ScriptCall.h"

#include "script/machine/Machine.h"
#include "script/machine/NativeStack.h"

namespace zorb {
namespace {

/// The machine limits its own stack, but not the native one that the host's frames use: the host's entries
/// are counted, and each also checks the native stack, which library functions between them use too.
constexpr int deepestCall = 200;

LuaStack MainStack(State& state) {
    Machine& machine = state.GetMachine();
    if (machine.callDepth >= deepestCall || !NativeStack::HasRoom() ||
        !lua_checkstack(machine.lua, LUA_MINSTACK)) {
        // Not a script's own error, so that the script that made the host call gets the position.
        throw Error(ErrorKind::InvalidOperation,
                    "C stack overflow: scripts and the host call each other too deeply");
    }
    return {machine.lua, machine};
}

/// From what the error handler left at the top, or from the bare text of an error that it never saw.
Error ErrorAtTop(LuaStack& stack) {
    if (stack.Kind(-1) != LuaKind::Table)
        return {ErrorKind::Script, stack.TextOrNone(-1).value_or("a script failed")};
    lua_rawgeti(stack.Lua(), -1, 1);
    lua_rawgeti(stack.Lua(), -2, 2);
    return Error::WithTrace(ErrorKind::Script, stack.TextOrNone(-2).value_or("a script failed"),
                            stack.TextOrNone(-1).value_or(""));
}

}  // namespace

ScriptCall::ScriptCall(State& state) : state_(&state), stack_(MainStack(state)), base_(stack_.Count()) {
    Machine& machine = stack_.GetMachine();
    PushSlot(machine.lua, machine.errorHandler);
    ++machine.callDepth;
}

ScriptCall::~ScriptCall() {
    Machine& machine = stack_.GetMachine();
    lua_settop(machine.lua, base_);
    if (--machine.callDepth > 0) return;
    machine.objects.ReleaseCleared();
    if (machine.state.IsDestroyed()) machine.state.machine_.reset();
}

void ScriptCall::Run(int results) {
    const int handler = base_ + 1;
    if (lua_pcall(stack_.Lua(), stack_.Count() - handler - 1, results, handler) != 0)
        throw ErrorAtTop(stack_);
}

}  // namespace zorb
