/*
 * Runs the Lua TcpSocket against small peers on loopback and checks the event codes and bytes that
 * a script sees. What the network does waits in the socket until the script polls: Poll raises the
 * waiting events, then moves the arrived bytes into received. The tests step frames until a
 * condition on events and received holds. Here code 0 stands for a connection made, 1 for a failed
 * one, 2 for a short send and 3 for the peer hanging up.
 */
#include <gmock/gmock.h>

#include "transfer/TransferTest.h"
#include "transfer/peers/Peers.h"

namespace zorb {
namespace {

class TcpSocketTest : public TransferTest {
public:
    TcpSocketTest() {
        // These are globals because each later chunk runs on its own and could not see locals of
        // this one.
        EXPECT_TRUE(Runs(R"(
            events = {}
            received = ""
            socket = TcpSocket.New()
            socket.onConnected = function(code) events[#events + 1] = code end
            function Poll()
                local ran = socket:CallRunInMainFunc()
                received = received .. socket:GetBuffer()
                return ran
            end
        )"));
    }

    bool PollUntil(const std::string& condition) {
        // Poll returns false when no event was waiting, and "or true" keeps that from cutting the
        // condition short. Each check polls once.
        return StepUntilLua("(Poll() or true) and (" + condition + ")");
    }
};

TEST_F(TcpSocketTest, BytesGoBothWaysAndEventsWaitForThePoll) {
    TcpPeer echo("echo");
    SetGlobal("port", echo.Port());
    ASSERT_TRUE(Runs("socket:ConnectServer('127.0.0.1', port)"));
    // Nothing has polled yet, so there is no event even if the connection is already up.
    EXPECT_EQ(Eval<int>("#events"), 0);
    ASSERT_TRUE(PollUntil("#events == 1"));
    EXPECT_EQ(Eval<int>("events[1]"), 0);
    EXPECT_FALSE(Eval<bool>("socket:CallRunInMainFunc()"));

    // 3000 bytes and the 3 of the ending make 3003. They may arrive over several polls, and the
    // ending shows that their order held.
    ASSERT_TRUE(Runs("socket:SendMessage(string.rep('x', 3000) .. 'end')"));
    ASSERT_TRUE(PollUntil("#received == 3003"));
    EXPECT_EQ(Eval<std::string>("received:sub(-3)"), "end");
    EXPECT_TRUE(Eval<bool>("socket:GetBuffer() == '' and TcpSocket._VERSION == 'TcpSocket_1.0'"));
    EXPECT_TRUE(Raises("TcpSocket._VERSION = 'x'", "_VERSION"));
    EXPECT_TRUE(Raises("socket.onConnected = 5", "function expected"));
}

TEST_F(TcpSocketTest, APeerThatHangsUpLeavesItsBytesAndOneClose) {
    TcpPeer peer("close");
    SetGlobal("port", peer.Port());
    ASSERT_TRUE(Runs("socket:ConnectServer('127.0.0.1', port)"));
    ASSERT_TRUE(PollUntil("#events == 2"));
    // Poll takes the bytes after raising the events, so a greeting that came before the close is
    // in received by now.
    EXPECT_EQ(Eval<std::string>("received"), "hello");
    EXPECT_EQ(Eval<std::string>("events[1] .. ',' .. events[2]"), "0,3");
}

TEST_F(TcpSocketTest, ARefusedConnectionIsReportedAtThePoll) {
    // FreePort has closed its own socket, so nothing listens there and the system refuses the
    // connection.
    SetGlobal("port", FreePort());
    ASSERT_TRUE(Runs("socket:ConnectServer('127.0.0.1', port)"));
    ASSERT_TRUE(PollUntil("#events == 1"));
    EXPECT_EQ(Eval<int>("events[1]"), 1);
    EXPECT_EQ(log.TakeErrors("ConnectServer：Exception="), 1);
    EXPECT_TRUE(Raises("socket:ConnectServer('no-such-host.invalid', 80)", "no-such-host.invalid"));
}

TEST_F(TcpSocketTest, APortOutsideTheRangeIsAFailedConnectAtOnce) {
    TcpPeer echo("echo");
    // 65536 + the peer's port would reach the peer if the number were cut to 16 bits.
    for (const int port : {0, -1, 65536 + echo.Port(), 70000}) {
        SetGlobal("port", port);
        ASSERT_TRUE(Runs("events = {}; socket:ConnectServer('127.0.0.1', port)")) << port;
        // This event is there without a poll, unlike the refusal by a peer.
        EXPECT_EQ(Eval<std::string>("table.concat(events, ',')"), "1") << port;
        EXPECT_EQ(log.TakeErrors(fmt::format("the port {} is outside 1 to 65535", port)), 1) << port;
        // Runs succeeds each time, so the condition stays false and all 5 frames pass with a poll
        // in each. A second, late event would show in the next check.
        StepWithNetwork([this] { return !Runs("Poll()"); }, 5);
        EXPECT_EQ(Eval<std::string>("table.concat(events, ',')"), "1") << port;
    }
}

TEST_F(TcpSocketTest, ASendThatCannotGoOutWholeEndsTheConnection) {
    TcpPeer sink("sink");
    SetGlobal("port", sink.Port());
    ASSERT_TRUE(Runs("socket:ConnectServer('127.0.0.1', port)"));
    ASSERT_TRUE(PollUntil("#events == 1"));
    // The peer reads nothing, so 64 MiB, the 67108864 bytes of the message below, are more than
    // the buffers on the way take.
    ASSERT_TRUE(Runs("socket:SendMessage(string.rep('y', 64 * 1024 * 1024))"));
    ASSERT_TRUE(PollUntil("#events >= 2"));
    StepWithNetwork([this] { return !Runs("Poll()"); }, 20);
    EXPECT_EQ(Eval<std::string>("table.concat(events, ',')"), "0,2") << "one event for the short send";
    EXPECT_EQ(log.TakeErrors("TcpSocket SendMessage not same len, data_len67108864"), 1);
    EXPECT_EQ(log.TakeErrors("TcpSocket Receive：Exception="), 0);
    ASSERT_TRUE(Runs("socket:SendMessage('after')"));  // closed now: nothing happens
}

TEST_F(TcpSocketTest, ANewConnectionNeverSeesTheOldOnesBytes) {
    TcpPeer echo("echo");
    TcpPeer greeter("close");
    SetGlobal("echo", echo.Port());
    SetGlobal("greeter", greeter.Port());
    ASSERT_TRUE(Runs("socket:ConnectServer('127.0.0.1', greeter)"));
    // No poll comes between the two connects, so the greeting of the first peer may already be on
    // its way when the second replaces it.
    ASSERT_TRUE(Runs("socket:ConnectServer('127.0.0.1', echo)"));
    ASSERT_TRUE(PollUntil("#events >= 2"));
    ASSERT_TRUE(Runs("socket:SendMessage('fresh')"));
    ASSERT_TRUE(PollUntil("received:find('fresh') ~= nil"));
    EXPECT_EQ(Eval<std::string>("received"), "fresh");
    log.TakeErrors("Exception=");
}

TEST_F(TcpSocketTest, AScriptRestartInTheMiddleClosesTheSocket) {
    TcpPeer echo("echo");
    SetGlobal("port", echo.Port());
    ASSERT_TRUE(Runs("socket:ConnectServer('127.0.0.1', port)"));
    ASSERT_TRUE(PollUntil("#events == 1"));
    ASSERT_TRUE(Runs("socket:SendMessage('a')"));
    state->Close();
    state = New<State>();
    // Nothing is compared here: the frames give late network events time to arrive while the state
    // that held the socket is gone.
    StepWithNetwork([] { return false; }, 10);
}

}  // namespace
}  // namespace zorb
