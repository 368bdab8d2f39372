#include "binding/BindingTest.h"
#include "engine/device/java/DesktopDevice.h"

namespace zorb {
namespace {

class PlatformSdkManagerScriptTest : public BindingTest {
protected:
    PlatformSdkManagerScriptTest() {
        game.Write("gamesetting.json", R"({"app_id": "7", "app_secret": "qwerty"})");
        Java::SetBridge(std::make_unique<DesktopDevice>(DesktopDevice::Options{.sandboxPublisher = true}));
    }
};

TEST_F(PlatformSdkManagerScriptTest, AScriptLogsInAndPays) {
    ASSERT_TRUE(Runs(R"lua(
        assert(PlatformSdkManager.New == nil)
        sdk = PlatformSdkManager.PFSM_GetInstance()
        assert(sdk == PlatformSdkManager.PFSM_GetInstance())
        events = {}
        sdk:PFSM_SetCallBack(function(name, ...)
            events[#events + 1] = name
            if name == "initSucc" then sdk:PFSM_DoLogin() end
            if name == "loginSucc" then
                local uid, token, account = ...
                assert(#token == 32 and account == "sandbox_player")
                sdk:PFSM_Songqian("order-1", "gems", 5000000000, "product", "s1", "ann", "3", "", "", "")
            end
        end)
        assert(sdk.PFSM_InitState == 0)
        sdk:PFSM_Init()
        assert(sdk.PFSM_InitState == 99)
        sdk.PFSM_InitJsonStr = "{}"
    )lua"));
    Step(3);
    EXPECT_TRUE(Runs(R"lua(
        assert(table.concat(events, " ") == "initSucc loginSucc songqianSucc", table.concat(events, " "))
        assert(sdk.PFSM_InitState == 1 and sdk.PFSM_InitJsonStr == "{}")
    )lua"));
}

TEST_F(PlatformSdkManagerScriptTest, ReachesTheOverloadsAndDefaults) {
    game.Write("config/a.txt", "packed");
    ASSERT_TRUE(Runs(R"lua(
        local sdk = PlatformSdkManager.PFSM_GetInstance()
        assert(sdk:PFSM_HasPermission("android.permission.CAMERA"))
        assert(sdk:PFSM_HasPermission("android.permission.CAMERA", false))
        sdk:PFSM_RequestPermission("android.permission.CAMERA")
        assert(sdk:PFSM_GetSdkAgentName(1) == "QuomaAssist")
        assert(sdk:PFSM_ReadApkAllText("config/a.txt") == "packed")
        assert(sdk:PFSM_ReadApkFile("config/a.txt").Length == 6)
        assert(sdk:PFSM_ReadApkFile("config/none.txt") == nil)
        assert(sdk:PFSM_GetApplicationBrightness() == 0 and sdk:PFSM_GetScreenOrientation() == 0)
        assert(sdk:PFSM_WebSdkGetDeviceInfo() == nil)
        PlatformSdkManager.PFSM_NSLog("x")
        PlatformSdkManager.PFSM_ActiveNSLog(true)
    )lua"));
    EXPECT_TRUE(
        Raises("PlatformSdkManager.PFSM_GetInstance():PFSM_GetBattery('x', 'y')", "no overload for method takes"));
}

}  // namespace
}  // namespace zorb
