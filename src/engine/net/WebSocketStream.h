#pragma once

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>

#include "engine/net/WebSocketSession.h"

// The session over one kind of stream. Only the units that instantiate it include this. The handshake,
// reading and writing, the bulk of the web-socket library's templates, are defined apart, so that for the
// heavier TLS stream each has a unit of its own.
namespace zorb {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using PlainStream = websocket::stream<beast::tcp_stream>;

/// The work of one connection; each of its calls on the I/O thread that it was made for.
template <class Stream>
class StreamSession : public std::enable_shared_from_this<StreamSession<Stream>> {
public:
    using Events = WebSocketClient::Events;
    using Listener = WebSocketSession::Listener;

    StreamSession(asio::io_context& io, WebSocketAddress address, std::shared_ptr<Listener> listener,
                  WebSocketSession::Raiser raise)
        : address_(std::move(address)), resolver_(io), listener_(std::move(listener)), raise_(raise) {}

    const std::shared_ptr<Listener>& Subscriber() const { return listener_; }

    void Start() {
        resolver_.async_resolve(
            address_.host, address_.port,
            [self = this->shared_from_this()](beast::error_code error, tcp::resolver::results_type results) {
                if (error) return self->Fail(error);
                self->Connect(results);
            });
    }

    void Send(Bytes data, bool text);

    void Close() {
        closing_ = true;
        if (open_) {
            open_ = false;
            stream_->async_close(websocket::close_code::normal,
                                 [self = this->shared_from_this()](beast::error_code) {});
            return;
        }
        resolver_.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(*stream_).socket().close(ignored);
    }

protected:
    /// The derived session makes it, from what it keeps beside it.
    void SetStream(std::unique_ptr<Stream> stream) { stream_ = std::move(stream); }

    /// Between the connection and the web-socket handshake: where TLS shakes hands. Defined by the unit.
    void OnConnected();

    void Fail(const beast::error_code& error) {
        if (closing_) return;
        closing_ = true;
        open_ = false;
        const std::string text = error.message();
        if (error != websocket::error::closed)
            Raise(listener_, [text](Events& events) {
                if (events.onError) events.onError(text);
            });
        Raise(listener_, [text](Events& events) {
            if (events.onClose) events.onClose(text);
        });
    }

    void Raise(const std::shared_ptr<Listener>& listener, std::function<void(Events&)> raise) const {
        raise_(listener, std::move(raise));
    }

    /// The web-socket's own handshake, in WebSocketHandshake.h.
    void Handshake();

    WebSocketAddress address_;
    std::unique_ptr<Stream> stream_;

private:
    void Connect(const tcp::resolver::results_type& results) {
        beast::get_lowest_layer(*stream_).expires_after(std::chrono::seconds(30));
        beast::get_lowest_layer(*stream_).async_connect(
            results, [self = this->shared_from_this()](beast::error_code error, const tcp::endpoint&) {
                if (error) return self->Fail(error);
                self->OnConnected();
            });
    }

    // In WebSocketTraffic.h, which a unit of their own instantiates.
    void Read();
    void WriteNext();

    tcp::resolver resolver_;
    std::shared_ptr<Listener> listener_;
    WebSocketSession::Raiser raise_;
    beast::flat_buffer buffer_;
    std::deque<std::pair<Bytes, bool>> outgoing_;
    bool writing_ = false;
    bool open_ = false;
    bool closing_ = false;
};

/// What the owner holds: its calls go over to the I/O thread in their order. The close also unsubscribes the
/// listener at once, on the owner's thread: only there can it stop the events that the work raised before the
/// close reached it, and that the main thread has yet to run.
template <class Stream>
class SessionHandle final : public WebSocketSession {
public:
    SessionHandle(asio::io_context& io, std::shared_ptr<StreamSession<Stream>> work)
        : io_(io), work_(std::move(work)) {}

    void Start() override {
        asio::post(io_, [work = work_] { work->Start(); });
    }
    void Send(Bytes data, bool text) override {
        asio::post(io_, [work = work_, data = std::move(data), text]() mutable {
            work->Send(std::move(data), text);
        });
    }
    void Close() override {
        work_->Subscriber()->subscribed = false;
        asio::post(io_, [work = work_] { work->Close(); });
    }

private:
    asio::io_context& io_;
    std::shared_ptr<StreamSession<Stream>> work_;
};

}  // namespace zorb
