#include <filesystem>

#include "app/UpwardWiring.h"
#include "core/CoreTypes.h"
#include "core/host/LuaClient.h"
#include "core/startup/Client_Main.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Profiler.h"
#include "engine/device/java/DesktopDevice.h"
#include "engine/widgets/WidgetTypes.h"
#include "support/Bench.h"
#include "support/TestEngine.h"

namespace zorb {
namespace {

size_t Entries(const char* folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

struct Usage {
    size_t objects = Object::LiveCount();
    size_t threads = Entries("/proc/self/task");
    size_t files = Entries("/proc/self/fd");
    double mebibytes = ResidentMebibytes();
    double heap = static_cast<double>(Profiler::GetTotalAllocatedMemoryLong());
};

/// A game as a player gets it: the built-in start scene with its loading screen and repair button, and core
/// scripts from a packed bundle. Its main script makes a few objects and, as a game's would, lets them go
/// when the script host goes.
void WriteGame(const TestEngine& engine) {
    engine.game.Write("gamesetting.json",
                      R"({"lua_core": "config/lua_core.asset", "ResVersion": "version.txt"})");
    engine.game.Write("AssetBundles/Android/version.txt", "1");
    const TemporaryFolder scripts;
    scripts.Write("LuaCore/UpdateCode.lua", R"(
function StartUpdate() LuaClient_UpdateCallBack(0) end)");
    scripts.Write("LuaLogic/Main.lua", R"(
function Main()
    game = Engine.SceneObject.New("Game")
    for i = 1, 20 do Engine.SceneObject.New("Thing" .. i).transform:SetParent(game.transform) end
    scratch = {}
    for i = 1, 1000 do scratch[i] = tostring(i) end
end
function OnApplicationQuit() Engine.SceneObject.Destroy(game) end)");
    AssetBundle::Pack(scripts.Root(), engine.game / "AssetBundles/Android/config/lua_core.asset", 1024);
}

void SoftRestart(TestEngine& engine) {
    Client_Main::Instance()->RestartLuaClient();
    engine.Step(3);
}

void FullRestart(TestEngine& engine) {
    Client_Main::Instance()->RestartGame();
    engine.Step(8);
}

const Figure restarts([] {
    TestEngine engine;
    Log::SetEcho(false);
    WriteGame(engine);
    RegisterWidgetTypes();
    RegisterCoreTypes();
    Java::SetBridge(std::make_unique<DesktopDevice>(DesktopDevice::Options{}));
    ConnectUpwardCalls();
    SceneLoader::LoadSceneNow("Start");
    // The game plays for a while before its first restart, as a player's does. Over its first frames the
    // desktop's software rasteriser fills buffers for each of its threads and keeps them for reuse: memory of
    // the driver, not of the game, which would otherwise count as growth in whatever restart came first.
    engine.Step(300);
    SoftRestart(engine);
    FullRestart(engine);
    const Usage first;

    for (int i = 1; i < 200; ++i) SoftRestart(engine);
    for (int i = 1; i < 50; ++i) FullRestart(engine);
    const Usage last;

    const bool running = LuaClient::Instance() && Client_Main::Instance() && SceneObject::Find("Game");
    ReportAtMost("Live objects gained over 200 soft and 50 full restarts",
                 static_cast<double>(last.objects) - static_cast<double>(first.objects) + (running ? 0 : 1e9),
                 0, "objects");
    ReportAtMost("Threads gained", static_cast<double>(last.threads) - static_cast<double>(first.threads), 0,
                 "threads");
    ReportAtMost("Open files gained", static_cast<double>(last.files) - static_cast<double>(first.files), 0,
                 "files");
    ReportAtMost("Resident memory after them, to that after the first", last.mebibytes / first.mebibytes,
                 1.05, "times");
    ReportAtMost("Heap in use after them, to that after the first", last.heap / first.heap, 1.05, "times");
});

}  // namespace
}  // namespace zorb
