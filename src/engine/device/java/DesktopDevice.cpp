/*
 * Plays the part of an Android device for a game on the desktop, answering its Java calls with C++
 * handlers. The constructor fills a table keyed by class and member; `Invoke` looks a call up
 * there, then falls back to the fields of the target object, and throws when neither fits. Java
 * objects are `JavaObject`s with a class name and a bag of named values, through which one handler
 * leaves data for another. Ways of ending the game lead to `Application::Quit`, with `Restart`
 * adding a new start of the program.
 */
#include "engine/device/java/DesktopDevice.h"

#include <unistd.h>

#include "engine/base/File.h"
#include "engine/base/Path.h"
#include "engine/base/Strings.h"
#include "engine/device/SdlVideo.h"
#include "engine/device/java/DesktopServices.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"

namespace zorb {
namespace {

// The name that Java's own class files give to constructors; no ordinary method can have it, so
// the two cannot clash in the table.
constexpr std::string_view constructor = "<init>";
constexpr int permissionGranted = 0;

// Returns the trimmed text after the first colon of the first line that starts with `key` and has
// a colon: `model name : Abc` gives `Abc`. A missing file or key gives an empty string.
std::string FirstLineOf(const std::string& path, std::string_view key) {
    if (!File::Exists(path)) return "";
    for (const std::string& line : Split(File::ReadAllText(path), "\n")) {
        if (!line.starts_with(key)) continue;
        const size_t colon = line.find(':');
        if (colon != std::string::npos) return std::string(Trim(line.substr(colon + 1)));
    }
    return "";
}

/// Resident memory in MiB, which is what a phone's activity reports as occupied.
int ResidentMegabytes() {
    const std::string statm = File::Exists("/proc/self/statm") ? File::ReadAllText("/proc/self/statm") : "";
    const auto fields = Split(statm, " ");
    if (fields.size() < 2) return 0;
    // The second field counts resident pages. With pages of 4096 bytes, 25600 of them make 100
    // MiB; the product is taken in 64 bits and the division rounds down.
    const int64_t pages = std::stoll(fields[1]);
    return static_cast<int>(pages * sysconf(_SC_PAGESIZE) / (1024 * 1024));
}

/// A path inside the game folder, or none for one that would leave it.
std::optional<std::string> PackagedPath(const std::string& relative) {
    if (relative.empty() || relative.starts_with('/')) return std::nullopt;
    // Whole parts are compared, so `a..b` is accepted while `a/../b` is refused. Backslashes count
    // as separators for this check; the returned path keeps them.
    for (const std::string& part : Split(ReplaceAll(relative, "\\", "/"), "/")) {
        if (part == "..") return std::nullopt;
    }
    return Application::StreamingAssetsPath() + "/" + relative;
}

// Gives an empty value both for a path that is refused, with a warning, and for a file that is not
// there, without one.
Value ReadPackagedFile(const std::string& relative) {
    const auto path = PackagedPath(relative);
    if (!path) {
        Log::Warning("ReadApkFile: \"{}\" is outside the package", relative);
        return {};
    }
    if (!File::Exists(*path)) return {};
    const Bytes bytes = File::ReadAllBytes(*path);
    return std::string(AsText(bytes));
}

}  // namespace

// `index` counts from 0, and the message from 1. Handlers read their arguments through this, so
// that a call with too few throws instead of reading past the end.
Value desktop::Argument(const JavaCall& call, size_t index) {
    if (index >= call.arguments.size())
        throw Error(ErrorKind::Argument, "{}.{} takes at least {} arguments, got {}", call.className,
                    call.member, index + 1, call.arguments.size());
    return call.arguments[index];
}

// `options` has been moved from by the time the body runs, so the body reads `options_`. The order
// of registration matters where two handlers share a key, as the later one wins.
DesktopDevice::DesktopDevice(Options options)
    : options_(std::move(options)), activity_(New<JavaObject>(std::string(desktopActivityClass))) {
    AddActivity();
    AddSystemClasses();
    desktop::AddAssist(*this);
    desktop::AddPublisher(*this, options_.sandboxPublisher);
}

Value DesktopDevice::Invoke(const JavaCall& call) {
    // The object's own class decides when there is one, and the name in the call otherwise. An
    // object must therefore be made with exactly the class name that its handlers were registered
    // under.
    const std::string& className = call.target ? call.target->ClassName() : call.className;
    const std::string_view member = call.kind == JavaCall::Kind::Construct ? constructor : call.member;
    // A constructor call for an intent looks up `android.content.Intent#<init>`. Handlers are
    // tried before fields, so one can stand in for a field of the same name.
    const auto handler = handlers_.find(fmt::format("{}#{}", className, member));
    if (handler != handlers_.end()) return handler->second(call);

    // Fields of objects that the device made live in their state.
    if (call.target && call.kind == JavaCall::Kind::GetField) return call.target->state[call.member];
    if (call.target && call.kind == JavaCall::Kind::SetField) {
        call.target->state.Set(call.member, desktop::Argument(call, 0));
        return {};
    }
    throw Error(ErrorKind::NotSupported, "the desktop device has no Java method {}.{}", className, member);
}

std::string DesktopDevice::SharedStoragePath() {
    return Application::PersistentDataPath() + "/sdcard";
}

// A second handler for the same class and member replaces the first.
void DesktopDevice::On(std::string className, std::string member, Handler handler) {
    handlers_[className + "#" + member] = std::move(handler);
}

// Can be called repeatedly: each call asks to quit, but the first alone subscribes, so the program
// is started again once. Subscribing after `Quit` relies on the quitting event being raised later
// and not inside that call.
void DesktopDevice::Restart() {
    Application::Quit(0);
    if (std::exchange(restartScheduled_, true)) return;
    if (!options_.restart)
        return Log::Warning("RestartApp: this run cannot start the program again, so it only quits");
    Log::Info("RestartApp: the program starts again after this run");
    // The callback holds its own copy of the function and does not reach back into the device.
    Application::GetEvents().quitting.Add(*activity_, [restart = options_.restart] { restart(); });
}

// Registers the activity's methods, and those of the window, package manager and alarm objects
// that it hands out.
void DesktopDevice::AddActivity() {
    const std::string activity(desktopActivityClass);
    const auto on = [&](std::string member, Handler handler) {
        On(activity, std::move(member), std::move(handler));
    };

    on("getCPUName", [](const JavaCall&) -> Value {
        const std::string name = FirstLineOf("/proc/cpuinfo", "model name");
        return name.empty() ? "unknown" : name;
    });
    on("RestartApp", [this](const JavaCall&) -> Value {
        Restart();
        return {};
    });
    on("CopyTextToClipboard", [this](const JavaCall& call) -> Value {
        // The text is kept here first, whether or not the system's clipboard can take it.
        clipboard_ = desktop::Argument(call, 0).AsText();
        // Without a window the text stays with the process, and SDL is not loaded for it.
        const SdlVideo* sdl = SdlVideo::IfLoaded();
        if (sdl && sdl->WasInit(SDL_INIT_VIDEO) && sdl->SetClipboardText(clipboard_.c_str()) != 0)
            Log::Warning("CopyTextToClipboard: {}", sdl->GetError());
        return {};
    });
    on("GetNotchIsEnable", [](const JavaCall&) -> Value { return false; });
    on("GetNotchWidth", [](const JavaCall&) -> Value { return 0; });
    on("GetNotchHeight", [](const JavaCall&) -> Value { return 0; });
    on("GetOccupyMemory", [](const JavaCall&) -> Value { return ResidentMegabytes(); });
    on("ReadApkFile",
       [](const JavaCall& call) { return ReadPackagedFile(desktop::Argument(call, 0).AsText()); });
    on("CutPhoto", [](const JavaCall&) -> Value {
        Log::Warning("CutPhoto: the desktop has no photo cropper");
        return {};
    });

    // Permissions: a desktop program has them all.
    on("checkSelfPermission", [](const JavaCall&) -> Value { return permissionGranted; });
    on("requestPermissions", [](const JavaCall&) -> Value { return {}; });
    on("shouldShowRequestPermissionRationale", [](const JavaCall&) -> Value { return false; });

    // The window's brightness, set through its layout attributes.
    on("runOnUiThread", [](const JavaCall& call) -> Value {
        // The runnable runs at once, on the calling thread, and has finished when the call
        // returns.
        const auto runnable = FromValue<Ref<JavaObject>>(desktop::Argument(call, 0)).As<JavaRunnable>();
        if (!runnable) throw Error(ErrorKind::Argument, "runOnUiThread takes a runnable");
        runnable->run();
        return {};
    });
    // The window object is made once, at registration, and the same one is returned each time.
    on("getWindow",
       [window = New<JavaObject>("android.view.Window")](const JavaCall&) -> Value { return window; });
    // Hands out a new object with a copy of the brightness. Changing it has no effect until
    // `setAttributes` gets it back: after 0.5 is set there, the next `getAttributes` reports 0.5.
    On("android.view.Window", "getAttributes", [this](const JavaCall&) -> Value {
        const auto attributes = New<JavaObject>("android.view.WindowManager$LayoutParams");
        attributes->state.Set("screenBrightness", brightness_);
        return attributes;
    });
    On("android.view.Window", "setAttributes", [this](const JavaCall& call) -> Value {
        const auto attributes = FromValue<Ref<JavaObject>>(desktop::Argument(call, 0));
        brightness_ = static_cast<float>(attributes->state["screenBrightness"].AsNumber());
        return {};
    });

    // The settings page of the application, which a desktop does not have.
    on("getApplicationInfo", [](const JavaCall&) -> Value {
        const auto info = New<JavaObject>("android.content.pm.ApplicationInfo");
        info->state.Set("packageName", Application::Identifier());
        return info;
    });
    on("startActivity", [](const JavaCall& call) -> Value {
        const auto intent = FromValue<Ref<JavaObject>>(desktop::Argument(call, 0));
        // Names the intent's action in the error, or `?` when the action is not text.
        throw Error(ErrorKind::NotSupported, "the desktop cannot start the activity {}",
                    intent->state["action"].If<std::string>() ? intent->state["action"].AsText() : "?");
    });

    // What a restart through the alarm service asks: the launch intent, the alarm, and the end.
    on("getPackageManager",
       [](const JavaCall&) -> Value { return New<JavaObject>("android.content.pm.PackageManager"); });
    On("android.content.pm.PackageManager", "getLaunchIntentForPackage", [](const JavaCall& call) -> Value {
        const auto intent = New<JavaObject>("android.content.Intent");
        intent->state.Set("package", desktop::Argument(call, 0));
        return intent;
    });
    // The service's name becomes part of the class: `alarm` gives `android.app.Service$alarm`, the
    // class that `set` below is registered for.
    on("getSystemService", [](const JavaCall& call) -> Value {
        return New<JavaObject>("android.app.Service$" + desktop::Argument(call, 0).AsText());
    });
    On("android.app.Service$alarm", "set", [this](const JavaCall& call) -> Value {
        // The third argument is the pending intent, marked with `launch` by
        // `PendingIntent.getActivity`. The two before it are not read, so the alarm's time plays
        // no part: the restart waits for `finish`.
        const auto pending = FromValue<Ref<JavaObject>>(desktop::Argument(call, 2));
        restartWhenFinished_ = pending && pending->state["launch"].If<bool>();
        return {};
    });
    on("finish", [this](const JavaCall&) -> Value {
        // Reading the flag also clears it, so one alarm is good for one restart; without an alarm,
        // finishing just quits.
        if (std::exchange(restartWhenFinished_, false)) {
            Restart();
        } else {
            Application::Quit(0);
        }
        return {};
    });
}

// Registers Android's and Java's own classes. Constructors and factories here return objects whose
// state other handlers read later.
void DesktopDevice::AddSystemClasses() {
    On("java.lang.System", "currentTimeMillis", [](const JavaCall&) -> Value {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    });
    On("android.os.Process", "myPid", [](const JavaCall&) -> Value { return getpid(); });
    // Ending the process at once would lose what the frame has not saved; the end of the frame is as good.
    On("android.os.Process", "killProcess", [](const JavaCall&) -> Value {
        Application::Quit(0);
        return {};
    });
    On("android.app.PendingIntent", "getActivity", [](const JavaCall& call) -> Value {
        const auto pending = New<JavaObject>("android.app.PendingIntent");
        // The mark that the alarm's `set` looks for. The intent itself is kept as well, from the
        // third argument.
        pending->state.Set("launch", true);
        pending->state.Set("intent", desktop::Argument(call, 2));
        return pending;
    });
    for (const char* method : {"setFlags", "addFlags"}) {
        On("android.content.Intent", method, [](const JavaCall& call) -> Value {
            call.target->state.Set("flags", desktop::Argument(call, 0));
            // The same intent is returned, so that calls can be chained.
            return call.target;
        });
    }
    On("android.content.Intent", std::string(constructor), [](const JavaCall& call) -> Value {
        const auto intent = New<JavaObject>("android.content.Intent");
        intent->state.Set("action", desktop::Argument(call, 0));
        // The data is optional, but an intent without an action throws in `Argument`.
        if (call.arguments.size() > 1) intent->state.Set("data", call.arguments[1]);
        return intent;
    });
    On("android.net.Uri", "parse", [](const JavaCall& call) -> Value {
        const auto uri = New<JavaObject>("android.net.Uri");
        // The text is stored as given and not parsed, so a malformed address does not fail here.
        uri->state.Set("text", desktop::Argument(call, 0));
        return uri;
    });

    On("com.tavro.vesk.Picker", "show", [](const JavaCall&) -> Value {
        // The failure is sent as a message and the call itself returns normally, so the game hears
        // of it where it listens for the picker's result.
        SceneObject::PostMessage("GameSdkCallback", "PickerOnFailure", "the desktop has no picture picker");
        return {};
    });

    // The gallery reads the folder as it stands: there is nothing to scan.
    On("android.media.MediaScannerConnection", std::string(constructor),
       [](const JavaCall&) -> Value { return New<JavaObject>("android.media.MediaScannerConnection"); });
    // Accepts the call and returns nothing; no message reports that a scan has ended.
    On("android.media.MediaScannerConnection", "scanFile", [](const JavaCall&) -> Value { return {}; });
}

}  // namespace zorb
