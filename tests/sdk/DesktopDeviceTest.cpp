#include "core/shims/Bootstrap.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "sdk/GameSdkCallback.h"
#include "sdk/SdkTest.h"

namespace zorb {
namespace {

class DesktopDeviceTest : public SdkTest {
protected:
    // Not owned: the bridge holds the device, and this pointer is kept for looking at its state,
    // such as the clipboard.
    DesktopDevice* device = nullptr;
    int restarts = 0;

    void Install(bool sandbox) {
        auto made = std::make_unique<DesktopDevice>(
            DesktopDevice::Options{.sandboxPublisher = sandbox, .restart = [this] { ++restarts; }});
        // The pointer has to be taken before the move, which leaves made empty.
        device = made.get();
        Java::SetBridge(std::move(made));
    }

    /// The events of the answers, which come in the next frame.
    std::string Answered() {
        // Reading the events also clears them, so each comparison in the tests sees just what came
        // since the one before.
        EXPECT_EQ(Events(), "") << "an answer comes in a later frame";
        Step();
        return Events();
    }

    static void Pay(PlatformSdkManager& manager, int64_t amount) {
        manager.PFSM_Songqian("order-1", "gems", amount, "p1", "s1", "ann", "3", "", "", "");
    }
};

TEST_F(DesktopDeviceTest, WithoutASandboxNothingPretendsToSucceed) {
    Install(false);
    PlatformSdkManager& manager = Manager();
    // Begins with the code -1, while the sandbox's own refusals below carry 1 for a wrong order of
    // calls and 2 for bad data.
    const std::string failure = "-1,there is no publisher SDK on this device; start with --sandbox-publisher";

    manager.PFSM_Init();
    EXPECT_TRUE(Answered().starts_with("initFailure," + failure));
    // The state is 2 after a failed initialisation and 1 after a successful one.
    EXPECT_EQ(manager.PFSM_InitState, 2);
    manager.PFSM_DoLogin();
    EXPECT_TRUE(Answered().starts_with("loginFailure," + failure));
    Pay(manager, 600);
    EXPECT_TRUE(Answered().starts_with("songqianFailure," + failure));
    manager.PFSM_DoLogout();
    EXPECT_EQ(Answered(), "") << "a failed logout is not reported";

    // With no channel of its own, the desktop leaves the exit prompt to the game.
    manager.PFSM_Exit();
    EXPECT_EQ(Answered(), "onGameExit");
}

TEST_F(DesktopDeviceTest, TheSandboxLogsInAndTakesOrders) {
    Install(true);
    PlatformSdkManager& manager = Manager();

    // The steps are taken out of order on purpose: login needs initialisation, and an order needs
    // a login. After the logout at the end an order is refused again, with the same words as
    // before the first login.
    manager.PFSM_DoLogin();
    EXPECT_EQ(Answered(), "loginFailure,1,the SDK has not been initialised");
    manager.PFSM_Init();
    EXPECT_EQ(Answered(), "initSucc");
    EXPECT_EQ(manager.PFSM_InitState, 1);

    Pay(manager, 600);
    EXPECT_EQ(Answered(), "songqianFailure,1,nobody is logged in");
    manager.PFSM_DoLogin();
    const std::vector<std::string> login = Split(Answered(), ",");
    // An assertion that ends the test, because the lines below index the parts: the event, the
    // user's id, a token of 32 characters and the name.
    ASSERT_EQ(login.size(), 4u);
    EXPECT_EQ(login[0], "loginSucc");
    EXPECT_TRUE(login[1].starts_with("sandbox-"));
    EXPECT_EQ(login[2].size(), 32u);
    EXPECT_EQ(login[3], "sandbox_player");
    EXPECT_EQ(log.Count(login[2]), 0) << "the token reaches no log";

    Pay(manager, 600);
    EXPECT_EQ(Answered(), "songqianSucc");
    // Zero is the edge of the amounts: the smallest order that is accepted is 1.
    Pay(manager, 0);
    EXPECT_EQ(Answered(), "songqianFailure,2,the order's amount must be a whole number above 0");
    // Written out because Pay fills in a fixed order id. The amount is valid here, so the refusal
    // can come from the empty id alone.
    manager.PFSM_Songqian("", "gems", 5, "p1", "s1", "ann", "3", "", "", "");
    EXPECT_EQ(Answered(), "songqianFailure,2,the order has no order_id");

    manager.PFSM_GetPushToken();
    EXPECT_TRUE(Answered().starts_with("onGetPushToken,sandbox-"));
    manager.PFSM_DoLogout();
    EXPECT_EQ(Answered(), "onLogoutSucc");
    Pay(manager, 600);
    EXPECT_EQ(Answered(), "songqianFailure,1,nobody is logged in");
    EXPECT_EQ(log.Count(secret), 0);
}

TEST_F(DesktopDeviceTest, TheSandboxRefusesAGameWithoutItsIdAndSecret) {
    // The id is present and the secret is not, so one missing half is enough for a refusal, though
    // the message names both.
    game.Write("gamesetting.json", R"({"app_id": "7"})");
    Install(true);
    Manager().PFSM_Init();
    EXPECT_EQ(Answered(), "initFailure,2,app_id and app_secret are not set in the game's settings");
}

TEST_F(DesktopDeviceTest, AnswersTheDeviceQuestions) {
    Install(false);
    PlatformSdkManager& manager = Manager();
    EXPECT_FALSE(manager.PFSM_HasNotch());
    EXPECT_TRUE(manager.PFSM_HasPermission("android.permission.CAMERA"));
    EXPECT_TRUE(manager.PFSM_HasPermission("android.permission.CAMERA", false));
    EXPECT_FALSE(manager.PFSM_ShouldShowRequestPermissionRationale("android.permission.CAMERA"));
    // The level depends on the machine that runs the test, so only its range is checked.
    EXPECT_GE(manager.PFSM_GetBattery(), -1);
    EXPECT_LE(manager.PFSM_GetBattery(), 100);
    EXPECT_FALSE(manager.PFSM_GetNotchIsEnable());
    EXPECT_EQ(manager.PFSM_GetNotchWidth() + manager.PFSM_GetNotchHeight(), 0);
    EXPECT_GT(manager.PFSM_GetOccupyMemory(), 0);
    EXPECT_FALSE(manager.PFSM_GetCPUName().empty());

    // The ids are made once and kept in the data folder.
    const std::string id = manager.PFSM_GetUniqueDeviceId();
    EXPECT_EQ(id.size(), 16u);
    EXPECT_EQ(manager.PFSM_GetUniqueDeviceId(), id);
    // The file holds the bare id, without a line break or any other wrapping.
    EXPECT_EQ(File::ReadAllText(data / "device/android-id"), id);
    EXPECT_EQ(manager.PFSM_GetUuid(), manager.PFSM_GetUuid());

    manager.PFSM_setSoftKeyBoardHeightListener();
    EXPECT_EQ(Answered(), "onGetKeyBoardHeight,0");
    manager.PFSM_setNetworkStrenListener();
    // The expected strength follows the machine's own connection, 4 when online and 0 when not, so
    // the test also passes offline.
    const std::string strength = manager.PFSM_IsOnline() ? "4" : "0";
    EXPECT_EQ(Answered(), "onGetSignalStrength," + strength);
}

TEST_F(DesktopDeviceTest, ReadsPackagedFilesOnlyFromTheGameFolder) {
    Install(false);
    PlatformSdkManager& manager = Manager();
    game.Write("config/a.txt", "packed");
    // The file really exists, so the refusals below come from where it lies and not from its
    // absence.
    data.Write("outside.txt", "secret");

    EXPECT_EQ(manager.PFSM_ReadApkAllText(game / "config/a.txt"), "packed");
    EXPECT_EQ(manager.PFSM_ReadApkAllText("config/a.txt"), "packed");
    EXPECT_EQ(manager.PFSM_ReadApkFile("config/a.txt"), ToBytes("packed"));
    // The absolute and the relative form leave the same log line, one each. PFSM_ReadApkFile does
    // not add to this count.
    EXPECT_EQ(log.Count("ReadApkAllText:config/a.txt"), 2) << "the streaming-assets path is taken off";
    EXPECT_EQ(manager.PFSM_ReadApkFile("config/missing.txt"), std::nullopt);
    EXPECT_EQ(manager.PFSM_ReadApkAllText("missing.txt"), std::nullopt);

    // A path that is not inside the streaming assets is passed on unchanged, and the device refuses to leave
    // the game folder.
    EXPECT_EQ(manager.PFSM_ReadApkAllText(data / "outside.txt"), std::nullopt);
    EXPECT_EQ(log.Count("ReadApkAllText:" + (data / "outside.txt")), 1);
    // Takes the last part of the data folder's path, so that a root ending in /data gives
    // "../data/outside.txt". This climbs out of the game folder by a relative path, where the read
    // above used an absolute one.
    EXPECT_EQ(
        manager.PFSM_ReadApkAllText("../" + data.Root().substr(data.Root().rfind('/') + 1) + "/outside.txt"),
        std::nullopt);
    // One entry for each of the two attempts to leave the folder; the missing files above are not
    // reported this way.
    EXPECT_EQ(log.Count("is outside the package"), 2);
}

TEST_F(DesktopDeviceTest, DoesTheActivitysErrands) {
    Install(false);
    PlatformSdkManager& manager = Manager();

    manager.PFSM_CopyTextToClipboard("复制 this");
    EXPECT_EQ(device->ClipboardText(), "复制 this");
    // 2.0 and -1.0 lie outside the range 0 to 1 and must arrive as they are, so an exact
    // comparison of floats is right here.
    for (const float brightness : {0.5f, 2.0f, -1.0f}) {
        manager.PFSM_SetApplicationBrightness(brightness);
        EXPECT_EQ(device->Brightness(), brightness) << "passed on unchanged";
    }

    manager.PFSM_OpenAppSettings();
    EXPECT_EQ(log.TakeErrors("Could not open Android settings: the desktop cannot start the activity "
                             "android.settings.APPLICATION_DETAILS_SETTINGS"),
              1);

    // The chunk returns a function, and calling the chunk hands that function over as the
    // callback. It records "picked" followed by its arguments, here the 0 of a failure and the
    // reason.
    manager.PFSM_pickerPicture(
        "Pick", "out.png", 512,
        state->Load("return function(...) events[#events + 1] = table.concat({'picked', ...}, ',') end")
            .Call<LuaFunction>());
    EXPECT_EQ(Answered(), "picked,0,the desktop has no picture picker");

    manager.PFSM_RestartApp();
    // A restart is a normal exit followed by the restart callback: the request sets exit code 0,
    // and the callback runs during Shutdown.
    EXPECT_EQ(Application::RequestedExitCode(), 0);
    EXPECT_EQ(restarts, 0) << "the program starts again once this run has ended";
    Shutdown();
    EXPECT_EQ(restarts, 1);
}

TEST_F(DesktopDeviceTest, RestartsThroughTheAlarmService) {
    Install(false);
    Bootstrap::reboot_app();
    // The alarm is logged as an error even though the restart goes through, so the entry is
    // expected here.
    EXPECT_EQ(log.TakeErrors("alarm_manager set time"), 1);
    EXPECT_EQ(Application::RequestedExitCode(), 0);
    Shutdown();
    EXPECT_EQ(restarts, 1);
}

TEST_F(DesktopDeviceTest, AnUnknownJavaCallIsAnError) {
    Install(true);
    // The message names class and method together, so a call that the device does not know can be
    // found from the log.
    EXPECT_TRUE(FailsWith([] { JavaClass("com.example.Nothing").Call("run"); },
                          "the desktop device has no Java method com.example.Nothing.run"));
    // The argument is valid JSON but an array, which is refused just as a missing argument is
    // below.
    EXPECT_TRUE(FailsWith([] { JavaClass("com.tavro.ravelplugins.TavroSdkBridge").Call("pay", {"[1]"}); },
                          "pay takes a JSON object"));
    EXPECT_TRUE(FailsWith([] { JavaClass("com.tavro.ravelplugins.TavroSdkBridge").Call("pay"); },
                          "takes at least 1 arguments"));
}

TEST_F(DesktopDeviceTest, WithoutABridgeTheManagerStillStartsAndCallsFail) {
    PlatformSdkManager& manager = Manager();
    EXPECT_TRUE(SceneObject::Find("TavroSdkCallback"));
    // Without a bridge the failure depends on the route: this call stops at the missing activity,
    // PFSM_Init at the missing bridge, and the brightness query answers 0 without failing.
    EXPECT_TRUE(
        FailsWith([&] { manager.PFSM_GetCPUName(); }, "there is no Android activity on this platform"));
    EXPECT_TRUE(FailsWith([&] { manager.PFSM_Init(); }, "there is no Java bridge on this platform"));
    EXPECT_EQ(manager.PFSM_GetApplicationBrightness(), 0);
}

class GameSdkCallbackTest : public SdkTest {};

TEST_F(GameSdkCallbackTest, HandsEachAnswerToItsFunction) {
    PlatformSdkManager& manager = Manager();
    GameSdkCallback& receiver = *manager.PFSM_gameSdkCallback;
    // Makes a Lua function that records the given name and its arguments as one event line. The
    // doubled braces are the format's way of writing the single braces of the Lua table.
    const auto record = [&](std::string_view name) {
        return state
            ->Load(fmt::format(
                "return function(...) events[#events + 1] = table.concat({{'{}', ...}}, ',') end", name))
            .Call<LuaFunction>();
    };
    // Answers are posted by the names of the scene object and the method, as text, and delivered
    // in the next frame, hence the step. A method's spelling is therefore part of the interface,
    // odd ones such as WebSdkAuthComplate included.
    const auto send = [&](std::string method, std::string text) {
        SceneObject::PostMessage("GameSdkCallback", std::move(method), std::move(text));
        Step();
    };

    // No callback is set yet: the answer is logged together with an error, and no event is
    // recorded.
    send("WebSdkASAComplete", "7");
    EXPECT_EQ(log.Count("WebSdkASAComplete:7"), 1);
    EXPECT_EQ(log.Count("Error! no webSdkASACallback"), 1);
    send("PickerOnComplete", "/a.png");
    EXPECT_EQ(Events(), "") << "an answer that nobody waits for is dropped";

    receiver.pickerCallback = record("picker");
    receiver.webSdkASACallback = record("asa");
    // One picker callback serves both outcomes and tells them apart by its first argument, 1 for a
    // picture and 0 for a failure. It stays set after the first answer, so the second reaches it
    // as well.
    send("PickerOnComplete", "/a.png");
    send("PickerOnFailure", "cancelled");
    send("WebSdkASAComplete", "8");
    EXPECT_EQ(Events(), "picker,1,/a.png\npicker,0,cancelled\nasa,8");
    // The count is 1 and not 2, because the earlier answer "7" found no callback to run.
    EXPECT_EQ(log.Count("do webSdkASACallback"), 1);

    receiver.cutPhotoCallback = record("cut");
    receiver.webSdkCallback = record("web");
    receiver.webSdkChargeCallback = record("charge");
    receiver.webSdkAuthCallback = record("auth");
    receiver.iosShenheBuyCallback = record("buy");
    // The methods are listed in the order in which their callbacks were set above, so a message
    // that reached the wrong callback would show as a wrong name in the events.
    for (const char* method : {"CutPhotoOnComplete", "WebSdkOnComplete", "WebSdkIapFinish",
                               "WebSdkAuthComplate", "IOSShenheBuyComplate"})
        send(method, "x");
    EXPECT_EQ(Events(), "cut,x\nweb,x\ncharge,x\nauth,x\nbuy,x");
    EXPECT_EQ(log.Count("WebSdkIapFinish Callback:x"), 1);
}

}  // namespace
}  // namespace zorb
