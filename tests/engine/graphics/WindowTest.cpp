#include <SDL.h>

#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "engine/device/FrameLoop.h"
#include "engine/device/Input.h"
#include "engine/device/Window.h"
#include "engine/graphics/GraphicsTest.h"
#include "engine/graphics/gpu/GpuContext.h"
#include "support/Paths.h"
#include "support/VirtualDisplay.h"

namespace zorb {
namespace {

/// Writes down the application's pause and focus as its components hear them.
class Diary : public Component {
public:
    std::string written;

    void OnPause(bool paused) override { written += paused ? "paused " : "resumed "; }
    void OnFocus(bool focused) override { written += focused ? "focused " : "unfocused "; }
};

/// Hands the window an event as the system would.
void Push(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    Push(event);
}

void PushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    Push(event);
}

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

/// What the display shows of a screen of red in the middle of blue, once it shows it.
void ExpectTheRedShape(const Picture& shot) {
    // The window lies in the middle of the display: red in the middle of blue.
    EXPECT_TRUE(IsNear(shot.At(320, 240), Color::red));
    EXPECT_TRUE(IsNear(shot.At(320 - 150, 240), Color::blue));
    EXPECT_GT(std::ranges::count(shot.pixels, Color32(0, 0, 255)), 20000);
}

TEST_F(WindowTest, ShowsTheScreenThatTheCamerasDraw) {
    const Ref<Camera> camera = MakeCamera();
    camera->targetTexture = nullptr;
    Shape(Color::red);
    // The first frame already draws into the window's own framebuffer, with no texture for the screen.
    std::optional<std::pair<bool, size_t>> first;
    Engine::Schedule(FramePhase::Gui, [&] {
        if (!first) first = {Graphics::ScreenBuffer().IsInWindow(), Graphics::ScreenBuffer().MemorySize()};
    });
    std::optional<Picture> shot;
    ASSERT_TRUE(FramesUntil([&] {
        shot = display_.Screenshot();
        return std::ranges::count(shot->pixels, Color32(255, 0, 0)) > 1000;
    }));
    File::WriteAllBytes(BuildPath("tests/window.png"), shot->EncodePng());
    ExpectTheRedShape(*shot);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->first);
    EXPECT_EQ(first->second, 0u);
    EXPECT_TRUE(GpuContext::DrawsIntoWindow());
    EXPECT_TRUE(IsNear(Graphics::ReadScreen().At(1, 1), Color::blue));
    EXPECT_TRUE(IsNear(Graphics::ReadScreen().At(160, 120), Color::red));
}

TEST_F(WindowTest, TheWindowGetsItsDepthWhenAFrameFirstDrawsWithIt) {
    const Ref<Camera> camera = MakeCamera();
    camera->targetTexture = nullptr;
    // A far green wall drawn after a near red box, which hides the wall only by the depth test.
    const Ref<SceneObject> box = Shape(Color::red, {0, 0, -2});
    const Ref<SceneObject> wall = Shape(Color::green, {0, 0, 2});
    wall->GetTransform().SetLocalScale({4, 4, 1});
    wall->GetComponent<MeshRenderer>()->SharedMaterial()->SetRenderQueue(2100);
    box->SetActive(false);
    wall->SetActive(false);
    // Frames that only clear: the window's framebuffer has no depth buffer yet, and the screen is in it.
    Step(3);
    ASSERT_TRUE(GpuContext::DrawsIntoWindow());
    EXPECT_FALSE(GpuContext::WindowHasDepth());
    EXPECT_TRUE(Graphics::ScreenBuffer().IsInWindow());
    EXPECT_EQ(Graphics::ScreenBuffer().MemorySize(), 0u);

    box->SetActive(true);
    wall->SetActive(true);
    std::optional<Picture> shot;
    ASSERT_TRUE(FramesUntil([&] {
        shot = display_.Screenshot();
        return std::ranges::count(shot->pixels, Color32(0, 255, 0)) > 1000;
    }));
    File::WriteAllBytes(BuildPath("tests/window-depth.png"), shot->EncodePng());
    EXPECT_TRUE(GpuContext::WindowHasDepth());
    EXPECT_TRUE(Graphics::ScreenBuffer().IsInWindow());
    EXPECT_EQ(Graphics::ScreenBuffer().MemorySize(), 0u);
    EXPECT_TRUE(IsNear(shot->At(320, 240), Color::red)) << "the box hides the wall behind it";
    EXPECT_TRUE(IsNear(shot->At(320 - 60, 240), Color::green));
    EXPECT_TRUE(IsNear(shot->At(320 - 150, 240), Color::blue));
    const Picture read = Graphics::ReadScreen();
    EXPECT_TRUE(IsNear(read.At(160, 120), Color::red));
    EXPECT_TRUE(IsNear(read.At(100, 120), Color::green));
}

TEST_F(WindowTest, AWindowOpenedAfterTheDriverStartedShowsACopyOfEachFrame) {
    const Ref<Camera> camera = MakeCamera();
    camera->targetTexture = nullptr;
    const Ref<SceneObject> shape = Shape(Color::red);
    Step(2);
    ASSERT_TRUE(Graphics::ScreenBuffer().IsInWindow());
    // The screen's picture outlives the window it was drawn in.
    window_.reset();
    EXPECT_FALSE(Graphics::ScreenBuffer().IsInWindow());
    EXPECT_FALSE(GpuContext::DrawsIntoWindow());
    EXPECT_TRUE(IsNear(Graphics::ReadScreen().At(1, 1), Color::blue));
    EXPECT_TRUE(IsNear(Graphics::ReadScreen().At(160, 120), Color::red));

    // The driver started without this window, so it shows a copy of each frame drawn in the screen's texture.
    window_.emplace("Window test");
    std::optional<Picture> shot;
    ASSERT_TRUE(FramesUntil([&] {
        shot = display_.Screenshot();
        return std::ranges::count(shot->pixels, Color32(255, 0, 0)) > 1000;
    }));
    File::WriteAllBytes(BuildPath("tests/window-copied.png"), shot->EncodePng());
    ExpectTheRedShape(*shot);
    EXPECT_FALSE(GpuContext::DrawsIntoWindow());
    EXPECT_FALSE(Graphics::ScreenBuffer().IsInWindow());
    EXPECT_TRUE(IsNear(Graphics::ReadScreen().At(160, 120), Color::red));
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

TEST_F(WindowTest, FingersKeepTheirNumbersWhileTheyAreDown) {
    // The window fills the 320 by 240 screen; fingers count from its upper left, the screen from its lower
    // left.
    PushFinger(SDL_FINGERDOWN, 1001, 0.25f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 2002, 0.75f, 0.5f);
    window_->PollEvents();
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(IsNear(Input::GetTouch(0).position, {80, 180}, 1));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_TRUE(IsNear(Input::GetTouch(1).position, {240, 120}, 1));

    // The first lifts, the second moves, and a new finger takes the first's number.
    PushFinger(SDL_FINGERUP, 1001, 0.25f, 0.25f);
    PushFinger(SDL_FINGERMOTION, 2002, 0.5f, 0.5f);
    window_->PollEvents();
    Step();
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_TRUE(IsNear(Input::GetTouch(0).position, {160, 120}, 1));
    PushFinger(SDL_FINGERDOWN, 3003, 0.1f, 0.9f);
    PushFinger(SDL_FINGERUP, 4004, 0.1f, 0.9f);  // One that was never down is passed over.
    window_->PollEvents();
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

TEST_F(WindowTest, FocusPauseAndQuitReachTheApplicationAndItsComponents) {
    // What the X server says of the window as it comes up is over before the test's own events.
    if (display_.Tool({"version"}).status == 0) display_.Tool({"windowfocus", "--sync", WindowId()});
    window_->PollEvents();
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    Application::SetFocused(true);
    const Ref<Diary> diary = Spawn<Diary>();
    Step();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    window_->PollEvents();
    EXPECT_FALSE(Application::IsFocused());
    EXPECT_TRUE(Application::IsPaused());
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    window_->PollEvents();
    EXPECT_TRUE(Application::IsFocused());
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_EQ(diary->written, "unfocused paused resumed focused ");

    EXPECT_FALSE(Application::RequestedExitCode());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    window_->PollEvents();
    EXPECT_EQ(Application::RequestedExitCode(), 0);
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
