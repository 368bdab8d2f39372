#include "script/LuaTable.h"

namespace zorb {

int LuaTable::Length() const {
    ScriptCall call(GetState());
    call.Stack().Push(*this);
    return static_cast<int>(call.Stack().CheckListSize(-1));
}

std::vector<std::pair<Value, Value>> LuaTable::Entries() const {
    ScriptCall call(GetState());
    LuaStack& stack = call.Stack();
    std::vector<std::pair<Value, Value>> entries;
    for (stack.Return(*this, nullptr); stack.NextEntry(-2); stack.Pop()) {
        entries.emplace_back(stack.Get<Value>(-2), stack.Get<Value>(-1));
    }
    return entries;
}

}  // namespace zorb
