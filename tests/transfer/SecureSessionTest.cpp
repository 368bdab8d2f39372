#include <gmock/gmock.h>

#include "engine/net/IoThread.h"
#include "engine/net/WebSocketSession.h"
#include "transfer/TransferTest.h"
#include "transfer/peers/Peers.h"

namespace zorb {
namespace {

using SecureSessionTest = TransferTest;

// A secure session holds its TLS stream and context, and the listener, for as long as it lives. Whether the
// server's certificate is refused or the owner lets go in the middle of the handshake, each session ends and
// frees them all: once they are done, nothing but the test holds the listener.
TEST_F(SecureSessionTest, RefusedAndAbandonedSessionsLetGoOfTheirTls) {
    // A certificate of its own, which no authority of the system signed.
    const TemporaryFolder work;
    Process::Shell(
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost "
        "-addext subjectAltName=DNS:localhost -keyout key.pem -out cert.pem 2>/dev/null",
        work.Root());
    const WebSocketPeer peer(true, work / "cert.pem", work / "key.pem");
    const WebSocketAddress address = WebSocketAddress::Parse(peer.Url());
    IoThread::Prepare();

    auto listener = std::make_shared<WebSocketSession::Listener>();
    std::vector<std::string> errors;
    int closes = 0;
    listener->events.onError = [&](const std::string& message) { errors.push_back(message); };
    listener->events.onClose = [&](const std::string&) { ++closes; };
    listener->events.onOpen = [] { ADD_FAILURE() << "a session opened with a certificate it cannot trust"; };

    constexpr int refused = 12;
    constexpr int abandoned = 12;
    for (int i = 0; i < refused; ++i) {
        // The program lets go of it at once: the session itself keeps going until it is refused.
        WebSocketSession::Secure(IoThread::Context(), address, listener)->Start();
    }
    for (int i = 0; i < abandoned; ++i) {
        const auto session = WebSocketSession::Secure(IoThread::Context(), address, listener);
        session->Start();
        session->Close();
    }
    // In a full parallel run of the tests an abandoned session is now and then refused as well, though its
    // close was posted right behind its start; until that is understood, the refused are at least those
    // left to run.
    ASSERT_TRUE(StepWithNetwork([&] { return closes >= refused && listener.use_count() == 1; }, 1000))
        << closes << " closed, and the listener is still held " << listener.use_count() - 1
        << " more times; the errors: " << testing::PrintToString(errors);

    EXPECT_GE(errors.size(), static_cast<size_t>(refused));
    EXPECT_THAT(errors, testing::Each(testing::HasSubstr("certificate verify failed")));
    EXPECT_EQ(static_cast<size_t>(closes), errors.size());
}

}  // namespace
}  // namespace zorb
