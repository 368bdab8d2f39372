/*
 * Forwards script requests to the two SDK agents and brings their answers back through a single
 * script function. The constructor makes the receivers, subscribes to their events and then looks
 * for the activity. A request such as login returns without a result; its answer later fires a
 * receiver's event, whose handler here passes it through `Raise` to `PFSM_cbFunc`. Events raised
 * while that function is unset are dropped, so it belongs in place before `PFSM_Init`. The last
 * group of methods does nothing beyond logging or returning fixed values.
 */
#include "sdk/PlatformSdkManager.h"

#include "engine/base/PerRun.h"
#include "engine/base/Type.h"
#include "engine/device/java/Java.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "sdk/GameSdkCallback.h"
#include "sdk/QuomaAssistSdkAgent.h"
#include "sdk/QuomaAssistSdkCallback.h"
#include "sdk/QuomaSdkAgent.h"
#include "sdk/QuomaSdkCallback.h"

namespace zorb {
namespace {

using SDK::QuomaAssistSdkAgent;
using SDK::QuomaSdkAgent;

// The values `PFSM_InitState` takes once init is asked for; its starting 0 is set in the class.
constexpr int initRunning = 99;
constexpr int initSucceeded = 1;
constexpr int initFailed = 2;

// Filled by the first `PFSM_GetInstance`; the reference keeps the manager alive.
PerRun<Ref<PlatformSdkManager>> instance;

/// The named object, made when there is none, kept across scene loads, with one more receiver of type T.
template <class T>
Ref<T> AddReceiver(std::string_view name) {
    // An object that already has this name is reused, so a second one does not compete for
    // messages sent to the name. It keeps the components it has and gains one more.
    Ref<SceneObject> object = SceneObject::Find(name);
    if (!object) object = New<SceneObject>(std::string(name));
    SceneObject::DontDestroyOnLoad(*object);
    return object->AddComponent<T>();
}

}  // namespace

PlatformSdkManager& PlatformSdkManager::PFSM_GetInstance() {
    // The receivers are scene objects, so the manager is made and used where they live.
    if (!Engine::IsMainThread())
        throw Error(ErrorKind::InvalidOperation, "the SDK manager belongs to the main thread");
    Ref<PlatformSdkManager>& manager = *instance;
    // The slot is filled only after the constructor returns. Code that the constructor runs must
    // therefore not call `PFSM_GetInstance`, which would start building another manager.
    if (!manager) manager = New<PlatformSdkManager>();
    return *manager;
}

PlatformSdkManager::PlatformSdkManager() {
    PFSM_InitJsonStr.clear();
    // Made without looking for an existing object, unlike the two SDK receivers below.
    const auto gameObject = New<SceneObject>(std::string(PFSM_GameSdkObjName));
    SceneObject::DontDestroyOnLoad(*gameObject);
    PFSM_gameSdkCallback = gameObject->AddComponent<GameSdkCallback>();
    PFSM_wSdkCallback = AddReceiver<SDK::QuomaSdkCallback>(PFSM_SdkObjName);
    PFSM_waSdkCallback = AddReceiver<SDK::QuomaAssistSdkCallback>(PFSM_SdkAssistName);
    // Has to follow the two `AddReceiver` calls, because `Subscribe` dereferences both receivers.
    Subscribe();
    InitJavaObj();
}

// Called once, by the constructor. Each handler's parameters must match what its event passes on,
// so a change to an event's values reaches the handler and the script function too.
void PlatformSdkManager::Subscribe() {
    SDK::QuomaSdkCallback& sdk = *PFSM_wSdkCallback;
    sdk.InitSuccEvent.Add(*this, &PlatformSdkManager::PFSM_initSucc);
    sdk.InitFailureEvent.Add(*this, &PlatformSdkManager::PFSM_initFailure);
    sdk.LoginSuccEvent.Add(*this, &PlatformSdkManager::PFSM_loginSucc);
    sdk.LoginFailureEvent.Add(*this, &PlatformSdkManager::PFSM_loginFailure);
    sdk.LogoutEvent.Add(*this, &PlatformSdkManager::PFSM_onLogoutSucc);
    sdk.GameExitEvent.Add(*this, &PlatformSdkManager::PFSM_onGameExit);
    sdk.ChannelExitEvent.Add(*this, &PlatformSdkManager::PFSM_onChannelExit);
    sdk.SongQianSuccEvent.Add(*this, &PlatformSdkManager::PFSM_songqianSucc);
    sdk.SongQianFailureEvent.Add(*this, &PlatformSdkManager::PFSM_songqianFailure);
    sdk.GetPushTokenEvent.Add(*this, &PlatformSdkManager::PFSM_onGetPushToken);
    sdk.CompatCallbackEvent.Add(*this, &PlatformSdkManager::PFSM_onCompatCallback);
    sdk.BackKeyEvent.Add(*this, &PlatformSdkManager::PFSM_onClickAndroidBackKey);

    // This receiver reports only measurements, which start to matter once the matching listener
    // method has been called.
    SDK::QuomaAssistSdkCallback& assist = *PFSM_waSdkCallback;
    assist.GetKeyBoardHeightEvent.Add(*this, &PlatformSdkManager::PFSM_onGetKeyBoardHeight);
    assist.GetSignalStrengthEvent.Add(*this, &PlatformSdkManager::PFSM_onGetSignalStrength);
}

// Replaces the earlier function for all events at once; an empty one silences them.
void PlatformSdkManager::PFSM_SetCallBack(LuaFunction cb) {
    PFSM_cbFunc = std::move(cb);
}

std::string PlatformSdkManager::PFSM_GetSdkAgentName(int type) {
    if (type == 0) return "Quoma";
    if (type == 1) return "QuomaAssist";
    return "";
}

std::vector<std::string> PlatformSdkManager::PFSM_GetCommandLineArgs() {
    return Application::Settings().commandLine;
}

std::string PlatformSdkManager::PFSM_GetCommandArg(const std::string& name) {
    const std::vector<std::string>& arguments = Application::Settings().commandLine;
    const auto found = std::ranges::find(arguments, name);
    // A name in last place has no value. With the arguments "-a", "1", "-b", asking for "-a" gives
    // "1" and asking for "-b" gives an empty text. The next argument is returned whatever it looks
    // like, and "-a=1" does not match "-a".
    if (found == arguments.end() || std::next(found) == arguments.end()) return "";
    return *std::next(found);
}

// The publisher SDK.

void PlatformSdkManager::PFSM_Init() {
    // Set before the SDK is called, so an answer that arrives during the call is not overwritten
    // by 99. Calling again puts a finished state back to 99.
    PFSM_InitState = initRunning;
    QuomaSdkAgent::GetInstance().Quoma_init();
}

// `PFSM_InitState` is not consulted here, so waiting for "initSucc" is up to the caller. The
// outcome comes as "loginSucc" or "loginFailure".
void PlatformSdkManager::PFSM_DoLogin() {
    QuomaSdkAgent::GetInstance().Quoma_doLogin();
}

void PlatformSdkManager::PFSM_Songqian(const std::string& orderId, const std::string& goodName,
                                       int64_t amount, const std::string&, const std::string& serverId,
                                       const std::string& roleName, const std::string& roleLevel,
                                       const std::string& extension, const std::string& pcallback,
                                       const std::string& flag) {
    // The amount goes on unchanged, with no conversion of units. The outcome comes as
    // "songqianSucc" or "songqianFailure".
    QuomaSdkAgent::GetInstance().Quoma_Songqian(orderId, goodName, amount, serverId, roleName, roleLevel,
                                                extension, pcallback, flag);
}

void PlatformSdkManager::PFSM_DoLogout() {
    QuomaSdkAgent::GetInstance().Quoma_doLogout();
}

// Only asks the SDK. The application itself quits when the "onChannelExit" event comes, not on
// "onGameExit".
void PlatformSdkManager::PFSM_Exit() {
    QuomaSdkAgent::GetInstance().Quoma_exit();
}

void PlatformSdkManager::PFSM_GetPushToken() {
    // The token is not returned; it comes with "onGetPushToken".
    QuomaSdkAgent::GetInstance().Quoma_getPushToken();
}

void PlatformSdkManager::PFSM_GameInvokeMethod(const std::string& methodName, const std::string& jsonParams) {
    // The JSON text is passed on without being parsed or checked.
    QuomaSdkAgent::GetInstance().Quoma_InvokeMethod(methodName, jsonParams);
}

void PlatformSdkManager::PFSM_ReportEvent(const std::string& content) {
    QuomaSdkAgent::GetInstance().Quoma_reportEvent(content);
}

void PlatformSdkManager::PFSM_SetRoleData(const std::string& type, const std::string& role_id,
                                          const std::string& role_name, const std::string& role_level,
                                          const std::string& server_id, const std::string& server_name,
                                          const std::string& balance, const std::string& vip,
                                          const std::string& role_create_time, const std::string& sword,
                                          const std::string& channel) {
    // All eleven values are strings, so the compiler cannot catch two that are swapped; the order
    // here has to follow the agent's.
    QuomaSdkAgent::GetInstance().Quoma_setRoleData(type, role_id, role_name, role_level, server_id,
                                                   server_name, balance, vip, role_create_time, sword,
                                                   channel);
}

std::string PlatformSdkManager::PFSM_GetUuid() {
    // Returned directly, with no event to wait for.
    return QuomaSdkAgent::GetInstance().Quoma_getUuid();
}

void PlatformSdkManager::PFSM_scan(const std::string& ext) {
    QuomaSdkAgent::GetInstance().Quoma_scan(ext);
}

// The device helpers.

bool PlatformSdkManager::PFSM_IsOnline() {
    return QuomaAssistSdkAgent::GetInstance().QuomaAssist_isOnline();
}

bool PlatformSdkManager::PFSM_IsChargingBattery() {
    return QuomaAssistSdkAgent::GetInstance().QuomaAssist_isChargingBattery();
}

int PlatformSdkManager::PFSM_GetBattery() {
    return QuomaAssistSdkAgent::GetInstance().QuomaAssist_getBattery();
}

bool PlatformSdkManager::PFSM_HasNotch() {
    return QuomaAssistSdkAgent::GetInstance().QuomaAssist_hasNotch();
}

std::string PlatformSdkManager::PFSM_GetUniqueDeviceId() {
    return QuomaAssistSdkAgent::GetInstance().QuomaAssist_getUniqueDeviceId();
}

void PlatformSdkManager::PFSM_setSoftKeyBoardHeightListener() {
    // Heights come back through "onGetKeyBoardHeight".
    QuomaAssistSdkAgent::GetInstance().QuomaAssist_setSoftKeyBoardHeightListener();
}

void PlatformSdkManager::PFSM_setNetworkStrenListener() {
    // Strengths come back through "onGetSignalStrength".
    QuomaAssistSdkAgent::GetInstance().QuomaAssist_setNetworkStrenListener();
}

// The events.

void PlatformSdkManager::PFSM_initSucc() {
    // Set before `Raise`, so a script function that reads the state during the event already sees
    // 1.
    PFSM_InitState = initSucceeded;
    Log::Info("initSucc");
    Raise("initSucc");
}

// For code 5 and text "x" the script function receives "initFailure", 5 and "x". The code stays a
// number, as in the other failure events.
void PlatformSdkManager::PFSM_initFailure(int errorCode, const std::string& errorMsg) {
    PFSM_InitState = initFailed;
    Log::Info("initFailure, errorCode = {}, errorMsg = {}", errorCode, errorMsg);
    Raise("initFailure", errorCode, errorMsg);
}

void PlatformSdkManager::PFSM_loginSucc(const std::string& uid, const std::string& token,
                                        const std::string& userName) {
    // The token is left out of the log, though the script function gets it between the user's id
    // and name.
    Log::Info("loginSucc, uid = {}, uname = {}", uid, userName);
    Raise("loginSucc", uid, token, userName);
}

void PlatformSdkManager::PFSM_loginFailure(int errorCode, const std::string& errorMsg) {
    Log::Info("loginFailure, errorCode = {}, errorMsg = {}", errorCode, errorMsg);
    Raise("loginFailure", errorCode, errorMsg);
}

void PlatformSdkManager::PFSM_songqianSucc() {
    Log::Info("songqianSucc");
    Raise("songqianSucc");
}

void PlatformSdkManager::PFSM_songqianFailure(int errorCode, const std::string& errorMsg) {
    Log::Info("songqianFailure, errorCode = {}, errorMsg = {}", errorCode, errorMsg);
    Raise("songqianFailure", errorCode, errorMsg);
}

void PlatformSdkManager::PFSM_onLogoutSucc() {
    Log::Info("onLogoutSucc");
    Raise("onLogoutSucc");
}

void PlatformSdkManager::PFSM_onGameExit() {
    Log::Info("onGameExit");
    Raise("onGameExit");
}

void PlatformSdkManager::PFSM_onChannelExit() {
    // This handler acts by itself: it asks the application to quit and then passes the event on.
    // "onGameExit" is only passed on.
    Application::Quit();
    Raise("onChannelExit");
}

void PlatformSdkManager::PFSM_onGetPushToken(const std::string& pushToken) {
    // Writes no log line; the token goes to the script function alone.
    Raise("onGetPushToken", pushToken);
}

void PlatformSdkManager::PFSM_onCompatCallback(const std::string& jsonParams) {
    Log::Info("onCompatCallback = {}", jsonParams);
    Raise("onCompatCallback", jsonParams);
}

// Nothing is closed or left here; what the key does is up to the script function.
void PlatformSdkManager::PFSM_onClickAndroidBackKey() {
    Log::Info("onClickAndroidBackKey");
    Raise("onClickAndroidBackKey");
}

void PlatformSdkManager::PFSM_onGetKeyBoardHeight(int height) {
    // The number follows the name without a space, so 300 is logged as "onGetKeyBoardHeight300".
    Log::Info("onGetKeyBoardHeight{}", height);
    Raise("onGetKeyBoardHeight", height);
}

void PlatformSdkManager::PFSM_onGetSignalStrength(int strength) {
    Log::Info("onGetSignalStrength{}", strength);
    Raise("onGetSignalStrength", strength);
}

// What other platforms do.

void PlatformSdkManager::PFSM_openWebview(const std::string&, const std::string&, const std::string&) {}
void PlatformSdkManager::PFSM_in_a_p(const std::string&, const std::string&, const std::string&,
                                     const std::string&) {}
void PlatformSdkManager::PFSM_channel_p(const std::string&, const std::string&, const std::string&,
                                        const std::string&, const std::string&, const std::string&,
                                        const std::string&, const std::string&, const std::string&,
                                        const std::string&, const std::string&, const std::string&,
                                        const std::string&, const std::string&) {}
void PlatformSdkManager::PFSM_PlayVideo(const std::string&, const std::string&) {}
void PlatformSdkManager::PFSM_IOSRequestPermission(int) {}
void PlatformSdkManager::PFSM_NSLog(const std::string&) {}
void PlatformSdkManager::PFSM_ActiveNSLog(bool) {}
// The function is dropped, and `PFSM_cbFunc` stays as it was.
void PlatformSdkManager::PCSDK_SetCallBack(LuaFunction) {}
void PlatformSdkManager::PCSDK_InvokeMethod(const std::string&) {}
void PlatformSdkManager::PCSDK_GameExit() {}

// A fixed value: it does not reflect what `PFSM_SetApplicationBrightness` applied.
float PlatformSdkManager::PFSM_GetApplicationBrightness() {
    return 0;
}

int PlatformSdkManager::PFSM_GetScreenOrientation() {
    return 0;
}

// The function is neither stored nor called, so a script must not wait for it. The same holds for
// the other methods below that take one.
void PlatformSdkManager::PFSM_WebSdkInitAuth(LuaFunction) {
    Log::Info("PFSM_WebSdkInitAuth: websdk申请权限");
}

std::optional<std::string> PlatformSdkManager::PFSM_WebSdkGetDeviceInfo() {
    Log::Info("PFSM_WebSdkGetDeviceInfo:websdk获取设备信息");
    // Callers have to handle none, which is the only result here.
    return std::nullopt;
}

std::optional<std::string> PlatformSdkManager::PFSM_WebSdkGetCAIDInfo() {
    Log::Info("PFSM_WebSdkGetCAIDInfo:websdk获取caid");
    return std::nullopt;
}

void PlatformSdkManager::PFSM_ShowProtocol(const std::string& jsonStr, LuaFunction) {
    Log::Info("PFSM_ShowProtocol:{}", jsonStr);
}

void PlatformSdkManager::PFSM_WebSdkSendCharge(const std::string& orderId, const std::string& productId,
                                               LuaFunction) {
    // Only the two ids are logged: no charge is started, and `webSdkChargeCallback` is not set.
    Log::Info("PFSM_WebSdkSendCharge,orderId:{},productId:{}", orderId, productId);
}

void PlatformSdkManager::PFSM_IOSShenheBuy(const std::string& productId, LuaFunction) {
    Log::Info("PFSM_IOSShenheBuy,productId:{}", productId);
}

// Leaves `webSdkASACallback` unset, so `WebSdkASAComplete` would log its warning unless other code
// stores a function there.
void PlatformSdkManager::PFSM_WebSdkGetASAInfo(LuaFunction) {
    Log::Info("PFSM_WebSdkGetASAInfo:websdk获取ASA信息");
}

}  // namespace zorb
