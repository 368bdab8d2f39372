#include "engine/base/Type.h"
#include "script/State.h"
#include "script/machine/Lua.h"
#include "script/machine/Machine.h"
#include "support/Bench.h"
#include "support/TestEngine.h"

// The bound method and field against the same members written by hand against the Lua C interface, checked
// with `luaL_checkudata` and a count: the method behind an `__index` table, and the field behind an `__index`
// C closure that looks the key up in a table of answers.
namespace zorb {
namespace {

constexpr int callsPerRun = 1000;

class Gauge : public Object {
public:
    double level = 3;

    double Level() const { return level; }
};

// A game pushes objects of many classes, and the JIT compiler treats the lookup of a class alone otherwise,
// so the bound machine has three.
class Dial : public Gauge {};
class Meter : public Gauge {};

struct BareGauge {
    double level = 3;
};

// One metatable for the method's gauge and one for the field's: `luaL_checkudata` asks for that of its name.
const char* const methodMetatable = "BareGauge";
const char* const fieldMetatable = "BareFieldGauge";

template <const char* const& metatable>
BareGauge& CheckBare(lua_State* lua) {
    return *static_cast<BareGauge*>(luaL_checkudata(lua, 1, metatable));
}

int BareLevel(lua_State* lua) {
    if (lua_gettop(lua) != 1) return luaL_error(lua, "no overload takes %d arguments", lua_gettop(lua));
    lua_pushnumber(lua, CheckBare<methodMetatable>(lua).level);
    return 1;
}

/// A function answers as itself; a light user datum stands for the field.
int BareIndex(lua_State* lua) {
    lua_pushvalue(lua, 2);
    lua_rawget(lua, lua_upvalueindex(1));
    if (lua_type(lua, -1) != LUA_TLIGHTUSERDATA) return 1;
    lua_pushnumber(lua, CheckBare<fieldMetatable>(lua).level);
    return 1;
}

void PushBareGauge(lua_State* lua, const char* metatable) {
    new (lua_newuserdata(lua, sizeof(BareGauge))) BareGauge();
    luaL_newmetatable(lua, metatable);
}

void SetBareGauges(lua_State* lua) {
    PushBareGauge(lua, methodMetatable);
    lua_newtable(lua);
    lua_pushcfunction(lua, &BareLevel);
    lua_setfield(lua, -2, "Level");
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_setglobal(lua, "gauge");

    PushBareGauge(lua, fieldMetatable);
    lua_newtable(lua);
    lua_pushlightuserdata(lua, nullptr);
    lua_setfield(lua, -2, "level");
    lua_pushcclosure(lua, &BareIndex, 1);
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_setglobal(lua, "fieldGauge");
}

LuaFunction Loop(State& state, std::string_view expression) {
    return state.Load(fmt::format("local gauge, fieldGauge = gauge, fieldGauge local sum = 0 "
                                  "for i = 1, {} do sum = sum + {} end return sum",
                                  callsPerRun, expression),
                      "bench");
}

/// By turns with its baseline, so that the load of the machine weighs on both alike.
void ReportPaired(std::string_view what, State& bound, std::string_view expression, std::string_view baseline,
                  State& bare, std::string_view bareExpression, double atMost) {
    const LuaFunction measured = Loop(bound, expression), reference = Loop(bare, bareExpression);
    std::vector<double> seconds, baselineSeconds;
    for (int turn = 0; turn < 9; ++turn) {
        seconds.push_back(SecondsPerCall([&] { measured.Call<double>(); }) / callsPerRun);
        baselineSeconds.push_back(SecondsPerCall([&] { reference.Call<double>(); }) / callsPerRun);
    }
    ReportRatio(what, seconds, baseline, baselineSeconds, atMost);
}

const Figure boundCalls([] {
    TestEngine engine;
    const Ref<State> bound = New<State>();
    bound->Class<Gauge>("Gauge").Method<&Gauge::Level>("Level").Variable<&Gauge::level>("level");
    bound->Class<Dial, Gauge>("Dial");
    bound->Class<Meter, Gauge>("Meter");
    const Ref<Gauge> gauge = New<Gauge>();
    bound->Globals().Set("gauge", gauge);
    bound->Globals().Set("dial", New<Dial>());
    bound->Globals().Set("meter", New<Meter>());

    const Ref<State> bare = New<State>();
    lua_State* lua = bare->GetMachine().lua;
    SetBareGauges(lua);

    bound->Globals().Set("fieldGauge", gauge);

    ReportPaired("A bound method call", *bound, "gauge:Level()", "checked C behind an __index table", *bare,
                 "gauge:Level()", 1.15);
    ReportPaired("A bound field read", *bound, "fieldGauge.level", "checked C behind an __index closure",
                 *bare, "fieldGauge.level", 1.1);

    const LuaFunction both = bound->Load("local gauge = gauge return gauge:Level() + gauge.level", "bench");
    both.Call<double>();
    ReportAtMost("Allocations of a bound method call and field read",
                 AllocationsIn([&] { both.Call<double>(); }), 0, "");
    bound->Close();
    bare->Close();
});

}  // namespace
}  // namespace zorb
