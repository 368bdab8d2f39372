#include "script/machine/Lua.h"

#include "engine/base/Strings.h"

namespace zorb {
namespace {

void SetInRegistryTable(lua_State* lua, std::string_view table, std::string_view key) {
    PushRawField(lua, LUA_REGISTRYINDEX, table);
    lua_insert(lua, -2);
    SetRawField(lua, key);
    lua_pop(lua, 1);
}

}  // namespace

void SetLoadedModule(lua_State* lua, std::string_view name) {
    SetInRegistryTable(lua, "_LOADED", name);
}

void SetModuleOpener(lua_State* lua, std::string_view name) {
    SetInRegistryTable(lua, "_PRELOAD", name);
}

void PushFailure(lua_State* lua, const std::exception& failure) {
    std::string message = failure.what();

    // The frames of a script that failed further in are gone by now, so their trace travels in the message.
    const auto* error = dynamic_cast<const Error*>(&failure);
    if (error && error->Kind() == ErrorKind::Script && !Contains(message, "stack traceback:")) {
        if (const std::string trace = error->Trace(); trace.starts_with("stack traceback:"))
            message += "\n" + trace;
    }
    luaL_where(lua, 1);
    PushString(lua, message);
    lua_concat(lua, 2);
}

}  // namespace zorb
