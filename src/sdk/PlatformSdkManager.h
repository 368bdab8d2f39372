#pragma once

#include <optional>

#include "engine/base/Bytes.h"
#include "engine/base/Object.h"
#include "script/LuaFunction.h"

namespace zorb {

class GameSdkCallback;
class JavaObject;

namespace SDK {
class QuomaSdkCallback;
class QuomaAssistSdkCallback;
}  // namespace SDK

/// The one way from the scripts to the publisher SDK, the device helpers and the game's activity. It owns
/// the three receivers of the phone's answers, which survive scene loads, and turns every answer into one
/// call of the script function given to `PFSM_SetCallBack`, with the event's name first.
///
/// One for the run, made by `PFSM_GetInstance`. Main thread only, like the receivers' messages.
class PlatformSdkManager final : public Object {
public:
    static constexpr std::string_view PFSM_SdkObjName = "TavroSdkCallback";
    static constexpr std::string_view PFSM_SdkAssistName = "TavroAssistSdkCallback";
    static constexpr std::string_view PFSM_GameSdkObjName = "GameSdkCallback";

    /// 0 before init is asked for, 99 while it runs, 1 after it succeeded, 2 after it failed.
    int PFSM_InitState = 0;

    /// Only the scripts read and write it.
    std::string PFSM_InitJsonStr;

    Ref<GameSdkCallback> PFSM_gameSdkCallback;
    Ref<SDK::QuomaSdkCallback> PFSM_wSdkCallback;
    Ref<SDK::QuomaAssistSdkCallback> PFSM_waSdkCallback;

    /// Hears every event; none switches them off.
    LuaFunction PFSM_cbFunc;

    static PlatformSdkManager& PFSM_GetInstance();

    /// The activity, fetched on first use and kept. None where there is no Java bridge.
    static Ref<JavaObject> JavaObj();
    static void InitJavaObj();

    void PFSM_SetCallBack(LuaFunction cb);

    /// "Quoma" for 0, "QuomaAssist" for 1, else empty.
    std::string PFSM_GetSdkAgentName(int type);
    std::vector<std::string> PFSM_GetCommandLineArgs();

    /// The argument after the first one equal to `name`; empty when there is none.
    std::string PFSM_GetCommandArg(const std::string& name);

    // The publisher SDK. Answers come as events.
    void PFSM_Init();
    void PFSM_DoLogin();

    /// Pays for an order; the product id is the game's own and is not sent.
    void PFSM_Songqian(const std::string& orderId, const std::string& goodName, int64_t amount,
                       const std::string& productId, const std::string& serverId, const std::string& roleName,
                       const std::string& roleLevel, const std::string& extension,
                       const std::string& pcallback, const std::string& flag);
    void PFSM_DoLogout();
    void PFSM_Exit();
    void PFSM_GetPushToken();
    void PFSM_GameInvokeMethod(const std::string& methodName, const std::string& jsonParams);
    void PFSM_ReportEvent(const std::string& content);
    void PFSM_SetRoleData(const std::string& type, const std::string& role_id, const std::string& role_name,
                          const std::string& role_level, const std::string& server_id,
                          const std::string& server_name, const std::string& balance, const std::string& vip,
                          const std::string& role_create_time, const std::string& sword,
                          const std::string& channel);
    std::string PFSM_GetUuid();
    void PFSM_scan(const std::string& ext);

    // The device helpers.
    bool PFSM_IsOnline();
    bool PFSM_IsChargingBattery();
    int PFSM_GetBattery();
    bool PFSM_HasNotch();
    std::string PFSM_GetUniqueDeviceId();
    void PFSM_setSoftKeyBoardHeightListener();
    void PFSM_setNetworkStrenListener();

    // The game's activity and the system.
    std::string PFSM_GetCPUName();
    void PFSM_RestartApp();
    void PFSM_CopyTextToClipboard(const std::string& str);
    bool PFSM_GetNotchIsEnable();
    int PFSM_GetNotchWidth();
    int PFSM_GetNotchHeight();

    /// As the activity measures it.
    int PFSM_GetOccupyMemory();

    /// A packaged file, by a path inside the streaming assets or relative to them; none when it is missing.
    std::optional<Bytes> PFSM_ReadApkFile(const std::string& path);
    std::optional<std::string> PFSM_ReadApkAllText(const std::string& path);

    bool PFSM_ShouldShowRequestPermissionRationale(const std::string& permission);
    bool PFSM_HasPermission(const std::string& permission, bool useSdk = true);
    void PFSM_RequestPermission(const std::string& permission, bool useSdk = true);

    /// From 0 to 1, passed on as given; below 0 follows the system.
    void PFSM_SetApplicationBrightness(float value);
    void PFSM_OpenAppSettings();
    void PFSM_pickerPicture(const std::string& title, const std::string& outputFileName, int maxSize,
                            LuaFunction callBack);
    void PFSM_cutPhoto(int size, LuaFunction callBack);

    /// Saves the next drawn frame as a PNG of that name in the gallery's folder, from a task of the start-up
    /// host. The name is a plain file name: one with a path separator or ".." is refused.
    void PFSM_CaptureScreenshot(const std::string& name);

    // What other platforms' variants do; nothing here.
    void PFSM_openWebview(const std::string& url, const std::string& js, const std::string& config);
    void PFSM_in_a_p(const std::string& arg0, const std::string& arg1, const std::string& arg2,
                     const std::string& arg3);
    void PFSM_channel_p(const std::string& gameOrderId, const std::string& sdkOrderId,
                        const std::string& productID, const std::string& productName,
                        const std::string& money, const std::string& serverNO, const std::string& serverName,
                        const std::string& roldId, const std::string& roleName, const std::string& level,
                        const std::string& sex, const std::string& vip, const std::string& config,
                        const std::string& callback);
    void PFSM_PlayVideo(const std::string& videoName, const std::string& suffix);
    void PFSM_IOSRequestPermission(int permission);
    static void PFSM_NSLog(const std::string& str);
    static void PFSM_ActiveNSLog(bool value);
    void PCSDK_SetCallBack(LuaFunction cb);
    void PCSDK_InvokeMethod(const std::string& json_str);
    void PCSDK_GameExit();
    float PFSM_GetApplicationBrightness();
    int PFSM_GetScreenOrientation();

    // The web SDK of other platforms, which only logs here.
    void PFSM_WebSdkInitAuth(LuaFunction callBack);
    std::optional<std::string> PFSM_WebSdkGetDeviceInfo();
    std::optional<std::string> PFSM_WebSdkGetCAIDInfo();
    void PFSM_ShowProtocol(const std::string& jsonStr, LuaFunction callBack);
    void PFSM_WebSdkSendCharge(const std::string& orderId, const std::string& productId,
                               LuaFunction callBack);
    void PFSM_IOSShenheBuy(const std::string& productId, LuaFunction callBack);
    void PFSM_WebSdkGetASAInfo(LuaFunction callBack);

private:
    template <class T, class... Args>
    friend Ref<T> New(Args&&... args);

    PlatformSdkManager();

    // The events, each logged and then handed to the script function.
    void PFSM_initSucc();
    void PFSM_initFailure(int errorCode, const std::string& errorMsg);
    void PFSM_loginSucc(const std::string& uid, const std::string& token, const std::string& userName);
    void PFSM_loginFailure(int errorCode, const std::string& errorMsg);
    void PFSM_songqianSucc();
    void PFSM_songqianFailure(int errorCode, const std::string& errorMsg);
    void PFSM_onLogoutSucc();
    void PFSM_onGameExit();
    void PFSM_onChannelExit();
    void PFSM_onGetPushToken(const std::string& pushToken);
    void PFSM_onCompatCallback(const std::string& jsonParams);
    void PFSM_onClickAndroidBackKey();
    void PFSM_onGetKeyBoardHeight(int height);
    void PFSM_onGetSignalStrength(int strength);

    void Subscribe();

    /// Calls the script function with the event's name and its values, when one is set.
    template <class... Args>
    void Raise(std::string_view event, const Args&... args) {
        PFSM_cbFunc.CallIfSet(std::string(event), args...);
    }
};

}  // namespace zorb
