#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/net/TcpConnection.h"
#include "transfer/ReceivedChunks.h"

namespace zorb {

/// A TCP client for the scripts' own protocol: it connects in the background, queues what arrives, and sends
/// byte arrays at once. Nothing is framed. Connection events wait until the scripts poll with
/// `CallRunInMainFunc`, so scripts only ever run on the main thread.
class TcpSocket : public Object {
public:
    using SocketEventType = zorb::SocketEventType;

    static constexpr std::string_view _VERSION = "TcpSocket_1.0";
    static constexpr int sendTimeOut = 1000;  ///< Milliseconds.

    Action<int> onConnected;
    Action<Bytes> onMessage;      ///< Kept for the scripts; never called.
    Action<std::string> onError;  ///< Kept for the scripts; never called.
    bool printDebugLog = false;   ///< Kept for the scripts; every line is logged regardless.

    TcpSocket();
    ~TcpSocket() override;

    /// Looks the host up, blocking; a name that cannot be found throws.
    void ConnectServer(const std::string& host, int port);

    /// Sends the whole array, or ends the connection: half a message would garble the stream.
    void SendMessage(const Bytes& data);

    /// Every byte received since the last call; the same empty array when there are none.
    const Bytes& GetBuffer();

    /// Runs the events that arrived since the last call, in order; true when there was one.
    bool CallRunInMainFunc();

    void Close();

private:
    /// What the network thread shares with the socket.
    struct Inbox {
        std::mutex mutex;
        uint64_t generation = 0;  ///< Of the current connection; bytes of older ones are dropped.
        uint64_t reported = 0;    ///< A connection whose end was already reported: its stop raises nothing.
        ReceivedChunks messageList;
        std::vector<std::function<void(TcpSocket&)>> runInMain;
    };

    void callbackConnect(SocketEventType code);
    static void Add(Inbox& inbox, std::function<void(TcpSocket&)> action);

    std::shared_ptr<TcpConnection> m_client;
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
};

}  // namespace zorb
