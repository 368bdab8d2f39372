#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Paths.h"
#include "system/GameFolder.h"
#include "transfer/peers/Peers.h"

namespace zorb {
namespace {

/// A certificate for localhost of its own, which no authority of the system signed, and its key.
struct SelfSigned : TemporaryFolder {
    SelfSigned() {
        Process::Shell(
            "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost "
            "-addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout key.pem -out cert.pem 2>/dev/null",
            Root());
    }
};

/// A secure web-socket server with that certificate.
class SecureSocketTest : public testing::Test {
protected:
    const SelfSigned work;
    const WebSocketPeer peer{true, work / "cert.pem", work / "key.pem"};
};

size_t Occurrences(const std::string& output, std::string_view text) {
    size_t found = 0;
    for (size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + 1)) ++found;
    return found;
}

// A game meets a secure server whose certificate no authority of the system signed: each socket is refused
// with the reason, the game goes on and opens the next, and it quits with one still shaking hands. The
// program then ends as cleanly as it ran. Under the address sanitizer it is checked for leaks as it exits,
// the only program of these tests that is: the secure sockets' thread, and what OpenSSL keeps for it, must be
// gone by then.
TEST_F(SecureSocketTest, RefusedCertificatesReachTheGameAndThePlayerQuitsCleanly) {
    GameFolder folder;
    folder.game.Write("Lua/LuaCore/UpdateCode.lua", "");
    folder.game.Write("Lua/LuaLogic/Main.lua", fmt::format(R"(
local sockets, refused = {{}}, 0
local function Open()
    local ws = WebSockets.LuaWebSocket.New()
    ws.onError = function(text) print("socket error: " .. text) end
    ws.onConnected = function(code)
        print("socket event " .. code)
        refused = refused + 1
        if refused < 4 then return Open() end
        WebSockets.LuaWebSocket.New():ConnectServer("{0}")
        Engine.Application.Quit(0)
    end
    ws:ConnectServer("{0}")
    sockets[#sockets + 1] = ws
end
function Main() Open() end
)",
                                                           peer.Url()));
    const auto result = Process::Run({"env", "ASAN_OPTIONS=detect_leaks=1", BuildPath("zorb"), "run",
                                      folder.game.Root(), "--data", folder.data.Root(), "--loose",
                                      "--headless", "--fixed-step", "--frames", "5000"});
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(Occurrences(result.output, "socket error: certificate verify failed"), 4u) << result.output;
    EXPECT_EQ(Occurrences(result.output, "socket event 3\n"), 4u) << result.output;
    EXPECT_EQ(Occurrences(result.output, "socket event 0"), 0u) << result.output;
}

// A game that closes a secure socket hears nothing more from it, though the server refuses it as it does the
// others: whether it closes it at once, in the middle of the handshake, or after a while of work in the same
// frame, by which time the refusal is on its way. Only the sockets it keeps report the refusal, each once.
TEST_F(SecureSocketTest, ASocketClosedWhileShakingHandsStaysSilent) {
    GameFolder folder;
    folder.game.Write("Lua/LuaCore/UpdateCode.lua", "");
    folder.game.Write("Lua/LuaLogic/Main.lua", fmt::format(R"(
local kept, closed, after = {{}}, 0, nil
local function Socket(name)
    local ws = WebSockets.LuaWebSocket.New()
    ws.onError = function(text) print(name .. " error: " .. text) end
    ws.onConnected = function(code)
        print(name .. " event " .. code)
        if code == 3 then closed = closed + 1 end
    end
    ws:ConnectServer("{0}")
    return ws
end
function Main()
    for i = 1, 12 do
        kept[i] = Socket("kept")
        Socket("abandoned"):Close()
    end
    for i = 1, 4 do
        local late = Socket("abandoned late")
        local from = os.clock()
        while os.clock() - from < 0.1 do end
        late:Close()
    end
    Frame.onUpdate:Add(function()
        if closed == 12 and not after then after = Engine.Time.frameCount end
        if after and Engine.Time.frameCount == after + 30 then Engine.Application.Quit(0) end
    end)
end
)",
                                                           peer.Url()));
    const auto result =
        Process::Run({BuildPath("zorb"), "run", folder.game.Root(), "--data", folder.data.Root(), "--loose",
                      "--headless", "--fixed-step", "--frames", "20000"});
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(Occurrences(result.output, "kept error: certificate verify failed"), 12u) << result.output;
    EXPECT_EQ(Occurrences(result.output, "kept event 3\n"), 12u) << result.output;
    EXPECT_EQ(Occurrences(result.output, "abandoned "), 0u) << result.output;
    EXPECT_EQ(Occurrences(result.output, " event 0"), 0u) << result.output;
}

}  // namespace
}  // namespace zorb
