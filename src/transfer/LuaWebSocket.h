#pragma once

#include <memory>

#include "engine/base/Delegate.h"
#include "engine/net/WebSocketClient.h"
#include "transfer/ReceivedChunks.h"

namespace zorb {

/// A web socket for the scripts with the TCP socket's surface and event codes, plus text messages. The
/// client raises its events on the main thread, so the scripts are called directly. Messages go to
/// `onMessage` when it is set, else wait for `GetBuffer`.
class LuaWebSocket : public Object {
public:
    using SocketEventType = zorb::SocketEventType;

    static constexpr std::string_view _VERSION = "RavelWebSocket_1.0";

    Action<int> onConnected;
    Action<Bytes> onMessage;
    Action<std::string> onError;
    bool printDebugLog = false;

    LuaWebSocket();
    ~LuaWebSocket() override;

    /// The address goes to the client as it is; one that it refuses gives `onConnected(1)` at once.
    void ConnectServer(const std::string& address);
    void SendMessage(const Bytes& data);
    void SendMessageByText(const std::string& text);

    /// The queued messages' bytes, run together; the same empty array when there are none.
    const Bytes& GetBuffer();

    /// Delivers no close event of its own.
    void Close();

private:
    void callbackConnect(SocketEventType code);
    void OnMessage(bool binary, Bytes data);

    std::unique_ptr<WebSocketClient> m_client;
    ReceivedChunks messageList;
};

}  // namespace zorb
