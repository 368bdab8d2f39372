#include <gmock/gmock.h>

#include <algorithm>

#include "engine/net/IoThread.h"
#include "engine/net/WebSocketSession.h"
#include "transfer/TransferTest.h"
#include "transfer/peers/Peers.h"

namespace zorb {
namespace {

using SecureSessionTest = TransferTest;

// A secure session holds its TLS stream and context, and its listener, for as long as it lives. Whether the
// server's certificate is refused or the owner closes it in the middle of the handshake, each session ends
// and frees them all: once they are done, nothing but the test holds a listener. A session that its owner
// closed raises nothing after that, not even when the server refused it before the close could reach it,
// while the refusal was on its way to the main thread.
TEST_F(SecureSessionTest, AbandonedSessionsStaySilentAndAllLetGoOfTheirTls) {
    // A certificate of its own, which no authority of the system signed.
    const TemporaryFolder work;
    Process::Shell(
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost "
        "-addext subjectAltName=DNS:localhost -keyout key.pem -out cert.pem 2>/dev/null",
        work.Root());
    const WebSocketPeer peer(true, work / "cert.pem", work / "key.pem");
    const WebSocketAddress address = WebSocketAddress::Parse(peer.Url());
    IoThread::Prepare();

    std::vector<std::shared_ptr<WebSocketSession::Listener>> listeners;
    std::vector<std::string> errors;
    int closes = 0;
    const auto newSession = [&] {
        auto& listener = listeners.emplace_back(std::make_shared<WebSocketSession::Listener>());
        listener->events.onError = [&](const std::string& message) { errors.push_back(message); };
        listener->events.onClose = [&](const std::string&) { ++closes; };
        listener->events.onOpen = [] {
            ADD_FAILURE() << "a session opened with a certificate it cannot trust";
        };
        return WebSocketSession::Secure(IoThread::Context(), address, listener);
    };
    const auto heldElsewhere = [&] {
        return std::ranges::count_if(listeners,
                                     [](const auto& listener) { return listener.use_count() > 1; });
    };
    const auto report = [&] {
        return testing::Message() << closes << " closed, " << heldElsewhere()
                                  << " listeners still held; the errors: " << testing::PrintToString(errors);
    };

    constexpr int refused = 12;
    for (int i = 0; i < refused; ++i) {
        // The program lets go of it at once: the session itself keeps going until it is refused.
        newSession()->Start();
    }
    ASSERT_TRUE(StepWithNetwork([&] { return closes == refused && heldElsewhere() == 0; }, 1000)) << report();

    // Refused on the I/O thread before the owner closes them, with no frame in between: the events are
    // raised, and wait for the main thread.
    Network::WaitForActivity(0);
    for (int i = 0; i < 4; ++i) {
        const auto session = newSession();
        session->Start();
        ASSERT_TRUE(Network::WaitForActivity(20000)) << "the server never refused the session";
        session->Close();
    }
    // Closed in the middle of the handshake.
    for (int i = 0; i < 12; ++i) {
        const auto session = newSession();
        session->Start();
        session->Close();
    }
    ASSERT_TRUE(StepWithNetwork([&] { return heldElsewhere() == 0; }, 1000)) << report();
    StepWithNetwork([] { return false; }, 5);  // nothing comes late either

    EXPECT_EQ(closes, refused) << report();
    EXPECT_THAT(errors, testing::AllOf(testing::SizeIs(refused),
                                       testing::Each(testing::HasSubstr("certificate verify failed"))));
}

}  // namespace
}  // namespace zorb
