/*
 * Puts script wrappers in front of library functions that can call back into scripts, such as
 * `string.gsub`, `load` or `coroutine.resume`. A wrapper asks for native stack room first where
 * the call may need it, raises a script error at its caller's position when there is none, and
 * otherwise passes the arguments to the original. GuardLibraries compiles the wrappers and hands
 * them what they need from native code: the room check, the limit on nested resumes and the logger
 * for finalizers. The libraries must be open by then and no script may have run, as a function
 * copied earlier would stay without its check.
 */
#include "script/machine/LibraryGuards.h"

#include <string_view>

#include "engine/base/Log.h"
#include "script/machine/NativeStack.h"

namespace zorb {
namespace {

/// Each guard is a script function that checks and then hands its arguments on by a tail call, so that the
/// library function's own errors still name it and give the calling script's line.
constexpr std::string_view guardSource = R"lua(
    local roomCheck, deepestResume, ReportFinalizer = ...
    local error, rawget, rawset, select, setmetatable, type = error, rawget, rawset, select, setmetatable, type
    -- Through the FFI, which compiled code calls as directly as native code would.
    local HasRoom = require("ffi").cast("bool (*)(void)", roomCheck)

    -- `CallsBack`, given the arguments, tells whether the call may call back into scripts; by default it
    -- may. Calls that cannot are the common ones, and pass without a look at the stack.
    local function Guard(library, prefix, name, CallsBack)
        local original, message = library[name], "C stack overflow in '" .. prefix .. name .. "'"
        library[name] = function(...)
            if (not CallsBack or CallsBack(...)) and not HasRoom() then error(message, 2) end
            return original(...)
        end
    end

    -- Values whose metamethods a library function may call.
    local function HasMetamethods(value)
        local kind = type(value)
        return kind == "table" or kind == "userdata" or kind == "cdata"
    end

    -- A substitution calls a function, or the metamethods of a table; a format, `__tostring`; a sort, its
    -- comparison or `__lt`, which only values of one kind are compared by; loads, modules and time tables
    -- call script functions or metamethods too.
    Guard(string, "string.", "gsub", function(_, _, replacement) return type(replacement) ~= "string" end)
    Guard(string, "string.", "format", function(...)
        for i = 2, select("#", ...) do
            if HasMetamethods((select(i, ...))) then return true end
        end
        return false
    end)
    Guard(table, "table.", "sort", function(list, comparison)
        return comparison ~= nil or type(list) ~= "table" or HasMetamethods(rawget(list, 1))
    end)
    Guard(os, "os.", "time")
    Guard(_G, "", "load")
    Guard(_G, "", "dofile")
    Guard(_G, "", "require")

    -- The machine takes a repetition's count as a 32-bit integer, giving nothing for a larger one, and
    -- refuses a result longer than its longest string only as memory it has not got, which names no line.
    -- So both are refused here, before anything is made.
    local rep, tonumber, tostring = string.rep, tonumber, tostring
    local longest = 0x7fffff00
    local function Length(value)
        local kind = type(value)
        return (kind == "string" or kind == "number") and #tostring(value) or nil
    end
    string.rep = function(text, count, separator)
        local times, length = tonumber(count), Length(text)
        if times and length and times >= 2 then
            local between = Length(separator) or 0
            if length * times + (between > 0 and between * (times - 1) or 0) > longest then
                error("resulting string too large", 2)
            end
        end
        return rep(text, count, separator)
    end

    -- The collector runs a finalizer wherever it happens to be, inside the host as it pushes a value or as
    -- the program quits, and the machine raises a finalizer's error there. So a finalizer's error is logged,
    -- with its line and trace, and the collection goes on.
    local traceback = debug.traceback
    local function Finalizer(finalize)
        if type(finalize) ~= "function" then return finalize end
        return function(...)
            local ok, failure = xpcall(finalize, function(message)
                return {tostring(message), traceback("", 2):sub(2)}
            end, ...)
            if not ok then ReportFinalizer(failure[1], failure[2]) end
        end
    end

    local ffi = require "ffi"
    local gc, metatype = ffi.gc, ffi.metatype
    ffi.gc = function(value, finalize) return gc(value, Finalizer(finalize)) end
    ffi.metatype = function(kind, methods)
        if type(methods) == "table" then rawset(methods, "__gc", Finalizer(rawget(methods, "__gc"))) end
        return metatype(kind, methods)
    end

    -- A proxy's finalizer is put into its metatable after it is made.
    local makeProxy = newproxy
    local proxyMetatable = {__newindex = function(metatable, key, value)
        rawset(metatable, key, key == "__gc" and Finalizer(value) or value)
    end}
    newproxy = function(kind)
        local proxy = makeProxy(kind)
        if kind == true then setmetatable(getmetatable(proxy), proxyMetatable) end
        return proxy
    end

    -- A coroutine runs on the native stack of its resumer. Resumes nest only so deep, as an error that
    -- leaves a wrapped function takes the position of each wrapped function that it passes on its way out.
    -- The outermost resume takes a few hundred bytes, and whatever calls back inside it checks for itself.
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
        if resuming >= deepestResume or resuming > 0 and not HasRoom() then error(message, 2) end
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
            if resuming >= deepestResume or resuming > 0 and not HasRoom() then error(wrapped, 2) end
            resuming = resuming + 1
            return Unwrapped(resume(thread, ...))
        end
    end
)lua";

/// Whether an entry's reserve is left, for the FFI: a plain function, called as C calls it.
bool HasEntryRoom() {
    // The script casts this address to `bool (*)(void)`, and nothing compares the two
    // declarations, so a change of parameters or result has to be made in both places. A function
    // called through the FFI from compiled code must not enter the machine again, which is why
    // this one takes no `lua_State`.
    return NativeStack::HasRoom();
}

/// Lua 5.1 itself lets C calls, resumes among them, nest 200 deep.
constexpr int deepestResume = 1000;

/// Logs a finalizer's error: its text and its trace.
int ReportFinalizerError(lua_State* lua) {
    // lua_tostring gives null for a nil argument, so both pointers are tested before they are
    // used.
    const char* message = lua_tostring(lua, 1);
    const char* trace = lua_tostring(lua, 2);
    Log::Write(LogType::Error, fmt::format("error in a finalizer: {}", message ? message : "no message"),
               trace ? trace : "");
    // The wrapper around the finalizer uses no result, and returns to the collector as if the
    // finalizer had ended normally.
    return 0;
}

}  // namespace

int HasNativeStackRoom(lua_State* lua) {
    // A missing or nil argument means the entry reserve. A string that reads as a number is taken
    // as one, and another value raises the library's argument error, so that the lines below do
    // not run.
    const lua_Number bytes = luaL_optnumber(lua, 1, NativeStack::entryReserve);
    // Script numbers are floating-point, so the cast cuts off a fraction: 1000.5 asks for 1000
    // bytes.
    lua_pushboolean(lua, NativeStack::HasRoom(static_cast<std::ptrdiff_t>(bytes)));
    return 1;
}

// Runs while the machine is being opened, before a `Machine` exists, so nothing here may count on
// one. Once per machine is enough: a second run would wrap the wrappers, and each guarded call
// would then check twice.
void GuardLibraries(lua_State* lua) {
    // The "=" makes the machine show the chunk's name as it stands in error positions. The
    // compiled chunk stays on the stack, below its arguments.
    luaL_loadbuffer(lua, guardSource.data(), guardSource.size(), "=library guards");
    // The arguments follow the order in which the chunk's first line unpacks them. `ffi.cast`
    // needs a bare address, which a light userdata carries.
    lua_pushlightuserdata(lua, reinterpret_cast<void*>(&HasEntryRoom));
    // The wrappers compare before they count up, so with a limit of 1000 the thousandth nested
    // resume still runs and the next one is refused. An outermost resume, with the count at 0,
    // passes without a look at the stack.
    lua_pushinteger(lua, deepestResume);
    lua_pushcfunction(lua, &ReportFinalizerError);
    // Takes the chunk and its three arguments off the stack and leaves nothing. The call is
    // unprotected, but OpenMachine has set its panic function by then, so an error in the chunk
    // comes out as a C++ `Error` instead of ending the process.
    lua_call(lua, 3, 0);
}

}  // namespace zorb
