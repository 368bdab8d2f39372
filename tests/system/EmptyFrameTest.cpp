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

}  // namespace
}  // namespace zorb
