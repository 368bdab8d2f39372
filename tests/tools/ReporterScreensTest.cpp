#include "core/UpwardCalls.h"
#include "engine/base/File.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture2D.h"
#include "engine/imgui/Gui.h"
#include "engine/widgets/WidgetTypes.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/events/EventHandlers.h"
#include "engine/widgets/events/GraphicRaycaster.h"
#include "engine/widgets/visuals/Image.h"
#include "support/EngineTest.h"
#include "tools/ToolTypes.h"
#include "tools/overlays/Fps.h"
#include "tools/reporter/Reporter.h"
#include "tools/reporter/ReporterGUI.h"

namespace zorb {
namespace {

class ReporterScreens : public EngineTest {
protected:
    std::string clipboard;
    Ref<Reporter> reporter;

    explicit ReporterScreens(Platform platform = Platform::Android)
        : EngineTest([platform](ApplicationSettings& settings) { settings.platform = platform; }) {
        RegisterGraphicsTypes();
        RegisterToolTypes();
        ConnectDeveloperTools(Upward());
        Upward().copyToClipboard = [this](const std::string& text) { clipboard = text; };
        StartGui();
        Upward().openLogViewer();
        reporter = Reporter::Instance();
        Step(2);
        reporter->clear();
        reporter->AddLog("Loading the map", "Map.Load\nGame.Start", _LogType::Log);
        reporter->AddLog("Texture is missing", "Assets.Find", _LogType::Warning);
        reporter->AddLog("Connection error: refused", "Net.Connect\nLogin.Send", _LogType::Error);
        for (int i = 0; i < 3; ++i)
            reporter->AddLog("Loading the map", "Map.Load\nGame.Start", _LogType::Log);
        reporter->AddLog("A failed assertion", "", _LogType::Assert);
    }

    /// A click at a point counted from the top, as the viewer lays itself out.
    void Click(float x, float y) {
        Input::InjectClick({x, static_cast<float>(Screen::Height()) - y});
        Step(3);
    }

    /// Keeps the last frame as a PNG where ZORB_TEST_PICTURES says, to be looked at.
    static void Screenshot(std::string_view name) {
        const char* folder = std::getenv("ZORB_TEST_PICTURES");
        if (folder)
            File::WriteAllBytes(fmt::format("{}/{}.png", folder, name), Graphics::ReadScreen().EncodePng());
    }
};

TEST_F(ReporterScreens, InjectedClicksOpenCollapseSearchSelectAndCopy) {
    const Ref<ReporterGUI> window = reporter->GetSceneObject().GetComponent<ReporterGUI>();
    ASSERT_TRUE(window);
    Screenshot("reporter_button");
    Click(140, 140);  // "展开"
    EXPECT_TRUE(window->isopen);
    Step(3);
    Screenshot("reporter_window");
    Click(170, 270);  // "日志"
    ASSERT_TRUE(reporter->show);
    EXPECT_EQ(reporter->currentView, ReportView::Logs);

    const float s = reporter->size.x;
    Click(3 * s, s);  // collapse, the second button of the tool bar
    EXPECT_TRUE(reporter->collapse);
    EXPECT_EQ(reporter->currentLog.size(), 4u);
    const Color32 pressed = Graphics::ReadScreen().At(3 * s, Screen::Height() - 3);
    EXPECT_GT(pressed.b, pressed.r + 60) << "a switch that is on shows on its button";

    // Pressing copy with nothing selected changes nothing.
    const float copyX = 8 * 2 * s + 7 * s + s;  // after seven buttons, the search box and info
    Click(copyX, s);
    EXPECT_TRUE(clipboard.empty());
    EXPECT_TRUE(reporter->show) << "the rest of the tool bar is still there";

    Click(10 * s, 2 * s + 2 * s + s / 2);  // the third row
    ASSERT_TRUE(reporter->selectedLog);
    EXPECT_EQ(reporter->selectedLog->condition, "Connection error: refused");
    Reporter::scenes() = {"主城"};
    reporter->showTime = reporter->showScene = reporter->showMemory = reporter->showFps = true;
    Step(2);
    Screenshot("reporter_list");
    reporter->showTime = reporter->showScene = reporter->showMemory = reporter->showFps = false;
    Click(copyX, s);
    EXPECT_EQ(clipboard, "Connection error: refused \n Net.Connect\nLogin.Send");

    // The search box: type into it.
    Click(7 * 2 * s + 3 * s, s);
    Input::InjectText("ERR");
    Step(3);
    EXPECT_EQ(reporter->filterText, "ERR");
    EXPECT_EQ(reporter->currentLog.size(), 1u);
    Screenshot("reporter_search");

    reporter->filterText.clear();
    reporter->calculateCurrentLog();
    reporter->showGraph = true;
    for (int i = 0; i < 120; ++i) {
        reporter->AddLog(fmt::format("frame {}", i), "", _LogType::Log);
        Step(1, i % 40 < 20 ? 1.0f / 30 : 1.0f / 60);
    }
    Step(3);
    Screenshot("reporter_graph");

    reporter->showGraph = false;
    Click(7 * 2 * s + 7 * s + s, s);  // info
    EXPECT_EQ(reporter->currentView, ReportView::Info);
    Screenshot("reporter_info");

    Click(static_cast<float>(Screen::Width()) - s, s);  // nothing there on the info page
    EXPECT_TRUE(reporter->show);
}

TEST_F(ReporterScreens, ADragScrollsTheAreaWhereItsPressBegan) {
    reporter->collapse = false;
    for (int i = 0; i < 100; ++i) reporter->AddLog(fmt::format("line {}", i), "", _LogType::Log);
    reporter->doShow();
    Step(2);
    const float height = static_cast<float>(Screen::Height()), unit = reporter->size.x;
    // Drags the mouse from a point counted from the top.
    const auto drag = [&](float x, float fromTop, Vector2 by) {
        const Vector2 start(x, height - fromTop);
        Input::InjectMouseMove(start);
        Input::InjectMouseButton(0, true);
        Step();
        Input::InjectMouseMove(start + by);
        Step();
        Input::InjectMouseButton(0, false);
        Step();
    };
    const float x = reporter->ScreenWidth() / 2, bottom = reporter->scrollPosition.y;
    ASSERT_GT(bottom, 30) << "the new lines scrolled the list down";
    drag(x, unit, {0, -30});
    EXPECT_FLOAT_EQ(reporter->scrollPosition.y, bottom) << "a drag from the tool bar leaves the list";
    drag(x, 4 * unit, {0, -30});
    EXPECT_FLOAT_EQ(reporter->scrollPosition.y, bottom - 30);
}

TEST_F(ReporterScreens, ButtonsExplainThemselvesWhenThePointerRestsOnThem) {
    reporter->doShow();
    Step(2);
    const float s = reporter->size.x, H = static_cast<float>(Screen::Height());
    const struct {
        float x;
        std::string_view tooltip;
    } toolBar[] = {{1 * s, "Clear logs"},
                   {3 * s, "Collapse logs"},
                   {5 * s, "Clear logs on new scene loaded"},
                   {7 * s, "Show Hide Time"},
                   {9 * s, "Show Hide Scene"},
                   {11 * s, "Show Hide Memory"},
                   {13 * s, "Show Hide fps"},
                   {14.5f * s, "Search for logs"},  // the icon of the search box
                   {22 * s, "Information about application"},
                   {24 * s, "Copy"},
                   {Reporter::ScreenWidth() - s, "Hide logs"}};
    for (const auto& button : toolBar) {
        Input::InjectMouseMove({button.x, H - s});
        Step(2);
        EXPECT_EQ(Gui::ShownTooltip(), "") << "not before the pointer has rested: " << button.tooltip;
        Step(1, Gui::tooltipDelay);
        EXPECT_EQ(Gui::ShownTooltip(), button.tooltip);
    }
    Input::InjectMouseMove({3 * s, H - s});
    Step(2);
    Step(1, Gui::tooltipDelay);
    Screenshot("reporter_tooltip");

    // The rows of the list explain nothing; the icons of the information page do.
    Input::InjectMouseMove({s / 2, H - 2.5f * s});
    Step(2);
    Step(1, Gui::tooltipDelay);
    EXPECT_EQ(Gui::ShownTooltip(), "");
    reporter->currentView = ReportView::Info;
    Input::InjectMouseMove({s, H - s});
    Step(2);
    Step(1, Gui::tooltipDelay);
    EXPECT_EQ(Gui::ShownTooltip(), "Build From");
    Screenshot("reporter_info_tooltip");
}

TEST_F(ReporterScreens, TheCloseButtonHidesAndTheHideButtonsRemove) {
    reporter->doShow();
    Step(2);
    Click(static_cast<float>(Screen::Width()) - reporter->size.x, reporter->size.x);
    EXPECT_FALSE(reporter->show);
    const Ref<ReporterGUI> window = reporter->GetSceneObject().GetComponent<ReporterGUI>();
    window->isopen = true;
    Step(2);
    Click(320, 270);  // "本次隐藏"
    EXPECT_FALSE(reporter);
    EXPECT_FALSE(window);
    EXPECT_FALSE(Reporter::HideForver());
    zorb::Log::Info("after the viewer");
    Step();
}

TEST_F(ReporterScreens, TheNotchAndTheSizeShapeTheAreas) {
    Screen::SetResolution(1080, 720);
    Reporter::notchWidth() = 40;
    EXPECT_EQ(Reporter::ScreenWidth(), 1000);
    reporter->size = {48, 48};
    reporter->doShow();
    Step(2);
    EXPECT_EQ(reporter->styles.nonStyle.fontSize, 24);
    Click(40 + 96 + 48, 48);  // collapse is 96 pixels square, after the notch
    EXPECT_TRUE(reporter->collapse);
    Screenshot("reporter_notch");
}

TEST_F(ReporterScreens, ASizeOutOfRangeIsBroughtIn) {
    const struct {
        float placed, used;
    } cases[] = {{0, 16}, {-5, 16}, {std::nanf(""), 32}, {INFINITY, 64}, {1e9f, 64}, {40, 40}};
    reporter->doShow();
    for (const auto& [placed, used] : cases) {
        reporter->size = {placed, placed};
        Step(2);
        EXPECT_EQ(reporter->size, Vector2(used)) << placed;
        EXPECT_EQ(reporter->styles.nonStyle.fontSize,
                  std::max(Reporter::smallestFontSize, static_cast<int>(used / 2)))
            << "half the size, and never too small to read";
    }
    EXPECT_EQ(log.TakeErrors(), 0);
    EXPECT_TRUE(reporter->show);
}

// Both tools number their window 0; each keeps its own place, its own contents and its own presses.
TEST_F(ReporterScreens, TheFloatingWindowAndTheFrameRateWindowStayApart) {
    ShowFps::isshow() = true;
    const Ref<ShowFps> fps = Spawn<ShowFps>();
    const Ref<ReporterGUI> window = reporter->GetSceneObject().GetComponent<ReporterGUI>();
    Step(3);
    Click(140, 140);  // the floating button
    ASSERT_TRUE(window->isopen);
    Step(2);
    Screenshot("reporter_window_and_fps");
    EXPECT_EQ(window->showBtnRect.x, 100);
    EXPECT_EQ(fps->startRect.x, 5);
    // The frame-rate text is white on the window's dark body: none of it inside the floating window.
    const Picture shown = Graphics::ReadScreen();
    const auto whiteIn = [&](int left, int top, int right, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                count += shown.At(x, Screen::Height() - 1 - y).r > 200 &&
                         shown.At(x, Screen::Height() - 1 - y).b > 200;
        return count;
    };
    EXPECT_GT(whiteIn(5, 5, 105, 35), 0) << "the frame rate shows in its own window";
    EXPECT_EQ(whiteIn(104, 135, 496, 240), 0) << "and nothing of it in the viewer's, above the buttons' words";

    Click(175, 425);  // "收起"
    EXPECT_FALSE(window->isopen);
}

/// The viewer driven by the mouse of a desktop, or by a finger of a phone.
class ReporterDrags : public ReporterScreens,
                      public testing::WithParamInterface<std::tuple<Platform, float>> {
protected:
    ReporterDrags() : ReporterScreens(std::get<0>(GetParam())) {
        Screen::SetResolution(960, 540);
        reporter->size = {std::get<1>(GetParam()), std::get<1>(GetParam())};
        reporter->clear();
        for (int i = 0; i < 60; ++i) reporter->AddLog(fmt::format("line {}", i), "", _LogType::Log);
        reporter->doShow();
        Step(2);
    }

    bool Touching() const { return std::get<0>(GetParam()) == Platform::Android; }

    void Press(Vector2 at) {
        if (Touching()) return Input::InjectTouch(0, at);
        Input::InjectMouseMove(at);
        Input::InjectMouseButton(0, true);
    }
    void MoveTo(Vector2 at) {
        if (Touching()) return Input::InjectTouch(0, at);
        Input::InjectMouseMove(at);
    }
    void Release() {
        if (Touching()) return Input::InjectTouchEnd(0);
        Input::InjectMouseButton(0, false);
    }

    /// Drags from a point counted from the top by the pixels given (y upward, as input counts), in ten
    /// steps, and gives what `scroll` read on the last frame that the pointer was down.
    template <class Read>
    auto Drag(float x, float fromTop, Vector2 by, Read scroll) {
        const Vector2 start(x, static_cast<float>(Screen::Height()) - fromTop);
        Press(start);
        Step();
        for (int i = 1; i <= 10; ++i) {
            MoveTo(start + by * (static_cast<float>(i) / 10));
            Step();
        }
        const auto held = scroll();
        Release();
        return held;
    }

    void Tap(float x, float fromTop) {
        const Vector2 at(x, static_cast<float>(Screen::Height()) - fromTop);
        Press(at);
        Step();
        Release();
        Step(2);
    }
};

TEST_P(ReporterDrags, EveryAreaKeepsTheScrollThatADragGaveItAfterRelease) {
    const float s = reporter->size.x, W = Reporter::ScreenWidth();
    const auto list = [&] { return reporter->scrollPosition.y; };
    const auto toolBar = [&] { return reporter->toolbarScrollPosition.x; };
    const auto info = [&] { return reporter->infoScrollPosition.y; };

    // The list starts at its newest line; a drag toward the bottom brings older lines in.
    const float newest = list();
    ASSERT_GT(newest, 300);
    Screenshot(fmt::format("reporter_newest_{}_{}", Touching() ? "touch" : "mouse", s));
    const float held = Drag(W / 2, 3 * s, {0, -150}, list);
    EXPECT_FLOAT_EQ(held, newest - 150);
    Step(3);
    EXPECT_FLOAT_EQ(list(), held) << "the frames after the release keep the drag";
    EXPECT_EQ(reporter->startIndex, static_cast<int>(held / s));
    for (int i = 0; i < 20 && list() > 0; ++i) Drag(W / 2, 3 * s, {0, -300}, list);
    Step(2);
    EXPECT_EQ(list(), 0) << "the oldest line is within reach";
    EXPECT_EQ(reporter->startIndex, 0);
    Screenshot(fmt::format("reporter_oldest_{}_{}", Touching() ? "touch" : "mouse", s));
    EXPECT_FALSE(reporter->selectedLog) << "a drag over the rows selects none";

    // The tool bar scrolls to its far end, where the close button is, and stays there.
    for (int i = 0; i < 12; ++i) Drag(W - s, s, {-300, 0}, toolBar);
    Step(3);
    const float far = toolBar();
    if (s == 64) {
        EXPECT_GT(far, 0) << "at the largest size the tool bar is wider than the screen";
    }
    Drag(W / 2, s, {-300, 0}, toolBar);
    Step(2);
    EXPECT_FLOAT_EQ(toolBar(), far) << "no further than the end";
    EXPECT_EQ(reporter->currentView, ReportView::Logs) << "a drag over the buttons presses none";
    EXPECT_EQ(reporter->currentLog.size(), 60u);
    Screenshot(fmt::format("reporter_toolbar_end_{}_{}", Touching() ? "touch" : "mouse", s));

    // The information page scrolls to its back button, which goes back to the list.
    reporter->currentView = ReportView::Info;
    Step(2);
    for (int i = 0; i < 8; ++i) Drag(W / 2, static_cast<float>(Screen::Height()) / 2, {0, 300}, info);
    Step(3);
    const float bottom = info();
    if (s == 64) {
        EXPECT_GT(bottom, 0) << "at the largest size the page is higher than the screen";
    }
    Screenshot(fmt::format("reporter_info_end_{}_{}", Touching() ? "touch" : "mouse", s));
    const float backFromTop = 21 * s + s - bottom;  // the back button, under the size slider
    ASSERT_LT(backFromTop, static_cast<float>(Screen::Height()));
    Tap(1.5f * s, backFromTop);
    EXPECT_EQ(reporter->currentView, ReportView::Logs);

    // And the viewer can be left from the end of the tool bar.
    Tap(W - s, s);
    EXPECT_FALSE(reporter->show);
}

/// Counts the clicks on the screen-wide button of a game's own screen.
class GameButton : public Component, public PointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEvent&) override { ++clicks; }
};

TEST_P(ReporterDrags, TapsOnTheViewerReachNoWidgetUnderIt) {
    RegisterWidgetTypes();
    Spawn<Camera>()->GetSceneObject().tag = "MainCamera";
    const Ref<Canvas> canvas = Spawn<Canvas>();
    canvas->GetSceneObject().AddComponent<GraphicRaycaster>();
    const Ref<Image> screen = Spawn<Image>(&canvas->GetTransform());
    screen->GetRectTransform().SetAnchorMin({0, 0});
    screen->GetRectTransform().SetAnchorMax({1, 1});
    screen->GetRectTransform().SetSizeDelta({0, 0});
    const Ref<GameButton> game = screen->GetSceneObject().AddComponent<GameButton>();
    const Ref<ReporterGUI> window = reporter->GetSceneObject().GetComponent<ReporterGUI>();
    Step(2);

    const float s = reporter->size.x, W = Reporter::ScreenWidth();
    // Every kind of control of the list page: switches, the search box, a row, copy, a group, info.
    const std::pair<float, float> listPage[] = {
        {3 * s, s},     {3 * s, s},
        {7 * s, s},     {7 * s, s},
        {15 * s, s},    {W / 2, 2.5f * s},
        {24 * s, s},    {W - 4 * s, s},
        {W - 4 * s, s}, {W / 2, 0.9f * static_cast<float>(Screen::Height())}};
    for (const auto& [x, fromTop] : listPage) Tap(x, fromTop);
    EXPECT_TRUE(reporter->selectedLog) << "the row took its tap";
    EXPECT_EQ(game->clicks, 0);
    if (22 * s < W) {
        Tap(22 * s, s);  // info
        ASSERT_EQ(reporter->currentView, ReportView::Info);
    } else {
        reporter->currentView = ReportView::Info;
        Step(2);
    }
    Tap(W / 2, static_cast<float>(Screen::Height()) / 2);
    Tap(1.5f * s, 19 * s);  // the first toggle, when it is on the screen
    reporter->currentView = ReportView::Logs;
    reporter->toolbarScrollPosition.x = 1e6f;  // to the end of the tool bar, which the drags test reaches
    Step(2);
    Tap(W - s, s);  // close
    ASSERT_FALSE(reporter->show);
    EXPECT_EQ(game->clicks, 0);

    // The floating button and window, then the game's own screen beside them.
    Tap(140, 140);
    ASSERT_TRUE(window->isopen);
    Tap(175, 425);  // "收起"
    ASSERT_FALSE(window->isopen);
    EXPECT_EQ(game->clicks, 0) << "no tap on the viewer reached the game";
    Tap(W - 100, 100);
    EXPECT_EQ(game->clicks, 1) << "the game's screen still hears its own taps";

    // A press that begins on the game stays the game's, even when it is let go over the floating button.
    const Vector2 start(W - 100, static_cast<float>(Screen::Height()) - 100);
    Press(start);
    Step();
    MoveTo({140, static_cast<float>(Screen::Height()) - 140});
    Step();
    Release();
    Step(2);
    EXPECT_FALSE(window->isopen);
    EXPECT_EQ(game->clicks, 2);
}

INSTANTIATE_TEST_SUITE_P(SmallestAndLargest, ReporterDrags,
                         testing::Combine(testing::Values(Platform::Windows, Platform::Android),
                                          testing::Values(16.0f, 64.0f)));

}  // namespace
}  // namespace zorb
