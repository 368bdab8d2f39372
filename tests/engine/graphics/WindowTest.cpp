#include <cstdlib>

#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "engine/device/FrameLoop.h"
#include "engine/device/Input.h"
#include "engine/device/Window.h"
#include "engine/graphics/GraphicsTest.h"
#include "support/Paths.h"
#include "support/Process.h"

namespace zorb {
namespace {

/// A virtual X display of its own, whose screen the server keeps in a file.
class VirtualDisplay {
public:
    VirtualDisplay()
        : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24", "-fbdir", folder_.Root(),
                   "-nolisten", "tcp"}) {
        if (!server_.WaitForOutput("\n", 30)) return;
        number_ = std::string(Trim(server_.Output()));
        setenv("DISPLAY", (":" + number_).c_str(), 1);
    }

    ~VirtualDisplay() { unsetenv("DISPLAY"); }

    bool IsRunning() const { return !number_.empty(); }

    /// The screen as the X server has it: a dump of 32-bit pixels after a header in big-endian words.
    Picture Screenshot() const {
        const Bytes file = File::ReadAllBytes(folder_ / "Xvfb_screen0");
        const auto word = [&](size_t index) {
            const uint8_t* at = &file[index * 4];
            return static_cast<uint32_t>(at[0] << 24 | at[1] << 16 | at[2] << 8 | at[3]);
        };
        const uint32_t headerSize = word(0), width = word(4), height = word(5), bytesPerLine = word(12);
        const uint32_t colors = word(19);
        const size_t start = headerSize + colors * 12;
        Picture picture(static_cast<int>(width), static_cast<int>(height));
        for (uint32_t row = 0; row < height; ++row) {
            for (uint32_t column = 0; column < width; ++column) {
                const uint8_t* pixel = &file[start + row * bytesPerLine + column * 4];
                // Blue, green, red and padding, top row first.
                picture.At(static_cast<int>(column), static_cast<int>(height - 1 - row)) = {
                    pixel[2], pixel[1], pixel[0], 255};
            }
        }
        return picture;
    }

    Process::Result Tool(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), "xdotool");
        return Process::Run(arguments);
    }

private:
    TemporaryFolder folder_;
    Process server_;
    std::string number_;
};

class WindowTest : public GraphicsTest {
protected:
    void SetUp() override {
        if (!display_.IsRunning()) GTEST_SKIP() << "Xvfb is not installed";
        Screen::SetResolution(320, 240);
        window_.emplace("Window test");
    }

    void TearDown() override { window_.reset(); }

    /// Frames with the window's events until the condition holds. The X server delivers in its own time, so
    /// the limit is one of real time.
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            window_->PollEvents();
            Step();
        }
        return condition();
    }

    std::string WindowId() const {
        const auto found = display_.Tool({"search", "--sync", "--name", "Window test"});
        return std::string(Trim(found.output));
    }

    VirtualDisplay display_;
    std::optional<Window> window_;
};

TEST_F(WindowTest, ShowsTheScreenThatTheCamerasDraw) {
    const Ref<Camera> camera = MakeCamera();
    camera->targetTexture = nullptr;
    Shape(Color::red);
    std::optional<Picture> shot;
    ASSERT_TRUE(FramesUntil([&] {
        shot = display_.Screenshot();
        return std::ranges::count(shot->pixels, Color32(255, 0, 0)) > 1000;
    }));
    File::WriteAllBytes(BuildPath("tests/window.png"), shot->EncodePng());
    // The window lies in the middle of the display: red in the middle of blue.
    EXPECT_TRUE(IsNear(shot->At(320, 240), Color::red));
    EXPECT_TRUE(IsNear(shot->At(320 - 150, 240), Color::blue));
    EXPECT_GT(std::ranges::count(shot->pixels, Color32(0, 0, 255)), 20000);
    EXPECT_TRUE(IsNear(Graphics::ReadScreen().At(1, 1), Color::blue));
}

TEST_F(WindowTest, TurnsTheMouseAndKeysOfTheWindowIntoInput) {
    if (display_.Tool({"version"}).status != 0) GTEST_SKIP() << "xdotool is not installed";
    Step();
    const std::string id = WindowId();
    ASSERT_FALSE(id.empty());
    display_.Tool({"windowfocus", "--sync", id});
    display_.Tool({"mousemove", "--window", id, "--sync", "80", "60"});
    // From the lower left corner.
    ASSERT_TRUE(FramesUntil([] { return IsNear(Input::MousePosition(), {80, 180}, 1.5f); }));
    display_.Tool({"click", "1"});
    ASSERT_TRUE(FramesUntil([] { return Input::GetMouseButtonUp(0); }));

    std::string typed;
    Engine::Schedule(FramePhase::Present, [&] { typed += Input::TypedText(); });
    display_.Tool({"type", "--delay", "0", "ok"});
    ASSERT_TRUE(FramesUntil([&] { return typed == "ok"; }));
    display_.Tool({"keydown", "Escape"});
    ASSERT_TRUE(FramesUntil([] { return Input::GetKey(Key::Escape); }));
    display_.Tool({"keyup", "Escape"});
    ASSERT_TRUE(FramesUntil([] { return !Input::GetKey(Key::Escape); }));
}

TEST_F(WindowTest, TheFrameLoopEndsWithItsFramesOrWhenTheApplicationQuits) {
    int frames = 0;
    Engine::Schedule(FramePhase::Present, [&] { ++frames; });
    // The test's own engine runs under the loop as a program's would.
    const auto step = [this](float seconds) { Step(1, seconds); };
    FrameLoop loop(step, &*window_, {.frames = 3, .fixedStep = true});
    loop.Run();
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(loop.Step());

    FrameLoop endless(step, &*window_, {.fixedStep = true});
    Application::Quit(4);
    EXPECT_FALSE(endless.Step());
    EXPECT_EQ(endless.FramesRun(), 1);
}

}  // namespace
}  // namespace zorb
