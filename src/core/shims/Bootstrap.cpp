#include "core/shims/Bootstrap.h"

#include <dlfcn.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/device/java/Java.h"
#include "engine/scene/Application.h"

namespace zorb {
namespace {

constexpr int newTask = 0x10000000;
constexpr int clearTop = 0x04000000;
constexpr int clearTask = 0x00008000;
constexpr int updateCurrent = 134217728;
constexpr int wallClockAlarm = 1;
constexpr int64_t restartDelayMilliseconds = 1000;

constexpr const char* libraryName = "libbootstrap.so";

/// The library lies beside the program or one folder above it. The program's own search path is tried first;
/// it does not reach a lookup that a wrapper of `dlopen`, such as a sanitizer's, makes on the program's
/// behalf, so the two folders are then tried by name.
void* OpenLibrary() {
    if (void* library = dlopen(libraryName, RTLD_NOW)) return library;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return nullptr;
    for (const std::filesystem::path& folder : {program.parent_path(), program.parent_path().parent_path()}) {
        if (void* library = dlopen((folder / libraryName).c_str(), RTLD_NOW)) return library;
    }
    return nullptr;
}

/// The library's functions give a text from malloc, or null.
template <class... Args>
Bootstrap::MaybeText CallNative(const char* name, Args... args) {
    static void* const library = OpenLibrary();
    void* const function = library ? dlsym(library, name) : nullptr;
    if (!function)
        throw Error(ErrorKind::NotSupported, "the library \"bootstrap\" or its function {} is missing", name);
    const std::unique_ptr<char, void (*)(void*)> answer(
        reinterpret_cast<char* (*)(Args...)>(function)(args...), std::free);
    return answer ? Bootstrap::MaybeText(answer.get()) : std::nullopt;
}

const char* Pointer(const Bootstrap::MaybeText& text) {
    return text ? text->c_str() : nullptr;
}

}  // namespace

Bootstrap::MaybeText Bootstrap::get_arch_abi() {
    return CallNative("get_arch_abi");
}

Bootstrap::MaybeText Bootstrap::use_data_dir(const MaybeText& dataPath, const MaybeText& packagePath) {
    return CallNative("use_data_dir", Pointer(dataPath), Pointer(packagePath));
}

void Bootstrap::reboot_app() {
    const auto activity = Java::CurrentActivity();
    const auto packages = activity->Call<Ref<JavaObject>>("getPackageManager");
    const auto intent =
        packages->Call<Ref<JavaObject>>("getLaunchIntentForPackage", {Application::Identifier()});
    intent->Call("setFlags", {newTask | clearTop | clearTask});
    const Value pending =
        JavaClass("android.app.PendingIntent").Call("getActivity", {activity, 0, intent, updateCurrent});

    const auto alarms = activity->Call<Ref<JavaObject>>("getSystemService", {"alarm"});
    const int64_t time =
        JavaClass("java.lang.System").Call<int64_t>("currentTimeMillis") + restartDelayMilliseconds;
    alarms->Call("set", {wallClockAlarm, time, pending});
    Log::Error("alarm_manager set time {}", time);

    activity->Call("finish");
    const JavaClass process("android.os.Process");
    process.Call("killProcess", {process.Call("myPid")});
}

}  // namespace zorb
