#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "support/Paths.h"
#include "support/VirtualDisplay.h"
#include "system/GameFolder.h"

namespace zorb {
namespace {

constexpr int width = 64, height = 48;

const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};

// An orthographic camera ten pixels to the unit over blue; a red box on the right, which moves to the left;
// a lens over the middle that shows the screen as the command buffer grabbed it after the opaque objects,
// red and blue swapped. Seeing nothing at first: a camera that draws a green wall behind the box into a
// texture of its own with the screen's depth buffer, and one that shows that texture over the whole screen.
constexpr std::string_view stage = R"({"objects": [
 {"name": "World", "tag": "MainCamera", "position": [0, 0, -5],
  "components": [{"type": "Camera", "clearMode": "SolidColor", "backgroundColor": [0, 0, 1],
                  "orthographic": true, "orthographicSize": 2.4, "cullingMask": 255},
                 {"type": "CommandBufferRefraction"}]},
 {"name": "Behind", "position": [0, 0, -5],
  "components": [{"type": "Camera", "clearMode": "Nothing", "orthographic": true, "orthographicSize": 2.4,
                  "depth": 1, "cullingMask": 0}]},
 {"name": "Wall", "layer": 8, "position": [0, 0, 2], "scale": [6.4, 4.8, 1],
  "components": [{"type": "MeshFilter", "sharedMesh": "Quad"}, {"type": "MeshRenderer", "sharedMaterials": ["Green.material"]}]},
 {"name": "Shower", "position": [0, 0, -5],
  "components": [{"type": "Camera", "clearMode": "Nothing", "orthographic": true, "orthographicSize": 2.4,
                  "depth": 2, "cullingMask": 0}]},
 {"name": "Shown", "layer": 9, "position": [0, 0, -4], "scale": [6.4, 4.8, 1],
  "components": [{"type": "MeshFilter", "sharedMesh": "Quad"}, {"type": "MeshRenderer", "sharedMaterials": ["Shown.material"]}]},
 {"name": "Box", "position": [1.2, 0, 0], "scale": [1.6, 2.4, 1],
  "components": [{"type": "MeshFilter", "sharedMesh": "Cube"}, {"type": "MeshRenderer", "sharedMaterials": ["Red.material"]}]},
 {"name": "Lens", "position": [0, 0, -1], "scale": [2.4, 1.2, 1],
  "components": [{"type": "MeshFilter", "sharedMesh": "Quad"}, {"type": "MeshRenderer", "sharedMaterials": ["Lens.material"]}]}
]})";

constexpr std::string_view lensShader = R"(shader "Test/Lens"
queue Transparent

@fragment
uniform sampler2D _GrabBlurTexture;
void main() { fragColor = texture(_GrabBlurTexture, ScreenUV()).bgra; }
)";

// What the game does after its 10th frame, by the name of the case; at every 30th it saves the screen.
constexpr std::string_view main = R"(
local turn = [[{}]]
function Main()
    local scenes = Engine.SceneManagement.SceneManager
    scenes.sceneLoaded = scenes.sceneLoaded + function()
        local world = Engine.SceneObject.Find("World")
        ZorbUtils.EnableGrabEffect(1)
        if turn == "trail" or turn == "lent" then Engine.SceneObject.Find("Lens"):SetActive(false) end
        local behind, blank
        if turn == "lent" then
            -- A texture drawn with the screen's depth buffer: the wall shows where the box does not stand.
            behind, blank = Engine.RenderTexture.New(64, 48, 0), Engine.RenderTexture.New(64, 48, 0)
            local camera = Engine.SceneObject.Find("Behind"):GetComponent(Engine.Camera)
            camera.cullingMask = 256
            camera:SetTargetBuffers(behind, Engine.Graphics.activeColorBuffer)
            Engine.SceneObject.Find("Shower"):GetComponent(Engine.Camera).cullingMask = 512
            Engine.SceneObject.Find("Shown"):GetComponent(Engine.MeshRenderer).sharedMaterial.mainTexture = behind
        end
        if turn == "buffers" then
            -- The screen's picture with a depth buffer of another texture.
            local depth = Engine.RenderTexture.New(64, 48, 24)
            world:GetComponent(Engine.Camera):SetTargetBuffers(Engine.Graphics.activeColorBuffer, depth)
        end
        local frames = 0
        Frame.onUpdate:Add(function()
            frames = frames + 1
            if blank then Engine.Graphics.Blit(blank, behind) end
            if frames == 10 then
                -- The box moves to the left, where the grab must show it from then on.
                Engine.SceneObject.Find("Box").transform.position = Vector3.New(-1.2, 0, 0)
            end
            if frames == 10 and turn == "trail" then
                -- The camera draws over the last frame from here on, which the screen must keep.
                world:GetComponent(Engine.Camera).clearFlags = Engine.CameraClearFlags.Nothing
            elseif frames == 10 and turn == "resize" then
                Engine.Screen.SetResolution(48, 36)
            elseif frames % 30 == 0 then
                Engine.ScreenCapture.CaptureScreenshot(string.format("%s/screen-%d.png", [[{}]], frames / 30))
                print(string.format("saved screen %d.", frames / 30))
            end
        end)
    end
    scenes.LoadScene("Stage", Engine.SceneManagement.LoadSceneMode.Single)
end
)";

class WindowPresentTest : public testing::Test {
protected:
    WindowPresentTest() {
        folder.game.Write("Lua/LuaCore/UpdateCode.lua", "");
        folder.game.Write("Resources/Stage.scene", stage);
        folder.game.Write("Resources/Red.material",
                          R"({"shader": "Unlit/Color", "values": {"_Color": [1, 0, 0]}})");
        folder.game.Write("Resources/Lens.material", R"({"shader": "Test/Lens"})");
        folder.game.Write("Resources/Green.material",
                          R"({"shader": "Unlit/Color", "values": {"_Color": [0, 1, 0]}})");
        folder.game.Write("Resources/Shown.material", R"({"shader": "Unlit/Texture"})");
        folder.game.Write("Resources/Shaders/Test/Lens.shader", lensShader);
    }

    std::vector<std::string> Command(std::string_view turn, const std::vector<std::string>& options) const {
        folder.game.Write("Lua/LuaLogic/Main.lua", fmt::format(fmt::runtime(main), turn, folder.data.Root()));
        std::vector<std::string> command = {BuildPath("zorb"), "run",    folder.game.Root(),
                                            "--loose",         "--data", folder.data.Root(),
                                            "--fixed-step",    "--size", fmt::format("{}x{}", width, height)};
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    /// The screen as the game saved it at its 30th frame, played headless.
    Picture Headless(std::string_view turn) const {
        const auto result = Process::Run(Command(turn, {"--headless", "--frames", "31"}));
        EXPECT_EQ(result.status, 0) << result.output;
        return Saved(turn, "headless", 1);
    }

    /// Played in a window: the screen as the game saved it at its 30th frame, and what the window shows once
    /// `settled` holds of it, as the X server has it. `meanwhile` runs after that frame, and the screen is
    /// then one saved after the window settled. The server shows frames in its own time, so the wait for
    /// them is one of real time.
    std::pair<Picture, Picture> Windowed(const VirtualDisplay& display, std::string_view turn,
                                         const std::function<bool(const Picture&)>& settled,
                                         const std::function<void()>& meanwhile = {}) const {
        Process game(Command(turn, {}));
        if (!game.WaitForOutput("saved screen 1.")) {
            ADD_FAILURE() << game.Output();
            return {Picture(width, height), Picture(width, height)};
        }
        if (meanwhile) meanwhile();
        Picture shown;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            shown = display.Screenshot();
        } while (!(shown.width > 0 && settled(shown)) && std::chrono::steady_clock::now() < deadline);
        // The first screen, or when the window changed, one saved after it settled.
        int saved = 1;
        if (meanwhile) {
            while (game.Output().find(fmt::format("saved screen {}.", saved + 1)) != std::string::npos)
                ++saved;
            EXPECT_TRUE(game.WaitForOutput(fmt::format("saved screen {}.", ++saved))) << game.Output();
        }
        EXPECT_EQ(game.Output().find("[Exception]"), std::string::npos) << game.Output();
        EXPECT_EQ(game.Output().find("shows a copy"), std::string::npos) << game.Output();
        game.Kill();
        File::WriteAllBytes(BuildPath(fmt::format("tests/window-present-{}-shown.png", turn)),
                            shown.EncodePng());
        return {Saved(turn, "window", saved), shown};
    }

    Picture Saved(std::string_view turn, std::string_view how, int number) const {
        const std::string path = folder.data / fmt::format("screen-{}.png", number);
        if (!File::Exists(path)) {
            ADD_FAILURE() << "the game saved no screen " << number;
            return Picture(width, height);
        }
        const Bytes png = File::ReadAllBytes(path);
        File::WriteAllBytes(BuildPath(fmt::format("tests/window-present-{}-{}.png", turn, how)), png);
        return Picture::Decode(png);
    }

    GameFolder folder;
};

/// Whether the picture lies whole somewhere in what the display shows.
bool Shows(const Picture& shown, const Picture& picture) {
    for (int y = 0; y + picture.height <= shown.height; ++y) {
        for (int x = 0; x + picture.width <= shown.width; ++x) {
            bool same = true;
            for (int row = 0; row < picture.height && same; ++row) {
                for (int column = 0; column < picture.width && same; ++column)
                    same = shown.At(x + column, y + row) == picture.At(column, row);
            }
            if (same) return true;
        }
    }
    return false;
}

/// The box, the lens over its right half and the background, at the stage's pixels.
void ExpectTheStage(const Picture& picture, std::string_view what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(picture.width, width);
    ASSERT_EQ(picture.height, height);
    EXPECT_EQ(picture.At(15, 24), red) << "the box";
    EXPECT_EQ(picture.At(20, 33), red) << "the box above the lens";
    EXPECT_EQ(picture.At(24, 24), blue) << "the box through the lens";
    EXPECT_EQ(picture.At(38, 24), red) << "the background through the lens";
    EXPECT_EQ(picture.At(52, 24), blue) << "the background";
    EXPECT_EQ(picture.At(38, 40), blue) << "the background above the lens";
}

TEST_F(WindowPresentTest, TheWindowShowsTheCamerasAndTheGrabOfTheScreenAsHeadlessPlayDrawsThem) {
    const VirtualDisplay display(width, height);
    // Drawn into the screen, and into the screen's picture with the depth buffer of another texture.
    for (const std::string_view turn : {"grab", "buffers"}) {
        SCOPED_TRACE(turn);
        const Picture headless = Headless(turn);
        ExpectTheStage(headless, "headless");
        if (!display.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
        const auto [saved, shown] =
            Windowed(display, turn, [](const Picture& shown) { return shown.At(24, 24) == blue; });
        ExpectTheStage(saved, "saved in a window");
        EXPECT_EQ(saved.pixels, headless.pixels);
        ExpectTheStage(shown, "shown");
        EXPECT_EQ(shown.pixels, headless.pixels);
    }
}

TEST_F(WindowPresentTest, ATextureDrawnWithTheScreensDepthBufferSeesTheBoxWhereItStandsNow) {
    const Color32 green{0, 255, 0, 255};
    const VirtualDisplay display(width, height);
    const Picture headless = Headless("lent");
    if (!display.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
    const auto [saved, shown] =
        Windowed(display, "lent", [&](const Picture& shown) { return shown.At(44, 24) == green; });
    for (const auto& [picture, what] : {std::pair{&headless, "headless"},
                                        std::pair{&saved, "saved in a window"}, std::pair{&shown, "shown"}}) {
        SCOPED_TRACE(what);
        ASSERT_EQ(picture->width, width);
        EXPECT_EQ(picture->At(20, 24), black) << "the box hides the wall";
        EXPECT_EQ(picture->At(44, 24), green) << "where the box stood before it moved";
        EXPECT_EQ(picture->At(20, 40), green) << "above the box";
        EXPECT_EQ(picture->At(58, 24), green);
    }
    EXPECT_EQ(saved.pixels, headless.pixels);
}

TEST_F(WindowPresentTest, ACameraThatDoesNotClearDrawsOverTheLastFrameInAWindowToo) {
    const Picture headless = Headless("trail");
    const VirtualDisplay display(width, height);
    if (!display.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
    const auto [saved, shown] =
        Windowed(display, "trail", [](const Picture& shown) { return shown.At(44, 24) == red; });
    for (const auto& [picture, what] : {std::pair{&headless, "headless"},
                                        std::pair{&saved, "saved in a window"}, std::pair{&shown, "shown"}}) {
        SCOPED_TRACE(what);
        ASSERT_EQ(picture->width, width);
        // The box where it stood before the camera stopped clearing, and where it stands since.
        EXPECT_EQ(picture->At(20, 24), red);
        EXPECT_EQ(picture->At(44, 24), red);
        EXPECT_EQ(picture->At(32, 24), blue);
    }
    // Of the same frame. The window shows a later one, over which the tools' corner button has blended more.
    EXPECT_EQ(saved.pixels, headless.pixels);
}

TEST_F(WindowPresentTest, AWindowLargerThanTheScreenShowsItScaledBetweenBars) {
    const VirtualDisplay display(160, 100);
    if (!display.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
    if (display.Tool({"version"}).status != 0) GTEST_SKIP() << "xdotool is not installed";
    // The player makes the window 160 by 100, which shows the screen 133 by 100 from 13 on.
    const auto at = [](const Picture& shown, int x, int y) {
        return shown.At(13 + x * 133 / 64, y * 100 / 48);
    };
    const auto [saved, shown] = Windowed(
        display, "letterbox",
        [&](const Picture& shown) { return shown.At(5, 50) == black && at(shown, 15, 24) == red; },
        [&] {
            // The program's own window, not the display's root.
            const std::string found =
                display.Tool({"search", "--sync", "--onlyvisible", "--name", "^zorb$"}).output;
            const std::string id(Trim(found.substr(0, found.find('\n'))));
            display.Tool({"windowmove", "--sync", id, "0", "0"});
            display.Tool({"windowsize", "--sync", id, "160", "100"});
        });
    ExpectTheStage(saved, "saved");
    ASSERT_EQ(shown.width, 160);
    EXPECT_EQ(shown.At(5, 50), black) << "the bar on the left";
    EXPECT_EQ(shown.At(154, 50), black) << "the bar on the right";
    EXPECT_EQ(at(shown, 15, 24), red) << "the box";
    EXPECT_EQ(at(shown, 24, 24), blue) << "the box through the lens";
    EXPECT_EQ(at(shown, 38, 24), red) << "the background through the lens";
    EXPECT_EQ(at(shown, 52, 24), blue) << "the background";
}

TEST_F(WindowPresentTest, AResizedScreenIsDrawnWholeAtItsNewSize) {
    const VirtualDisplay display(width, height);
    if (!display.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
    // Seven and a half pixels to the unit now, the window shrunk to the screen.
    const auto [saved, shown] = Windowed(display, "resize", [](const Picture& shown) {
        return std::ranges::count(shown.pixels, blue) < 48 * 36;
    });
    ASSERT_EQ(saved.width, 48);
    ASSERT_EQ(saved.height, 36);
    EXPECT_EQ(saved.At(12, 18), red) << "the box";
    EXPECT_EQ(saved.At(17, 18), blue) << "the box through the lens";
    EXPECT_EQ(saved.At(27, 18), red) << "the background through the lens";
    EXPECT_EQ(saved.At(40, 18), blue) << "the background";
    EXPECT_EQ(saved.At(24, 30), blue) << "the background above the lens";
    EXPECT_TRUE(Shows(shown, saved)) << "the window shows the new picture whole";
}

}  // namespace
}  // namespace zorb
