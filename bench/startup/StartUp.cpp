#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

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

/// How much of the program file's code a process holds in memory, against the code's whole size.
struct ResidentCode {
    double residentMebibytes = 0;
    double mappedMebibytes = 0;
};

/// Runs the command to its end under ptrace, stopped as its main thread exits, with every mapping still in
/// place, and reads there what of its program's executable mappings is resident: what the run's faults
/// brought in, the kernel mapping each fault's neighbours too.
ResidentCode ResidentCodeAtExit(std::vector<std::string> command) {
    const std::string program = std::filesystem::canonical(command.front()).string();
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const pid_t id = fork();
    if (id < 0) throw Error(ErrorKind::IO, "cannot start {}", program);
    if (id == 0) {
        const int quiet = open("/dev/null", O_RDWR | O_CLOEXEC);
        dup2(quiet, STDIN_FILENO);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        execv(arguments.front(), arguments.data());
        _exit(127);
    }
    ResidentCode code;
    bool started = false, measured = false;
    int status = 0;
    while (waitpid(id, &status, 0) == id) {
        if (WIFEXITED(status) || WIFSIGNALED(status)) break;
        int signal = 0;
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            std::ifstream maps(fmt::format("/proc/{}/smaps", id));
            bool counting = false;
            for (std::string line; std::getline(maps, line);) {
                unsigned long begin = 0, end = 0;
                char permissions[8] = {};
                if (std::sscanf(line.c_str(), "%lx-%lx %7s", &begin, &end, permissions) == 3) {
                    counting = line.ends_with(" " + program) && permissions[2] == 'x';
                    if (counting) code.mappedMebibytes += static_cast<double>(end - begin) / (1 << 20);
                } else if (counting && line.starts_with("Rss:")) {
                    code.residentMebibytes += std::stod(line.substr(4)) / 1024;
                }
            }
            measured = true;
        } else if (!started && WSTOPSIG(status) == SIGTRAP) {
            // The stop at exec: from here on, stop again as the program exits.
            started = true;
            ptrace(PTRACE_SETOPTIONS, id, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
        } else {
            signal = WSTOPSIG(status);
        }
        ptrace(PTRACE_CONT, id, nullptr, signal);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw Error(ErrorKind::InvalidOperation, "{} failed under the tracer", program);
    if (!measured || code.mappedMebibytes == 0)
        throw Error(ErrorKind::InvalidOperation, "found no code of {} as it exited", program);
    return code;
}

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
    // The link places the code a start runs together (scripts/start-layout), so that its faults bring in
    // little else; a list that no longer fits the code shows here first.
    std::vector<double> resident, mapped;
    for (int turn = 0; turn < 3; ++turn) {
        const ResidentCode code = ResidentCodeAtExit(empty.FirstFrame(false));
        resident.push_back(code.residentMebibytes);
        mapped.push_back(code.mappedMebibytes);
    }
    ReportAtMost("Its own code resident by its exit after that frame, to all its code",
                 Median(resident) / Median(mapped),
                 fmt::format("{:.1f} MiB of {:.1f} MiB", Median(resident), Median(mapped)), 0.4, "times");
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
