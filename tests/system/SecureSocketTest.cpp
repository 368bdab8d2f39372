#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Paths.h"
#include "system/GameFolder.h"
#include "transfer/peers/Peers.h"

namespace zorb {
namespace {

// A game meets a secure server whose certificate no authority of the system signed: each socket is refused
// with the reason, the game goes on and opens the next, and it quits with one still shaking hands. The
// program then ends as cleanly as it ran. Under the address sanitizer it is checked for leaks as it exits,
// the only program of these tests that is: the secure sockets' thread, and what OpenSSL keeps for it, must be
// gone by then.
TEST(SecureSocketTest, RefusedCertificatesReachTheGameAndThePlayerQuitsCleanly) {
    const TemporaryFolder work;
    Process::Shell(
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost "
        "-addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout key.pem -out cert.pem 2>/dev/null",
        work.Root());
    const WebSocketPeer peer(true, work / "cert.pem", work / "key.pem");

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
    const auto count = [&](const std::string& text) {
        size_t found = 0;
        for (size_t at = result.output.find(text); at != std::string::npos;
             at = result.output.find(text, at + 1))
            ++found;
        return found;
    };
    EXPECT_EQ(count("socket error: certificate verify failed"), 4u) << result.output;
    EXPECT_EQ(count("socket event 3\n"), 4u) << result.output;
    EXPECT_EQ(count("socket event 0"), 0u) << result.output;
}

}  // namespace
}  // namespace zorb
