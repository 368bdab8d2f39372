/*
 * Checks the start-up host from its attachment to the scene through to its fatal error alert and
 * delayed restart. Each test spawns an idle host, sets its public fields, enables it and steps a
 * frame, then reads what the start has copied into the settings, the engine and the script host.
 * The fixture selects resource mode in the settings file; a test that wants bundle mode overwrites
 * that file before spawning the host.
 */
#include "core/UpwardCalls.h"
#include "core/host/LuaClient.h"
#include "core/shims/PlayerPrefs.h"
#include "core/startup/Client_Main.h"
#include "core/startup/Client_SelectChannel.h"
#include "engine/device/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/WidgetTypes.h"
#include "support/EngineTest.h"
#include "support/IdleHost.h"

namespace zorb {
namespace {

class Client_MainTest : public EngineTest {
protected:
    Client_MainTest() {
        RegisterWidgetTypes();
        game.Write("gamesetting.json", R"({"LoadByResource": 1})");
    }
};

TEST_F(Client_MainTest, AwakeSetCarriesTheHostAsTheFirstChildOfTheLastingObject) {
    const auto lasting = New<SceneObject>("DontDestory");
    // Another child is already in place, so index 0 below proves that the host is moved to the
    // front. With no sibling it would be 0 in any case.
    New<SceneObject>("Other")->GetTransform().SetParent(&lasting->GetTransform());
    int sdkManagers = 0;
    Upward().createSdkManager = [&] { ++sdkManagers; };

    const Ref<Client_Main> host = SpawnIdleHost();
    host->GetTransform().SetPosition({1, 2, 3});
    host->AwakeSet();
    EXPECT_EQ(host->GetTransform().Parent(), &lasting->GetTransform());
    EXPECT_EQ(host->GetTransform().SiblingIndex(), 0);
    EXPECT_TRUE(IsNear(host->GetTransform().Position(), {1, 2, 3}));
    EXPECT_EQ(host->startSceneName, SceneManager::ActiveScene().Name());
    EXPECT_EQ(sdkManagers, 1);
}

TEST_F(Client_MainTest, TheStartCopiesItsSwitchesAndStartsTheScriptHost) {
    // These two scripts are what the script host loads; an empty Main lets its start run to the
    // end.
    game.Write("Lua/LuaCore/UpdateCode.lua", "");
    game.Write("Lua/LuaLogic/Main.lua", "function Main() end");
    const Ref<Client_Main> host = SpawnIdleHost();
    host->LoadByResource = true;
    host->HasDebug = true;
    // Publish matters here: a Dev start stops at the channel picker and creates no script host.
    host->Develop = GameDevelop::Publish;
    host->m_targetFPS = 45;
    // The fields have to be set before this, because the start reads them once the host is
    // enabled.
    host->SetEnabled(true);
    Step();

    EXPECT_TRUE(GameSetting::HasDebug());
    EXPECT_EQ(GameSetting::Develop(), GameDevelop::Publish);
    EXPECT_EQ(Application::TargetFrameRate(), 45);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::neverSleep);
    EXPECT_EQ(LuaClient::useUpdateCode(), 0) << "resource mode has no update step";
    ASSERT_TRUE(LuaClient::Instance());
    EXPECT_EQ(&LuaClient::Instance()->GetSceneObject(), &host->GetSceneObject());
}

TEST_F(Client_MainTest, BundleModeChecksTheVersionTurnsTheDebuggerOffAndADevStartWaitsForThePicker) {
    // The packaged version file is missing, so the new-app check fails; the start goes on behind the alert.
    game.Write("gamesetting.json", R"({"ResVersion": "version.txt"})");
    // Cleared by hand because the value is static; the 1 expected below must then come from this
    // start.
    LuaClient::useUpdateCode() = 0;
    const Ref<Client_Main> host = SpawnIdleHost();
    // Switched on so that the two false results below show bundle mode clearing both the field and
    // the setting.
    host->OpenVsCodeDebug = true;
    host->SetEnabled(true);
    Step();

    ASSERT_TRUE(host->ShownAlert());
    EXPECT_TRUE(host->ShownAlert()->starts_with("[9001]")) << *host->ShownAlert();
    EXPECT_EQ(log.TakeErrors("version.txt"), 1);
    EXPECT_EQ(LuaClient::useUpdateCode(), 1);
    EXPECT_FALSE(host->OpenVsCodeDebug);
    EXPECT_FALSE(GameSetting::OpenVsCodeDebug());
    EXPECT_EQ(GameSetting::Develop(), GameDevelop::Dev);
    EXPECT_TRUE(host->GetSceneObject().GetComponent<Client_SelectChannel>());
    EXPECT_FALSE(LuaClient::Instance());
}

TEST_F(Client_MainTest, ResourceModeKeepsTheDebuggerSwitchAndANonPositiveRateLeavesTheEngines) {
    game.Write("Lua/LuaCore/UpdateCode.lua", "");
    game.Write("Lua/LuaLogic/Main.lua", "function Main() end");
    // A rate of 50 set beforehand tells "left alone" apart from "set to some default". The start
    // skips a rate of 0, while ChangeTargetFPS passes even -1 on to the engine.
    Application::SetTargetFrameRate(50);
    const Ref<Client_Main> host = SpawnIdleHost();
    host->LoadByResource = true;
    host->OpenVsCodeDebug = true;
    host->Develop = GameDevelop::Publish;
    host->m_targetFPS = 0;
    host->SetEnabled(true);
    Step();

    EXPECT_TRUE(GameSetting::OpenVsCodeDebug());
    EXPECT_EQ(Application::TargetFrameRate(), 50);
    EXPECT_TRUE(LuaClient::Instance());
    host->ChangeTargetFPS(-1);
    EXPECT_EQ(host->m_targetFPS, -1);
    EXPECT_EQ(Application::TargetFrameRate(), -1);
}

TEST_F(Client_MainTest, OnlyTheFirstFatalErrorShowsAndEachForgetsTheResourceVersion) {
    const Ref<Client_Main> host = SpawnIdleHost();
    PlayerPrefs::SetString("PlayerPrefs_ResVersionMd5", "abc");
    host->ShowErrorAndRestartApp(9002, "boom");
    // The first error has already deleted the key, so it is written again to show that the second
    // error deletes it too, although its text is not shown.
    PlayerPrefs::SetString("PlayerPrefs_ResVersionMd5", "abc");
    host->ShowErrorAndRestartApp(9005, "later");

    ASSERT_TRUE(host->ShownAlert());
    EXPECT_TRUE(host->ShownAlert()->starts_with("[9002] Game startup error. Please restart the app."));
    EXPECT_TRUE(host->ShownAlert()->ends_with(".\nboom"));
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerPrefs_ResVersionMd5"));
    // Taking the 9002 entry removes it from the log, so the zero on the next line means that 9005
    // was not logged at all.
    EXPECT_EQ(log.TakeErrors("[9002]"), 1);
    EXPECT_EQ(log.TakeErrors(), 0);

    // Removing the view also ends the "first error only" state, so the next error is shown again.
    host->DestoryRepairClientView();
    host->ShowErrorAndRestartApp(9005, "again");
    EXPECT_TRUE(host->ShownAlert()->starts_with("[9005]"));
    log.TakeErrors();
}

TEST_F(Client_MainTest, TheDelayedRestartComesAfterAFifthOfASecond) {
    int restarts = 0;
    Upward().restartApplication = [&] { ++restarts; };
    const Ref<Client_Main> host = SpawnIdleHost();
    host->DelayRestartApp();
    // The delay is 0.2 seconds: 0.15 falls short of it, and 0.15 + 0.1 = 0.25 is past it.
    StepFor(0.15f);
    EXPECT_EQ(restarts, 0);
    StepFor(0.1f);
    EXPECT_EQ(restarts, 1);
}

}  // namespace
}  // namespace zorb
