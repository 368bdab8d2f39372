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
    // The position is the script line that made the call: level 1 is the native function itself, which
    // has no line, and a call through a metamethod or a library function sits further up.
    // A script's own error carries its position already.
    std::string where;
    lua_Debug frame;
    const bool placed = error && error->Kind() == ErrorKind::Script;
    for (int level = 1; !placed && lua_getstack(lua, level, &frame); ++level) {
        lua_getinfo(lua, "Sl", &frame);
        if (frame.currentline > 0) {
            where = fmt::format("{}:{}: ", frame.short_src, frame.currentline);
            break;
        }
    }
    PushString(lua, where + message);
}

}  // namespace zorb
