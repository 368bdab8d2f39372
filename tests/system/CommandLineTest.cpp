/*
 * Runs the built program as a separate process and judges it by its output and exit status. A
 * table of faulty command lines is played against a small game folder, with placeholders swapped
 * for real paths just before the run. The signal test instead talks to a game while it runs, and
 * each of its steps waits for the one before to have taken effect.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "support/Paths.h"
#include "system/GameFolder.h"

namespace zorb {
namespace {

// The name becomes the end of the test's name, so it must be unique and hold only letters, digits
// and underscores.
struct BadLine {
    const char* name;
    std::vector<std::string> arguments;
    const char* advice;  ///< What the one line must say.
};

// GoogleTest makes a new fixture for each BadLine, so no case sees files left by another.
class BadCommandLineTest : public testing::TestWithParam<BadLine> {
protected:
    GameFolder folder;
};

/// "GAME" and "DATA" stand for the folders of the test's game.
std::vector<std::string> Fill(std::vector<std::string> arguments, const GameFolder& folder) {
    for (std::string& argument : arguments) {
        if (argument == "GAME") argument = folder.game.Root();
        if (argument == "DATA") argument = folder.data.Root();
        // "GAME/" is five characters long, so "GAME/none.txt" becomes none.txt inside the game
        // folder. DATA is replaced only as a whole argument.
        if (argument.starts_with("GAME/")) argument = folder.game / argument.substr(5);
    }
    return arguments;
}

TEST_P(BadCommandLineTest, EndsWithStatusTwoAndOneLineOfAdvice) {
    // The whole set is written for every case, though a command line names at most one of these
    // files or folders.
    folder.game.Write("broken/gamesetting.json", R"({"lua_core": )");
    folder.game.Write("input.txt", "10 jump 3 4\n");
    // Settings that can be read take the run past them, leaving the fault to application.json.
    folder.game.Write("manifest/gamesetting.json", "{}");
    folder.game.Write("manifest/application.json", R"({"scenes": "Start"})");
    folder.game.Write("elsewhere/gamesetting.json", "{}");
    folder.game.Write("elsewhere/application.json", R"({"scenes": ["Nowhere"]})");

    const auto result = RunZorb(Fill(GetParam().arguments, folder));
    EXPECT_EQ(result.status, 2) << result.output;
    // Exactly one newline: a second line of output fails, and so does a message without a line
    // end.
    EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    EXPECT_NE(result.output.find(GetParam().advice), std::string::npos) << result.output;
}

// The last argument names the cases, as in
// Lines/BadCommandLineTest.EndsWithStatusTwoAndOneLineOfAdvice/BadSize.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadCommandLineTest,
    testing::Values(
        BadLine{"NoCommand", {}, "give a command"},
        BadLine{"UnknownCommand", {"fly"}, "the commands are run and pack"},
        BadLine{"NoGame", {"run", "--headless"}, "name the game folder"},
        BadLine{"MissingGame", {"run", "GAME/nowhere"}, "does not exist"},
        BadLine{"NoSettings", {"run", "DATA"}, "gamesetting.json"},
        BadLine{"BrokenSettings", {"run", "GAME/broken"}, "fix"},
        BadLine{"BadManifest", {"run", "GAME/manifest"}, "\"scenes\""},
        BadLine{"NoStartScene", {"run", "GAME/elsewhere"}, "the start scene \"Nowhere\""},
        BadLine{"BadSize", {"run", "GAME", "--size", "1280"}, "--size is WIDTHxHEIGHT"},
        BadLine{"BadFrames", {"run", "GAME", "--frames", "many"}, "--frames takes a whole number"},
        BadLine{"BadPlatform", {"run", "GAME", "--platform", "amiga"}, "android, ios, windows or macos"},
        BadLine{"UnknownOption", {"run", "GAME", "--fast"}, "there is no option --fast"},
        BadLine{"MissingInput", {"run", "GAME", "--input", "GAME/none.txt"}, "does not exist"},
        BadLine{"BadInput", {"run", "GAME", "--input", "GAME/input.txt"}, "fix"},
        BadLine{"PackNothing", {"pack", "GAME/nowhere", "GAME/out.bundle"}, "does not exist"},
        BadLine{"PackOnePath", {"pack", "GAME"}, "the folder to pack and the bundle"}),
    [](const auto& info) { return std::string(info.param.name); });

// A stop signal lets the frame end and the run close as it should; a script that never returns keeps it from
// getting there, so a second signal ends the program at once.
TEST(StopSignalTest, ASecondEndsAGameStuckInAScript) {
    GameFolder folder;
    folder.game.Write("Lua/LuaCore/UpdateCode.lua", "");
    folder.game.Write("Lua/LuaLogic/Main.lua", R"(
function Main()
    Frame.onUpdate:Add(function()
        if Engine.Time.frameCount == 3 then print("stuck") while true do end end
    end)
end
)");
    // No --frames is given, so the game does not end by itself before the signals come.
    Process game({BuildPath("zorb"), "run", folder.game.Root(), "--loose", "--data", folder.data.Root(),
                  "--headless", "--fixed-step"});
    // Printed right before the endless loop. A signal sent earlier could still let the frame end
    // and the run close normally.
    ASSERT_TRUE(game.WaitForOutput("stuck")) << game.Output();
    // Without a handler the first signal would already kill the program, and the test would show
    // nothing about the second.
    ASSERT_TRUE(game.Catches(SIGTERM));
    game.Signal(SIGTERM);
    // Pending signals of one kind merge, so a second sent at once could be lost. The handler's
    // removal shows that the first has arrived.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (game.Catches(SIGTERM) && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    ASSERT_FALSE(game.Catches(SIGTERM)) << "the program keeps its handler after the first signal";
    game.Signal(SIGTERM);
    // SIGTERM is 15 on Linux, which makes 143, the shell's usual status for a process ended by
    // that signal.
    EXPECT_EQ(game.Wait(20).status, 128 + SIGTERM);
}

}  // namespace
}  // namespace zorb
