#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/base/Value.h"

namespace zorb {

/// Which variant of the code runs.
enum class Platform { Android, IOS, Windows, MacOS };

/// What a build and the command line fix for one run.
struct ApplicationSettings {
    std::string streamingAssetsPath;  ///< The game folder, absolute and without a last slash.
    std::string persistentDataPath;   ///< Likewise; it holds the preferences too.
    Platform platform = Platform::Android;
    std::string productName = "zorb";
    std::string version = "1.0.0";
    std::vector<std::string> scenes = {"Start"};  ///< A scene's place here is its build index.
    std::vector<std::string> layers;              ///< By layer number; empty for the built-in ones.
    std::vector<std::string> commandLine;
    Value manifest;  ///< The whole of application.json, or none.
    bool headless = true;

    /// Real time advances only with the frames. For tests.
    bool steppedClock = false;
};

/// The running program as a whole. `Settings` and the paths may be read on any thread.
class Application {
public:
    struct Events {
        Action<> quitting;
        Action<> lowMemory;
    };

    static const ApplicationSettings& Settings();
    static const std::string& StreamingAssetsPath() { return Settings().streamingAssetsPath; }
    static const std::string& PersistentDataPath() { return Settings().persistentDataPath; }
    static Platform GetPlatform() { return Settings().platform; }

    /// The package name, as a phone knows the application.
    static std::string Identifier() { return "app." + Settings().productName; }
    static Events& GetEvents();

    /// Gets the advertising identifier, whether ad tracking is on, and a failure text (empty on success).
    using AdvertisingIdentifierCallback = Action<const std::string&, bool, const std::string&>;

    /// Answers early in the next frame; true when an answer will come. No desktop or development build has
    /// an advertising identifier, so the answer is an empty one with tracking off and a text that says why.
    static bool RequestAdvertisingIdentifierAsync(AdvertisingIdentifierCallback callback);

    /// The device is short of memory: raises `lowMemory`, each handler apart.
    static void ReportLowMemory();

    /// Frames a second; 0 or less leaves it to the device.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);

    /// While not playing, only the classes with the attribute "runsWhenNotPlaying" start and get frames.
    static bool IsPlaying();
    static void SetPlaying(bool playing);

    // The device reports these; a change reaches the components at once.
    static bool IsPaused();
    static void SetPaused(bool paused);
    static bool IsFocused();
    static void SetFocused(bool focused);

    /// The program ends after this frame. The first request gives the exit code.
    static void Quit(int exitCode = 0);
    static std::optional<int> RequestedExitCode();

private:
    friend class Engine;

    static void Configure(ApplicationSettings settings);
};

}  // namespace zorb
