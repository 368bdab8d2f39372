#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/base/Bytes.h"

namespace zorb {

/// One TCP connection. Connecting and receiving complete on the network's I/O thread, which calls the events
/// there; sending blocks the caller for at most its time-out. Any thread may use it.
class TcpConnection : public std::enable_shared_from_this<TcpConnection> {
public:
    struct Events {
        /// Once. An empty text for a connection made, else why it failed.
        std::function<void(const std::string& error)> onConnected;
        /// Each block as it arrives, at most 1024 bytes; the next receive begins after the call.
        std::function<void(ByteView block)> onReceived;
        /// Once receiving has stopped: an empty text when the peer closed its side, else the failure.
        std::function<void(const std::string& error)> onStopped;
    };

    /// Whether the host's addresses include an IPv6 one. Blocks while the name is looked up; throws when
    /// it cannot be.
    static bool ResolvesToIpv6(const std::string& host, int port);

    /// Begins connecting at once, with Nagle's algorithm off, a send buffer of 64 KiB and a receive buffer of
    /// 256 KiB. Prepares the I/O thread when it is the first; main thread.
    static std::shared_ptr<TcpConnection> Connect(const std::string& host, int port, bool ipv6,
                                                  Events events);

    ~TcpConnection();

    /// Sends what it can within the time-out and gives how much that was. Throws when the connection is
    /// closed or fails. A peer that has gone raises no signal.
    size_t Send(ByteView bytes, int timeoutMilliseconds);

    /// Stops receiving, with a failure for a receive under way, and closes the connection.
    void Close();

private:
    struct Impl;
    explicit TcpConnection(Events events);
    void BeginReceive();

    std::unique_ptr<Impl> impl_;
    Events events_;
};

}  // namespace zorb
