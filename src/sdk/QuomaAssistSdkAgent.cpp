/*
 * Queries the phone through Java helper classes, handing the current activity to each call as its
 * first argument. The queries return their result straight to the caller. The two listener methods
 * return nothing: their readings come later through
 * `QuomaAssistSdkCallback::onAssistSdkMessageCallback`, so its events should be subscribed to
 * before these are called.
 */
#include "sdk/QuomaAssistSdkAgent.h"

#include "engine/device/java/Java.h"

namespace zorb::SDK {
namespace {

// The C++ compiler cannot check these class names, nor the method names given to `Call`, so a
// rename on the Java side shows up only at run time.
const JavaClass assist("com.tavro.assist.sdk.tavroassistsdk.base.TavroAssist");
const JavaClass displayUtil("com.tavro.assist.sdk.tavroassistsdk.utils.DisplayUtil");
const JavaClass keyboardListener("com.tavro.assist.sdk.tavroassistsdk.utils.SoftKeyBoardListener");
const JavaClass netUtil("com.tavro.assist.sdk.tavroassistsdk.utils.NetUtil");

/// Fetched anew on every use: the activity may have been replaced since.
Value Activity() {
    return Java::CurrentActivity();
}

}  // namespace

QuomaAssistSdkAgent& QuomaAssistSdkAgent::GetInstance() {
    static QuomaAssistSdkAgent instance;
    return instance;
}

bool QuomaAssistSdkAgent::QuomaAssist_isOnline() {
    return assist.Call<bool>("isOnline", {Activity()});
}

bool QuomaAssistSdkAgent::QuomaAssist_isChargingBattery() {
    return assist.Call<bool>("isChargeBattery", {Activity()});
}

int QuomaAssistSdkAgent::QuomaAssist_getBattery() {
    return assist.Call<int>("getBattery", {Activity()});
}

bool QuomaAssistSdkAgent::QuomaAssist_hasNotch() {
    return displayUtil.Call<bool>("hasNotch", {Activity()});
}

bool QuomaAssistSdkAgent::QuomaAssist_isLackPermission(const std::string& permission) {
    return assist.Call<bool>("isLackPermission", {Activity(), permission});
}

void QuomaAssistSdkAgent::QuomaAssist_requestPermission(const std::string& permission) {
    assist.Call("requestPermission", {Activity(), permission});
}

std::string QuomaAssistSdkAgent::QuomaAssist_getUniqueDeviceId() {
    return assist.Call<std::string>("getAndroid_ID", {Activity()});
}

void QuomaAssistSdkAgent::QuomaAssist_setSoftKeyBoardHeightListener() {
    keyboardListener.Call("setListener", {Activity()});
}

void QuomaAssistSdkAgent::QuomaAssist_setNetworkStrenListener() {
    netUtil.Call("getAutoNetWork", {Activity()});
}

}  // namespace zorb::SDK
