#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "support/Bench.h"
#include "support/Paths.h"
#include "support/TemporaryFolder.h"
#include "support/VirtualDisplay.h"

// An empty game's start, whole processes from exec to exit, beside a peer host and a floor program.
namespace zorb {
namespace {

constexpr int turns = 9;

/// A program run to its end: its wall time, and the most memory it held at once.
struct Finished {
    double seconds;
    double peakMebibytes;
};

Finished RunToEnd(std::vector<std::string> command) {
    const TemporaryFolder scratch;
    const std::string outputPath = scratch.Write("output", "");
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t id = fork();
    if (id < 0) throw Error(ErrorKind::IO, "cannot start {}", command.front());
    if (id == 0) {
        dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
        dup2(open(outputPath.c_str(), O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
        dup2(STDOUT_FILENO, STDERR_FILENO);
        execv(arguments.front(), arguments.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // The child's own peak, which a wait for it alone reports.
    if (wait4(id, &status, 0, &usage) != id) throw Error(ErrorKind::IO, "lost {}", command.front());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw Error(ErrorKind::InvalidOperation, "{} failed: {}", command.front(),
                    AsText(File::ReadAllBytes(outputPath)));
    }
    return {seconds, static_cast<double>(usage.ru_maxrss) / 1024};
}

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

    void Add(const Finished& run) {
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
