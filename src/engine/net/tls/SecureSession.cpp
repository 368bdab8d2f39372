#include "engine/net/SecureSession.h"

#include <stdexcept>
#include <thread>

#include "engine/net/tls/SecureStream.h"

namespace zorb {
namespace {

/// OpenSSL, made ready before the I/O thread. OpenSSL registers its clean-up to run at exit when it is first
/// made ready, and exit runs clean-ups in the reverse order of their making: so the thread is joined, and
/// OpenSSL frees what it keeps for that thread (its queue of errors, its random generators), before OpenSSL
/// is torn down. The other way round, the thread would still be running TLS as OpenSSL went, and its state
/// would be lost.
struct OpenSslReady {
    OpenSslReady() {
        if (OPENSSL_init_ssl(0, nullptr) != 1) throw std::runtime_error("OpenSSL cannot be made ready");
    }
};

/// The library's own I/O thread, started by the first secure session and joined as the process ends. The
/// program's context is not shared: the library keeps its own copy of the network library's services.
class SecureIo : OpenSslReady {
public:
    SecureIo() : work_(asio::make_work_guard(io)), thread_([this] { io.run(); }) {}
    ~SecureIo() {
        work_.reset();
        io.stop();
        thread_.join();
    }

    asio::io_context io;

private:
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    std::thread thread_;
};

SecureIo& Io() {
    static SecureIo io;
    return io;
}

/// Made before the session, whose stream holds on to it.
struct TlsContext {
    ssl::context tls{ssl::context::tls_client};
};

class SecureSession : TlsContext, public StreamSession<SecureStream> {
public:
    SecureSession(asio::io_context& io, WebSocketAddress address, std::shared_ptr<Listener> listener,
                  WebSocketSession::Raiser raise)
        : StreamSession(io, std::move(address), std::move(listener), raise) {}

    /// False, with the reason, when the authorities cannot be read.
    bool Prepare(asio::io_context& io, const std::string& authorities, std::string& problem) {
        beast::error_code error;
        tls.set_verify_mode(ssl::verify_peer, error);
        if (!error) {
            if (authorities.empty()) {
                tls.set_default_verify_paths(error);
            } else {
                tls.load_verify_file(authorities, error);
            }
        }
        if (error) {
            problem =
                authorities.empty()
                    ? "the system's certificate authorities cannot be read: " + error.message()
                    : "the certificate authorities " + authorities + " cannot be read: " + error.message();
            return false;
        }
        SetStream(std::make_unique<SecureStream>(io, tls));
        return true;
    }
};

}  // namespace

/// The server's name goes out for it to choose its certificate, which must then be for that name.
template <>
void StreamSession<SecureStream>::OnConnected() {
    auto& tlsStream = stream_->next_layer();
    if (!SSL_set_tlsext_host_name(tlsStream.native_handle(), address_.host.c_str()))
        return Fail(beast::error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()));
    tlsStream.set_verify_callback(ssl::host_name_verification(address_.host));
    tlsStream.async_handshake(ssl::stream_base::client,
                              [self = shared_from_this()](beast::error_code shaken) {
                                  if (shaken) return self->Fail(shaken);
                                  self->Handshake();
                              });
}

// The web-socket handshake, reading and writing are instantiated in units of their own.
template class StreamSession<SecureStream>;

}  // namespace zorb

using namespace zorb;

extern "C" __attribute__((visibility("default"))) bool ZorbMakeSecureSession(
    const WebSocketAddress& address, const std::shared_ptr<WebSocketSession::Listener>& listener,
    WebSocketSession::Raiser raise, const std::string& authorities,
    std::shared_ptr<WebSocketSession>& session, std::string& problem) {
    static_assert(std::is_same_v<decltype(&ZorbMakeSecureSession), SecureSessionMaker>);
    try {
        asio::io_context& io = Io().io;
        auto secure = std::make_shared<SecureSession>(io, address, listener, raise);
        if (!secure->Prepare(io, authorities, problem)) return false;
        session = std::make_shared<SessionHandle<SecureStream>>(io, std::move(secure));
        return true;
    } catch (const std::exception& error) {
        problem = std::string("TLS cannot start: ") + error.what();
        return false;
    }
}
