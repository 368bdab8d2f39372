#pragma once

#include <lua.hpp>

#include "script/LuaStack.h"

namespace zorb {

/// Moves the value at the top into the machine's registry, for good, and gives its slot there.
inline int KeepTop(lua_State* lua) {
    return luaL_ref(lua, LUA_REGISTRYINDEX);
}

inline void PushSlot(lua_State* lua, int slot) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, slot);
}

inline void PushString(lua_State* lua, std::string_view text) {
    lua_pushlstring(lua, text.data(), text.size());
}

/// Pushes the table's entry without its metamethods. The position is taken before the push.
inline void PushRawField(lua_State* lua, int table, std::string_view key) {
    PushString(lua, key);
    lua_rawget(lua, table < 0 && table > LUA_REGISTRYINDEX ? table - 1 : table);
}

/// Pops a value into the table below it, without its metamethods.
inline void SetRawField(lua_State* lua, std::string_view key) {
    PushString(lua, key);
    lua_insert(lua, -2);
    lua_rawset(lua, -3);
}

/// Pushes a function whose first upvalue is the pointer.
inline void PushClosure(lua_State* lua, lua_CFunction function, const void* context) {
    lua_pushlightuserdata(lua, const_cast<void*>(context));
    lua_pushcclosure(lua, function, 1);
}

template <class T>
T& Upvalue(lua_State* lua, int number = 1) {
    return *static_cast<T*>(lua_touserdata(lua, lua_upvalueindex(number)));
}

// Each pops a value into one of the tables that `require` consults.
void SetLoadedModule(lua_State* lua, std::string_view name);
void SetModuleOpener(lua_State* lua, std::string_view name);

/// Pushes the failure's message, after the place of the calling script.
void PushFailure(lua_State* lua, const std::exception& failure);

/// The boundary of every function that scripts call: a failure of the work becomes a script error.
template <class Work>
int ScriptBoundary(lua_State* lua, Work&& work) {
    try {
        return work();
    } catch (const std::exception& failure) {
        PushFailure(lua, failure);
    }
    return lua_error(lua);
}

/// A hand-written function as the machine calls it. Its first upvalue is the `Machine`.
template <int (*function)(LuaStack&)>
int MachineFunction(lua_State* lua) {
    LuaStack stack(lua, Upvalue<Machine>(lua));
    return ScriptBoundary(lua, [&] { return function(stack); });
}

}  // namespace zorb
