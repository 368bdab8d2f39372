#include "script/machine/LibraryGuards.h"

#include <string_view>

#include "script/machine/NativeStack.h"

namespace zorb {
namespace {

/// Each guard is a script function that checks and then hands its arguments on by a tail call, so that the
/// library function's own errors still name it and give the calling script's line.
constexpr std::string_view guardSource = R"(
    local HasRoom, error, type = ...

    local function Guard(library, prefix, name)
        local original, message = library[name], "C stack overflow in '" .. prefix .. name .. "'"
        library[name] = function(...)
            if not HasRoom() then error(message, 2) end
            return original(...)
        end
    end

    -- Substitutions, formats, sorts, loads, modules and time tables call script functions or metamethods
    -- from native code; a coroutine resumes on the native stack of its resumer.
    Guard(string, "string.", "gsub")
    Guard(string, "string.", "format")
    Guard(table, "table.", "sort")
    Guard(os, "os.", "time")
    Guard(coroutine, "coroutine.", "resume")
    Guard(_G, "", "load")
    Guard(_G, "", "dofile")
    Guard(_G, "", "require")

    local wrap, message = coroutine.wrap, "C stack overflow in a function made by 'coroutine.wrap'"
    coroutine.wrap = function(body)
        if type(body) ~= "function" then return wrap(body) end
        local resume = wrap(body)
        return function(...)
            if not HasRoom() then error(message, 2) end
            return resume(...)
        end
    end
)";

}  // namespace

int HasNativeStackRoom(lua_State* lua) {
    const lua_Number bytes = luaL_optnumber(lua, 1, NativeStack::entryReserve);
    lua_pushboolean(lua, NativeStack::HasRoom(static_cast<std::ptrdiff_t>(bytes)));
    return 1;
}

void GuardLibraries(lua_State* lua) {
    luaL_loadbuffer(lua, guardSource.data(), guardSource.size(), "=library guards");
    lua_pushcfunction(lua, &HasNativeStackRoom);
    lua_getglobal(lua, "error");
    lua_getglobal(lua, "type");
    lua_call(lua, 3, 0);
}

}  // namespace zorb
