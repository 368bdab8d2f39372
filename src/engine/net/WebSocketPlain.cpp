/*
 * Makes sessions without encryption: nothing stands between the TCP connection and the web-socket
 * handshake, so the one leads straight to the other.
 */
#include "engine/net/WebSocketHandshake.h"

namespace zorb {
namespace {

class PlainSession : public StreamSession<PlainStream> {
public:
    PlainSession(asio::io_context& io, WebSocketAddress address, std::shared_ptr<Listener> listener)
        : StreamSession(io, std::move(address), std::move(listener), &WebSocketSession::RaiseOnMain) {
        SetStream(std::make_unique<PlainStream>(io));
    }
};

}  // namespace

// Must stand before the instantiation below, which would otherwise come ahead of its
// specialisation.
template <>
void StreamSession<PlainStream>::OnConnected() {
    Handshake();
}

// Reading and writing are instantiated in a unit of their own.
template class StreamSession<PlainStream>;

std::shared_ptr<WebSocketSession> WebSocketSession::Plain(asio::io_context& io, WebSocketAddress address,
                                                          std::shared_ptr<Listener> listener) {
    // Handle and pending callbacks share the session, so it outlives a handle that is dropped
    // early.
    return std::make_shared<SessionHandle<PlainStream>>(
        io, std::make_shared<PlainSession>(io, std::move(address), std::move(listener)));
}

}  // namespace zorb
