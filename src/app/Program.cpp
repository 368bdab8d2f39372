/*
 * Carries out the two commands. RunGame first checks the folder, the manifest and the input file,
 * so most mistakes of the user end in a UsageError before an engine exists. Play then builds the
 * engine, loads the start scene, steps frames until the loop ends or a signal arrives, and works
 * out the exit code. The signal handler and the restart callback only set flags, which the frame
 * loop and main read later.
 */
#include "app/Program.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "app/UpwardWiring.h"
#include "core/CoreTypes.h"
#include "core/startup/Client_Main.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetImporter.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioTypes.h"
#include "engine/base/File.h"
#include "engine/base/Json.h"
#include "engine/base/Path.h"
#include "engine/device/FrameLoop.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/device/java/DesktopDevice.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsDraw.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/imgui/Gui.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/WidgetTypes.h"
#include "render/RenderTypes.h"
#include "script/ScriptTypes.h"
#include "sdk/SdkTypes.h"
#include "story/StoryTypes.h"
#include "tools/ToolTypes.h"
#include "transfer/TransferTypes.h"
#include "ui/UiTypes.h"
#include "world/WorldTypes.h"
#include "world/effects/EffectTypes.h"

namespace zorb {
namespace {

constexpr std::string_view settingsFile = "gamesetting.json";
constexpr std::string_view manifestFile = "application.json";

// Zero until a signal arrives, then that signal's number. It is atomic because the handler can
// interrupt the loop that reads it.
std::atomic<int> stopSignal = 0;
// Set through the device bridge during the run and read by main after RunGame has returned.
bool restartRequested = false;

/// The first asks the frames to stop after the current one. A script that never returns keeps the program
/// from getting there, so the second, of either kind, is left to end it at once.
void OnStopSignal(int signal) {
    stopSignal = signal;
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

// Needs no existing path, as the dots are resolved in the text alone: "/games/a/../b/" becomes
// "/games/b". The size check in the loop keeps the root "/" from being emptied.
std::string Absolute(const std::string& path) {
    std::string absolute = std::filesystem::absolute(path).lexically_normal().string();
    while (absolute.size() > 1 && absolute.ends_with('/')) absolute.pop_back();
    return absolute;
}

/// A game folder that cannot be run is a usage error.
[[noreturn]] void BadGame(const std::string& message) {
    throw UsageError("zorb run: " + message);
}

// A missing file gives an empty value unless it is required. A file that is there must hold a JSON
// object in either case.
Value ReadJson(const std::string& path, bool required) {
    if (!File::Exists(path)) {
        if (required)
            BadGame(
                fmt::format("the game folder must have {} at its top; {} is missing", settingsFile, path));
        return {};
    }
    try {
        Value value = Json::Parse(File::ReadAllText(path));
        // Thrown inside the try, so that the handler below adds the path to this message as it
        // does for a parse error.
        if (!value.If<Value::Record>()) throw Error(ErrorKind::Format, "it holds no JSON object");
        return value;
    } catch (const Error& error) {
        BadGame(fmt::format("fix {}: {}", path, error.Message()));
    }
}

// A key that is absent leaves the target at its default; one of the wrong type stops the run with
// the key's name.
template <class T>
void TakeFromManifest(const Value& manifest, std::string_view key, T& target) {
    const Value* value = manifest.Find(key);
    if (!value) return;
    try {
        target = FromValue<T>(*value);
    } catch (const Error& error) {
        BadGame(fmt::format("fix \"{}\" in {}: {}", key, manifestFile, error.Message()));
    }
}

std::string DefaultDataFolder(const std::string& productName) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty variable counts as unset. With no XDG_DATA_HOME, a HOME of /home/me and a product
    // called Demo, the folder is /home/me/.local/share/zorb/Demo.
    const std::string base = xdg && *xdg ? xdg : fmt::format("{}/.local/share", home && *home ? home : ".");
    return fmt::format("{}/zorb/{}", base, productName);
}

ApplicationSettings SettingsFor(const RunCommand& command) {
    ApplicationSettings settings;
    settings.streamingAssetsPath = Absolute(command.game);
    if (!Directory::Exists(settings.streamingAssetsPath))
        BadGame(fmt::format("the game folder {} does not exist", settings.streamingAssetsPath));
    // The result is dropped: this call only makes sure that the file exists and holds a JSON
    // object.
    ReadJson(Path::Combine(settings.streamingAssetsPath, settingsFile), true);

    settings.manifest = ReadJson(Path::Combine(settings.streamingAssetsPath, manifestFile), false);
    TakeFromManifest(settings.manifest, "productName", settings.productName);
    TakeFromManifest(settings.manifest, "version", settings.version);
    TakeFromManifest(settings.manifest, "scenes", settings.scenes);
    TakeFromManifest(settings.manifest, "layers", settings.layers);
    if (settings.scenes.empty())
        BadGame(fmt::format("\"scenes\" in {} needs the start scene first", manifestFile));

    if (command.input && !File::Exists(*command.input))
        throw UsageError(fmt::format("zorb run: the input file {} does not exist", *command.input));

    // Comes after the manifest is read, because the default folder is named after the product.
    settings.persistentDataPath = Absolute(command.data.value_or(DefaultDataFolder(settings.productName)));
    Directory::Create(settings.persistentDataPath);
    settings.platform = command.platform;
    settings.headless = command.headless;
    settings.steppedClock = command.fixedStep;
    settings.commandLine = command.arguments;
    // Added only when it is not there yet, so the scripts do not see the option twice.
    if (command.sandboxPublisher && !std::ranges::count(settings.commandLine, "--sandbox-publisher"))
        settings.commandLine.push_back("--sandbox-publisher");
    return settings;
}

/// The phone's side of the Java calls, as a desktop answers them.
void InstallDevice(const RunCommand& command) {
    // The callback only notes the wish. The program is replaced in main, once Play has returned
    // and its objects are gone.
    DesktopDevice::Options options{.sandboxPublisher = command.sandboxPublisher,
                                   .restart = [] { restartRequested = true; }};
    Java::SetBridge(std::make_unique<DesktopDevice>(std::move(options)));
}

/// None when headless. With no display to open it on, the command line should have asked for headless.
std::unique_ptr<Window> OpenWindow(const RunCommand& command, const std::string& title) {
    if (command.headless) return nullptr;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        Log::Warning(
            "zorb run: there is no display (DISPLAY and WAYLAND_DISPLAY are not set), so the window is "
            "drawn where nobody sees it; run with --headless, and --screenshot FILE to see a frame");
    }
    try {
        return std::make_unique<Window>(title);
    } catch (const Error& error) {
        throw UsageError(
            fmt::format("zorb run: no window can be opened ({}); run with --headless", error.Message()));
    }
}

FrameLoopSettings LoopSettings(const RunCommand& command) {
    // Zero stands for no --frames; the parser refuses a 0 from the user, so the two cannot be
    // confused.
    FrameLoopSettings settings{.frames = command.frames.value_or(0), .fixedStep = command.fixedStep};
    if (!command.input) return settings;
    try {
        settings.replay = InputReplay::Parse(File::ReadAllText(*command.input));
    } catch (const Error& error) {
        throw UsageError(fmt::format("zorb run: fix {}: {}", *command.input, error.Message()));
    }
    return settings;
}

/// The last frame as the screen shows it.
void SaveScreenshot(const std::string& path) {
    const Bytes png = Graphics::ReadScreen().EncodePng();
    // A bare file name has no parent, so there is no folder to create.
    if (const std::string folder(Path::Parent(path)); !folder.empty()) Directory::Create(folder);
    File::WriteAllBytes(path, png);
    Log::Info("zorb run: saved the last frame to {}", path);
}

int Play(const RunCommand& command, ApplicationSettings settings, FrameLoopSettings loop) {
    // Both are copied out here because the settings are moved into the engine below.
    const std::string startScene = settings.scenes.front();
    const std::string title = settings.productName;
    Engine engine(std::move(settings));
    // Comes before the scene is loaded, since a scene names its classes and they must be known by
    // then.
    RegisterEveryType();
    InstallDevice(command);
    StartGui();
    ConnectUpwardCalls();
    Screen::SetResolution(command.width, command.height);
    try {
        SceneLoader::LoadSceneNow(startScene);
    } catch (const Error& error) {
        BadGame(fmt::format("the start scene \"{}\" cannot be opened: {}", startScene, error.Message()));
    }
    const Ref<Client_Main> host = Client_Main::Instance();
    if (!host) {
        Log::Error("The start scene {} has no start-up host, so nothing starts", startScene);
        return exitFatalAlert;
    }
    if (command.loose) {
        // Set before the first frame is stepped below.
        host->LoadByResource = true;
        // A full restart loads the start scene again, with a new host that needs telling too.
        SceneManager::GetEvents().sceneLoaded += [](const Ref<Scene>&, LoadSceneMode) {
            if (const Ref<Client_Main> again = Client_Main::Instance()) again->LoadByResource = true;
        };
    }

    // Before anything draws, so that the driver draws into the window itself.
    const std::unique_ptr<Window> window = OpenWindow(command, title);
    // The loop gets a plain pointer, null when headless. The window is declared first and so is
    // destroyed after the loop that uses it.
    FrameLoop frames(engine, window.get(), std::move(loop));
    // The signal is tested between frames, so a frame under way is finished first.
    while (!stopSignal && frames.Step()) {
    }
    // Must come before the screen is released, while the last frame can still be read.
    if (command.screenshot) Guarded([&] { SaveScreenshot(*command.screenshot); });
    // Nothing draws after this: the window may close without keeping the last picture.
    ReleaseScreen();
    // Asked for again, as a restart within the run may have put a new host in place of the first.
    const Ref<Client_Main> last = Client_Main::Instance();
    if (last && last->ShownAlert()) return exitFatalAlert;
    // A fatal alert outranks a signal, and a signal outranks the script's own code. The sum
    // follows the shell's custom: SIGINT, number 2, gives 130 and SIGTERM, number 15, gives 143.
    if (stopSignal) return 128 + stopSignal;
    return Application::RequestedExitCode().value_or(0);
}

}  // namespace

void RegisterEveryType() {
    RegisterAssetTypes();
    RegisterGraphicsTypes();
    RegisterWidgetTypes();
    RegisterAudioTypes();
    RegisterAnimationTypes();
    RegisterPhysicsTypes();
    RegisterNavigationTypes();
    RegisterCoreTypes();
    StoryEditor::RegisterStoryTypes();
    RegisterRenderTypes();
    RegisterWorldTypes();
    RegisterEffectTypes();
    RegisterToolTypes();
    RegisterUiTypes();
    RegisterScriptTypes();
    RegisterSdkTypes();
    RegisterTransferTypes();
}

int RunGame(const RunCommand& command) {
    ApplicationSettings settings = SettingsFor(command);
    FrameLoopSettings loop = LoopSettings(command);
    // Installed only after the settings and the replay have been read, so until then a signal has
    // its usual effect.
    std::signal(SIGINT, &OnStopSignal);
    std::signal(SIGTERM, &OnStopSignal);
    return Play(command, std::move(settings), std::move(loop));
}

bool RestartRequested() {
    return restartRequested;
}

int PackBundle(const PackCommand& command) {
    // Thrown as a usage error, so main exits with exitBadUsage; an exception of another kind from
    // the packing gives 1.
    if (!Directory::Exists(command.folder))
        throw UsageError(fmt::format("zorb pack: the folder {} does not exist", command.folder));
    AssetBundle::Pack(command.folder, command.bundle, command.offset);
    return 0;
}

}  // namespace zorb
