#include "engine/base/File.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture2D.h"
#include "engine/imgui/Gui.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

/// Draws what the test gives it, and remembers what the controls answered.
class Panel : public Component {
public:
    std::function<void()> draw;

protected:
    void OnGUI() override {
        if (draw) draw();
    }
};

class GuiTest : public EngineTest {
protected:
    Ref<Panel> panel = Spawn<Panel>();

    GuiTest() { StartGui(); }

    /// A point given from the upper left corner, as the GUI counts it, for the input that counts from below.
    static Vector2 FromTop(float x, float y) { return {x, static_cast<float>(Screen::Height()) - y}; }

    void Click(float x, float y) {
        Input::InjectClick(FromTop(x, y));
        Step(3);
    }

    /// The screen as it stands, written as a PNG where ZORB_TEST_PICTURES says.
    Picture Screenshot(std::string_view name) {
        Graphics::SetTarget({});
        Texture2D shot(Screen::Width(), Screen::Height());
        shot.ReadPixels({0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
        Picture picture = shot.Pixels();
        if (const char* folder = std::getenv("ZORB_TEST_PICTURES"))
            File::WriteAllBytes(fmt::format("{}/{}.png", folder, name), picture.EncodePng());
        return picture;
    }
};

TEST_F(GuiTest, ButtonsAndTogglesAnswerClicks) {
    int clicks = 0;
    bool on = false;
    panel->draw = [&] {
        if (Gui::Button({100, 100, 200, 60}, "确定")) ++clicks;
        on = Gui::Toggle({100, 200, 300, 50}, on, "锁定测试服cdn");
    };
    Step(2);
    Click(150, 130);
    EXPECT_EQ(clicks, 1);
    Click(120, 225);
    EXPECT_TRUE(on);
    Click(600, 600);
    EXPECT_EQ(clicks, 1) << "a click beside it is none";
    Click(120, 225);
    EXPECT_FALSE(on);
}

TEST_F(GuiTest, WindowsMoveWhenDraggedAndKeepTheirControls) {
    Rect window{100, 100, 400, 400};
    int shown = 0;
    panel->draw = [&] {
        window = Gui::Window(
            0, window,
            [&](int) {
                if (Gui::Button({0, 100, 150, 150}, "日志")) ++shown;
            },
            "Reporter");
    };
    Step(2);
    Click(170, 270);
    EXPECT_EQ(shown, 1) << "a button's place counts from the window's corner";

    // Dragged by its empty part.
    Input::InjectMouseMove(FromTop(400, 150));
    Step();
    Input::InjectMouseButton(0, true);
    Step();
    Input::InjectMouseMove(FromTop(500, 250));
    Step();
    Input::InjectMouseButton(0, false);
    Step(2);
    EXPECT_EQ(window.Min(), Vector2(200, 200));
    EXPECT_EQ(shown, 1);
}

TEST_F(GuiTest, TextFieldsTakeTypedChinese) {
    std::string channel = "dev";
    panel->draw = [&] { channel = Gui::TextField({100, 100, 300, 40}, channel); };
    Step(2);
    Click(390, 120);
    EXPECT_TRUE(Gui::HasKeyboardFocus());
    Input::InjectText("渠道");
    Step(2);
    EXPECT_EQ(channel, "dev渠道");
}

TEST_F(GuiTest, ScrollAreasClipAndScroll) {
    Vector2 scroll;
    panel->draw = [&] {
        scroll = Gui::BeginScrollView({100, 100, 300, 200}, scroll, {0, 0, 280, 1000});
        for (int row = 0; row < 20; ++row)
            Gui::Label({0, row * 50.0f, 280, 50}, fmt::format("行 {}", row),
                       {.fontSize = 28,
                        .background = row % 2 ? Color(0.2f, 0.3f, 0.5f, 1) : Color(0.1f, 0.1f, 0.1f, 1)});
        Gui::EndScrollView();
    };
    Step(2);
    Input::InjectMouseMove(FromTop(200, 200));
    Step();
    Input::InjectWheel({0, -3});
    Step(2);
    EXPECT_GT(scroll.y, 0);
    EXPECT_LE(scroll.y, 800);

    // The rows outside the area are cut away.
    const Picture picture = Screenshot("gui-scroll");
    EXPECT_EQ(picture.At(200, Screen::Height() - 350), picture.At(200, Screen::Height() - 650));
    EXPECT_NE(picture.At(200, Screen::Height() - 200), picture.At(200, Screen::Height() - 650));
}

TEST_F(GuiTest, AMistakeInsideOnGuiEndsOnlyThatComponentsDrawing) {
    panel->draw = [] {
        Gui::BeginScrollView({0, 0, 100, 100}, {}, {0, 0, 100, 300});
        throw Error(ErrorKind::InvalidOperation, "drawing failed");
    };
    Step(2);
    EXPECT_EQ(log.TakeErrors("drawing failed"), 2);
    EXPECT_EQ(log.Count("a scroll area was begun and not ended"), 2);
    EXPECT_TRUE(FailsWith([] { Gui::Button({0, 0, 10, 10}, "x"); }, "GUI controls work only inside OnGUI"));
    panel->draw = [] { Gui::EndScrollView(); };
    Step();
    EXPECT_EQ(log.TakeErrors("EndScrollView without BeginScrollView"), 1);

    // What the GUI itself would end the process for is refused.
    panel->draw = [] { Gui::HorizontalSlider({0, 0, 100, 20}, 0, -FLT_MAX, FLT_MAX); };
    Step();
    EXPECT_EQ(log.TakeErrors("a slider needs a finite value"), 1);
    panel->draw = [] { Gui::Button({NAN, 0, 100, 20}, "x"); };
    Step();
    EXPECT_EQ(log.TakeErrors("a GUI rectangle must have finite sides"), 1);

    // A window ends only the areas begun inside it.
    panel->draw = [] {
        Gui::BeginScrollView({0, 0, 100, 100}, {}, {0, 0, 100, 300});
        Gui::Window(
            1, {200, 200, 100, 100}, [](int) { Gui::EndScrollView(); }, "w");
        Gui::EndScrollView();
    };
    Step();
    EXPECT_EQ(log.TakeErrors("EndScrollView without BeginScrollView"), 1);
    EXPECT_EQ(log.Count("a scroll area was begun and not ended"), 3);
}

/// The corners of the pixels of one colour, in GUI coordinates (y from the top); none gives an empty box.
struct Found {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    bool Any() const { return right >= 0; }
};

Found FindColor(const Picture& picture, Color32 color) {
    Found found;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y) != color) continue;
            const int top = picture.height - 1 - y;
            found = {std::min(found.left, x), std::min(found.top, top), std::max(found.right, x),
                     std::max(found.bottom, top)};
        }
    return found;
}

TEST_F(GuiTest, ATooltipShowsWhenThePointerRestsAndStaysOnTheScreen) {
    // Each frame starts from a clean screen, so that what is found was drawn in it.
    const Ref<Camera> camera = Spawn<Camera>();
    camera->clearMode = CameraClearMode::SolidColor;
    camera->backgroundColor = {0.5f, 0.5f, 0.5f, 1};
    Gui::Skin().tooltip.background = Color(1, 0, 0, 1);
    const Color32 red(255, 0, 0, 255);
    Rect window{700, 200, 300, 300};
    panel->draw = [&] {
        Gui::Button({100, 100, 120, 60}, GuiContent{.text = "清除", .tooltip = "Clear logs"});
        Gui::Button({1200, 660, 80, 60}, GuiContent{.text = "x", .tooltip = "Hide logs, at the corner"});
        Gui::Button({240, 100, 120, 60}, "none");
        Gui::Label({400, 100, 200, 60}, "label");
        Gui::Tooltip("a label explained", {.fontSize = 40});
        // A window drawn after the button lies under its tooltip.
        window = Gui::Window(
            3, window,
            [](int) {
                Gui::Label({0, 40, 300, 260}, {}, {.background = Color(0, 0, 1, 1)});
            },
            "over");
    };

    // Resting on the first button: nothing before the delay, a box below and right of the pointer after it.
    Input::InjectMouseMove(FromTop(150, 130));
    Step(1);
    Step(2, Gui::tooltipDelay / 4);
    EXPECT_FALSE(FindColor(Screenshot("gui-tooltip-early"), red).Any());
    Step(3, Gui::tooltipDelay / 4);
    Found box = FindColor(Screenshot("gui-tooltip"), red);
    ASSERT_TRUE(box.Any());
    EXPECT_EQ(Gui::ShownTooltip(), "Clear logs");
    EXPECT_GT(box.left, 150);
    EXPECT_GT(box.top, 130);
    EXPECT_LT(box.right, 400) << "a short text makes a small box";

    // Moving to a control without a tooltip hides it; moving back starts the wait again.
    Input::InjectMouseMove(FromTop(300, 130));
    Step(2);
    EXPECT_FALSE(FindColor(Screenshot("gui-tooltip-gone"), red).Any());
    EXPECT_EQ(Gui::ShownTooltip(), "");
    Input::InjectMouseMove(FromTop(150, 130));
    Step(2, Gui::tooltipDelay / 4);
    EXPECT_FALSE(FindColor(Screenshot("gui-tooltip-again"), red).Any());

    // At the lower right corner it moves in and above the pointer, all of it on the screen.
    Input::InjectMouseMove(FromTop(1270, 710));
    Step(3, Gui::tooltipDelay);
    box = FindColor(Screenshot("gui-tooltip-corner"), red);
    ASSERT_TRUE(box.Any());
    EXPECT_GE(box.left, 0);
    EXPECT_LE(box.right, Screen::Width() - 1);
    EXPECT_LT(box.bottom, 710);
    EXPECT_GT(box.right, 1200);

    // Under the window the button does not count as hovered, and a tooltip is drawn over later windows.
    window = {100, 80, 300, 300};
    Input::InjectMouseMove(FromTop(150, 130));
    Step(3, Gui::tooltipDelay);
    EXPECT_FALSE(FindColor(Screenshot("gui-tooltip-covered"), red).Any());
    window = {160, 150, 300, 300};
    Step(3, Gui::tooltipDelay);
    box = FindColor(Screenshot("gui-tooltip-over-window"), red);
    ASSERT_TRUE(box.Any()) << "drawn over the window that is over its control";
    EXPECT_GT(box.bottom, 160) << "it reaches into the window";

    // Any control may have one, at the size its style asks for.
    Input::InjectMouseMove(FromTop(450, 120));
    Step(3, Gui::tooltipDelay);
    box = FindColor(Screenshot("gui-tooltip-label"), red);
    ASSERT_TRUE(box.Any());
    EXPECT_GT(box.bottom - box.top, 40);
}

/// How many rows of the area, given from the upper left corner, hold nearly white ink.
int InkHeight(const Picture& picture, const Rect& area) {
    int top = INT_MAX, bottom = -1;
    for (int row = static_cast<int>(area.y); row < static_cast<int>(area.y + area.height); ++row)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
            const Color32 pixel = picture.At(x, picture.height - 1 - row);
            if (pixel.r < 220 || pixel.g < 220 || pixel.b < 220) continue;
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    return bottom < 0 ? 0 : bottom - top + 1;
}

TEST_F(GuiTest, TypedTextKeepsItsSizeInsideScrollAreas) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->clearMode = CameraClearMode::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    const GuiStyle big{.fontSize = 32};
    panel->draw = [&] {
        Gui::TextField({50, 50, 400, 60}, "HHHH", big);
        // A small text just before the area: the area's own scale must not follow it.
        Gui::Box({600, 50, 100, 20}, "small", {.fontSize = 8});
        Gui::BeginScrollView({50, 200, 500, 300}, {}, {0, 0, 500, 300});
        Gui::TextField({0, 0, 400, 60}, "HHHH", big);
        Gui::TextArea({0, 100, 400, 60}, "HHHH", big);
        Gui::EndScrollView();
    };
    Step(3);
    const Picture shot = Screenshot("gui-text-in-areas");
    const int outside = InkHeight(shot, {50, 50, 400, 60});
    EXPECT_NEAR(outside, 20, 3) << "the capitals of a 32-pixel font";
    EXPECT_NEAR(InkHeight(shot, {50, 200, 400, 60}), outside, 1) << "a field in a scroll area";
    EXPECT_NEAR(InkHeight(shot, {50, 300, 400, 60}), outside, 1) << "a text area in a scroll area";
}

TEST_F(GuiTest, MeasuresTextsAsTheyAreDrawn) {
    Vector2 latin, chinese, bigger;
    panel->draw = [&] {
        latin = Gui::CalcSize("Scene", {.fontSize = 20});
        chinese = Gui::CalcSize("主城场景", {.fontSize = 20});
        bigger = Gui::CalcSize("Scene", {.fontSize = 40});
    };
    Step(3);  // Characters met for the first time are in the font from the next frame.
    EXPECT_GT(latin.x, 20);
    EXPECT_GT(chinese.x, 4 * 20 * 0.7f) << "a Chinese character is nearly as wide as the font is high";
    EXPECT_LT(chinese.x, 4 * 20 * 1.1f);
    EXPECT_NEAR(bigger.x, 2 * latin.x, 2);
    EXPECT_NEAR(bigger.y, 2 * latin.y, 2);
    EXPECT_TRUE(FailsWith([] { Gui::CalcSize("x"); }, "only inside OnGUI"));
}

TEST_F(GuiTest, DrawsTextsLongerThanSixteenBitIndicesReach) {
    // A screenful of small glyphs makes more than 65536 vertices.
    std::string line;
    for (int word = 0; word < 40; ++word) line += "字abcdefg";
    std::string text;
    for (int row = 0; row < 100; ++row) text += line + "\n";
    panel->draw = [&] { Gui::Label({0, 0, 1280, 720}, text, {.fontSize = 7, .textColor = Color::black}); };
    Step(3);
    const Picture picture = Screenshot("gui-long");
    int inked = 0;
    for (int y = 0; y < 720; y += 4) inked += picture.At(300, y) != picture.At(1279, 0);
    EXPECT_GT(inked, 40) << "the lower half is drawn too";
}

TEST_F(GuiTest, DrawsChineseTextAtTheGivenSizes) {
    float volume = 0.5f;
    bool locked = true;
    std::string notes = "第一行\n第二行";
    Rect window{380, 120, 520, 480};
    // Red at the bottom and blue at the top, as a texture counts its rows.
    const auto stripes = New<Texture2D>(2, 2);
    stripes->SetPixels({Color(1, 0, 0, 1), Color(1, 0, 0, 1), Color(0, 0, 1, 1), Color(0, 0, 1, 1)});
    stripes->Apply();
    panel->draw = [&] {
        window = Gui::Window(
            7, window,
            [&](int) {
                Gui::Label({20, 50, 480, 40}, "渠道名字：测试服",
                           {.fontSize = 30, .alignment = Alignment::MiddleCenter});
                locked = Gui::Toggle({20, 110, 240, 40}, locked, "锁定内网cdn", {.fontSize = 24});
                volume = Gui::HorizontalSlider({20, 170, 480, 30}, volume, 0, 1);
                notes = Gui::TextArea({20, 220, 480, 120}, notes, {.fontSize = 20});
                Gui::Button({20, 360, 230, 90}, "替换渠道",
                            {.fontSize = 24, .wordWrap = true, .alignment = Alignment::MiddleCenter});
                Gui::DrawTexture({400, 40, 100, 60}, *stripes);
                Gui::Button({270, 360, 230, 90}, "本次隐藏",
                            {.fontSize = 18, .alignment = Alignment::MiddleCenter});
            },
            "Reporter");
    };
    Step(3);
    const Picture picture = Screenshot("gui-window");
    // The window is drawn where it was placed, and nothing is drawn beside it.
    const Color32 inside = picture.At(640, Screen::Height() - 300);
    const Color32 outside = picture.At(100, Screen::Height() - 600);
    EXPECT_NE(inside, outside);
    const Color32 top = picture.At(830, Screen::Height() - 175);
    const Color32 bottom = picture.At(830, Screen::Height() - 205);
    EXPECT_GT(top.b, top.r + 100) << "textures stand the right way up";
    EXPECT_GT(bottom.r, bottom.b + 100);
}

}  // namespace
}  // namespace zorb

namespace zorb {
namespace {

TEST(GuiCostTest, NothingIsBuiltForTheGuiUntilSomethingDrawsWithIt) {
    TestEngine engine;
    StartGui();
    const size_t objects = Object::LiveCount();
    engine.Step(3);
    EXPECT_EQ(Object::LiveCount(), objects) << "no font atlas without a GUI";

    const Ref<Panel> panel = engine.Spawn<Panel>();
    bool drawn = false;
    panel->draw = [&] {
        Gui::Label({10, 10, 200, 40}, "确定");
        drawn = true;
    };
    engine.Step();
    EXPECT_TRUE(drawn);
    EXPECT_GT(Graphics::Counters().gpuObjectsMade, 0);
}

}  // namespace
}  // namespace zorb
