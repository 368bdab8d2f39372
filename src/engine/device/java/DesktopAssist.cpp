/*
 * Registers the desktop's answers to the assist SDK's Java calls, and makes the random ids that
 * are kept between runs. `AddAssist` puts the handlers on a `DesktopDevice`. Most return their
 * value at once, while the keyboard and network handlers return nothing and send JSON to a scene
 * object through `Answer`. The handlers capture nothing, so the network and the battery are asked
 * afresh on each call.
 */
#include <ifaddrs.h>
#include <net/if.h>

#include <random>

#include "engine/base/File.h"
#include "engine/base/Json.h"
#include "engine/device/SdlVideo.h"
#include "engine/device/java/DesktopServices.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"

namespace zorb::desktop {
namespace {

// Ends in a dot, so that `ClassOf` can append a name such as `utils.NetUtil` directly.
constexpr std::string_view assistPackage = "com.tavro.assist.sdk.tavroassistsdk.";
constexpr std::string_view receiver = "TavroAssistSdkCallback";
constexpr std::string_view receiverMethod = "onAssistSdkMessageCallback";
// Values of `action_code`, which mark the request that a message from `Answer` belongs to.
constexpr int keyboardHeightAction = 1;
constexpr int signalStrengthAction = 2;
constexpr int strongSignal = 4;

std::string ClassOf(std::string_view name) {
    return std::string(assistPackage) + std::string(name);
}

/// True when an interface other than the loopback is up and has an address.
bool IsOnline() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool online = false;
    // The list has an entry for each address, so an interface can come up several times, and
    // `ifa_addr` may be null. The walk ends at the first match, and the list is freed after it
    // either way.
    for (const ifaddrs* each = interfaces; each && !online; each = each->ifa_next) {
        const bool up = (each->ifa_flags & IFF_UP) && (each->ifa_flags & IFF_RUNNING);
        const bool loopback = each->ifa_flags & IFF_LOOPBACK;
        const bool addressed =
            each->ifa_addr && (each->ifa_addr->sa_family == AF_INET || each->ifa_addr->sa_family == AF_INET6);
        online = up && !loopback && addressed;
    }
    freeifaddrs(interfaces);
    return online;
}

void Answer(Value::Record message) {
    SceneObject::PostMessage(std::string(receiver), std::string(receiverMethod),
                             Json::Write(std::move(message)));
}

}  // namespace

// Each draw gives 32 bits, written as eight digits with leading zeros, and the surplus is cut off:
// 12 digits take two draws, 16 digits cut to 12.
std::string RandomHex(size_t digits) {
    std::random_device source;
    std::string text;
    while (text.size() < digits) text += fmt::format("{:08x}", source());
    return text.substr(0, digits);
}

// Returns the same id on later runs by keeping it in a file called `name`. A file whose length is
// not `digits` is replaced with a new id.
std::string StoredId(std::string_view name, size_t digits) {
    const std::string folder = Application::PersistentDataPath() + "/device";
    const std::string path = folder + "/" + std::string(name);
    if (File::Exists(path)) {
        const std::string kept = File::ReadAllText(path);
        if (kept.size() == digits) return kept;
    }
    const std::string id = RandomHex(digits);
    Directory::Create(folder);
    File::WriteAllText(path, id);
    return id;
}

void AddAssist(DesktopDevice& device) {
    const std::string base = ClassOf("base.TavroAssist");
    device.On(base, "isOnline", [](const JavaCall&) -> Value { return IsOnline(); });
    device.On(base, "isChargeBattery", [](const JavaCall&) -> Value {
        // This may be the call that opens SDL, so it throws where the library is missing. Without
        // a battery the computer counts as charging.
        const SDL_PowerState state = Sdl().GetPowerInfo(nullptr, nullptr);
        return state == SDL_POWERSTATE_CHARGING || state == SDL_POWERSTATE_CHARGED ||
               state == SDL_POWERSTATE_NO_BATTERY;
    });
    // A computer on mains power is as good as full; -1 says the level is not known.
    device.On(base, "getBattery", [](const JavaCall&) -> Value {
        int percent = -1;
        const SDL_PowerState state = Sdl().GetPowerInfo(nullptr, &percent);
        return state == SDL_POWERSTATE_NO_BATTERY ? 100 : percent;
    });
    device.On(base, "isLackPermission", [](const JavaCall&) -> Value { return false; });
    device.On(base, "requestPermission", [](const JavaCall&) -> Value { return {}; });
    device.On(base, "getAndroid_ID", [](const JavaCall&) -> Value { return StoredId("android-id", 16); });

    device.On(ClassOf("utils.DisplayUtil"), "hasNotch", [](const JavaCall&) -> Value { return false; });

    // A desktop has no soft keyboard: the watcher reports a height of 0 once.
    device.On(ClassOf("utils.SoftKeyBoardListener"), "setListener", [](const JavaCall&) -> Value {
        Answer({{"action_code", keyboardHeightAction}, {"result_code", 0}, {"height", 0}});
        return {};
    });
    device.On(ClassOf("utils.NetUtil"), "getAutoNetWork", [](const JavaCall&) -> Value {
        // The level is 4 with a connection and 0 without; nothing between is reported.
        Answer({{"action_code", signalStrengthAction},
                {"result_code", 0},
                {"signal_strength", IsOnline() ? strongSignal : 0}});
        return {};
    });
}

}  // namespace zorb::desktop
