#pragma once

#include <map>

#include "engine/device/java/Java.h"

namespace zorb {

/// What stands behind the Java calls on a desktop computer, answering only what a desktop can honestly
/// answer: packaged files from the game folder, the clipboard and the battery from SDL, restart by starting
/// the program again, the phone's shared storage as a folder inside the data folder. There is no publisher
/// SDK here, so its init, login and payment fail with a message that says so, unless the sandbox publisher
/// is switched on.
///
/// Answers that the phone would send later come as engine messages in the next frame. Main thread only.
class DesktopDevice final : public JavaBridge {
public:
    struct Options {
        /// Lets init, login and payment succeed against a pretend publisher, for testing the game's flows.
        bool sandboxPublisher = false;

        /// Starts the program again once this run has ended. Unset, a restart only quits.
        std::function<void()> restart;
    };

    /// Answers one kind of call: the call's target or class, and its arguments.
    using Handler = std::function<Value(const JavaCall& call)>;

    explicit DesktopDevice(Options options);

    Ref<JavaObject> CurrentActivity() override { return activity_; }
    Value Invoke(const JavaCall& call) override;
    std::string SharedStoragePath() override;

    /// Answers calls of that member of that class; a constructor's member is "<init>".
    void On(std::string className, std::string member, Handler handler);

    /// Quits, and starts the program again afterwards when the options say how.
    void Restart();

    // What the game has asked of the device, for the window and for tests.
    float Brightness() const { return brightness_; }
    const std::string& ClipboardText() const { return clipboard_; }

private:
    void AddActivity();
    void AddSystemClasses();

    Options options_;
    Ref<JavaObject> activity_;
    std::map<std::string, Handler> handlers_;  ///< By class and member, as "class#member".
    float brightness_ = -1;                    ///< As the phone has it: below 0 follows the system.
    std::string clipboard_;                    ///< Kept too, for a headless run with no clipboard.
    bool restartWhenFinished_ = false;
    bool restartScheduled_ = false;
};

/// The class name of the desktop device's activity.
inline constexpr std::string_view desktopActivityClass = "android.app.NativeActivity";

}  // namespace zorb
