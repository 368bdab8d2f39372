#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "engine/assets/Picture.h"
#include "engine/base/Digest.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "support/Paths.h"
#include "support/TestCharacter.h"
#include "system/GameFolder.h"

namespace zorb {
namespace {

/// The lines of the log that report an error or an exception.
std::vector<std::string> ErrorLines(const std::string& output) {
    std::vector<std::string> found;
    for (const std::string& line : Split(output, "\n")) {
        if (line.starts_with("[Error]") || line.starts_with("[Exception]")) found.push_back(line);
    }
    return found;
}

// Without the publisher's sandbox the login fails, says why, and lets the player in as a guest.
TEST(SampleTest, ThePackedSampleDrawsItsWorldAndLetsAGuestIn) {
    const TemporaryFolder data;
    const std::string picture = data / "last.png";
    // The buttons of the 320 by 180 screen: "Log in", then "Play as guest" beside it.
    const std::string input = data.Write("guest.txt", "30 click 160 72\n45 click 184 72\n");
    const auto result =
        RunZorb({"run", BuildPath("sample"), "--data", data.Root(), "--headless", "--fixed-step", "--frames",
                 "60", "--size", "320x180", "--input", input, "--screenshot", picture});
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("Main\tzorb\tscripts\t1"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("Login:\tinitFailure\t-1"), std::string::npos);
    EXPECT_NE(result.output.find("Main: playing as\tGuest"), std::string::npos);
    EXPECT_THAT(ErrorLines(result.output), testing::IsEmpty());

    // Rows count from the bottom: the sky above, the HUD's dark player panel in the upper left.
    const Picture shot = Picture::Decode(File::ReadAllBytes(picture));
    ASSERT_EQ(shot.width, 320);
    ASSERT_EQ(shot.height, 180);
    const Color sky = shot.At(160, 176);
    EXPECT_GT(sky.b, sky.r) << "a blue sky at the top";
    const Color panel = shot.At(60, 168);
    EXPECT_LT(panel.r + panel.g + panel.b, 1.0f) << "the player panel";
}

/// Python's own web server on a free port of loopback, serving a folder.
class UpdateServer {
public:
    TemporaryFolder site;

    UpdateServer()
        : process_({"python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory",
                    site.Root()}) {
        if (!process_.WaitForOutput(") ...", 20)) throw std::runtime_error("the update server did not start");
        std::smatch port;
        const std::string said = process_.Output();
        if (!std::regex_search(said, port, std::regex("port (\\d+)"))) throw std::runtime_error(said);
        url_ = "http://127.0.0.1:" + port[1].str();
    }

    const std::string& Url() const { return url_; }

    /// Publishes the sample's scripts as the given version: the core bundle and the version file naming it.
    void Publish(int version) const {
        const TemporaryFolder scripts;
        std::filesystem::copy(SourcePath("sample/Lua"), scripts.Root(),
                              std::filesystem::copy_options::recursive);
        scripts.Write("LuaCore/Version.lua", fmt::format("return {{scripts = {}}}\n", version));
        const std::string bundle = site / "lua_core.asset";
        Process::Shell(
            fmt::format("'{}' pack '{}' '{}' --offset 1024", BuildPath("zorb"), scripts.Root(), bundle));
        const Bytes bytes = File::ReadAllBytes(bundle);
        std::string md5;
        for (const uint8_t byte : Md5::Of(bytes)) md5 += fmt::format("{:02x}", byte);
        site.Write("version.txt", fmt::format("{} {} {}\n", version, md5, bytes.size()));
    }

private:
    Process process_;
    std::string url_;
};

/// How often the text occurs in the output.
int Count(const std::string& output, std::string_view text) {
    int count = 0;
    for (size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + 1)) ++count;
    return count;
}

// A player's game, recorded as input: log in, try each button of the HUD, reload the scripts, log in,
// restart the game, log in. Positions are pixels of the 640 by 360 screen from its lower left corner; the log
// viewer's own buttons keep their size in pixels. The update step reaches the loopback server in real time,
// so each login is tapped three times, well apart: a tap before the screen is there, or after the player is
// in, meets nothing, and one while the publisher answers is ignored.
constexpr std::string_view recordedPlay = R"(# Update, then log in.
100 click 320 145
125 click 320 145
150 click 320 145
# Night, rain, the camera's effects, and the crate.
200 click 586 315
210 click 586 289
220 click 586 263
230 click 586 237
# The quest list scrolls; the chat takes its place and a line is sent.
240 click 586 185
250 move 230 175
252 wheel 0 -3
260 wheel 0 -3
270 click 586 159
276 click 121 51
280 text See you at the lamp {smile}
286 click 257 51
300 click 586 159
# Day again, and the cutscene, which takes six seconds.
310 click 586 341
320 click 586 211
# The log viewer: its button, its log page, a drag that brings in the end of its tool bar, its close button
# there (the viewer covers the HUD while it is open), and its button off again.
520 click 586 133
530 click 140 220
540 click 170 90
550 touch 0 620 340
551 touch 0 520 340
552 touch 0 420 340
553 touch 0 320 340
554 touch 0 220 340
555 touch 0 120 340
556 touch 0 20 340
557 lift 0
565 click 608 328
575 click 586 133
# A soft restart of the scripts, and in again.
590 click 54 19
690 click 320 145
720 click 320 145
750 click 320 145
# A full restart of the game, and in again.
800 click 146 19
920 click 320 145
950 click 320 145
980 click 320 145
1000 click 586 289
)";

/// A copy of the packed sample that asks the server at the address for its updates.
void CopySample(const TemporaryFolder& game, const std::string& updateUrl) {
    std::filesystem::copy(BuildPath("sample"), game.Root(), std::filesystem::copy_options::recursive);
    std::string settings = File::ReadAllText(game / "gamesetting.json");
    const std::string_view unset = R"("updateUrl": "")";
    settings.replace(settings.find(unset), unset.size(), fmt::format(R"("updateUrl": "{}")", updateUrl));
    File::WriteAllText(game / "gamesetting.json", settings);
}

TEST(SampleTest, ARecordedGameRunsAcrossAHotUpdateASoftAndAFullRestart) {
    UpdateServer server;
    server.Publish(2);
    const TemporaryFolder game, data;
    CopySample(game, server.Url());
    const std::string input = data.Write("play.txt", recordedPlay);
    const std::string picture = data / "last.png";

    const auto result = RunZorb({"run", game.Root(), "--data", data.Root(), "--headless", "--fixed-step",
                                 "--sandbox-publisher", "--size", "640x360", "--input", input, "--frames",
                                 "1040", "--screenshot", picture});
    const std::string& log = result.output;
    ASSERT_EQ(result.status, 0) << log;
    EXPECT_THAT(ErrorLines(log), testing::IsEmpty());

    // The packaged scripts download version 2 and restart on it; it finds itself the newest.
    const size_t first = log.find("StartUpdate\t1\ttrue\tscripts\t1");
    const size_t downloaded = log.find("Update:\tScripts 2 are in; restarting them");
    const size_t second = log.find("StartUpdate\t1\ttrue\tscripts\t2");
    ASSERT_NE(first, std::string::npos) << log;
    ASSERT_NE(downloaded, std::string::npos) << log;
    ASSERT_NE(second, std::string::npos) << log;
    EXPECT_LT(first, downloaded);
    EXPECT_LT(downloaded, second);
    EXPECT_NE(log.find("isCacheExit:True"), std::string::npos);
    EXPECT_NE(log.find("Update:\tScripts 2 are the newest"), std::string::npos);
    EXPECT_EQ(Count(log, "Main\tzorb\tscripts\t1"), 0) << "the first scripts never reach the game";

    // Every button did its part.
    for (const std::string_view done :
         {"World: the hour is\t0.5", "World: rain\ttrue", "World: effects\ttrue",
          "World: the crate shattered", "World: a new crate stands",
          "Chat:\t<color=#9be564>[Me]</color> sandbox_player: See you at the lamp {smile}",
          "World: the cutscene has ended", "World: the hour is\t12"}) {
        EXPECT_NE(log.find(done), std::string::npos) << done;
    }

    // The game came up three times, after the update, the reload and the restart, each time signed in.
    EXPECT_EQ(Count(log, "Main\tzorb\tscripts\t2"), 3) << log;
    EXPECT_EQ(Count(log, "Main: playing as\tsandbox_player"), 3);
    const size_t reload = log.find("Main\tzorb\tscripts\t2", log.find("World: the cutscene has ended"));
    EXPECT_LT(log.find("Client_RestartGame start"), log.rfind("Main\tzorb\tscripts\t2"));
    EXPECT_LT(reload, log.find("Client_RestartGame start"));

    // The last frame: the sky at the top, the HUD's dark player panel in the upper left.
    const Picture shot = Picture::Decode(File::ReadAllBytes(picture));
    const Color sky = shot.At(320, 352);
    EXPECT_GT(sky.b, sky.r);
    const Color panel = shot.At(150, 345);
    EXPECT_LT(panel.r + panel.g + panel.b, 1.2f);
}

// An update that cannot be had leaves the packaged scripts to play, and nothing in the cache.
TEST(SampleTest, AFailedUpdatePlaysThePackagedScripts) {
    UpdateServer server;
    server.Publish(2);
    File::WriteAllText(server.site / "version.txt", "2 0123456789abcdef0123456789abcdef 9000\n");
    struct Case {
        std::string url;
        std::string_view said;
    };
    for (const Case& failure : {Case{"http://127.0.0.1:1", "The update server did not answer"},
                                Case{server.Url(), "The download failed"}}) {
        const TemporaryFolder game, data;
        CopySample(game, failure.url);
        const auto result = RunZorb({"run", game.Root(), "--data", data.Root(), "--headless", "--fixed-step",
                                     "--size", "320x180", "--frames", "90"});
        ASSERT_EQ(result.status, 0) << result.output;
        EXPECT_NE(result.output.find(failure.said), std::string::npos) << result.output;
        EXPECT_NE(result.output.find("Main\tzorb\tscripts\t1"), std::string::npos) << failure.url;
        for (const char* file : {"lua_core.asset", "lua_core.asset.download"}) {
            EXPECT_FALSE(File::Exists(data / fmt::format("AssetBundles/Android/config/{}", file)))
                << failure.url << file;
        }
        for (const std::string& line : ErrorLines(result.output)) {
            EXPECT_THAT(line, testing::HasSubstr(failure.url)) << "only the failed request is an error";
        }
    }
}

// The sample's hero is the skinned test character, kept as a file so that the game needs no generator.
// ZORB_UPDATE_SAMPLE=1 writes it again.
TEST(SampleTest, ItsHeroIsTheTestCharacter) {
    const std::string hero = SourcePath("sample/Resources/Hero.gltf");
    if (std::getenv("ZORB_UPDATE_SAMPLE")) File::WriteAllText(hero, TestCharacterGltf());
    EXPECT_EQ(File::ReadAllText(hero), TestCharacterGltf()) << "run this test with ZORB_UPDATE_SAMPLE=1";
}

}  // namespace
}  // namespace zorb
