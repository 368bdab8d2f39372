/*
 * Launches the real program on throwaway game folders and judges it by its log, its exit status
 * and the files it leaves in the data folder. One fixture prepares archives to be unpacked, the
 * other writes loose scripts and replays taps. A test that launches twice, or restarts within one
 * run, depends on the data folder carrying state across, since that state decides which path the
 * next start takes.
 */
#include <gtest/gtest.h>

#include "engine/base/File.h"
#include "support/Paths.h"
#include "system/GameFolder.h"

namespace zorb {
namespace {

// Reports back with 0 straight away, so that the run can go on to Main without an update of its
// own.
constexpr std::string_view startAtOnce = "function StartUpdate() LuaClient_UpdateCallBack(0) end";

/// A game that ships its scripts in a password-protected sub archive, beside a large one of pictures.
class FirstRunTest : public testing::Test {
protected:
    // The order matters: PackCore must have written AssetBundles before it is zipped, and the
    // folder is then removed so that the scripts can come only from the archive. Both archives
    // take their own file name plus a fixed suffix as password.
    FirstRunTest() {
        folder.game.Write("application.json",
                          R"({"mainArchive": "main.zip", "subArchives": ["scripts.zip", "pictures.zip"]})");
        folder.PackCore(std::string(startAtOnce),
                        R"(function Main() print("Main after unpacking") Engine.Application.Quit(0) end)");
        Process::Shell("zip -q -r -P scripts.zip_lont scripts.zip AssetBundles && rm -r AssetBundles",
                       folder.game.Root());
        TemporaryFolder pictures;
        // Random bytes stored without compression make about 24 MB (12 files of 2,000,000 bytes),
        // so unpacking lasts long enough to be interrupted. The archive's path comes from the game
        // folder because the command runs in the temporary one.
        Process::Shell(
            "mkdir Pictures && for i in $(seq 1 12); do head -c 2000000 /dev/urandom > Pictures/$i.bin; done"
            " && zip -q -0 -r -P pictures.zip_lont '" +
                (folder.game / "pictures.zip") + "' Pictures",
            pictures.Root());
        folder.game.Write("main.zip", "the main archive");
        folder.game.Write("notes.txt", "copied beside the unpacked files");
    }

    std::string Unpacked(std::string_view path) const {
        return folder.data / ("InApps/" + std::string(path));
    }

    GameFolder folder;
};

TEST_F(FirstRunTest, TheFirstRunUnpacksAndTheSecondSkips) {
    // The frame count is a ceiling, not a duration: Main quits as soon as it runs.
    const auto first = folder.Run({"--frames", "100000"});
    ASSERT_NE(Find(first, "Main after unpacking"), std::string::npos) << first.output;
    EXPECT_NE(Find(first, "Client_IOSAppStart_ExtractZip_Complete"), std::string::npos);
    EXPECT_EQ(File::Size(Unpacked("Pictures/12.bin")), 2000000);
    EXPECT_EQ(File::ReadAllText(Unpacked("notes.txt")), "copied beside the unpacked files");

    const auto second = folder.Run({"--frames", "30"});
    EXPECT_NE(Find(second, "isExtraZip:True"), std::string::npos) << second.output;
    // Main would print after a repeated unpacking too, so the missing start message is what proves
    // the skip.
    EXPECT_EQ(Find(second, "startUnzip"), std::string::npos);
    EXPECT_NE(Find(second, "Main after unpacking"), std::string::npos);
}

TEST_F(FirstRunTest, AKillInTheMiddleIsMadeGoodByTheNextLaunch) {
    {
        // Started directly, not through the folder's Run, because the test needs a live process to
        // kill. The pictures archive's name in the output marks the moment to do it.
        Process run({BuildPath("zorb"), "run", folder.game.Root(), "--data", folder.data.Root(), "--frames",
                     "100000", "--fixed-step"});
        ASSERT_TRUE(run.WaitForOutput("pictures.zip"));
        run.Kill();
    }
    const auto next = folder.Run({"--frames", "100000"});
    // The interrupted unpacking must not count as finished, or the next launch would skip it and
    // leave files missing.
    EXPECT_NE(Find(next, "isExtraZip:False"), std::string::npos) << next.output;
    EXPECT_NE(Find(next, "Main after unpacking"), std::string::npos) << next.output;
    EXPECT_EQ(File::Size(Unpacked("Pictures/12.bin")), 2000000);
}

TEST_F(FirstRunTest, AWrongPasswordShowsInitErrorAndGoesNoFurther) {
    Process::Shell("rm scripts.zip && echo x > x.txt && zip -q -P wrong scripts.zip x.txt",
                   folder.game.Root());
    // Main never gets to quit here, so the frame limit ends the run.
    const auto result = folder.Run({"--frames", "60"});
    EXPECT_NE(Find(result, "initError"), std::string::npos) << result.output;
    EXPECT_EQ(Find(result, "Main after unpacking"), std::string::npos);
}

/// Loose scripts that count their starts in the preferences.
class AlertAndRestartTest : public testing::Test {
protected:
    void Scripts(std::string_view main) {
        folder.game.Write("Lua/LuaCore/UpdateCode.lua", "");
        folder.game.Write("Lua/LuaLogic/Main.lua", main);
    }

    /// Taps replayed by the program, from the lower left corner of a 1280 by 720 screen.
    std::string Input(std::string_view lines) const { return folder.data.Write("taps.txt", lines); }

    GameFolder folder;
};

TEST_F(AlertAndRestartTest, TheAlertsRepairAndOkButtonsWorkUnderTaps) {
    Scripts(R"(
function Main()
    local runs = PlayerPrefs.GetInt("runs") + 1
    PlayerPrefs.SetInt("runs", runs)
    PlayerPrefs.Save()
    local repaired = PlayerPrefs.GetInt("PlayerPrefs_RepairResources")
    print("Main run", runs, "repaired", repaired)
    if repaired == 0 then ZorbUtils.ShowErrorAndRestartApp(9002, "broken update") end
end)");
    // The repair button of the alert, then the repair view's confirmation.
    const auto repaired =
        folder.Run({"--loose", "--frames", "40", "--input", Input("5 click 446 96\n12 click 490 206\n")});
    EXPECT_NE(Find(repaired, "[9002] Game startup error."), std::string::npos) << repaired.output;
    EXPECT_NE(Find(repaired, "ResetResVersionMd5:True"), std::string::npos) << repaired.output;
    // The count is back at 1 because the repair cleared the preferences; had they survived, this
    // start would print run 2.
    EXPECT_NE(Find(repaired, "Main run\t1\trepaired\t1"), std::string::npos) << "the restart began afresh";
    EXPECT_EQ(repaired.status, 0) << repaired.output;
}

TEST_F(AlertAndRestartTest, OkOnTheAlertRestartsTheApplication) {
    Scripts(R"(
function Main()
    local runs = PlayerPrefs.GetInt("runs") + 1
    PlayerPrefs.SetInt("runs", runs)
    PlayerPrefs.Save()
    print("Main run", runs)
    if runs == 1 then ZorbUtils.ShowErrorAndRestartApp(9005, "no core") end
end)");
    const auto result = folder.Run({"--loose", "--frames", "20", "--input", Input("5 click 834 96\n")});
    EXPECT_NE(Find(result, "Main run\t1"), std::string::npos) << result.output;
    // Unlike a repair, OK keeps the preferences, so the count goes on to 2, and the script then
    // raises no second alert.
    EXPECT_NE(Find(result, "Main run\t2"), std::string::npos) << result.output;
    EXPECT_EQ(result.status, 0);
}

TEST_F(AlertAndRestartTest, AFullRestartComesBackIntoMainWithoutThePicker) {
    folder.game.Write("logenable.txt", "isShowClientSelect");
    Scripts(R"(
mains = (mains or 0) + 1
function Main()
    print("Main", PlayerPrefs.GetInt("mains") + 1)
    PlayerPrefs.SetInt("mains", PlayerPrefs.GetInt("mains") + 1)
    if PlayerPrefs.GetInt("mains") == 1 then ZorbUtils.RestartGame() else Engine.Application.Quit(5) end
end)");
    // The first row of the picker: the channel of the settings.
    const auto result = folder.Run({"--loose", "--frames", "60", "--input", Input("3 click 232 300\n")});
    // Only the second Main quits with 5. The input holds a single tap, spent on the picker before
    // the first Main, so a picker shown again would stay unanswered and the status would differ.
    EXPECT_EQ(result.status, 5) << result.output;
    EXPECT_NE(Find(result, "Main\t1"), std::string::npos);
    EXPECT_NE(Find(result, "Main\t2"), std::string::npos);
    EXPECT_NE(Find(result, "Client_RestartGame end:"), std::string::npos);
}

}  // namespace
}  // namespace zorb
