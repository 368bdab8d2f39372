#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "system/GameFolder.h"

namespace zorb {
namespace {

// A camera over a colour, and the developer tools' button over that: programs of the world and of the UI.
constexpr std::string_view titleScreen = R"(
function Main()
    local camera = Engine.SceneObject.New("Title"):AddComponent(Engine.Camera)
    camera.clearFlags = Engine.CameraClearFlags.SolidColor
    camera.backgroundColor = Color.New(0.2, 0.4, 0.6, 1)
end
)";

class ProgramCacheTest : public testing::Test {
protected:
    ProgramCacheTest() {
        folder.game.Write("Lua/LuaCore/UpdateCode.lua", "");
        folder.game.Write("Lua/LuaLogic/Main.lua", titleScreen);
    }

    Process::Result Play() const {
        return folder.Run({"--loose", "--headless", "--size", "64x48", "--frames", "5", "--screenshot",
                           folder.data / "last.png"});
    }

    Bytes LastFrame() const { return File::ReadAllBytes(folder.data / "last.png"); }

    std::vector<std::string> Programs() const {
        std::vector<std::string> found;
        const std::string cache = folder.data / "ShaderCache";
        for (const std::string& file : Directory::Files(cache)) found.push_back(cache + "/" + file);
        return found;
    }

    GameFolder folder;
};

TEST_F(ProgramCacheTest, ProgramsAreKeptBetweenRunsAndStaleOnesAreCompiledAgain) {
    const auto first = Play();
    ASSERT_EQ(first.status, 0) << first.output;
    const Bytes picture = LastFrame();
    const std::vector<std::string> programs = Programs();
    ASSERT_FALSE(programs.empty());
    std::vector<std::filesystem::file_time_type> written;
    for (const std::string& program : programs) written.push_back(std::filesystem::last_write_time(program));

    // The next run loads them as they are, and clears what a killed run left half written and what older
    // runs named by a digest of the sources.
    const std::string abandoned = folder.data / "ShaderCache/.zorb-999999999-0.tmp";
    File::WriteAllText(abandoned, "zorb program 1");
    const std::string older = folder.data / "ShaderCache/0b9c98c2c803682c2d389e70986510b5.program";
    File::WriteAllText(older, "zorb program 1");
    const auto second = Play();
    EXPECT_FALSE(File::Exists(abandoned));
    EXPECT_FALSE(File::Exists(older));
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(second.output.find("is stale"), std::string::npos) << second.output;
    EXPECT_EQ(LastFrame(), picture);
    for (size_t index = 0; index < programs.size(); ++index)
        EXPECT_EQ(std::filesystem::last_write_time(programs[index]), written[index]) << programs[index];

    // One from another driver, and one whose binary is damaged, are refused, compiled again and replaced.
    const std::string& program = programs.front();
    const Bytes good = File::ReadAllBytes(program);
    std::string foreign(AsText(good));
    foreign.replace(foreign.find('\n') + 1, 0, "Another vendor ");
    Bytes damaged = good;
    damaged.resize(damaged.size() / 2);
    for (const auto& [bytes, reason] :
         {std::pair{Bytes(foreign.begin(), foreign.end()), "made by another driver"},
          std::pair{damaged, "the driver refused it"}}) {
        File::WriteAllBytes(program, bytes);
        const auto refused = Play();
        ASSERT_EQ(refused.status, 0) << refused.output;
        EXPECT_NE(refused.output.find(fmt::format("{}), so it is compiled again", reason)), std::string::npos)
            << refused.output;
        EXPECT_EQ(LastFrame(), picture);
        EXPECT_EQ(Programs(), programs);
        EXPECT_EQ(File::ReadAllBytes(program), good);
    }
}

}  // namespace
}  // namespace zorb
