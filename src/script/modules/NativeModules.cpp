#include "script/modules/NativeModules.h"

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

LuaTable Open(State& state, std::string_view name, lua_CFunction opener) {
    ScriptCall call(state);
    lua_pushcfunction(call.Stack().Lua(), opener);
    call.Stack().Push(name);
    call.Run(1);
    call.Stack().PushCopy(-1);
    SetLoadedModule(call.Stack().Lua(), name);
    return call.Stack().Get<LuaTable>(-1);
}

void Preload(State& state, std::string_view name, lua_CFunction opener) {
    lua_State* lua = state.GetMachine().lua;
    lua_pushcfunction(lua, opener);
    SetModuleOpener(lua, name);
}

}  // namespace

void OpenLpeg(State& state) {
    state.Globals().Set("lpeg", Open(state, "lpeg", &luaopen_lpeg));
}

void OpenCjson(State& state) {
    Open(state, "cjson", &luaopen_cjson);
    Open(state, "cjson.safe", &luaopen_cjson_safe);
}

void PreloadSockets(State& state) {
    Preload(state, "socket.core", &luaopen_socket_core);
    Preload(state, "mime.core", &luaopen_mime_core);
}

}  // namespace zorb
