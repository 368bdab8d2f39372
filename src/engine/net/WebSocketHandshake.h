/*
 * Turns a connected stream into an open web socket, then reports the opening and starts reading
 * and writing.
 */
#pragma once

#include "engine/net/WebSocketStream.h"

namespace zorb {

template <class Stream>
void StreamSession<Stream>::Handshake() {
    // Lifts the 30-second limit set for connecting; the web-socket stream's own timeouts take over
    // from here.
    beast::get_lowest_layer(*stream_).expires_never();
    stream_->set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
    stream_->async_handshake(address_.host + ":" + address_.port, address_.target,
                             [self = this->shared_from_this()](beast::error_code error) {
                                 if (error) return self->Fail(error);
                                 // The owner closed during the handshake. `open_` is still false,
                                 // so this closes the socket without a closing handshake.
                                 if (self->closing_) return self->Close();
                                 self->open_ = true;
                                 self->Raise(self->listener_, [](Events& events) {
                                     if (events.onOpen) events.onOpen();
                                 });
                                 self->Read();
                                 self->WriteNext();
                             });
}

}  // namespace zorb
