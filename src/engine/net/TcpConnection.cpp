/*
 * Opens, reads and closes a TCP socket on the run's I/O thread, while sends go straight to the
 * descriptor on the caller's thread. Connecting is a chain of handlers: name look-up, connection,
 * then a receive that begins the next one after each block. Each handler holds a shared pointer,
 * so the object lives as long as work is pending. The sending and closing sides share a mutex and
 * a closed flag.
 */
#include "engine/net/TcpConnection.h"

#include <poll.h>
#include <sys/socket.h>

#include <boost/asio.hpp>
#include <chrono>
#include <thread>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/net/IoThread.h"

namespace zorb {

namespace asio = boost::asio;
using asio::ip::tcp;

struct TcpConnection::Impl {
    explicit Impl(asio::io_context& io) : socket(io), resolver(io) {}

    tcp::socket socket;
    tcp::resolver resolver;
    std::array<uint8_t, 1024> buffer{};
    std::mutex sending;  ///< The descriptor is not closed while a send uses it.
    // Set on the I/O thread under `sending`, so `Send` reads it under that lock; handlers on the
    // I/O thread read it without.
    bool closed = false;
};

bool TcpConnection::ResolvesToIpv6(const std::string& host, int port) {
    // A context of its own serves this blocking look-up, so it needs neither `Prepare` nor the I/O
    // thread.
    asio::io_context io;
    tcp::resolver resolver(io);
    boost::system::error_code error;
    const auto results = resolver.resolve(host, std::to_string(port), error);
    if (error) throw Error(ErrorKind::Network, "cannot look up {}: {}", host, error.message());
    for (const auto& entry : results) {
        if (entry.endpoint().address().is_v6()) return true;
    }
    return false;
}

TcpConnection::TcpConnection(Events events)
    : impl_(std::make_unique<Impl>(IoThread::Context())), events_(std::move(events)) {}

// Defined here because `Impl` is a complete type only in this file.
TcpConnection::~TcpConnection() = default;

std::shared_ptr<TcpConnection> TcpConnection::Connect(const std::string& host, int port, bool ipv6,
                                                      Events events) {
    IoThread::Prepare();
    std::shared_ptr<TcpConnection> connection(new TcpConnection(std::move(events)));
    // The I/O thread may run this, and even call `onConnected`, before `Connect` has returned to
    // its caller.
    asio::post(connection->impl_->socket.get_executor(), [connection, host, port, ipv6] {
        Impl& impl = *connection->impl_;
        const auto fail = [connection](const boost::system::error_code& error) {
            connection->events_.onConnected(error ? error.message() : "the connection was closed");
            // Lets go of whatever the callbacks captured; no event can follow a failed connection.
            connection->events_ = {};
        };
        if (impl.closed) return fail({});
        boost::system::error_code error;
        impl.socket.open(ipv6 ? tcp::v6() : tcp::v4(), error);
        impl.socket.set_option(tcp::no_delay(true), error);
        impl.socket.set_option(asio::socket_base::send_buffer_size(65536), error);
        impl.socket.set_option(asio::socket_base::receive_buffer_size(262144), error);
        impl.resolver.async_resolve(
            ipv6 ? tcp::v6() : tcp::v4(), host, std::to_string(port),
            [connection, fail](const boost::system::error_code& resolved,
                               const tcp::resolver::results_type& results) {
                if (resolved) return fail(resolved);
                asio::async_connect(
                    connection->impl_->socket, results,
                    [connection, fail](const boost::system::error_code& connected, const tcp::endpoint&) {
                        // `Close` may run after the connection succeeded but before this handler;
                        // `connected` then holds no error, and `fail` reports a closed connection.
                        if (connected || connection->impl_->closed) return fail(connected);
                        boost::system::error_code ignored;
                        connection->impl_->socket.set_option(tcp::no_delay(true), ignored);
                        // One thread runs the handlers, so no block is reported before
                        // `onConnected` below has returned.
                        connection->BeginReceive();
                        connection->events_.onConnected("");
                    });
            });
    });
    return connection;
}

void TcpConnection::BeginReceive() {
    impl_->socket.async_read_some(
        asio::buffer(impl_->buffer),
        [self = shared_from_this()](const boost::system::error_code& error, size_t count) {
            // Without `onStopped` no block is reported either, and receiving ends here.
            if (!self->events_.onStopped) return;
            if (error == asio::error::eof) return self->events_.onStopped("");
            if (error) return self->events_.onStopped(error.message());
            // The view points into the one shared buffer, which the next receive overwrites: an
            // owner that keeps the bytes must copy them during the call.
            self->events_.onReceived(ByteView(self->impl_->buffer).first(count));
            self->BeginReceive();
        });
}

size_t TcpConnection::Send(ByteView bytes, int timeoutMilliseconds) {
    // Held for the whole call, so the bytes of two senders never mix and the descriptor stays
    // open.
    const std::scoped_lock lock(impl_->sending);
    if (impl_->closed) throw Error(ErrorKind::InvalidOperation, "the connection is closed");
    const int descriptor = impl_->socket.native_handle();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count =
            ::send(descriptor, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count > 0) {
            sent += static_cast<size_t>(count);
            continue;
        }
        if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            throw Error(ErrorKind::Network, "cannot send: {}", std::strerror(errno));
        // A full send buffer or an interrupted call comes here. With a time-out of 0 the bytes are
        // still offered once before the loop gives up.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd wanted{descriptor, POLLOUT, 0};
        // The result is not needed: after room, an error or the time-out, the next `send` tells
        // which it was.
        poll(&wanted, 1, static_cast<int>(left.count()));
    }
    return sent;
}

void TcpConnection::Close() {
    // Posted so that the socket is closed on the thread that runs its handlers; `Close` returns
    // before that has happened.
    asio::post(impl_->socket.get_executor(), [self = shared_from_this()] {
        const std::scoped_lock lock(self->impl_->sending);
        self->impl_->closed = true;
        boost::system::error_code ignored;
        self->impl_->resolver.cancel();
        self->impl_->socket.shutdown(tcp::socket::shutdown_both, ignored);
        self->impl_->socket.close(ignored);
    });
}

}  // namespace zorb
