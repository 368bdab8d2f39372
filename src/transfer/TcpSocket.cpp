#include "transfer/TcpSocket.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace zorb {

TcpSocket::TcpSocket() {
    Log::Info("TcpSocket new socket");
}

TcpSocket::~TcpSocket() {
    if (m_client) m_client->Close();
}

void TcpSocket::Add(Inbox& inbox, std::function<void(TcpSocket&)> action) {
    const std::scoped_lock lock(inbox.mutex);
    inbox.runInMain.push_back(std::move(action));
}

void TcpSocket::ConnectServer(const std::string& host, int port) {
    Close();
    if (port < 1 || port > 65535) {
        // Checked before the name is resolved, which would take the number as a service of its own.
        Log::Info("TcpSocket ConnectServer host:{},port:{}", host, port);
        Log::Error("TcpSocket ConnectServer：Exception=the port {} is outside 1 to 65535", port);
        return callbackConnect(SocketEventType::ConnectFailed);
    }
    const bool ipv6 = TcpConnection::ResolvesToIpv6(host, port);
    Log::Info("TcpSocket ConnectServer host:{},port:{}", host, port);
    uint64_t generation = 0;
    {
        const std::scoped_lock lock(inbox_->mutex);
        generation = ++inbox_->generation;
    }
    TcpConnection::Events events;
    events.onConnected = [inbox = inbox_](const std::string& error) {
        if (!error.empty()) {
            Log::Error("TcpSocket ConnectServer：Exception={}", error);
            return Add(*inbox,
                       [](TcpSocket& socket) { socket.callbackConnect(SocketEventType::ConnectFailed); });
        }
        Log::Info("TcpSocket ConnectSuccess");
        Add(*inbox, [](TcpSocket& socket) { socket.callbackConnect(SocketEventType::ConnectSuccess); });
    };
    events.onReceived = [inbox = inbox_, generation](ByteView block) {
        Log::Info("TcpSocket Receive:{}", block.size());
        const std::scoped_lock lock(inbox->mutex);
        if (inbox->generation == generation) inbox->messageList.Push(Bytes(block.begin(), block.end()));
    };
    events.onStopped = [inbox = inbox_, generation](const std::string& error) {
        {
            const std::scoped_lock lock(inbox->mutex);
            if (inbox->reported == generation) return;
        }
        if (error.empty()) {
            return Add(*inbox,
                       [](TcpSocket& socket) { socket.callbackConnect(SocketEventType::ConnectClose); });
        }
        Add(*inbox, [error](TcpSocket& socket) {
            Log::Error("TcpSocket Receive：Exception={}", error);
            socket.callbackConnect(SocketEventType::ConnectException);
        });
    };
    try {
        m_client = TcpConnection::Connect(host, port, ipv6, std::move(events));
    } catch (const std::exception& failure) {
        Log::Error("TcpSocket ConnectServer：Exception={}", failure.what());
        Close();
        callbackConnect(SocketEventType::ConnectFailed);
    }
}

void TcpSocket::SendMessage(const Bytes& data) {
    if (!m_client) return;
    Log::Info("TcpSocket SendMessage:{}", data.size());
    size_t sent = 0;
    try {
        sent = m_client->Send(data, sendTimeOut);
    } catch (const std::exception& failure) {
        Log::Error("{}", FullText(failure));
        return;
    }
    if (sent == data.size()) return;
    Log::Error("TcpSocket SendMessage not same len, data_len{},sendLen:{}", data.size(), sent);
    // What went out is part of a message: the stream cannot be trusted any further. The scripts hear of
    // it once, so the receive that the close aborts reports nothing of its own.
    {
        const std::scoped_lock lock(inbox_->mutex);
        inbox_->reported = inbox_->generation;
    }
    Close();
    Add(*inbox_, [](TcpSocket& socket) { socket.callbackConnect(SocketEventType::ConnectException); });
}

const Bytes& TcpSocket::GetBuffer() {
    const std::scoped_lock lock(inbox_->mutex);
    bool merged = false;
    const Bytes& received = inbox_->messageList.TakeAll(merged);
    if (merged) Log::Info("TcpSocket GetBuffer:{}", received.size());
    return received;
}

bool TcpSocket::CallRunInMainFunc() {
    std::vector<std::function<void(TcpSocket&)>> actions;
    {
        const std::scoped_lock lock(inbox_->mutex);
        if (inbox_->runInMain.empty()) return false;
        actions = std::exchange(inbox_->runInMain, {});
    }
    // The object stays while its own actions run, even if one lets go of the last reference.
    const Ref<TcpSocket> keep(this);
    for (const auto& action : actions) action(*this);
    return true;
}

void TcpSocket::Close() {
    if (!m_client) return;
    Log::Info("TcpSocket Close");
    std::exchange(m_client, nullptr)->Close();
    const std::scoped_lock lock(inbox_->mutex);
    ++inbox_->generation;
    inbox_->messageList.Clear();
}

void TcpSocket::callbackConnect(SocketEventType code) {
    if (onConnected) onConnected(static_cast<int>(code));
}

}  // namespace zorb
