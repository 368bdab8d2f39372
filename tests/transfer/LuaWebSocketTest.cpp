/*
 * Tests WebSockets.LuaWebSocket from a script against a WebSocketPeer that sends back what it
 * gets. The fixture creates ws and records the codes given to onConnected in events and the texts
 * given to onError in errors. Code 0 is an open connection, 1 an address that is refused at once
 * and 3 a connection that closed or could not be made. Messages wait for GetBuffer until a script
 * sets onMessage, which the fixture leaves out on purpose.
 */
#include <gmock/gmock.h>

#include "support/Process.h"
#include "transfer/TransferTest.h"
#include "transfer/peers/Peers.h"

namespace zorb {
namespace {

class LuaWebSocketTest : public TransferTest {
public:
    LuaWebSocketTest() {
        EXPECT_TRUE(Runs(R"(
            events, messages, errors = {}, {}, {}
            ws = WebSockets.LuaWebSocket.New()
            ws.onConnected = function(code) events[#events + 1] = code end
            ws.onError = function(text) errors[#errors + 1] = text end
        )"));
    }
};

TEST_F(LuaWebSocketTest, MessagesGoBothWaysAndQueueWithoutAHandler) {
    WebSocketPeer peer;
    SetGlobal("url", peer.Url());
    ASSERT_TRUE(Runs("ws:ConnectServer(url)"));
    ASSERT_TRUE(StepUntilLua("#events == 1"));
    EXPECT_EQ(Eval<int>("events[1]"), 0);
    ASSERT_TRUE(
        Runs("ws:SendMessage('12345'); ws:SendMessage('1234567'); ws:SendMessageByText('123456789')"));
    StepWithNetwork([&] { return false; }, 20);
    // The three messages have 5, 7 and 9 bytes, 21 together. GetBuffer hands out what is waiting,
    // so the pieces are added up across calls.
    ASSERT_TRUE(StepUntilLua(
        "(function() received = (received or '') .. ws:GetBuffer(); return #received == 21 end)()"));
    EXPECT_EQ(Eval<bool>("ws:GetBuffer() == ''"), true);

    // From here on messages go to the handler instead of the queue.
    ASSERT_TRUE(Runs(
        "ws.onMessage = function(bytes) messages[#messages + 1] = bytes end; ws:SendMessageByText('aé')"));
    ASSERT_TRUE(StepUntilLua("#messages == 1"));
    // "aé" is three bytes in UTF-8. The test allows for an array with a Length as well as a Lua
    // string, which has none.
    EXPECT_EQ(Eval<int>("messages[1].Length or #messages[1]"), 3);

    ASSERT_TRUE(Runs("ws:SendMessageByText('bye')"));  // the server closes
    ASSERT_TRUE(StepUntilLua("#events == 2"));
    EXPECT_EQ(Eval<int>("events[2]"), 3);
}

TEST_F(LuaWebSocketTest, SecureSocketsCheckTheCertificate) {
    NginxPeer nginx;  // for its throw-away authority and certificate
    Network::SetCertificateAuthorities(nginx.AuthorityFile());
    // The certificate and its key lie in the same folder as the authority file.
    const std::string work = std::string(nginx.AuthorityFile()).substr(0, nginx.AuthorityFile().rfind('/'));
    WebSocketPeer peer(true, work + "/server.pem", work + "/server.key");
    SetGlobal("url", peer.Url());
    // The text is sent before the connection is open, so the socket has to hold it until then.
    ASSERT_TRUE(Runs("ws:ConnectServer(url); ws:SendMessageByText('over tls')"));
    ASSERT_TRUE(StepUntilLua("#events == 1"));
    EXPECT_EQ(Eval<int>("events[1]"), 0);
    ASSERT_TRUE(StepUntilLua(
        "(function() received = (received or '') .. ws:GetBuffer(); return received == 'over tls' end)()"));

    Network::SetCertificateAuthorities("");  // the system authorities do not know the test one
    // The same socket object connects again, now to a peer whose certificate cannot be verified.
    ASSERT_TRUE(Runs("events = {}; ws:ConnectServer(url)"));
    ASSERT_TRUE(StepUntilLua("#events == 1"));
    EXPECT_EQ(Eval<int>("events[1]"), 3);
    EXPECT_EQ(Eval<int>("#errors"), 1);
    EXPECT_EQ(log.TakeErrors("Socket_OnError"), 1);
}

TEST_F(LuaWebSocketTest, ClosingByTheScriptIsSilentAndBadAddressesFailAtOnce) {
    WebSocketPeer peer;
    SetGlobal("url", peer.Url());
    ASSERT_TRUE(Runs("ws:ConnectServer(url)"));
    ASSERT_TRUE(StepUntilLua("#events == 1"));
    // Sending on a closed socket is ignored, without an error or an event.
    ASSERT_TRUE(Runs("ws:Close(); ws:SendMessage('ignored')"));
    StepWithNetwork([&] { return false; }, 20);
    // Only the opening was reported; code 3 is not given when the script itself closes.
    EXPECT_EQ(Eval<int>("#events"), 1);

    ASSERT_TRUE(Runs("ws:ConnectServer('http://not-a-socket')"));
    // The event is there without a step, so it came from within ConnectServer.
    EXPECT_EQ(Eval<int>("events[2]"), 1);
    EXPECT_EQ(log.TakeErrors("ConnectServer：Exception="), 1);
}

TEST_F(LuaWebSocketTest, AScriptRestartInTheMiddleLeavesNothingBehind) {
    WebSocketPeer peer;
    SetGlobal("url", peer.Url());
    ASSERT_TRUE(Runs("ws:ConnectServer(url); ws:SendMessageByText('late')"));
    // No step has run since the connect, so the state closes with the connection unfinished and a
    // message waiting.
    state->Close();
    state = New<State>();
    StepWithNetwork([&] { return false; }, 20);
}

}  // namespace
}  // namespace zorb
