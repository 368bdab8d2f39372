/*
 * Runs the game program on a small Lua game that asks the publisher SDK to initialise, log in and
 * pay, and judges each run by its exit status and its output. Both tests share the same folder
 * contents; the --sandbox-publisher switch alone decides whether the chain of events reaches the
 * payment or stops at the first failure.
 */
#include <gtest/gtest.h>

#include "system/GameFolder.h"

namespace zorb {
namespace {

constexpr std::string_view startAtOnce = R"(
function StartUpdate() LuaClient_UpdateCallBack(0) end
)";

/// Initialises, logs in and pays, one answer after the other, and quits with 5 once paid, 6 on a failure.
constexpr std::string_view loginAndPay = R"(
function Main()
    local sdk = PlatformSdkManager.PFSM_GetInstance()
    sdk:PFSM_SetCallBack(function(event, ...)
        print("event", event, ...)
        if event == "initSucc" then sdk:PFSM_DoLogin() end
        if event == "loginSucc" then
            sdk:PFSM_Songqian("order-9", "gems", 600, "product", "s1", "ann", "3", "", "", "")
        end
        if event == "songqianSucc" then Engine.Application.Quit(5) end
        if event:find("Failure") then Engine.Application.Quit(6) end
    end)
    sdk:PFSM_Init()
end
)";

class SdkSandboxTest : public testing::Test {
protected:
    GameFolder folder;

    SdkSandboxTest() {
        // The secret is a word that the scripts do not contain, so finding it in the output would
        // mean that it was printed from these settings.
        folder.game.Write("gamesetting.json", R"({"app_id": "7", "app_secret": "qwerty"})");
        folder.game.Write("Lua/LuaCore/UpdateCode.lua", startAtOnce);
        folder.game.Write("Lua/LuaLogic/Main.lua", loginAndPay);
    }
};

TEST_F(SdkSandboxTest, AScriptLogsInAndPaysAgainstTheSandbox) {
    const auto result = folder.Run({"--loose", "--sandbox-publisher"});
    EXPECT_EQ(result.status, 5) << result.output;
    EXPECT_NE(Find(result, "loginSucc, uid = sandbox-"), std::string::npos) << result.output;
    // The order number and the price are the ones Main hands to PFSM_Songqian.
    EXPECT_NE(Find(result, "sandbox publisher: order order-9 for 600 paid, nothing was charged"),
              std::string::npos);
    EXPECT_EQ(Find(result, "qwerty"), std::string::npos) << "the secret reaches no log";
}

TEST_F(SdkSandboxTest, WithoutTheSandboxNothingIsPaid) {
    const auto result = folder.Run({"--loose"});
    EXPECT_EQ(result.status, 6) << result.output;
    // Lua's print puts a tab between its arguments: the label, the event name, then what the
    // callback received after it. The name contains "Failure", hence the status 6.
    EXPECT_NE(Find(result, "event\tinitFailure\t-1\tthere is no publisher SDK on this device"),
              std::string::npos)
        << result.output;
    EXPECT_EQ(Find(result, "paid"), std::string::npos);
}

}  // namespace
}  // namespace zorb
