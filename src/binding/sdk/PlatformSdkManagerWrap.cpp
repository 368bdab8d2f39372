#include "binding/Wrappers.h"
#include "sdk/PlatformSdkManager.h"

namespace zorb {

void PlatformSdkManagerWrap::Register(State& state) {
    using M = PlatformSdkManager;
    state.Class<M>("PlatformSdkManager")
        .Method<&M::PFSM_GetInstance>("PFSM_GetInstance")
        .Method<&M::PFSM_GetSdkAgentName>("PFSM_GetSdkAgentName")
        .Method<&M::PFSM_SetCallBack>("PFSM_SetCallBack")
        .Method<&M::PFSM_GetCPUName>("PFSM_GetCPUName")
        .Method<&M::PFSM_RestartApp>("PFSM_RestartApp")
        .Method<&M::PFSM_CopyTextToClipboard>("PFSM_CopyTextToClipboard")
        .Method<&M::PFSM_SetApplicationBrightness>("PFSM_SetApplicationBrightness")
        .Method<&M::PFSM_GetApplicationBrightness>("PFSM_GetApplicationBrightness")
        .Method<&M::PFSM_GetCommandArg>("PFSM_GetCommandArg")
        .Method<&M::PFSM_GetCommandLineArgs>("PFSM_GetCommandLineArgs")
        .Method<&M::PFSM_Init>("PFSM_Init")
        .Method<&M::PFSM_DoLogin>("PFSM_DoLogin")
        .Method<&M::PFSM_Songqian>("PFSM_Songqian")
        .Describe({"orderId", "goodName", "amount", "productId", "serverId", "roleName", "roleLevel",
                   "extension", "pcallback", "flag"})
        .Method<&M::PFSM_DoLogout>("PFSM_DoLogout")
        .Method<&M::PFSM_Exit>("PFSM_Exit")
        .Method<&M::PFSM_GetPushToken>("PFSM_GetPushToken")
        .Method<&M::PFSM_GameInvokeMethod>("PFSM_GameInvokeMethod")
        .Method<&M::PFSM_ReportEvent>("PFSM_ReportEvent")
        .Method<&M::PFSM_openWebview>("PFSM_openWebview")
        .Method<&M::PFSM_in_a_p>("PFSM_in_a_p")
        .Method<&M::PFSM_channel_p>("PFSM_channel_p")
        .Describe({"gameOrderId", "sdkOrderId", "productID", "productName", "money", "serverNO", "serverName",
                   "roldId", "roleName", "level", "sex", "vip", "config", "callback"})
        .Method<&M::PFSM_SetRoleData>("PFSM_SetRoleData")
        .Describe({"type", "role_id", "role_name", "role_level", "server_id", "server_name", "balance", "vip",
                   "role_create_time", "sword", "channel"})
        .Method<&M::PFSM_PlayVideo>("PFSM_PlayVideo")
        .Method<&M::PFSM_GetUuid>("PFSM_GetUuid")
        .Method<&M::PFSM_scan>("PFSM_scan")
        .Method<&M::PFSM_IsOnline>("PFSM_IsOnline")
        .Method<&M::PFSM_IsChargingBattery>("PFSM_IsChargingBattery")
        .Method<&M::PFSM_GetBattery>("PFSM_GetBattery")
        .Method<&M::PFSM_HasNotch>("PFSM_HasNotch")
        .Method<&M::PFSM_HasPermission>("PFSM_HasPermission", {true})
        .Method<&M::PFSM_RequestPermission>("PFSM_RequestPermission", {true})
        .Method<&M::PFSM_OpenAppSettings>("PFSM_OpenAppSettings")
        .Method<&M::PFSM_ShouldShowRequestPermissionRationale>("PFSM_ShouldShowRequestPermissionRationale")
        .Method<&M::PFSM_IOSRequestPermission>("PFSM_IOSRequestPermission")
        .Method<&M::PFSM_GetUniqueDeviceId>("PFSM_GetUniqueDeviceId")
        .Method<&M::PFSM_setSoftKeyBoardHeightListener>("PFSM_setSoftKeyBoardHeightListener")
        .Method<&M::PFSM_setNetworkStrenListener>("PFSM_setNetworkStrenListener")
        .Method<&M::PFSM_pickerPicture>("PFSM_pickerPicture")
        .Method<&M::PFSM_cutPhoto>("PFSM_cutPhoto")
        .Method<&M::PFSM_CaptureScreenshot>("PFSM_CaptureScreenshot")
        .Method<&M::PFSM_GetNotchIsEnable>("PFSM_GetNotchIsEnable")
        .Method<&M::PFSM_GetNotchWidth>("PFSM_GetNotchWidth")
        .Method<&M::PFSM_GetNotchHeight>("PFSM_GetNotchHeight")
        .Method("PFSM_ReadApkFile",
                [](M& self, const std::string& path) -> std::optional<ByteArray> {
                    auto bytes = self.PFSM_ReadApkFile(path);
                    return bytes ? std::optional(ByteArray{std::move(*bytes)}) : std::nullopt;
                })
        .Method<&M::PFSM_ReadApkAllText>("PFSM_ReadApkAllText")
        .Method<&M::PFSM_GetOccupyMemory>("PFSM_GetOccupyMemory")
        .Method<&M::PFSM_NSLog>("PFSM_NSLog")
        .Method<&M::PFSM_ActiveNSLog>("PFSM_ActiveNSLog")
        .Method<&M::PFSM_WebSdkInitAuth>("PFSM_WebSdkInitAuth")
        .Method<&M::PFSM_WebSdkGetDeviceInfo>("PFSM_WebSdkGetDeviceInfo")
        .Method<&M::PFSM_WebSdkGetCAIDInfo>("PFSM_WebSdkGetCAIDInfo")
        .Method<&M::PFSM_ShowProtocol>("PFSM_ShowProtocol")
        .Method<&M::PFSM_WebSdkSendCharge>("PFSM_WebSdkSendCharge")
        .Method<&M::PCSDK_SetCallBack>("PCSDK_SetCallBack")
        .Method<&M::PCSDK_InvokeMethod>("PCSDK_InvokeMethod")
        .Method<&M::PCSDK_GameExit>("PCSDK_GameExit")
        .Method<&M::PFSM_IOSShenheBuy>("PFSM_IOSShenheBuy")
        .Method<&M::PFSM_WebSdkGetASAInfo>("PFSM_WebSdkGetASAInfo")
        .Method<&M::PFSM_GetScreenOrientation>("PFSM_GetScreenOrientation")
        .Variable<&M::PFSM_InitState>("PFSM_InitState")
        .Variable<&M::PFSM_InitJsonStr>("PFSM_InitJsonStr");
}

}  // namespace zorb
