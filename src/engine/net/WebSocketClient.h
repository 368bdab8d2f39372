#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Bytes.h"

namespace zorb {

/// A web-socket connection, plain (ws) or over TLS with the certificate checked (wss). It works on the
/// network's I/O thread and raises its events on the main thread, early in a frame, until `Close`.
class WebSocketClient {
public:
    struct Events {
        std::function<void()> onOpen;
        std::function<void(bool binary, Bytes data)> onMessage;
        std::function<void(const std::string& reason)> onClose;
        std::function<void(const std::string& message)> onError;
    };

    /// Throws for an address that is no ws or wss URL. Main thread.
    explicit WebSocketClient(const std::string& url);
    ~WebSocketClient();

    /// Begins connecting; the events follow.
    void Connect(Events events);

    /// Queues one message.
    void Send(ByteView data, bool text);

    /// Raises no further event and closes the connection in the background.
    void Close();

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace zorb
