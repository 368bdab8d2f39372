/*
 * Starts the real program on a prepared game folder and follows it from the core scripts to Main,
 * judging each run by its exit status and by the order of the texts it prints. The scripts come
 * packed in a core bundle or as loose files, and a copy in the cache can take the place of the
 * packaged one. The tests with several launches rely on the data folder keeping its contents
 * between them: the stored version, the cached bundle or a marker file decides what the next
 * launch does. The parameterised test at the end covers start-ups that fail, each with its own
 * error code.
 */
#include <gtest/gtest.h>

#include "engine/base/File.h"
#include "system/GameFolder.h"

namespace zorb {
namespace {

// The update step waits for the end of its first frame, as a real one waits for its downloads.
constexpr std::string_view updateThenStart = R"(
function StartUpdate(code, first)
    print("StartUpdate", code, first)
    LuaClient_UpdateCodeUpdate(function() LuaClient_UpdateCallBack(0) end)
end
)";

// Quits with a status of its own, so that a 7 tells that the packaged Main ran and not the one
// from the cache.
constexpr std::string_view mainFromPackage = R"(
function Main()
    print("Main from the package")
    Engine.Application.Quit(7)
end
)";

/// Stores the resource version, as a finished update does, so that the next launch is not new.
constexpr std::string_view updateAndRemember = R"(
function StartUpdate()
    AssetLoaderManager.WriteResVersionMd5()
    LuaClient_UpdateCallBack(0)
end
)";

class StartUpTest : public testing::Test {
protected:
    GameFolder folder;
};

TEST_F(StartUpTest, BundleModeRunsTheUpdateStepAndThenMain) {
    folder.PackCore(std::string(updateThenStart), std::string(mainFromPackage));
    const auto result = folder.Run();
    EXPECT_EQ(result.status, 7) << result.output;

    const size_t loaded = Find(result, "LoadLuaCore:IsNewApp:True,isConfuse:False,isCacheExit:False");
    const size_t update = Find(result, "StartUpdate\t1\ttrue");
    const size_t main = Find(result, "Main from the package");
    // A missing text gives npos, the largest size_t. Once Main's text is known to be there, a
    // smaller position means that the text before it was found too, so this one check serves all
    // three.
    ASSERT_NE(main, std::string::npos) << result.output;
    EXPECT_LT(loaded, update);
    EXPECT_LT(update, main);
}

TEST_F(StartUpTest, LooseScriptsRunWithoutBundleOrUpdateStep) {
    // The update script is present and would print its name if it were called, which gives the
    // check for its absence below its meaning.
    folder.game.Write("Lua/LuaCore/UpdateCode.lua", updateThenStart);
    folder.game.Write("Lua/LuaLogic/Main.lua", R"(function Main() print("Main from the loose files") end)");
    const auto result = folder.Run({"--loose"});
    // This Main does not call Quit, so the 0 is the program's own ending.
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(Find(result, "Main from the loose files"), std::string::npos) << result.output;
    EXPECT_EQ(Find(result, "StartUpdate"), std::string::npos);
    EXPECT_EQ(Find(result, "LoadLuaCore"), std::string::npos);
}

TEST_F(StartUpTest, ANewerCacheCopyAndARestartRunTheNewScripts) {
    // The packaged update script plays the download: it stores the newer scripts in the cache and restarts.
    folder.PackCore(folder.game / "Patch/lua_core.asset", R"(
        function StartUpdate() print("patched StartUpdate") LuaClient_UpdateCallBack(0) end)",
                    R"(function Main() print("Main from the cache") Engine.Application.Quit(0) end)");
    // The script copies the patch byte by byte to the place of the cached bundle and closes both
    // files before it goes on, so that the copy is complete on disk. It then stores the version
    // and clears IsNewApp, so that the next round does not count as new, and answers with 1, which
    // asks for the restart, where the other scripts answer 0 to go on to Main.
    folder.PackCore(R"(
        function StartUpdate()
            local cache = AssetLoaderManager.GetBasePath("Cache") .. AssetLoaderManager.UpdateAssetPath
            local from = assert(io.open(Engine.Application.streamingAssetsPath .. "/Patch/lua_core.asset", "rb"))
            local to = assert(io.open(cache, "wb"))
            to:write(from:read("*a"))
            to:close()
            from:close()
            AssetLoaderManager.WriteResVersionMd5()
            AssetLoaderManager.IsNewApp = false
            LuaClient_UpdateCallBack(1)
        end)",
                    std::string(mainFromPackage));
    // io.open creates a file but not the folders above it; without this one the script's assert on
    // the cache file would fail.
    Directory::Create(folder.data / "AssetBundles/Android/config");

    const auto result = folder.Run();
    // The cached Main quits with 0 and the packaged one with 7, so the status alone already tells
    // them apart.
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(Find(result, "isCacheExit:True"), std::string::npos) << result.output;
    EXPECT_NE(Find(result, "patched StartUpdate"), std::string::npos);
    EXPECT_NE(Find(result, "Main from the cache"), std::string::npos);
    EXPECT_EQ(Find(result, "Main from the package"), std::string::npos);
}

TEST_F(StartUpTest, ADamagedCacheCopyIsDroppedAndTheNextLaunchRunsThePackage) {
    folder.PackCore(std::string(updateAndRemember), std::string(mainFromPackage));
    // This launch stores the resource version; the next one is then not new and looks at the
    // cache.
    ASSERT_EQ(folder.Run().status, 7);

    // The archive's directory is whole, but a byte of the first script is not what its checksum says.
    folder.PackCore(folder.CachedCore(), std::string(updateAndRemember),
                    R"(function Main() print("Main from the cache") end)");
    Bytes damaged = File::ReadAllBytes(folder.CachedCore());
    // The script's name is 22 bytes long, so the byte changed is at 1024 + 30 + 22 + 4 = 1080. An
    // exclusive or with a value other than zero changes a byte whatever it was, and at() throws if
    // the file is too short, so the damage cannot silently fail to happen.
    damaged.at(1024 + 30 + std::string_view("LuaCore/UpdateCode.lua").size() + 4) ^= 0x55;
    File::WriteAllBytes(folder.CachedCore(), damaged);

    const auto failed = folder.Run();
    EXPECT_EQ(failed.status, 3) << failed.output;
    EXPECT_NE(Find(failed, "isCacheExit:True"), std::string::npos) << failed.output;
    EXPECT_NE(Find(failed, "[9005] Game startup error"), std::string::npos);
    EXPECT_NE(Find(failed, "init core Error"), std::string::npos);
    // The failed launch has removed the copy itself. That is what lets the launch below, with
    // nothing repaired in between, fall back to the package.
    EXPECT_FALSE(File::Exists(folder.CachedCore()));

    const auto next = folder.Run();
    EXPECT_EQ(next.status, 7) << next.output;
    EXPECT_NE(Find(next, "Main from the package"), std::string::npos);
}

TEST_F(StartUpTest, AnApplicationRestartStartsTheProgramAgain) {
    folder.game.Write("Lua/LuaCore/UpdateCode.lua", "");
    // The marker file tells the two lives apart: the first finds none, creates it and asks for the
    // restart, the second finds it and quits with 5. Both write to the same captured output, and
    // the status is that of the second.
    folder.game.Write("Lua/LuaLogic/Main.lua", R"(
        function Main()
            local marker = Engine.Application.persistentDataPath .. "/restarted"
            local file = io.open(marker, "r")
            if file then
                file:close()
                print("second life")
                Engine.Application.Quit(5)
            else
                io.open(marker, "w"):close()
                print("first life")
                Bootstrap.reboot_app()
            end
        end)");
    const auto result = folder.Run({"--loose"});
    EXPECT_EQ(result.status, 5) << result.output;
    const size_t first = Find(result, "first life");
    EXPECT_LT(first, Find(result, "RestartApp: the program starts again after this run"));
    EXPECT_LT(first, Find(result, "second life"));
    // A text that is missing gives npos and would pass as coming later, so its presence is checked
    // on its own.
    EXPECT_NE(Find(result, "second life"), std::string::npos) << result.output;
}

// One way to make the start-up fail: cause prepares the whole folder before the launch, code is
// the number expected in brackets, and detail is a text that must also be printed. The name
// becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct FatalCase {
    const char* name;
    int code;
    std::function<void(GameFolder&)> cause;
    const char* detail;
};

class FatalErrorTest : public testing::TestWithParam<FatalCase> {};

TEST_P(FatalErrorTest, ItsCauseRaisesItAndTheProgramEndsWithStatusThree) {
    // A folder for each case, so that the damage done by one does not reach another.
    GameFolder folder;
    GetParam().cause(folder);
    const auto result = folder.Run();
    EXPECT_EQ(result.status, 3) << result.output;
    EXPECT_NE(Find(result, fmt::format("[{}] Game startup error", GetParam().code)), std::string::npos)
        << result.output;
    EXPECT_NE(Find(result, GetParam().detail), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(
    Causes, FatalErrorTest,
    testing::Values(FatalCase{"NoResourceVersion", 9001,
                              [](GameFolder& folder) {
                                  folder.PackCore(std::string(updateThenStart), std::string(mainFromPackage));
                                  // Apart from this deletion the folder is packed as in the bundle
                                  // test that reaches Main, so the failure comes from the missing
                                  // file.
                                  File::Delete(folder.BundleFolder() + "/version.txt");
                              },
                              "version.txt"},
                    FatalCase{"NoStartUpdate", 9002,
                              [](GameFolder& folder) {
                                  // The script itself is valid and runs; what fails is the call of
                                  // a function it never defined.
                                  folder.PackCore("print('no update step')", std::string(mainFromPackage));
                              },
                              "StartUpdate"},
                    FatalCase{"MainFails", 9003,
                              [](GameFolder& folder) {
                                  // The update step succeeds here, so that the error can only come
                                  // from Main, whose message must survive into the output.
                                  folder.PackCore(std::string(updateThenStart),
                                                  "function Main() error('no hero found') end");
                              },
                              "no hero found"},
                    FatalCase{"TruncatedCoreBundle", 9005,
                              [](GameFolder& folder) {
                                  folder.PackCore(std::string(updateThenStart), std::string(mainFromPackage));
                                  Bytes bytes = File::ReadAllBytes(folder.PackagedCore());
                                  // Cuts off the second half, the end of the archive included:
                                  // 4001 bytes would become 2000. The damaged cache copy above
                                  // differs in that its length and its directory stay whole.
                                  bytes.resize(bytes.size() / 2);
                                  File::WriteAllBytes(folder.PackagedCore(), bytes);
                              },
                              "init core Error"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorb
