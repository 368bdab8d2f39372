#include "engine/net/HttpTransfer.h"
#include "engine/net/WebSocketSecureStream.h"

namespace zorb {
namespace {

/// Made before the session, whose stream holds on to it.
struct TlsContext {
    ssl::context tls{ssl::context::tls_client};
};

class SecureSession : TlsContext, public StreamSession<SecureStream> {
public:
    SecureSession(asio::io_context& io, WebSocketAddress address, std::shared_ptr<Listener> listener)
        : StreamSession(io, std::move(address), std::move(listener)) {
        tls.set_verify_mode(ssl::verify_peer);
        const std::string authorities = Network::CertificateAuthorities();
        if (authorities.empty()) {
            tls.set_default_verify_paths();
        } else {
            tls.load_verify_file(authorities);
        }
        SetStream(std::make_unique<SecureStream>(io, tls));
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

std::shared_ptr<WebSocketSession> WebSocketSession::Secure(asio::io_context& io, WebSocketAddress address,
                                                           std::shared_ptr<Listener> listener) {
    return std::make_shared<SecureSession>(io, std::move(address), std::move(listener));
}

}  // namespace zorb
