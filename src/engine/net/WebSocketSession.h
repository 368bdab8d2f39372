#pragma once

#include <memory>
#include <string>

#include "engine/net/WebSocketClient.h"

namespace boost::asio {
class io_context;
}

namespace zorb {

struct WebSocketAddress {
    bool secure = false;
    std::string host;
    std::string port;
    std::string target;

    /// Throws for an address that is no ws or wss URL.
    static WebSocketAddress Parse(const std::string& url);
};

/// One connection, held by its owner on the main thread; its work runs on an I/O thread. The plain and the
/// TLS stream each have a unit of their own, which keeps the web-socket library's two sets of templates out
/// of one compilation.
class WebSocketSession {
public:
    /// One to a session; main thread only. The session's `Close` unsubscribes it, and an event is raised only
    /// while it is subscribed.
    struct Listener {
        WebSocketClient::Events events;
        bool subscribed = true;
    };

    /// Hands an event to the main thread; any thread. The TLS library is given it, as it calls nothing of
    /// the program's.
    using Raiser = void (*)(const std::shared_ptr<Listener>& listener,
                            std::function<void(WebSocketClient::Events&)> raise);
    static void RaiseOnMain(const std::shared_ptr<Listener>& listener,
                            std::function<void(WebSocketClient::Events&)> raise);

    /// Main thread. The secure one opens the TLS library on first need, and reports to the listener, once
    /// started, when it cannot; it reads the certificate authorities and throws when they cannot be read.
    static std::shared_ptr<WebSocketSession> Plain(boost::asio::io_context& io, WebSocketAddress address,
                                                   std::shared_ptr<Listener> listener);
    static std::shared_ptr<WebSocketSession> Secure(boost::asio::io_context& io, WebSocketAddress address,
                                                    std::shared_ptr<Listener> listener);

    virtual ~WebSocketSession() = default;

    // The owner's thread (the main thread), one call at a time; the work goes over to the session's I/O
    // thread.
    virtual void Start() = 0;
    /// Queues one message.
    virtual void Send(Bytes data, bool text) = 0;
    /// Nothing reaches the listener after it: not even an event that the session raised before, which is
    /// still on its way to the main thread, as when the session was refused while the owner was closing it.
    virtual void Close() = 0;
};

}  // namespace zorb
