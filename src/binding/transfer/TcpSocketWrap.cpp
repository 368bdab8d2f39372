#include "binding/Wrappers.h"
#include "transfer/TcpSocket.h"

namespace zorb {

void TcpSocketWrap::Register(State& state) {
    state.Class<TcpSocket>("TcpSocket")
        .Method<&TcpSocket::GetBuffer>("GetBuffer")
        .Method<&TcpSocket::CallRunInMainFunc>("CallRunInMainFunc")
        .Method<&TcpSocket::ConnectServer>("ConnectServer")
        .Describe({"host", "port"})
        .Method<&TcpSocket::SendMessage>("SendMessage")
        .Describe({"data"})
        .Method<&TcpSocket::Close>("Close")
        .Constructor<>()
        .Constant("_VERSION", std::string(TcpSocket::_VERSION))
        .Variable<&TcpSocket::onConnected>("onConnected")
        .Variable<&TcpSocket::onMessage>("onMessage")
        .Variable<&TcpSocket::onError>("onError")
        .Variable<&TcpSocket::printDebugLog>("printDebugLog");
}

}  // namespace zorb
