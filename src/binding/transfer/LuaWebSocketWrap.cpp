#include "binding/Wrappers.h"
#include "transfer/LuaWebSocket.h"

namespace zorb {

void LuaWebSocketWrap::Register(State& state) {
    state.Class<LuaWebSocket>("LuaWebSocket")
        .Method<&LuaWebSocket::GetBuffer>("GetBuffer")
        .Method<&LuaWebSocket::ConnectServer>("ConnectServer")
        .Describe({"address"})
        .Method<&LuaWebSocket::SendMessage>("SendMessage")
        .Describe({"data"})
        .Method<&LuaWebSocket::SendMessageByText>("SendMessageByText")
        .Describe({"text"})
        .Method<&LuaWebSocket::Close>("Close")
        .Constructor<>()
        .Constant("_VERSION", std::string(LuaWebSocket::_VERSION))
        .Variable<&LuaWebSocket::onConnected>("onConnected")
        .Variable<&LuaWebSocket::onMessage>("onMessage")
        .Variable<&LuaWebSocket::onError>("onError")
        .Variable<&LuaWebSocket::printDebugLog>("printDebugLog");
}

}  // namespace zorb
