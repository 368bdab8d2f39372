/*
 * Carries whole messages over a session's stream. Send queues a message and WriteNext drains the
 * queue in order; Read hands what arrives to the listener and starts the next read. Each loop ends
 * at its first error, which goes to Fail.
 */
#pragma once

#include "engine/net/WebSocketStream.h"

// The messages of a session, both ways.
namespace zorb {

template <class Stream>
void StreamSession<Stream>::Send(Bytes data, bool text) {
    if (closing_) return;
    outgoing_.emplace_back(std::move(data), text);
    WriteNext();
}

template <class Stream>
void StreamSession<Stream>::Read() {
    stream_->async_read(buffer_, [self = this->shared_from_this()](beast::error_code error, size_t) {
        if (error) return self->Fail(error);
        const auto data = self->buffer_.data();
        Bytes bytes(static_cast<const uint8_t*>(data.data()),
                    static_cast<const uint8_t*>(data.data()) + data.size());
        self->buffer_.consume(self->buffer_.size());
        const bool binary = self->stream_->got_binary();
        self->Raise(self->listener_, [binary, bytes = std::move(bytes)](Events& events) mutable {
            if (events.onMessage) events.onMessage(binary, std::move(bytes));
        });
        self->Read();
    });
}

template <class Stream>
void StreamSession<Stream>::WriteNext() {
    // One write at a time: a web-socket stream takes no second async_write until the first has
    // completed.
    if (writing_ || !open_ || outgoing_.empty()) return;
    writing_ = true;
    stream_->binary(!outgoing_.front().second);
    stream_->async_write(asio::buffer(outgoing_.front().first),
                         [self = this->shared_from_this()](beast::error_code error, size_t) {
                             self->writing_ = false;
                             // The message stays queued until now, since asio::buffer only points
                             // at its bytes.
                             self->outgoing_.pop_front();
                             if (error) return self->Fail(error);
                             self->WriteNext();
                         });
}

}  // namespace zorb
