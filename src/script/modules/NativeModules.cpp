#include "script/modules/NativeModules.h"

#include <pthread.h>

#include <algorithm>
#include <cmath>

#include "script/machine/Machine.h"

extern "C" {
int luaopen_cjson(lua_State* lua);
int luaopen_cjson_safe(lua_State* lua);
int luaopen_lpeg(lua_State* lua);
int luaopen_mime_core(lua_State* lua);
int luaopen_socket_core(lua_State* lua);
}

namespace zorb {
namespace {

using Guard = void (*)(lua_State* lua, int module);
void GuardLpeg(lua_State* lua, int module);

LuaTable Open(State& state, std::string_view name, lua_CFunction opener, Guard guard = nullptr) {
    ScriptCall call(state);
    lua_pushcfunction(call.Stack().Lua(), opener);
    call.Stack().Push(name);
    call.Run(1);
    if (guard) guard(call.Stack().Lua(), -1);
    call.Stack().PushCopy(-1);
    SetLoadedModule(call.Stack().Lua(), name);
    return call.Stack().Get<LuaTable>(-1);
}

void Preload(State& state, std::string_view name, lua_CFunction opener) {
    lua_State* lua = state.GetMachine().lua;
    lua_pushcfunction(lua, opener);
    SetModuleOpener(lua, name);
}

// Guards on the entry points of the installed LPeg and LuaSocket. Both keep counts in a C int, and a count
// that wraps there ends the process; the guards turn such a count into an argument error, as the modules
// give for their other bad arguments, and pass every other call through unchanged.

/// LPeg turns a number n into a pattern of about 2|n| tree nodes of 8 bytes, in one userdata, which LuaJIT
/// caps at 2 GiB: a larger count can never be held, and from 2^30 on it wraps.
constexpr double maxPatternCount = 1 << 27;
constexpr double maxPatternNodes = 1 << 28;
constexpr size_t patternNodeBytes = 8;

/// Raises the argument error unless the value at the position is a count below the limit.
void CheckCount(lua_State* lua, int position, double limit) {
    const double value = lua_tonumber(lua, position);
    if (!(std::fabs(value) < limit)) luaL_argerror(lua, position, "count out of range");
}

/// Bytes of stack that a guarded call must find free. LPeg's match takes about 10 KiB of stack and runs the
/// functions of its captures, which may match again; a substitution nested as deep as the backtrack limit
/// below allows takes about 1 MiB more. Past this the call is refused, as a C stack overflow.
constexpr std::ptrdiff_t stackReserve = std::ptrdiff_t{4} << 20;

/// The lowest address of the calling thread's stack, or null where the thread cannot tell.
const char* StackBottom() {
    thread_local const char* const bottom = [] {
        pthread_attr_t attributes;
        if (pthread_getattr_np(pthread_self(), &attributes) != 0) return static_cast<const char*>(nullptr);
        void* low = nullptr;
        size_t size = 0;
        const bool known = pthread_attr_getstack(&attributes, &low, &size) == 0;
        pthread_attr_destroy(&attributes);
        return known ? static_cast<const char*>(low) : nullptr;
    }();
    return bottom;
}

void CheckStack(lua_State* lua) {
    const char* bottom = StackBottom();
    const auto* here = static_cast<const char*>(__builtin_frame_address(0));
    if (bottom && here - bottom < stackReserve) luaL_error(lua, "C stack overflow");
}

/// Calls the first upvalue with the arguments as they stand, giving back all it gives.
int CallGuarded(lua_State* lua) {
    CheckStack(lua);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    return lua_gettop(lua);
}

/// Upvalues: the LPeg function, and the mask of its argument positions that it reads as patterns.
int GuardedPatternCall(lua_State* lua) {
    const auto patterns = static_cast<unsigned>(lua_tointeger(lua, lua_upvalueindex(2)));
    for (int position = 1; position <= lua_gettop(lua) && position <= 8; ++position) {
        if (patterns & (1u << (position - 1)) && lua_type(lua, position) == LUA_TNUMBER)
            CheckCount(lua, position, maxPatternCount);
    }
    return CallGuarded(lua);
}

/// `p ^ n` builds about (|n| + 1) copies of p. Upvalues: LPeg's `__pow` and its `P`. The count may be a
/// text that reads as a number, which LPeg takes as the number.
int GuardedRepetition(lua_State* lua) {
    lua_settop(lua, 2);
    if (lua_type(lua, 1) == LUA_TNUMBER) CheckCount(lua, 1, maxPatternCount);
    if (lua_isnumber(lua, 2)) {
        CheckCount(lua, 2, maxPatternCount);
        // The size of p is known once it is a pattern; P gives a pattern back as it is.
        lua_pushvalue(lua, lua_upvalueindex(2));
        lua_pushvalue(lua, 1);
        lua_call(lua, 1, 1);
        lua_replace(lua, 1);
        const double nodes = static_cast<double>(lua_objlen(lua, 1) / patternNodeBytes + 1);
        if ((std::fabs(lua_tonumber(lua, 2)) + 1) * (nodes + 3) > maxPatternNodes)
            luaL_argerror(lua, 2, "count out of range");
    }
    return CallGuarded(lua);
}

/// LPeg's substitution and string captures nest in C as deep as the match nests them, which a grammar's
/// rules can do as deep as its backtrack limit: the limit is kept where that depth fits in the stack.
constexpr double maxBacktrack = 2048;

int GuardedBacktrackLimit(lua_State* lua) {
    if (lua_isnumber(lua, 1) && lua_tonumber(lua, 1) > maxBacktrack) luaL_argerror(lua, 1, "out of range");
    return CallGuarded(lua);
}

int Absolute(lua_State* lua, int index) {
    return index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(lua) + index + 1 : index;
}

/// Replaces the function under the name in the table at the position by the guard, with the function and
/// the extra value as upvalues. A name that this version of the module lacks is left alone.
void Wrap(lua_State* lua, int table, const char* name, lua_CFunction guard, int extra) {
    table = Absolute(lua, table);
    extra = Absolute(lua, extra);
    lua_getfield(lua, table, name);
    if (!lua_isfunction(lua, -1)) {
        lua_pop(lua, 1);
        return;
    }
    lua_pushvalue(lua, extra);
    lua_pushcclosure(lua, guard, 2);
    lua_setfield(lua, table, name);
}

void GuardLpeg(lua_State* lua, int module) {
    module = Absolute(lua, module);
    // Bit i - 1 marks argument i as one that LPeg turns into a pattern.
    constexpr std::pair<const char*, unsigned> functions[] = {
        {"P", 1},     {"B", 1},     {"C", 1},     {"Cf", 1},    {"Cg", 1},    {"Cmt", 1},
        {"Cs", 1},    {"Ct", 1},    {"match", 1}, {"pcode", 1}, {"ptree", 1}, {"__add", 3},
        {"__sub", 3}, {"__mul", 3}, {"__div", 1}, {"__len", 1}, {"__unm", 1},
    };
    // Patterns share one metatable, whose `__index` is the module itself.
    lua_getfield(lua, module, "P");
    lua_pushvalue(lua, -1);
    lua_pushinteger(lua, 0);
    lua_call(lua, 1, 1);
    lua_getmetatable(lua, -1);
    const int metatable = lua_gettop(lua);
    const int originalP = metatable - 2;
    lua_getfield(lua, metatable, "__pow");
    if (lua_isfunction(lua, -1)) {
        lua_pushvalue(lua, originalP);
        lua_pushcclosure(lua, GuardedRepetition, 2);
        lua_setfield(lua, metatable, "__pow");
    } else {
        lua_pop(lua, 1);
    }
    for (const auto& [name, patterns] : functions) {
        lua_pushinteger(lua, patterns);
        const int table = name[0] == '_' ? metatable : module;
        Wrap(lua, table, name, GuardedPatternCall, lua_gettop(lua));
        lua_pop(lua, 1);
    }
    lua_pushnil(lua);
    Wrap(lua, module, "setmaxstack", GuardedBacktrackLimit, lua_gettop(lua));
    lua_settop(lua, originalP - 1);
}

/// `skip(d, ...)` gives back what follows its d-th argument; a d below 0 once truncated reads below the
/// stack. The count may be a text that reads as a number, which LuaSocket takes as the number.
int GuardedSkip(lua_State* lua) {
    if (lua_isnumber(lua, 1)) {
        const double count = lua_tonumber(lua, 1);
        if (!(count > -1 && count < 2147483648.0)) luaL_argerror(lua, 1, "count out of range");
    }
    return CallGuarded(lua);
}

/// `select` reads each object's descriptor from its `getfd` into an int, where one of 2^31 or more wraps
/// negative and is then set outside the descriptor sets. So select sees each object of its two lists
/// through a stand-in: the stand-in's `getfd` gives such a descriptor as the largest int, which select
/// refuses as too large for its set size, and answers everything else as the object does; its `dirty` asks
/// the object. The lists that select gives back hold the objects themselves.
constexpr double descriptorLimit = 2147483648.0;

/// Calls the object's method of the name, if it has one, and gives back its first result.
int CallObjectMethod(lua_State* lua, const char* name) {
    lua_settop(lua, 0);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_getfield(lua, 1, name);
    if (lua_isnil(lua, -1)) return 0;
    lua_pushvalue(lua, 1);
    lua_call(lua, 1, 1);
    return 1;
}

int StandInDescriptor(lua_State* lua) {
    const int results = CallObjectMethod(lua, "getfd");
    if (results && lua_isnumber(lua, -1) && !(lua_tonumber(lua, -1) < descriptorLimit))
        lua_pushnumber(lua, descriptorLimit - 1);
    return results;
}

int StandInDirty(lua_State* lua) {
    return CallObjectMethod(lua, "dirty");
}

/// Replaces the list at the position by one of stand-ins, noting in the table at `originals` which object
/// each stands for. Values that cannot have methods stay as they are, for select to refuse.
void StandIn(lua_State* lua, int list, int originals) {
    if (!lua_istable(lua, list)) return;
    lua_newtable(lua);
    for (int i = 1;; ++i) {
        lua_pushinteger(lua, i);
        lua_gettable(lua, list);
        if (lua_isnil(lua, -1)) {
            lua_pop(lua, 1);
            break;
        }
        if (lua_istable(lua, -1) || lua_isuserdata(lua, -1)) {
            const int object = lua_gettop(lua);
            lua_newtable(lua);
            lua_pushvalue(lua, object);
            lua_pushcclosure(lua, StandInDescriptor, 1);
            lua_setfield(lua, -2, "getfd");
            lua_pushvalue(lua, object);
            lua_pushcclosure(lua, StandInDirty, 1);
            lua_setfield(lua, -2, "dirty");
            lua_pushvalue(lua, -1);
            lua_pushvalue(lua, object);
            lua_rawset(lua, originals);
            lua_replace(lua, object);
        }
        lua_rawseti(lua, -2, i);
    }
    lua_replace(lua, list);
}

/// Gives the value at the top back as the object that it stands in for, if it is a stand-in.
void Original(lua_State* lua, int originals) {
    lua_pushvalue(lua, -1);
    lua_rawget(lua, originals);
    if (lua_isnil(lua, -1))
        lua_pop(lua, 1);
    else
        lua_replace(lua, -2);
}

int GuardedSelect(lua_State* lua) {
    lua_settop(lua, 3);
    lua_newtable(lua);
    const int originals = lua_gettop(lua);
    StandIn(lua, 1, originals);
    StandIn(lua, 2, originals);
    lua_pushvalue(lua, lua_upvalueindex(1));
    for (int argument = 1; argument <= 3; ++argument) lua_pushvalue(lua, argument);
    const int first = originals + 1;
    lua_call(lua, 3, LUA_MULTRET);
    // The two lists hold each object under its place and its place under the object.
    for (int result = first; result <= std::min(first + 1, lua_gettop(lua)); ++result) {
        if (!lua_istable(lua, result)) continue;
        lua_newtable(lua);
        const int list = lua_gettop(lua);
        for (lua_pushnil(lua); lua_next(lua, result);) {
            Original(lua, originals);
            lua_pushvalue(lua, -2);
            Original(lua, originals);
            lua_insert(lua, -2);
            lua_rawset(lua, list);
        }
        lua_replace(lua, result);
    }
    return lua_gettop(lua) - originals;
}

int OpenSocketCore(lua_State* lua) {
    const int results = luaopen_socket_core(lua);
    lua_pushnil(lua);
    Wrap(lua, -2, "skip", GuardedSkip, lua_gettop(lua));
    Wrap(lua, -2, "select", GuardedSelect, lua_gettop(lua));
    lua_pop(lua, 1);
    return results;
}

}  // namespace

void OpenLpeg(State& state) {
    state.Globals().Set("lpeg", Open(state, "lpeg", &luaopen_lpeg, &GuardLpeg));
}

void OpenCjson(State& state) {
    Open(state, "cjson", &luaopen_cjson);
    Open(state, "cjson.safe", &luaopen_cjson_safe);
}

void PreloadSockets(State& state) {
    Preload(state, "socket.core", &OpenSocketCore);
    Preload(state, "mime.core", &luaopen_mime_core);
}

}  // namespace zorb
