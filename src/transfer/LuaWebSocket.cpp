#include "transfer/LuaWebSocket.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace zorb {

LuaWebSocket::LuaWebSocket() {
    Log::Info("LuaWebSocket new socket");
}

LuaWebSocket::~LuaWebSocket() = default;

void LuaWebSocket::ConnectServer(const std::string& address) {
    Close();
    Log::Info("LuaWebSocket ConnectServer:{}", address);
    try {
        m_client = std::make_unique<WebSocketClient>(address);
        // The client lives no longer than this object, and raises nothing once it is closed.
        m_client->Connect({
            .onOpen =
                [this] {
                    Log::Info("LuaWebSocket Socket_OnOpen");
                    callbackConnect(SocketEventType::ConnectSuccess);
                },
            .onMessage = [this](bool binary, Bytes data) { OnMessage(binary, std::move(data)); },
            .onClose =
                [this](const std::string& reason) {
                    Log::Info("LuaWebSocket Socket_OnClose:{}", reason);
                    callbackConnect(SocketEventType::ConnectClose);
                },
            .onError =
                [this](const std::string& message) {
                    Log::Error("LuaWebSocket Socket_OnError:{}", message);
                    if (onError) onError(message);
                },
        });
    } catch (const std::exception& failure) {
        Log::Error("LuaWebSocket ConnectServer：Exception={}", failure.what());
        Close();
        callbackConnect(SocketEventType::ConnectFailed);
    }
}

void LuaWebSocket::OnMessage(bool binary, Bytes data) {
    if (printDebugLog) {
        Log::Info("LuaWebSocket Socket_OnMessage IsBinary:{},IsText:{}", binary, !binary);
        if (binary) {
            Log::Info("LuaWebSocket Socket_OnMessage bytes:{}", data.size());
        } else {
            Log::Info("LuaWebSocket Socket_OnMessage text:{}", ToUtf16(AsText(data)).size());
        }
    }
    if (onMessage) return onMessage(std::move(data));
    messageList.Push(std::move(data));
}

void LuaWebSocket::SendMessage(const Bytes& data) {
    if (!m_client) return;
    try {
        m_client->Send(data, false);
    } catch (const std::exception& failure) {
        Log::Error("WebSocket SendMessage error:{}", FullText(failure));
    }
}

void LuaWebSocket::SendMessageByText(const std::string& text) {
    if (!m_client) return;
    try {
        m_client->Send(AsBytes(text), true);
    } catch (const std::exception& failure) {
        Log::Error("WebSocket SendMessageByText error:{}", FullText(failure));
    }
}

const Bytes& LuaWebSocket::GetBuffer() {
    bool merged = false;
    const Bytes& received = messageList.TakeAll(merged);
    if (merged && printDebugLog) Log::Info("LuaWebSocket GetBuffer:{}", received.size());
    return received;
}

void LuaWebSocket::Close() {
    if (!m_client) return;
    Log::Info("LuaWebSocket Close");
    m_client->Close();
    m_client.reset();
    messageList.Clear();
}

void LuaWebSocket::callbackConnect(SocketEventType code) {
    if (onConnected) onConnected(static_cast<int>(code));
}

}  // namespace zorb
