/*
 * Makes secure sessions through a function looked up in the TLS library. If the lookup fails, the
 * caller still gets a session, which reports the problem to the listener once started. If the
 * function is found but makes no session, an error is thrown at once.
 */
#include "engine/base/Error.h"
#include "engine/base/TlsLibrary.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/SecureSession.h"

namespace zorb {
namespace {

/// Stands for a secure session when the TLS library cannot be opened: once started, it reports why and
/// closes, and the game goes on without it.
class UnavailableSession final : public WebSocketSession {
public:
    UnavailableSession(std::shared_ptr<Listener> listener, std::string problem)
        : listener_(std::move(listener)), problem_(std::move(problem)) {}

    // Raises the error first and the close second, in the order that a failing `StreamSession`
    // uses.
    void Start() override {
        RaiseOnMain(listener_, [problem = problem_](WebSocketClient::Events& events) {
            if (events.onError) events.onError(problem);
        });
        RaiseOnMain(listener_, [problem = problem_](WebSocketClient::Events& events) {
            if (events.onClose) events.onClose(problem);
        });
    }
    void Send(Bytes, bool) override {}
    void Close() override { listener_->subscribed = false; }

private:
    std::shared_ptr<Listener> listener_;
    std::string problem_;
};

}  // namespace

std::shared_ptr<WebSocketSession> WebSocketSession::Secure(boost::asio::io_context&, WebSocketAddress address,
                                                           std::shared_ptr<Listener> listener) {
    SecureSessionMaker make = nullptr;
    try {
        // A static whose initialiser throws stays uninitialised: a failed lookup is tried again
        // for the next session, while a found function is kept.
        static const auto found =
            TlsLibrary::Find<SecureSessionMaker>("a secure web socket", "ZorbMakeSecureSession");
        make = found;
    } catch (const Error& error) {
        return std::make_shared<UnavailableSession>(std::move(listener), error.Message());
    }
    std::shared_ptr<WebSocketSession> session;
    std::string problem;
    // A refusal comes back as false with its reason in `problem`, and becomes an exception only
    // here.
    if (!make(address, listener, &RaiseOnMain, Network::CertificateAuthorities(), session, problem))
        throw Error(ErrorKind::Network, "{}", problem);
    return session;
}

}  // namespace zorb
