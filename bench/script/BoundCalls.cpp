#include "engine/base/Type.h"
#include "script/State.h"
#include "script/machine/Lua.h"
#include "script/machine/Machine.h"
#include "support/Bench.h"
#include "support/TestEngine.h"

// The bound method and field against the same member written by hand against the Lua C interface, behind an
// `__index` of the same kind: a C closure that looks the key up in a table of answers.
namespace zorb {
namespace {

constexpr int callsPerRun = 1000;

class Gauge : public Object {
public:
    double level = 3;

    double Level() const { return level; }
};

struct BareGauge {
    double level = 3;
};

const char* const bareMetatable = "BareGauge";

BareGauge& CheckBare(lua_State* lua) {
    auto* gauge = static_cast<BareGauge*>(luaL_checkudata(lua, 1, bareMetatable));
    if (!gauge) luaL_argerror(lua, 1, "BareGauge expected");
    return *gauge;
}

int BareLevel(lua_State* lua) {
    if (lua_gettop(lua) != 1) return luaL_error(lua, "no overload takes %d arguments", lua_gettop(lua));
    lua_pushnumber(lua, CheckBare(lua).level);
    return 1;
}

/// A function answers as itself; a light user datum stands for the field.
int BareIndex(lua_State* lua) {
    lua_pushvalue(lua, 2);
    lua_rawget(lua, lua_upvalueindex(1));
    if (lua_type(lua, -1) != LUA_TLIGHTUSERDATA) return 1;
    lua_pushnumber(lua, CheckBare(lua).level);
    return 1;
}

void PushBareGauge(lua_State* lua) {
    new (lua_newuserdata(lua, sizeof(BareGauge))) BareGauge();
    luaL_newmetatable(lua, bareMetatable);
    lua_newtable(lua);
    lua_pushcfunction(lua, &BareLevel);
    lua_setfield(lua, -2, "Level");
    lua_pushlightuserdata(lua, nullptr);
    lua_setfield(lua, -2, "level");
    lua_pushcclosure(lua, &BareIndex, 1);
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
}

double PerCall(State& state, std::string_view expression) {
    const LuaFunction run = state.Load(
        fmt::format("local gauge = gauge local sum = 0 for i = 1, {} do sum = sum + {} end return sum",
                    callsPerRun, expression),
        "bench");
    return SecondsPerCall([&] { run.Call<double>(); }) / callsPerRun;
}

const Figure boundCalls([] {
    TestEngine engine;
    const Ref<State> bound = New<State>();
    bound->Class<Gauge>("Gauge").Method<&Gauge::Level>("Level").Variable<&Gauge::level>("level");
    bound->Globals().Set("gauge", New<Gauge>());

    const Ref<State> bare = New<State>();
    lua_State* lua = bare->GetMachine().lua;
    PushBareGauge(lua);
    lua_setglobal(lua, "gauge");

    const double method = PerCall(*bound, "gauge:Level()");
    const double field = PerCall(*bound, "gauge.level");
    ReportRatio("A bound method call", method, "a bare C function", PerCall(*bare, "gauge:Level()"), 1.5);
    ReportRatio("A bound field read", field, "a bare C function", PerCall(*bare, "gauge.level"), 1.5);

    const LuaFunction both = bound->Load("local gauge = gauge return gauge:Level() + gauge.level", "bench");
    both.Call<double>();
    ReportAtMost("Allocations of a bound method call and field read",
                 AllocationsIn([&] { both.Call<double>(); }), 0, "");
    bound->Close();
    bare->Close();
});

}  // namespace
}  // namespace zorb
