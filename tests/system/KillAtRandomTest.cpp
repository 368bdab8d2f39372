#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/base/File.h"
#include "support/Paths.h"
#include "system/GameFolder.h"
#include "transfer/peers/Peers.h"

namespace zorb {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::string_view reachedMain = "Main reached";
constexpr std::string_view alertText = "Game startup error";
constexpr std::string_view screen = "320x180";

/// Kills the real program at random moments of one kind of work, and checks after each kill that the next
/// launch reaches `Main`, at worst after one fatal alert and the restart that its OK button asks for.
class KillAtRandomTest : public testing::Test {
protected:
    struct Round {
        int number;
        std::string killed;  ///< What the killed run wrote.
        std::string next;    ///< What the launch after it wrote.
    };

    /// The work is what the program does from the time it writes `begins` to the time it writes `ends`.
    struct Work {
        std::string_view begins;
        std::string_view ends;
        std::vector<std::string> options;  ///< Of the command line.
    };

    /// A first, whole run measures how long the work takes. Each round then starts from the state `reset`
    /// leaves, kills the program at a random moment of the work or a little after it, and launches it again.
    /// `check` looks further at each round.
    void KillRounds(int rounds, const Work& work, const std::function<void()>& reset,
                    const std::function<void(const Round&)>& check = {}) {
        reset();
        const Milliseconds span = WholeRun(work);
        std::uniform_real_distribution<double> moment(0, span.count() * 1.25);
        for (int number = 1; number <= rounds; ++number) {
            reset();
            Round round{number, KilledRun(work, Milliseconds(moment(random))), ""};
            round.next = NextLaunch(work.options, number);
            EXPECT_EQ(Abandoned(), 0) << "round " << number << ": a killed write's copy is left behind";
            if (check) check(round);
            if (HasFailure()) return;
        }
    }

    /// Clears the data folder, as on a phone where the game has never run.
    void NeverRun() const {
        for (const auto& entry : std::filesystem::directory_iterator(folder.data.Root()))
            std::filesystem::remove_all(entry.path());
    }

    GameFolder folder;

private:
    /// Files that writers killed before they finished left in the data folder.
    int Abandoned() const {
        int count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.data.Root()))
            count += entry.path().filename().string().starts_with(".zorb-");
        return count;
    }

    /// A small screen keeps the drawing of frames run back to back from crowding out the work.
    std::vector<std::string> Command(const std::vector<std::string>& options) const {
        std::vector<std::string> command = {
            BuildPath("zorb"),  "run",        folder.game.Root(), "--data",
            folder.data.Root(), "--headless", "--size",           screen.data(),
            "--fixed-step",     "--frames",   "1000000"};
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    Milliseconds WholeRun(const Work& work) const {
        Process run(Command(work.options));
        EXPECT_TRUE(run.WaitForOutput(work.begins)) << run.Output();
        const Clock::time_point start = Clock::now();
        EXPECT_TRUE(run.WaitForOutput(work.ends)) << run.Output();
        const Milliseconds span = Clock::now() - start;
        const auto result = run.Wait();
        EXPECT_EQ(result.status, 0) << result.output;
        return std::max(span, Milliseconds(20));
    }

    std::string KilledRun(const Work& work, Milliseconds moment) const {
        Process run(Command(work.options));
        if (run.WaitForOutput(work.begins)) {
            // The moment of the kill is the point of the test: it is drawn at random, and nothing is awaited.
            std::this_thread::sleep_for(moment);
        }
        run.Kill();
        return run.Output();
    }

    /// Long enough to redo the work and reach `Main`. A player who meets a fatal alert taps its OK button,
    /// which starts the program again; the taps fall on nothing when there is no alert.
    std::string NextLaunch(std::vector<std::string> options, int round) const {
        std::string taps;
        // The alert's OK button, a quarter of where it is on a screen of 1280 by 720.
        for (int frame = 20; frame < 4000; frame += 20) taps += fmt::format("{} click 208 24\n", frame);
        options.insert(options.end(), {"--frames", "4000", "--input", scratch.Write("taps.txt", taps)});
        const Process::Result next = Process(Command(options)).Wait(60);
        EXPECT_NE(next.output.find(reachedMain), std::string::npos)
            << "round " << round << ": the launch after the kill did not reach Main\n"
            << next.output;
        const size_t alert = next.output.find(alertText);
        EXPECT_TRUE(alert == std::string::npos || next.output.find(alertText, alert + 1) == std::string::npos)
            << "round " << round << ": more than one fatal alert\n"
            << next.output;
        return next.output;
    }

    TemporaryFolder scratch;
    std::mt19937 random{20261229};
};

/// A loopback web server with the current scripts, and the update step of every core.
class KillDuringAnUpdateTest : public KillAtRandomTest {
protected:
    KillDuringAnUpdateTest() { folder.PackCore(UpdateStep("v1"), MainOf("v1")); }

    /// The update step asks the server which scripts are current. When they are not its own, it downloads
    /// them into the cache and restarts the script host on them; a failed download plays on with what it has.
    std::string UpdateStep(std::string_view version) const {
        return fmt::format(R"lua(
function StartUpdate()
    HttpRequest.Get("{0}", function(code, text)
        if code ~= 1 then print("no answer", code, text) return LuaClient_UpdateCallBack(0) end
        local current, md5 = text:match("(%S+) (%x+)")
        if current == "{1}" then return LuaClient_UpdateCallBack(0) end
        print("update begins")
        local cache = AssetLoaderManager.GetBasePath("Cache") .. AssetLoaderManager.UpdateAssetPath
        HttpRequest.UpdateRes("{2}", cache, function(code, text)
            if code == 0 then return end
            if code ~= 1 then print("update failed", code, text) return LuaClient_UpdateCallBack(0) end
            AssetLoaderManager.WriteResVersionMd5()
            AssetLoaderManager.IsNewApp = false
            LuaClient_UpdateCallBack(1)
        end, false, md5)
    end)
end)lua",
                           server.Url("current.txt"), version, server.Url("lua_core.asset"));
    }

    static std::string MainOf(std::string_view version) {
        return fmt::format(R"(function Main() print("Main reached with {}") Engine.Application.Quit(0) end)",
                           version);
    }

    /// Makes these scripts the current ones, with enough pictures beside them to take many frames to fetch.
    void Serve(std::string_view version) {
        const TemporaryFolder scripts;
        scripts.Write("LuaCore/UpdateCode.lua", UpdateStep(version));
        scripts.Write("LuaLogic/Main.lua", MainOf(version));
        Process::Shell("head -c 6000000 /dev/urandom > LuaLogic/pictures.bin", scripts.Root());
        Process::Shell(
            fmt::format("'{}' pack . '{}' --offset 1024", BuildPath("zorb"), server.site / "lua_core.asset"),
            scripts.Root());
        server.site.Write("current.txt", fmt::format("{} {}", version,
                                                     Process::Shell("md5sum lua_core.asset | cut -c1-32",
                                                                    server.site.Root())));
    }

    NginxPeer server;
};

TEST_F(KillDuringAnUpdateTest, TheFirstOne) {
    Serve("v2");
    int updated = 0;
    KillRounds(
        17, {"update begins", reachedMain}, [&] { NeverRun(); },
        [&](const Round& round) { updated += round.next.find("Main reached with v2") != std::string::npos; });
    EXPECT_GT(updated, 0) << "no launch after a kill found the update in place";
}

/// The download replaces the cached scripts that run, so a kill in its middle leaves them damaged: the next
/// launch shows error 9005, and its OK starts the program again on the packaged scripts, which update anew.
TEST_F(KillDuringAnUpdateTest, OneOverAnEarlierOne) {
    Serve("v2");
    NeverRun();
    ASSERT_NE(folder.Run({"--headless", "--size", std::string(screen), "--frames", "4000"})
                  .output.find("Main reached with v2"),
              std::string::npos);
    const TemporaryFolder earlier;
    std::filesystem::copy(folder.data.Root(), earlier.Root(), std::filesystem::copy_options::recursive);
    Serve("v3");

    const auto restore = [&] {
        NeverRun();
        std::filesystem::copy(earlier.Root(), folder.data.Root(), std::filesystem::copy_options::recursive);
    };
    int updated = 0;
    int alerts = 0;
    KillRounds(17, {"update begins", reachedMain}, restore, [&](const Round& round) {
        updated += round.next.find("Main reached with v3") != std::string::npos;
        alerts += round.next.find(alertText) != std::string::npos;
    });
    EXPECT_GT(updated, 0) << "no launch after a kill found the update in place";
    EXPECT_GT(alerts, 0) << "no kill fell inside the download";
}

/// The first run unpacks the scripts and an archive of pictures from password-protected sub archives.
TEST_F(KillAtRandomTest, DuringTheFirstRunsUnpacking) {
    folder.game.Write("application.json",
                      R"({"mainArchive": "main.zip", "subArchives": ["scripts.zip", "pictures.zip"]})");
    folder.PackCore("function StartUpdate() LuaClient_UpdateCallBack(0) end",
                    R"(function Main() print("Main reached") Engine.Application.Quit(0) end)");
    Process::Shell("zip -q -r -P scripts.zip_lont scripts.zip AssetBundles && rm -r AssetBundles",
                   folder.game.Root());
    const TemporaryFolder pictures;
    Process::Shell(
        "mkdir Pictures && for i in $(seq 1 3); do head -c 1000000 /dev/urandom > Pictures/$i.bin; done"
        " && zip -q -0 -r -P pictures.zip_lont '" +
            (folder.game / "pictures.zip") + "' Pictures",
        pictures.Root());
    folder.game.Write("main.zip", "the main archive");

    // From before the copy of the game's files to after the last entry.
    KillRounds(
        33, {"isExtraZip:False", reachedMain}, [&] { NeverRun(); },
        [&](const Round& round) {
            EXPECT_EQ(File::Size(folder.data / "InApps/Pictures/3.bin"), 1000000) << "round " << round.number;
        });
}

/// Each save rewrites the whole store with eight large texts that all carry the number of the save, so a
/// store made of two saves, or of half of one, shows.
TEST_F(KillAtRandomTest, DuringAPreferencesSave) {
    folder.game.Write("Lua/LuaCore/UpdateCode.lua", "");
    folder.game.Write("Lua/LuaLogic/Main.lua", R"(
local filler = string.rep("x", 60000)

function Main()
    local count = PlayerPrefs.GetInt("count")
    for i = 1, 8 do
        if count > 0 and PlayerPrefs.GetString("piece" .. i) ~= filler .. count then print("torn store") end
    end
    print("Main reached with", count)
    for n = count + 1, count + 10 do
        for i = 1, 8 do PlayerPrefs.SetString("piece" .. i, filler .. n) end
        PlayerPrefs.SetInt("count", n)
        PlayerPrefs.Save()
        print("saved", n)
    end
    print("saves done")
    Engine.Application.Quit(0)
end)");

    const auto count = [](const std::string& output, std::string_view label) {
        const size_t at = output.rfind(label);
        return at == std::string::npos ? 0 : std::atoi(output.c_str() + at + label.size());
    };
    KillRounds(
        33, {"Main reached with", "saves done", {"--loose"}}, [] {},
        [&](const Round& round) {
            EXPECT_EQ(round.next.find("torn store"), std::string::npos) << "round " << round.number;
            EXPECT_EQ(round.next.find("damaged"), std::string::npos) << round.next;
            EXPECT_GE(count(round.next, "Main reached with\t"), count(round.killed, "saved\t"))
                << "round " << round.number << ": a save that had returned was lost";
        });
}

}  // namespace
}  // namespace zorb
