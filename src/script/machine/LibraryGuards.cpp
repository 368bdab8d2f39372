#include "script/machine/LibraryGuards.h"

#include <string_view>

#include "script/machine/NativeStack.h"

namespace zorb {
namespace {

/// Each guard is a script function that checks and then hands its arguments on by a tail call, so that the
/// library function's own errors still name it and give the calling script's line.
constexpr std::string_view guardSource = R"lua(
    local HasRoom, deepestResume = ...
    local error, type = error, type

    local function Guard(library, prefix, name)
        local original, message = library[name], "C stack overflow in '" .. prefix .. name .. "'"
        library[name] = function(...)
            if not HasRoom() then error(message, 2) end
            return original(...)
        end
    end

    -- Substitutions, formats, sorts, loads, modules and time tables call script functions or metamethods
    -- from native code.
    Guard(string, "string.", "gsub")
    Guard(string, "string.", "format")
    Guard(table, "table.", "sort")
    Guard(os, "os.", "time")
    Guard(_G, "", "load")
    Guard(_G, "", "dofile")
    Guard(_G, "", "require")

    -- A coroutine runs on the native stack of its resumer. Resumes nest only so deep, as an error that
    -- leaves a wrapped function takes the position of each wrapped function that it passes on its way out.
    local create, resume, wrap = coroutine.create, coroutine.resume, coroutine.wrap
    local resuming = 0

    local function Resumed(...)
        resuming = resuming - 1
        return ...
    end

    local message = "C stack overflow in 'coroutine.resume'"
    coroutine.resume = function(thread, ...)
        -- Its own errors name it.
        if type(thread) ~= "thread" then return resume(thread, ...) end
        if resuming >= deepestResume or not HasRoom() then error(message, 2) end
        resuming = resuming + 1
        return Resumed(resume(thread, ...))
    end

    -- As a wrapped function does, an error goes on with the position of the function's caller.
    local function Unwrapped(ok, ...)
        resuming = resuming - 1
        if ok then return ... end
        error((...), 2)
    end

    local wrapped = "C stack overflow in a function made by 'coroutine.wrap'"
    coroutine.wrap = function(body)
        if type(body) ~= "function" then return wrap(body) end
        local thread = create(body)
        return function(...)
            if resuming >= deepestResume or not HasRoom() then error(wrapped, 2) end
            resuming = resuming + 1
            return Unwrapped(resume(thread, ...))
        end
    end
)lua";

/// Lua 5.1 itself lets C calls, resumes among them, nest 200 deep.
constexpr int deepestResume = 1000;

}  // namespace

int HasNativeStackRoom(lua_State* lua) {
    const lua_Number bytes = luaL_optnumber(lua, 1, NativeStack::entryReserve);
    lua_pushboolean(lua, NativeStack::HasRoom(static_cast<std::ptrdiff_t>(bytes)));
    return 1;
}

void GuardLibraries(lua_State* lua) {
    luaL_loadbuffer(lua, guardSource.data(), guardSource.size(), "=library guards");
    lua_pushcfunction(lua, &HasNativeStackRoom);
    lua_pushinteger(lua, deepestResume);
    lua_call(lua, 2, 0);
}

}  // namespace zorb
