/*
 * Takes a web-socket URL apart and passes the owner's calls on to a plain or a secure session.
 * Client and session share one listener: `Connect` puts the callbacks into it before the session
 * starts, and the session's events come back to them through `RaiseOnMain`. `Close` ends the
 * subscription, after which nothing more is raised.
 */
#include "engine/net/WebSocketClient.h"

#include "engine/base/Error.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/IoThread.h"
#include "engine/net/WebSocketSession.h"
#include "engine/scene/Engine.h"

namespace zorb {

WebSocketAddress WebSocketAddress::Parse(const std::string& url) {
    WebSocketAddress address;
    std::string_view rest = url;
    if (rest.starts_with("wss://")) {
        address.secure = true;
        rest.remove_prefix(6);
    } else if (rest.starts_with("ws://")) {
        rest.remove_prefix(5);
    } else {
        throw Error(ErrorKind::Argument, "not a web-socket address: {}", url);
    }
    const size_t slash = rest.find('/');
    const std::string_view authority = rest.substr(0, slash);
    address.target = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
    const size_t colon = authority.rfind(':');
    const size_t bracket = authority.rfind(']');
    // An IPv6 address has colons of its own, so only a colon after the closing bracket starts a
    // port: "[::1]" has none.
    const bool hasPort =
        colon != std::string_view::npos && (bracket == std::string_view::npos || bracket < colon);
    if (hasPort) {
        address.host = std::string(authority.substr(0, colon));
        address.port = std::string(authority.substr(colon + 1));
    } else {
        address.host = std::string(authority);
        address.port = address.secure ? "443" : "80";
    }
    if (address.host.starts_with('[') && address.host.ends_with(']'))
        address.host = address.host.substr(1, address.host.size() - 2);
    if (address.host.empty() || address.port.find_first_not_of("0123456789") != std::string::npos)
        throw Error(ErrorKind::Argument, "not a web-socket address: {}", url);
    return address;
}

void WebSocketSession::RaiseOnMain(const std::shared_ptr<Listener>& listener,
                                   std::function<void(WebSocketClient::Events&)> raise) {
    Engine::Post([listener, raise = std::move(raise)] {
        // Asked when the event runs, not when it is posted, so a close in between still stops it.
        if (listener->subscribed) raise(listener->events);
    });
    Network::NotifyActivity();
}

struct WebSocketClient::Impl {
    std::shared_ptr<WebSocketSession::Listener> listener = std::make_shared<WebSocketSession::Listener>();
    std::shared_ptr<WebSocketSession> session;
};

WebSocketClient::WebSocketClient(const std::string& url) {
    // Parsed first, so that a bad address throws before the I/O thread is prepared.
    WebSocketAddress address = WebSocketAddress::Parse(url);
    IoThread::Prepare();
    impl_ = std::make_shared<Impl>();
    boost::asio::io_context& io = IoThread::Context();
    const bool secure = address.secure;
    impl_->session = secure ? WebSocketSession::Secure(io, std::move(address), impl_->listener)
                            : WebSocketSession::Plain(io, std::move(address), impl_->listener);
}

// A client dropped without `Close` must still unsubscribe, or events would reach an owner that is
// gone.
WebSocketClient::~WebSocketClient() {
    Close();
}

void WebSocketClient::Connect(Events events) {
    impl_->listener->events = std::move(events);
    impl_->session->Start();
}

void WebSocketClient::Send(ByteView data, bool text) {
    // Copied because the session sends it later, when the caller's view may no longer hold.
    impl_->session->Send(Bytes(data.begin(), data.end()), text);
}

void WebSocketClient::Close() {
    if (!impl_->listener->subscribed) return;  // closed already
    impl_->session->Close();
}

}  // namespace zorb
