#include <algorithm>

#include "engine/base/Error.h"
#include "support/Bench.h"
#include "support/Paths.h"
#include "support/Programs.h"
#include "support/TemporaryFolder.h"
#include "support/VirtualDisplay.h"

// An empty game's start, whole processes from exec to exit, beside a peer host and a floor program.
namespace zorb {
namespace {

constexpr int turns = 9;

/// A game with nothing in it, its scripts as loose files, shown until its first frame is presented.
class EmptyGame {
public:
    TemporaryFolder game;
    TemporaryFolder data;

    EmptyGame() {
        game.Write("gamesetting.json",
                   R"({"lua_core": "config/lua_core.asset", "ResVersion": "version.txt"})");
        game.Write("Lua/LuaCore/UpdateCode.lua", "-- Nothing to update.\n");
        game.Write("Lua/LuaLogic/Main.lua", "function Main() end\n");
    }

    std::vector<std::string> FirstFrame(bool headless) const {
        std::vector<std::string> command = {BuildPath("zorb"), "run",     game.Root(), "--data",
                                            data.Root(),       "--loose", "--frames",  "1"};
        if (headless) command.push_back("--headless");
        return command;
    }
};

/// The same for the peer: a window of the same size, one cleared frame presented, and the end.
class EmptyPeerGame {
public:
    TemporaryFolder game;

    EmptyPeerGame() {
        game.Write("conf.lua", "function love.conf(t) t.window.width = 1280 t.window.height = 720 end\n");
        game.Write("main.lua", R"(
function love.run()
    return function()
        love.graphics.clear(0, 0, 0)
        love.graphics.present()
        return 0
    end
end
)");
    }

    std::vector<std::string> FirstFrame() const { return {"/usr/bin/love", game.Root()}; }
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

struct Turns {
    std::vector<double> seconds;
    std::vector<double> mebibytes;

    void Add(const ProgramRun& run) {
        seconds.push_back(run.seconds);
        mebibytes.push_back(run.peakMebibytes);
    }
};

const Figure windowedStart([] {
    const VirtualDisplay display(1280, 720);
    if (!display.IsRunning())
        throw Error(ErrorKind::NotSupported, "no virtual display for the windowed start");
    const EmptyGame empty;
    const EmptyPeerGame peer;
    Turns game, other;
    RunToEnd(empty.FirstFrame(false));  // The disk's and the driver's caches are warm for both.
    RunToEnd(peer.FirstFrame());
    for (int turn = 0; turn < turns; ++turn) {
        game.Add(RunToEnd(empty.FirstFrame(false)));
        other.Add(RunToEnd(peer.FirstFrame()));
    }
    ReportRatio("An empty game windowed, exec to its first presented frame and exit", game.seconds,
                "an empty LÖVE game", other.seconds, 0.9);
    std::vector<double> ratios;
    for (int turn = 0; turn < turns; ++turn) ratios.push_back(game.mebibytes[turn] / other.mebibytes[turn]);
    ReportAtMost("Its peak memory, to the LÖVE game's", Median(ratios),
                 fmt::format("{:.1f} MiB to {:.1f} MiB", Median(game.mebibytes), Median(other.mebibytes)),
                 0.9, "times");
});

const Figure headlessStart([] {
    const EmptyGame empty;
    const std::string floor = BuildPath("bench/startup_floor");
    Turns game, bare;
    RunToEnd(empty.FirstFrame(true));
    RunToEnd({floor});
    for (int turn = 0; turn < turns; ++turn) {
        game.Add(RunToEnd(empty.FirstFrame(true)));
        bare.Add(RunToEnd({floor}));
    }
    ReportRatio("An empty game headless, exec to its first frame and exit", game.seconds,
                "EGL without a surface, LuaJIT and one clear", bare.seconds, 1.5);
});

}  // namespace
}  // namespace zorb
