// The manager's calls on the game's own activity and on the phone's system.

#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/device/java/Java.h"
#include "engine/scene/Application.h"
#include "sdk/GameSdkCallback.h"
#include "sdk/PlatformSdkManager.h"
#include "sdk/QuomaAssistSdkAgent.h"

namespace zorb {
namespace {

// Android's `FLAG_ACTIVITY_NEW_TASK`, for `Intent.addFlags`.
constexpr int startInNewTask = 0x10000000;

// Empty until `InitJavaObj` finds an activity. The permission, brightness and settings calls do
// not use it and ask for the current activity each time.
PerRun<Ref<JavaObject>> cachedActivity;

/// The cached activity; an error where there is none.
JavaObject& Activity() {
    // Tried on every call, so an activity that was missing earlier can still be picked up; once
    // one is cached this returns at once.
    PlatformSdkManager::InitJavaObj();
    if (!*cachedActivity)
        throw Error(ErrorKind::NotSupported, "there is no Android activity on this platform");
    return **cachedActivity;
}

/// A path inside the streaming assets made relative to them; any other path stays as it is.
std::string PackageRelative(const std::string& path) {
    // The slash is removed too, so "<assets>/lua/a.txt" becomes "lua/a.txt" with no leading slash.
    return ReplaceAll(path, Application::StreamingAssetsPath() + "/", "");
}

}  // namespace

// Gives an empty reference where there is no activity, whereas `Activity()` throws.
Ref<JavaObject> PlatformSdkManager::JavaObj() {
    InitJavaObj();
    return *cachedActivity;
}

void PlatformSdkManager::InitJavaObj() {
    if (*cachedActivity) return;
    try {
        *cachedActivity = Java::CurrentActivity();
    } catch (const Error& error) {
        // Only a missing activity is tolerated, leaving the cache empty; this lets the manager's
        // constructor finish on such a platform. Other errors reach the caller.
        if (error.Kind() != ErrorKind::NotSupported) throw;
    }
}

std::string PlatformSdkManager::PFSM_GetCPUName() {
    return Activity().Call<std::string>("getCPUName");
}

void PlatformSdkManager::PFSM_RestartApp() {
    Activity().Call("RestartApp");
}

void PlatformSdkManager::PFSM_CopyTextToClipboard(const std::string& str) {
    Activity().Call("CopyTextToClipboard", {str});
}

// The notch values here come from the game's activity, while `PFSM_HasNotch` asks the helper SDK.
bool PlatformSdkManager::PFSM_GetNotchIsEnable() {
    return Activity().Call<bool>("GetNotchIsEnable");
}

int PlatformSdkManager::PFSM_GetNotchWidth() {
    return Activity().Call<int>("GetNotchWidth");
}

int PlatformSdkManager::PFSM_GetNotchHeight() {
    return Activity().Call<int>("GetNotchHeight");
}

int PlatformSdkManager::PFSM_GetOccupyMemory() {
    return Activity().Call<int>("GetOccupyMemory");
}

std::optional<Bytes> PlatformSdkManager::PFSM_ReadApkFile(const std::string& path) {
    const std::string relative = PackageRelative(path);
    Log::Info("ReadApkFile:{}", relative);
    const auto text = Activity().Call<std::optional<std::string>>("ReadApkFile", {relative});
    // An empty file gives empty bytes, which differs from none.
    return text ? std::optional(ToBytes(*text)) : std::nullopt;
}

std::optional<std::string> PlatformSdkManager::PFSM_ReadApkAllText(const std::string& path) {
    const std::string relative = PackageRelative(path);
    Log::Info("ReadApkAllText:{}", relative);
    // The same Java method as for the bytes, with its text returned unconverted.
    return Activity().Call<std::optional<std::string>>("ReadApkFile", {relative});
}

bool PlatformSdkManager::PFSM_ShouldShowRequestPermissionRationale(const std::string& permission) {
    return Java::CurrentActivity()->Call<bool>("shouldShowRequestPermissionRationale", {permission});
}

bool PlatformSdkManager::PFSM_HasPermission(const std::string& permission, bool useSdk) {
    Log::Info("RAVEL_ANDROID_HasPermission:{}", permission);
    // The SDK answers the opposite question, whether the permission is lacking, hence the
    // negation.
    if (useSdk) return !SDK::QuomaAssistSdkAgent::GetInstance().QuomaAssist_isLackPermission(permission);
    return Java::HasPermission(permission);
}

// Returns no outcome; `PFSM_HasPermission` with the same `useSdk` asks the same source about the
// current state.
void PlatformSdkManager::PFSM_RequestPermission(const std::string& permission, bool useSdk) {
    Log::Info("RequestPermission:{}", permission);
    if (useSdk) return SDK::QuomaAssistSdkAgent::GetInstance().QuomaAssist_requestPermission(permission);
    Java::RequestPermission(permission);
}

void PlatformSdkManager::PFSM_SetApplicationBrightness(float value) {
    // The task may run after this method has returned, so it holds its own reference to the
    // activity and its own copy of the value.
    const Ref<JavaObject> activity = Java::CurrentActivity();
    // Runs on the phone's UI thread, touching only the window's Java objects.
    const auto apply = New<JavaRunnable>([activity, value] {
        const auto window = activity->Call<Ref<JavaObject>>("getWindow");
        const auto attributes = window->Call<Ref<JavaObject>>("getAttributes");
        attributes->SetField("screenBrightness", value);
        // Changing the field alone does not update the window; handing the attributes back applies
        // them.
        window->Call("setAttributes", {attributes});
    });
    activity->Call("runOnUiThread", {apply});
}

void PlatformSdkManager::PFSM_OpenAppSettings() {
    try {
        const Ref<JavaObject> activity = Java::CurrentActivity();
        const std::string package =
            activity->Call<Ref<JavaObject>>("getApplicationInfo")->GetField("packageName").AsText();
        // The settings page learns which app to show from this URI, such as "package:a.b" for the
        // package "a.b".
        const Value uri = JavaClass("android.net.Uri").Call("parse", {"package:" + package});
        const auto intent = JavaClass("android.content.Intent")
                                .Construct({"android.settings.APPLICATION_DETAILS_SETTINGS", uri});
        intent->Call("addFlags", {startInNewTask});
        activity->Call("startActivity", {intent});
    } catch (const Error& error) {
        // A failure at any step above ends here, so the caller is not told of it.
        Log::Error("Could not open Android settings: {}", error.Message());
    }
}

void PlatformSdkManager::PFSM_pickerPicture(const std::string& title, const std::string& outputFileName,
                                            int maxSize, LuaFunction callBack) {
    // Stored before the picker opens, so that even a quick answer finds it. The answer comes
    // through `GameSdkCallback`, and a second request replaces the first one's function.
    PFSM_gameSdkCallback->pickerCallback = std::move(callBack);
    JavaClass("com.tavro.vesk.Picker").Call("show", {title, outputFileName, maxSize});
}

void PlatformSdkManager::PFSM_cutPhoto(int size, LuaFunction callBack) {
    // Stored before the activity is asked for, so it stays stored even if `Activity()` throws.
    PFSM_gameSdkCallback->cutPhotoCallback = std::move(callBack);
    Activity().Call("CutPhoto", {size});
}

}  // namespace zorb
