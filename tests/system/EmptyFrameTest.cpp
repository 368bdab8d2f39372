#include <gtest/gtest.h>

#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "support/Paths.h"
#include "support/VirtualDisplay.h"
#include "system/GameFolder.h"

namespace zorb {
namespace {

// A title camera over red, destroyed at frame 20 as a title screen is when the game moves on.
constexpr std::string_view titleThenNothing = R"(
function Main()
    local title = Engine.SceneObject.New("Title")
    local camera = title:AddComponent(Engine.Camera)
    camera.clearFlags = Engine.CameraClearFlags.SolidColor
    camera.backgroundColor = Color.New(1, 0, 0, 1)
    Frame.onUpdate:Add(function()
        if Engine.Time.frameCount == 20 then Engine.SceneObject.Destroy(title) end
    end)
end
)";

class EmptyFrameTest : public testing::Test {
protected:
    EmptyFrameTest() {
        folder.game.Write("Lua/LuaCore/UpdateCode.lua", "");
        folder.game.Write("Lua/LuaLogic/Main.lua", titleThenNothing);
    }

    /// The last frame after that many, as the program saves it.
    Picture LastFrame(int frames, std::vector<std::string> options) const {
        const std::string picture = folder.data / "last.png";
        options.insert(options.end(), {"--loose", "--size", "64x48", "--frames", std::to_string(frames),
                                       "--screenshot", picture});
        const auto result = folder.Run(options);
        EXPECT_EQ(result.status, 0) << result.output;
        return Picture::Decode(File::ReadAllBytes(picture));
    }

    GameFolder folder;
};

TEST_F(EmptyFrameTest, AFrameWithNoCameraIsClearedHeadlessAndInAWindow) {
    EXPECT_EQ(LastFrame(10, {"--headless"}).At(32, 24), Color32(255, 0, 0, 255));
    const Picture after = LastFrame(40, {"--headless"});
    File::WriteAllBytes(BuildPath("tests/empty-frame.png"), after.EncodePng());
    EXPECT_EQ(after.At(32, 24), Color32(0, 0, 0, 255));
    EXPECT_EQ(std::ranges::count(after.pixels, Color32(255, 0, 0, 255)), 0);

    const VirtualDisplay display(64, 48);
    if (!display.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
    EXPECT_EQ(LastFrame(10, {}).At(32, 24), Color32(255, 0, 0, 255));
    const Picture windowed = LastFrame(40, {});
    File::WriteAllBytes(BuildPath("tests/empty-frame-window.png"), windowed.EncodePng());
    EXPECT_EQ(windowed.At(32, 24), Color32(0, 0, 0, 255));
    EXPECT_EQ(std::ranges::count(windowed.pixels, Color32(255, 0, 0, 255)), 0);
}

// The font's texture starts small enough for the first screen's label, and grows when a screen asks for more:
// the glyphs already drawn move, and the label they make looks the same after the move as before it.
TEST_F(EmptyFrameTest, TheFirstScreensLabelLooksTheSameAfterTheFontsTextureGrows) {
    const auto lastFrame = [](std::string_view main) {
        GameFolder game;
        game.game.Write("Lua/LuaCore/UpdateCode.lua", "");
        game.game.Write("Lua/LuaLogic/Main.lua", main);
        const std::string picture = game.data / "last.png";
        const auto result = game.Run(
            {"--loose", "--headless", "--size", "640x360", "--frames", "6", "--screenshot", picture});
        EXPECT_EQ(result.status, 0) << result.output;
        return std::pair(Picture::Decode(File::ReadAllBytes(picture)), result.output);
    };
    const auto [alone, aloneOutput] = lastFrame("function Main() end\n");
    // Three hundred large Chinese characters at frame 3, more than the first size holds; the side it ended
    // at.
    const auto [grown, grownOutput] = lastFrame(R"(
function Main()
    Frame.onUpdate:Add(function()
        if Engine.Time.frameCount ~= 3 then return end
        local font = Engine.Font.GetDefault()
        local many = {}
        for code = 0x4E00, 0x4E00 + 300 do
            many[#many + 1] = string.char(0xE0 + math.floor(code / 4096), 0x80 + math.floor(code / 64) % 64,
                                          0x80 + code % 64)
        end
        local before = font.texture.width
        font:RequestCharacters(table.concat(many), 40)
        print("atlas " .. before .. " to " .. font.texture.width)
    end)
end
)");
    File::WriteAllBytes(BuildPath("tests/label-after-growth.png"), grown.EncodePng());
    EXPECT_NE(grownOutput.find("atlas 256 to 1024"), std::string::npos) << grownOutput;

    // The label's light strokes on the button, top right, in both.
    const auto strokes = [](const Picture& picture) {
        int count = 0;
        for (int y = picture.height - 60; y < picture.height; ++y) {
            for (int x = picture.width - 120; x < picture.width; ++x) {
                const Color32 pixel = picture.At(x, y);
                count += pixel.r > 200 && pixel.g > 200 && pixel.b > 200;
            }
        }
        return count;
    };
    EXPECT_GT(strokes(alone), 40);
    ASSERT_EQ(grown.width, alone.width);
    EXPECT_EQ(grown.pixels, alone.pixels) << "the label moved or lost glyphs when the texture grew";
}

}  // namespace
}  // namespace zorb
