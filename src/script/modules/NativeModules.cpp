#include "script/modules/NativeModules.h"

#include <algorithm>
#include <cmath>

#include "script/machine/LibraryGuards.h"
#include "script/machine/Machine.h"
#include "script/machine/NativeStack.h"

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

/// Bytes of stack that a guarded call must find free. LPeg's match takes about 10 KiB of stack and runs the
/// functions of its captures, which may match again; a substitution nested as deep as the backtrack limit
/// below allows takes about 1 MiB more, and compiling a pattern nested as deep as `maxPatternDepth` about
/// 1 MiB. Past this the call is refused, as a C stack overflow.
constexpr std::ptrdiff_t stackReserve = std::ptrdiff_t{4} << 20;

/// LPeg walks a pattern by recursion, one level for each pattern that holds another (a capture, a predicate,
/// a repetition, a grammar), when it checks a grammar and when it compiles. Sequences and choices, however
/// long, it walks without nesting, and they are not counted.
constexpr int maxPatternDepth = 1000;

/// LPeg's substitution and string captures nest in C as deep as the match nests them, which a grammar's
/// rules can do as deep as its backtrack limit: the limit is kept where that depth fits in the stack.
constexpr double maxBacktrack = 2048;

/// The guards are script functions, which check and then hand their arguments on: a call that only reads
/// patterns by a tail call, so that LPeg's own errors name the function and give the calling script's line,
/// and one that makes a pattern through a protected call, which notes how deep the new pattern nests and
/// gives LPeg's own errors that name and line.
constexpr std::string_view lpegGuardSource = R"lua(
    local lpeg, metatable, HasRoom, PatternNodes, maxCount, maxNodes, maxDepth, maxBacktrack, reserve = ...
    local error, pcall, type, pairs, select, tonumber, setmetatable = error, pcall, type, pairs, select,
        tonumber, setmetatable
    local abs, max, format, gsub = math.abs, math.max, string.format, string.gsub
    local P = lpeg.P

    -- The levels of each pattern made here that nests others; a pattern not in it nests none.
    local depths = setmetatable({}, {__mode = "k"})

    -- A table is a grammar, whose rules are patterns.
    local function DepthOf(value)
        if type(value) ~= "table" then return depths[value] or 0 end
        local deepest = 0
        for _, rule in pairs(value) do deepest = max(deepest, depths[rule] or 0) end
        return deepest + 1
    end

    -- Each raises its error at the line of the script that called the guard, `level` calls above.
    local function Refuse(position, name, reason, level)
        error(format("bad argument #%d to '%s' (%s)", position, name, reason), level)
    end

    local function Check(name, positions, ...)
        for i = 1, #positions do
            local position = positions[i]
            local value = select(position, ...)
            if type(value) == "number" and not (abs(value) < maxCount) then
                Refuse(position, name, "count out of range", 4)
            end
        end
        if not HasRoom(reserve) then error("C stack overflow in '" .. name .. "'", 3) end
    end

    local function Made(name, depth, ok, pattern)
        if not ok then
            if type(pattern) ~= "string" then error(pattern, 0) end
            error((gsub(pattern, "^bad argument #(%d+) to '%?'", "bad argument #%1 to '" .. name .. "'")), 3)
        end
        if depth > 0 then depths[pattern] = depth end
        return pattern
    end

    local one, two = {1}, {1, 2}
    local function Holding(p) return DepthOf(p) + 1 end
    local function Same(p) return DepthOf(p) end
    local function Beside(a, b) return max(DepthOf(a), DepthOf(b)) end
    local function Without(a, b) return max(DepthOf(a), DepthOf(b) + 1) end

    local function Maker(table, name, positions, Depth)
        local original = table[name]
        if type(original) ~= "function" then return end
        table[name] = function(...)
            Check(name, positions, ...)
            local depth = Depth(...)
            if depth > maxDepth then error(format("pattern nested deeper than %d levels", maxDepth), 2) end
            -- Not a tail call, which would take the script's line out of reach.
            local pattern = Made(name, depth, pcall(original, ...))
            return pattern
        end
    end

    local function Reader(table, name, positions)
        local original = table[name]
        if type(original) ~= "function" then return end
        table[name] = function(...)
            Check(name, positions, ...)
            return original(...)
        end
    end

    Maker(lpeg, "P", one, Same)
    for _, name in pairs({"B", "C", "Cf", "Cg", "Cmt", "Cs", "Ct"}) do Maker(lpeg, name, one, Holding) end
    Maker(metatable, "__add", two, Beside)
    Maker(metatable, "__mul", two, Beside)
    Maker(metatable, "__sub", two, Without)
    for _, name in pairs({"__div", "__len", "__unm"}) do Maker(metatable, name, one, Holding) end
    for _, name in pairs({"match", "pcode", "ptree"}) do Reader(lpeg, name, one) end

    -- p ^ n builds about (|n| + 1) copies of p, whose size is known once it is a pattern. The count may be
    -- a text that reads as a number, which LPeg takes as the number.
    local power = metatable.__pow
    if type(power) == "function" then
        metatable.__pow = function(p, n)
            Check("__pow", one, p)
            local count = tonumber(n)
            if count then
                if not (abs(count) < maxCount) then Refuse(2, "__pow", "count out of range", 3) end
                p = Made("__pow", 0, pcall(P, p))
                if (abs(count) + 1) * (PatternNodes(p) + 3) > maxNodes then
                    Refuse(2, "__pow", "count out of range", 3)
                end
            end
            local depth = DepthOf(p) + 1
            if depth > maxDepth then error(format("pattern nested deeper than %d levels", maxDepth), 2) end
            local pattern = Made("__pow", depth, pcall(power, p, n))
            return pattern
        end
    end

    local setmaxstack = lpeg.setmaxstack
    if type(setmaxstack) == "function" then
        lpeg.setmaxstack = function(limit, ...)
            if tonumber(limit) and tonumber(limit) > maxBacktrack then
                Refuse(1, "setmaxstack", "out of range", 3)
            end
            return setmaxstack(limit, ...)
        end
    end
)lua";

int Absolute(lua_State* lua, int index) {
    return index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(lua) + index + 1 : index;
}

/// The count of tree nodes in the pattern.
int PatternNodes(lua_State* lua) {
    lua_pushnumber(lua, static_cast<lua_Number>(lua_objlen(lua, 1) / patternNodeBytes + 1));
    return 1;
}

void GuardLpeg(lua_State* lua, int module) {
    module = Absolute(lua, module);
    luaL_loadbuffer(lua, lpegGuardSource.data(), lpegGuardSource.size(), "=lpeg guards");
    lua_pushvalue(lua, module);
    // Patterns share one metatable, whose `__index` is the module itself.
    lua_getfield(lua, module, "P");
    lua_pushinteger(lua, 0);
    lua_call(lua, 1, 1);
    lua_getmetatable(lua, -1);
    lua_replace(lua, -2);
    lua_pushcfunction(lua, &HasNativeStackRoom);
    lua_pushcfunction(lua, &PatternNodes);
    for (const double limit : {maxPatternCount, maxPatternNodes, double{maxPatternDepth}, maxBacktrack,
                               static_cast<double>(stackReserve)})
        lua_pushnumber(lua, limit);
    lua_call(lua, 9, 0);
}

/// Calls the first upvalue with the arguments as they stand, giving back all it gives.
int CallGuarded(lua_State* lua) {
    if (!NativeStack::HasRoom(stackReserve)) luaL_error(lua, "%s", NativeStack::overflowMessage);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    return lua_gettop(lua);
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
