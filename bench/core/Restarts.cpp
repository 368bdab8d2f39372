#include <filesystem>

#include "app/UpwardWiring.h"
#include "core/CoreTypes.h"
#include "core/host/LuaClient.h"
#include "core/startup/Client_Main.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Profiler.h"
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

/// A start scene with loose scripts whose main script makes a few objects, as a game's would.
void WriteGame(const TestEngine& engine) {
    engine.game.Write("gamesetting.json", R"({"LoadByResource": 1})");
    engine.game.Write("Lua/LuaCore/UpdateCode.lua", "");
    engine.game.Write("Lua/LuaLogic/Main.lua", R"(
function Main()
    for i = 1, 20 do Engine.SceneObject.New("Thing" .. i) end
    scratch = {}
    for i = 1, 1000 do scratch[i] = tostring(i) end
end)");
    engine.game.Write("Resources/BenchStart.scene", R"({"objects": [
        {"name": "DontDestory"},
        {"name": "Start", "components": [
            {"type": "Client_IOSAppStart"},
            {"type": "Client_Main", "enabled": false, "Develop": "Publish", "LoadByResource": true}]}]})");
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
    ConnectUpwardCalls();
    SceneLoader::LoadSceneNow("BenchStart");
    engine.Step(3);
    SoftRestart(engine);
    FullRestart(engine);
    const Usage first;

    for (int i = 1; i < 200; ++i) SoftRestart(engine);
    for (int i = 1; i < 50; ++i) FullRestart(engine);
    const Usage last;

    const bool running = LuaClient::Instance() && Client_Main::Instance();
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
