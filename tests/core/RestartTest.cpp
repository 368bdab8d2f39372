/*
 * Drives the game's start scene through its channel picker and through a full restart. The fixture
 * writes settings, loose scripts and a scene, and the tests then load the scene, step frames and
 * tap at fixed screen points. Main.lua prints a line at each start, so the number of those lines
 * in the log tells how often the game has started. The picker holds the start back until a choice
 * is made, so a test must tap before it can expect a LuaClient.
 */
#include "core/CoreTypes.h"
#include "core/host/LuaClient.h"
#include "core/settings/GameSetting.h"
#include "core/shims/PlayerPrefs.h"
#include "core/startup/Client_Main.h"
#include "core/startup/Client_RestartGame.h"
#include "core/startup/Client_SelectChannel.h"
#include "engine/assets/SceneLoader.h"
#include "engine/device/Input.h"
#include "engine/imgui/Gui.h"
#include "engine/widgets/WidgetTypes.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

/// A developer build's start scene, with loose scripts that count their starts in the log.
class RestartTest : public EngineTest {
protected:
    RestartTest() {
        game.Write("gamesetting.json", R"({"LoadByResource": 1, "channel": "from_settings"})");
        game.Write("Lua/LuaCore/UpdateCode.lua", "");
        game.Write("Lua/LuaLogic/Main.lua", "function Main() print('Main ran') end");
        game.Write("Resources/DevStart.scene", R"({"objects": [
            {"name": "DontDestory"},
            {"name": "Start", "components": [
                {"type": "Client_IOSAppStart"},
                {"type": "Client_Main", "enabled": false, "Develop": "Dev", "LoadByResource": true}]}]})");
        // The scene names its components by type, so the types must be registered before a test
        // loads it.
        RegisterWidgetTypes();
        RegisterCoreTypes();
        StartGui();
    }

    Ref<Client_SelectChannel> Picker() {
        // Null stands both for no host and for a host without a picker. A test that expects no
        // picker therefore checks the host on its own first.
        const Ref<Client_Main> host = Client_Main::Instance();
        return host ? host->GetSceneObject().GetComponent<Client_SelectChannel>() : nullptr;
    }

    /// A tap at a point counted from the upper left corner, as the immediate-mode GUI counts.
    void Tap(float x, float y) {
        // The GUI counts y downwards and Input counts it upwards: a tap at y = 205 is injected at
        // 515.
        const Vector2 at(x, static_cast<float>(720 - y));
        // Move, press and release each get a frame of their own, so that the GUI sees them as
        // separate events in this order.
        Input::InjectMouseMove(at);
        Step();
        Input::InjectMouseButton(0, true);
        Step();
        Input::InjectMouseButton(0, false);
        Step();
    }

    // Where the picker puts its controls on a 1280 by 720 screen.
    static constexpr float x0 = 1280 / 9, toggleY = 720 / 4 + 25, replaceX = x0 + 180 + 180 + 20 + 90,
                           fieldY = 720 / 4 + 70 + 50, rowY = 720 / 4 + 70 + 120 + 50;
};

TEST_F(RestartTest, ThePickerStoresTogglesAtOnceAndARowStartsTheGameForThisRunOnly) {
    // Stored before the scene loads, because the picker takes its channel from here when it
    // starts. The channel of the settings file becomes the first entry of its list instead.
    PlayerPrefs::SetString("Client_SelectChannel", "stored_name");
    SceneLoader::LoadSceneNow("DevStart");
    Step();
    const Ref<Client_SelectChannel> picker = Picker();
    ASSERT_TRUE(picker);
    EXPECT_FALSE(LuaClient::Instance()) << "the game waits for the choice";
    EXPECT_EQ(picker->channel, "stored_name");
    EXPECT_EQ(picker->select_chanells.at(0).channel, "from_settings");

    // The divisions are of whole numbers: x0 is 1280 / 9 = 142 and toggleY is 180 + 25 = 205, so
    // this taps at (292, 205).
    Tap(x0 + 150, toggleY);
    EXPECT_EQ(PlayerPrefs::GetInt("Client_SelectChannel_LockTestCdn", 0), 1);
    EXPECT_TRUE(GameSetting::LockTestCdn());

    // A name of blanks alone counts as empty: the tap leaves an error text and starts nothing. The
    // next tap, at (576, 470), dismisses it.
    picker->channel = "  ";
    Tap(replaceX, fieldY);
    EXPECT_EQ(picker->errorStr, "渠道名字为空");
    Tap(1280 / 3 + 150, 720 / 6 + 350);
    EXPECT_EQ(picker->errorStr, "");

    // Choosing a row destroys the picker, so the reference turns false. The row's channel reaches
    // GameSetting, but the stored name stays as it was.
    Tap(x0 + 200 + 90, rowY);
    EXPECT_FALSE(picker);
    EXPECT_EQ(GameSetting::channel(), "vesk_english_cn_outernet");
    EXPECT_EQ(PlayerPrefs::GetString("Client_SelectChannel", ""), "stored_name");
    EXPECT_TRUE(LuaClient::Instance());
    EXPECT_EQ(log.Count("Main ran"), 1);
}

TEST_F(RestartTest, AFullRestartComesBackIntoMainWithoutThePicker) {
    SceneLoader::LoadSceneNow("DevStart");
    Step();
    Picker()->channel = "mine";
    Tap(replaceX, fieldY);
    ASSERT_EQ(log.Count("Main ran"), 1);
    // An object kept across scene loads shows that the restart clears away the old host without
    // sweeping up unrelated objects.
    const Ref<SceneObject> survivor = New<SceneObject>("Survivor");
    SceneObject::DontDestroyOnLoad(*survivor);
    const Ref<Client_Main> first = Client_Main::Instance();

    // The second call comes while the first restart is under way and must not begin another: the
    // first step and the end are each logged once below.
    first->RestartGame();
    first->RestartGame();
    // The restart runs over several frames, and the object of this name is there until it is done.
    ASSERT_TRUE(StepUntil([] { return !SceneObject::Find("Client_RestartLuaState"); }, 20));
    Step(2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(survivor);
    ASSERT_TRUE(Client_Main::Instance());
    EXPECT_FALSE(Picker());
    // One start from the tap and one from the restart.
    EXPECT_EQ(log.Count("Main ran"), 2);
    EXPECT_EQ(log.Count("Client_RestartGame step====:0,"), 1);
    EXPECT_EQ(log.Count("Client_RestartGame end:"), 1);
    EXPECT_FALSE(SceneManager::Find("wait_remove"));
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "DevStart");
}

}  // namespace
}  // namespace zorb
