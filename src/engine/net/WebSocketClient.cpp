#include "engine/net/WebSocketClient.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>

#include "engine/base/Error.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/IoThread.h"
#include "engine/scene/Engine.h"

namespace zorb {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

struct Address {
    bool secure = false;
    std::string host;
    std::string port;
    std::string target;
};

Address Parse(const std::string& url) {
    Address address;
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

}  // namespace

struct WebSocketClient::Impl : std::enable_shared_from_this<Impl> {
    using Plain = websocket::stream<beast::tcp_stream>;
    using Secure = websocket::stream<ssl::stream<beast::tcp_stream>>;

    Address address;
    asio::io_context& io;
    tcp::resolver resolver;
    ssl::context tls{ssl::context::tls_client};
    std::unique_ptr<Plain> plain;
    std::unique_ptr<Secure> secure;
    beast::flat_buffer buffer;
    std::deque<std::pair<Bytes, bool>> outgoing;
    bool writing = false;
    bool open = false;
    bool closing = false;

    /// Main thread only: events stop when the owner lets go.
    struct Listener {
        Events events;
        bool subscribed = true;
    };
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();

    explicit Impl(Address given) : address(std::move(given)), io(IoThread::Context()), resolver(io) {
        if (address.secure) {
            tls.set_verify_mode(ssl::verify_peer);
            const std::string authorities = Network::CertificateAuthorities();
            if (authorities.empty()) {
                tls.set_default_verify_paths();
            } else {
                tls.load_verify_file(authorities);
            }
            secure = std::make_unique<Secure>(io, tls);
        } else {
            plain = std::make_unique<Plain>(io);
        }
    }

    template <class Work>
    void WithStream(Work work) {
        if (plain) return work(*plain);
        work(*secure);
    }

    /// Hands an event to the main thread.
    template <class Handler>
    void Raise(Handler raise) {
        Engine::Post([listener = listener, raise = std::move(raise)]() mutable {
            if (listener->subscribed) raise(listener->events);
        });
        Network::NotifyActivity();
    }

    void Fail(const beast::error_code& error) {
        if (closing) return;
        closing = true;
        open = false;
        const std::string text = error.message();
        if (error != websocket::error::closed)
            Raise([text](Events& events) {
                if (events.onError) events.onError(text);
            });
        Raise([text](Events& events) {
            if (events.onClose) events.onClose(text);
        });
    }

    void Start() {
        resolver.async_resolve(
            address.host, address.port,
            [self = shared_from_this()](beast::error_code error, tcp::resolver::results_type results) {
                if (error) return self->Fail(error);
                self->WithStream([&](auto& stream) { self->Connect(stream, results); });
            });
    }

    template <class Stream>
    void Connect(Stream& stream, const tcp::resolver::results_type& results) {
        beast::get_lowest_layer(stream).expires_after(std::chrono::seconds(30));
        beast::get_lowest_layer(stream).async_connect(
            results, [self = shared_from_this(), &stream](beast::error_code error, const tcp::endpoint&) {
                if (error) return self->Fail(error);
                if constexpr (std::is_same_v<Stream, Secure>) {
                    if (!SSL_set_tlsext_host_name(stream.next_layer().native_handle(),
                                                  self->address.host.c_str()))
                        return self->Fail(beast::error_code(static_cast<int>(::ERR_get_error()),
                                                            asio::error::get_ssl_category()));
                    stream.next_layer().set_verify_callback(ssl::host_name_verification(self->address.host));
                    stream.next_layer().async_handshake(ssl::stream_base::client,
                                                        [self, &stream](beast::error_code shaken) {
                                                            if (shaken) return self->Fail(shaken);
                                                            self->Handshake(stream);
                                                        });
                } else {
                    self->Handshake(stream);
                }
            });
    }

    template <class Stream>
    void Handshake(Stream& stream) {
        beast::get_lowest_layer(stream).expires_never();
        stream.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        stream.async_handshake(address.host + ":" + address.port, address.target,
                               [self = shared_from_this(), &stream](beast::error_code error) {
                                   if (error) return self->Fail(error);
                                   if (self->closing)
                                       return self->WithStream([&](auto& s) { self->CloseNow(s); });
                                   self->open = true;
                                   self->Raise([](Events& events) {
                                       if (events.onOpen) events.onOpen();
                                   });
                                   self->Read(stream);
                                   self->WriteNext();
                               });
    }

    template <class Stream>
    void Read(Stream& stream) {
        stream.async_read(buffer, [self = shared_from_this(), &stream](beast::error_code error, size_t) {
            if (error) return self->Fail(error);
            const auto data = self->buffer.data();
            Bytes bytes(static_cast<const uint8_t*>(data.data()),
                        static_cast<const uint8_t*>(data.data()) + data.size());
            self->buffer.consume(self->buffer.size());
            const bool binary = stream.got_binary();
            self->Raise([binary, bytes = std::move(bytes)](Events& events) mutable {
                if (events.onMessage) events.onMessage(binary, std::move(bytes));
            });
            self->Read(stream);
        });
    }

    void WriteNext() {
        if (writing || !open || outgoing.empty()) return;
        writing = true;
        WithStream([&](auto& stream) {
            stream.binary(!outgoing.front().second);
            stream.async_write(asio::buffer(outgoing.front().first),
                               [self = shared_from_this()](beast::error_code error, size_t) {
                                   self->writing = false;
                                   self->outgoing.pop_front();
                                   if (error) return self->Fail(error);
                                   self->WriteNext();
                               });
        });
    }

    template <class Stream>
    void CloseNow(Stream& stream) {
        closing = true;
        if (open) {
            open = false;
            stream.async_close(websocket::close_code::normal,
                               [self = shared_from_this()](beast::error_code) {});
            return;
        }
        resolver.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(stream).socket().close(ignored);
    }
};

WebSocketClient::WebSocketClient(const std::string& url) {
    Address address = Parse(url);
    IoThread::Prepare();
    impl_ = std::make_shared<Impl>(std::move(address));
}

WebSocketClient::~WebSocketClient() {
    Close();
}

void WebSocketClient::Connect(Events events) {
    impl_->listener->events = std::move(events);
    asio::post(impl_->io, [impl = impl_] { impl->Start(); });
}

void WebSocketClient::Send(ByteView data, bool text) {
    asio::post(impl_->io, [impl = impl_, bytes = Bytes(data.begin(), data.end()), text]() mutable {
        if (impl->closing) return;
        impl->outgoing.emplace_back(std::move(bytes), text);
        impl->WriteNext();
    });
}

void WebSocketClient::Close() {
    if (!impl_->listener->subscribed) return;
    impl_->listener->subscribed = false;
    asio::post(impl_->io,
               [impl = impl_] { impl->WithStream([&](auto& stream) { impl->CloseNow(stream); }); });
}

}  // namespace zorb
