#include "script/machine/Machine.h"

#include "engine/base/Strings.h"
#include "script/machine/LibraryGuards.h"
#include "script/machine/NativeStack.h"
#include "script/objects/EnumObject.h"

namespace zorb {
namespace {

/// Gives the functions that join and split a boxed 64-bit integer, which the C interface cannot touch.
constexpr std::string_view int64Source = R"(
    local ffi, bit = require "ffi", require "bit"
    local int64, uint64, istype, tonumber = ffi.typeof "int64_t", ffi.typeof "uint64_t", ffi.istype, tonumber
    local arshift, band = bit.arshift, bit.band
    return function(high, low) return int64(high) * 2^32 + low end, function(value)
        if not istype(int64, value) and not istype(uint64, value) then return end
        return tonumber(arshift(int64(value), 32)), tonumber(band(value, 0xFFFFFFFFLL))
    end
)";

/// An error outside any call, as a finalizer's is while the host pushes a value, must not end the process.
int ThrowUnprotectedError(lua_State* lua) {
    throw Error(ErrorKind::Script, lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "a script failed");
}

lua_State* OpenMachine() {
    lua_State* lua = luaL_newstate();
    if (!lua) throw std::bad_alloc();
    lua_atpanic(lua, &ThrowUnprotectedError);
    luaL_openlibs(lua);
    GuardLibraries(lua);
    return lua;
}

/// Turns an error into a table of its text and the traceback, while the failed frames are still there.
int DescribeError(lua_State* lua) {
    lua_createtable(lua, 2, 0);
    if (lua_isstring(lua, 1)) {
        lua_pushvalue(lua, 1);
    } else if (!luaL_callmeta(lua, 1, "__tostring")) {
        lua_pushfstring(lua, "a script raised a %s value as its error", luaL_typename(lua, 1));
    }
    lua_rawseti(lua, -2, 1);
    luaL_traceback(lua, lua, nullptr, 1);
    lua_rawseti(lua, -2, 2);
    return 1;
}

int Print(LuaStack& stack) {
    // A value's `__tostring` may print again.
    if (!NativeStack::HasRoom()) throw Error(ErrorKind::InvalidOperation, "C stack overflow in 'print'");
    std::string line;
    for (int index = 1, count = stack.Count(); index <= count; ++index) {
        if (index > 1) line += '\t';
        line += stack.ToText(index);
    }
    ScriptLog::Info(line);
    return 0;
}

/// The searcher of `require` that asks the state's script sources.
int FindModule(LuaStack& stack) {
    std::string_view module = stack.CheckText(1);
    if (module.ends_with(".lua")) module.remove_suffix(4);
    const std::string name = ReplaceAll(module, ".", "/") + ".lua";
    const std::optional<Bytes> chunk = stack.GetState().ReadChunk(name);
    if (!chunk) return stack.Return(fmt::format("\n\tno script '{}'", name));
    return stack.Return(stack.GetState().Load(AsText(*chunk), name));
}

/// Scripts come from the state's sources. Of the machine's own places only the system's folders stay, for
/// the Lua halves of the native modules: what a game runs must not depend on the current folder.
void RouteRequire(Machine& machine) {
    lua_State* lua = machine.lua;
    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "path");
    std::string path;
    for (const std::string& pattern : Split(lua_tostring(lua, -1), ";")) {
        if (pattern.starts_with('/')) path += pattern + ";";
    }
    lua_pop(lua, 1);
    PushString(lua, path);
    SetRawField(lua, "path");
    PushString(lua, "");
    SetRawField(lua, "cpath");

    lua_getfield(lua, -1, "loaders");
    for (int searcher = static_cast<int>(lua_objlen(lua, -1)); searcher >= 2; --searcher) {
        lua_rawgeti(lua, -1, searcher);
        lua_rawseti(lua, -2, searcher + 1);
    }
    PushClosure(lua, &MachineFunction<FindModule>, &machine);
    lua_rawseti(lua, -2, 2);
    lua_pop(lua, 2);
}

}  // namespace

Machine::Machine(State& state)
    : state(state), lua(OpenMachine()), registry(*this), objects(*this), valueTypes(lua) {
    lua_pushcfunction(lua, &DescribeError);
    errorHandler = KeepTop(lua);
    lua_getglobal(lua, "tostring");
    toText = KeepTop(lua);

    luaL_loadbuffer(lua, int64Source.data(), int64Source.size(), "=int64");
    lua_call(lua, 0, 2);
    splitInt64 = KeepTop(lua);
    joinInt64 = KeepTop(lua);

    PushClosure(lua, &MachineFunction<Print>, this);
    lua_setglobal(lua, "print");
    RouteRequire(*this);
}

Machine::~Machine() {
    lua_close(lua);
}

}  // namespace zorb
