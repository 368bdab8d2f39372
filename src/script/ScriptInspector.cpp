#include "script/ScriptInspector.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "engine/base/Object.h"
#include "engine/base/PerRun.h"
#include "engine/base/TypeInfo.h"
#include "script/State.h"
#include "script/machine/Lua.h"
#include "script/machine/Machine.h"

namespace zorb {
namespace {

std::string Cut(std::string text) {
    if (text.size() > ValueInfo::maxTextLength) text.resize(ValueInfo::maxTextLength);
    return text;
}

/// The value at that position, without calling any of its metamethods.
ValueInfo Describe(LuaStack& stack, std::string name, int index) {
    lua_State* lua = stack.Lua();
    const int kind = lua_type(lua, index);
    ValueInfo info{std::move(name), lua_typename(lua, kind), "", kind != LUA_TTABLE};
    switch (kind) {
        case LUA_TNIL: info.valueText = "nil"; break;
        case LUA_TBOOLEAN: info.valueText = lua_toboolean(lua, index) ? "true" : "false"; break;
        case LUA_TNUMBER:
        case LUA_TSTRING: {
            size_t length = 0;
            lua_pushvalue(lua, index);  // lua_tolstring turns a number into a string in place.
            const char* text = lua_tolstring(lua, -1, &length);
            info.valueText = Cut(std::string(text, length));
            lua_pop(lua, 1);
            break;
        }
        default: {
            const Ref<Object> object = kind == LUA_TUSERDATA ? stack.ObjectOrNone(index) : nullptr;
            info.valueText = object ? fmt::format("{}: {}", object->GetType().Name(), fmt::ptr(object.Get()))
                                    : fmt::format("{}: {}", info.valueType, lua_topointer(lua, index));
        }
    }
    return info;
}

std::string KeyText(lua_State* lua, int index) {
    if (lua_type(lua, index) == LUA_TSTRING || lua_type(lua, index) == LUA_TNUMBER) {
        lua_pushvalue(lua, index);
        std::string text = lua_tostring(lua, -1);
        lua_pop(lua, 1);
        return text;
    }
    return fmt::format("[{}: {}]", lua_typename(lua, lua_type(lua, index)), lua_topointer(lua, index));
}

// The profiler's tally. Script functions run on the main thread alone, so no lock is needed.
struct Tally {
    int64_t calls = 0;
    double seconds = 0;
};

using Clock = std::chrono::steady_clock;

struct Profile {
    lua_State* profiled = nullptr;  ///< The main thread of the state that is profiled, if any.
    std::map<std::string, Tally> tallies;
    std::vector<std::pair<Tally*, Clock::time_point>> open;  ///< The calls that have not returned.
};

/// A long recursion, or a coroutine that never resumes, must not let the open calls grow without end.
constexpr size_t maxOpenCalls = 100000;

PerRun<Profile> profile;

/// Hooks are per thread of the machine; coroutines made later take the main thread's.
lua_State* MainThreadOf(LuaStack& stack) {
    return stack.GetState().GetMachine().lua;
}

Profile& GetProfile() {
    return *profile;
}

void OnCallOrReturn(lua_State* lua, lua_Debug* event) {
    Profile& profile = GetProfile();
    if (event->event == LUA_HOOKCALL) {
        if (!lua_getinfo(lua, "S", event) || profile.open.size() >= maxOpenCalls) return;
        Tally& tally = profile.tallies[fmt::format("{}:{}", event->short_src, event->linedefined)];
        ++tally.calls;
        profile.open.emplace_back(&tally, Clock::now());
        return;
    }
    if (profile.open.empty()) return;  // A return from a call that began before the start.
    const auto [tally, start] = profile.open.back();
    profile.open.pop_back();
    tally->seconds += std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

std::vector<ValueInfo> ScriptInspector::Locals(LuaStack& stack, int level) {
    lua_State* lua = stack.Lua();
    std::vector<ValueInfo> locals;
    lua_Debug frame{};
    // Level 0 is the inspector's own function.
    if (level < 1 || !lua_getstack(lua, level, &frame)) return locals;
    for (int n = 1;; ++n) {
        const char* name = lua_getlocal(lua, &frame, n);
        if (!name) break;
        // Names in parentheses are the machine's temporaries.
        if (name[0] != '(') locals.push_back(Describe(stack, name, lua_gettop(lua)));
        lua_pop(lua, 1);
    }
    return locals;
}

std::vector<ValueInfo> ScriptInspector::Fields(LuaStack& stack, int index) {
    lua_State* lua = stack.Lua();
    if (lua_type(lua, index) != LUA_TTABLE) return {Describe(stack, "value", index)};
    const int table = index > 0 ? index : lua_gettop(lua) + index + 1;
    std::vector<ValueInfo> fields;
    lua_pushnil(lua);
    while (lua_next(lua, table) != 0) {
        fields.push_back(Describe(stack, KeyText(lua, -2), lua_gettop(lua)));
        lua_pop(lua, 1);
    }
    std::ranges::sort(fields, {}, &ValueInfo::name);
    return fields;
}

void ScriptProfiler::Start(LuaStack& stack) {
    lua_State* lua = MainThreadOf(stack);
    Profile& profile = GetProfile();
    // Set again even when this state looks profiled: a new state may sit where a closed one was.
    if (std::exchange(profile.profiled, lua) != lua) profile.open.clear();
    luaJIT_setmode(lua, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
    lua_sethook(lua, &OnCallOrReturn, LUA_MASKCALL | LUA_MASKRET, 0);
    if (stack.Lua() != lua) lua_sethook(stack.Lua(), &OnCallOrReturn, LUA_MASKCALL | LUA_MASKRET, 0);
}

void ScriptProfiler::Stop(LuaStack& stack) {
    lua_State* lua = MainThreadOf(stack);
    Profile& profile = GetProfile();
    if (profile.profiled != lua) return;  // The compiler stays as the scripts set it.
    profile.profiled = nullptr;
    profile.open.clear();
    lua_sethook(lua, nullptr, 0, 0);
    if (stack.Lua() != lua) lua_sethook(stack.Lua(), nullptr, 0, 0);
    luaJIT_setmode(lua, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_ON);
}

void ScriptProfiler::Clear() {
    Profile& profile = GetProfile();
    profile.tallies.clear();
    profile.open.clear();
}

bool ScriptProfiler::IsRunning(LuaStack& stack) {
    return GetProfile().profiled == MainThreadOf(stack);
}

std::string ScriptProfiler::Report() {
    std::vector<std::pair<std::string, Tally>> rows(GetProfile().tallies.begin(), GetProfile().tallies.end());
    std::ranges::stable_sort(rows, std::greater{}, [](const auto& row) { return row.second.seconds; });
    std::string report;
    for (const auto& [where, tally] : rows)
        report += fmt::format("{}: {}, {:.6f}\n", where, tally.calls, tally.seconds);
    return report;
}

}  // namespace zorb
