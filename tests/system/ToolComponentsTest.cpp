#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "engine/math/Vector.h"
#include "system/GameFolder.h"

namespace zorb {
namespace {

constexpr std::string_view startAtOnce = "function StartUpdate() LuaClient_UpdateCallBack(0) end";

/// A script that places the template, then prints what the lines ask of it at the frames given.
std::string Placing(std::string_view name, std::string_view reports) {
    return fmt::format(R"lua(
local function Component(object, class) return Engine.SceneObject.Find(object):GetComponent(class) end
function Main()
    Engine.Resources.Load("{}.template"):Instantiate()
    local frames = 0
    Frame.onUpdate:Add(function()
        frames = frames + 1
        {}
    end)
end
)lua",
                       name, reports);
}

/// Keeps a picture where ZORB_TEST_PICTURES says, to be looked at.
void Keep(const std::string& path, std::string_view name) {
    if (const char* folder = std::getenv("ZORB_TEST_PICTURES"))
        File::WriteAllBytes(fmt::format("{}/{}.png", folder, name), File::ReadAllBytes(path));
}

/// The value printed after the label, from a line "label<tab>value".
float Printed(const Process::Result& result, std::string_view label) {
    const size_t at = result.output.find(std::string(label) + "\t");
    if (at == std::string::npos) return -1;
    return std::stof(result.output.substr(at + label.size() + 1));
}

// A developer's test scene: a camera that meters overdraw over three glass layers, and an effect captured
// frame by frame from a second camera.
TEST(ToolComponentsTest, TheGraphicsToolsWorkFromATemplate) {
    GameFolder folder;
    const std::string frames = folder.data / "frames";
    folder.game.Write("Resources/Glass.material",
                      R"({"shader": "Unlit/Transparent", "values": {"_Color": [1, 1, 1, 0.3]}})");
    folder.game.Write("Resources/Graphics.template", fmt::format(R"({{
  "name": "Graphics", "children": [
    {{"name": "Meter", "tag": "MainCamera", "components": [
      {{"type": "Camera", "clearMode": "SolidColor", "backgroundColor": [0.2, 0.4, 0.6, 1]}},
      {{"type": "OverdrawReader"}}]}},
    {{"name": "Spark", "components": [
      {{"type": "Camera", "depth": -1, "clearMode": "SolidColor", "backgroundColor": [0, 0, 0, 1]}},
      {{"type": "EffectFrame", "folder": "{}", "frameCount": 3, "screenWidth": 64, "screenHeight": 36}}]}},
    {{"name": "Near", "position": [0, 0, 3], "components": [
      {{"type": "MeshFilter", "sharedMesh": "Quad"}}, {{"type": "MeshRenderer", "sharedMaterials": ["Glass"]}}]}},
    {{"name": "Middle", "position": [0.3, 0, 4], "components": [
      {{"type": "MeshFilter", "sharedMesh": "Quad"}}, {{"type": "MeshRenderer", "sharedMaterials": ["Glass"]}}]}},
    {{"name": "Far", "position": [0.6, 0, 5], "components": [
      {{"type": "MeshFilter", "sharedMesh": "Quad"}}, {{"type": "MeshRenderer", "sharedMaterials": ["Glass"]}}]}}
  ]}})",
                                                                 frames));
    folder.PackCore(std::string(startAtOnce), Placing("Graphics", R"(
        if frames == 20 then
            local meter = Component("Meter", "OverdrawReader")
            print("most layers", meter.maxOverDraw)
            print("average layers", meter.avgOverDraw)
        end)"));
    const std::string picture = folder.data / "meter.png";
    const auto result =
        folder.Run({"--headless", "--size", "320x180", "--frames", "30", "--screenshot", picture});
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(Find(result, "there is no class"), std::string::npos) << result.output;

    EXPECT_NEAR(Printed(result, "most layers"), 3, 0.05f) << result.output;
    EXPECT_GT(Printed(result, "average layers"), 1);
    EXPECT_LT(Printed(result, "average layers"), 3);
    // The screen shows the counting render: a thirty-second of red for each layer.
    Keep(picture, "tools_overdraw_screen");
    Keep(frames + "/Spark/0001.png", "tools_effect_frame");
    const Picture shown = Picture::Decode(File::ReadAllBytes(picture));
    int reddest = 0;  // Left of the start screen's own button in the upper right corner.
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < 250; ++x) reddest = std::max<int>(reddest, shown.At(x, y).r);
    EXPECT_NEAR(reddest, 3 * 255 / 32, 3);

    for (const char* name : {"0001.png", "0002.png", "0003.png"})
        EXPECT_TRUE(File::Exists(frames + "/Spark/" + name)) << name;
    EXPECT_FALSE(File::Exists(frames + "/Spark/0004.png"));
    const Picture first = Picture::Decode(File::ReadAllBytes(frames + "/Spark/0001.png"));
    EXPECT_EQ(first.width, 64);
    EXPECT_EQ(first.At(0, 0).a, 0) << "nothing is drawn at the corner";
    EXPECT_NEAR(first.At(32, 18).a, 130, 6) << "the two glass layers over the middle let 49 percent through";
    EXPECT_NE(Find(result, "Finish"), std::string::npos);
}

// The follow camera's test panel and the fading roof, as a tester uses them: tap the panel's buttons and
// watch the camera, the walker and the roof over it.
TEST(ToolComponentsTest, TheTestHelpersWorkFromATemplate) {
    GameFolder folder;
    const auto button = [](std::string_view name, float x, std::string_view method,
                           std::string_view argument) {
        return fmt::format(R"({{"name": "{}", "components": [
          {{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [100, 40],
            "anchoredPosition": [{}, 30]}},
          {{"type": "Image", "color": [0.2, 0.5, 0.9, 1]}},
          {{"type": "Button", "onClick": {{"calls": [{{"target": "#Panel", "method": "{}"{}}}]}}}}]}})",
                           name, x, method,
                           argument.empty() ? "" : fmt::format(R"(, "argument": {})", argument));
    };
    const auto slider = [](std::string_view name) {
        return fmt::format(R"({{"name": "{}", "components": [{{"type": "Slider", "maxValue": 100}}]}})",
                           name);
    };
    folder.game.Write("Resources/Roof.material",
                      R"({"shader": "Unlit/Color", "values": {"_Color": [0.8, 0.3, 0.2, 1]}})");
    folder.game.Write(
        "Resources/Helpers.template",
        fmt::format(R"({{
  "name": "Helpers", "children": [
    {{"name": "Main Camera", "tag": "MainCamera", "components": [{{"type": "Camera"}}]}},
    {{"name": "Hero", "position": [0, 1, 0], "components": [
      {{"type": "CharacterController"}},
      {{"type": "CameraFollowPlayer", "m_followDistance": 8, "m_XRotate": 30}},
      {{"type": "TestPlayerTransparent", "height": 0}}]}},
    {{"name": "Roof", "layer": "Housetop", "position": [0, 3, -3.5], "scale": [8, 0.2, 6], "components": [
      {{"type": "MeshFilter", "sharedMesh": "Cube"}}, {{"type": "MeshRenderer", "sharedMaterials": ["Roof"]}},
      {{"type": "BoxCollider"}}, {{"type": "HouseTop", "rendererList": ["#Roof"], "showType": "Transparent"}}]}},
    {{"name": "Panel", "layer": "UI", "components": [
      {{"type": "Canvas"}}, {{"type": "GraphicRaycaster"}},
      {{"type": "TestCameraSize", "distance_silder": "#Distance", "xrate_silder": "#Tilt",
        "fieldView_silder": "#Field", "distance_value": "#Distance Value", "target": "#Hero",
        "controller": "#Hero"}}],
     "children": [{}, {}, {}, {}, {}, {},
       {{"name": "Distance Value", "components": [{{"type": "Text", "text": ""}}]}}]}}
  ]}})",
                    slider("Distance"), slider("Tilt"), slider("Field"), button("Walk", 60, "W_Click", ""),
                    button("Farther", 180, "AddDistance", "3"), button("Stop", 300, "Stop_Click", "")));
    folder.PackCore(std::string(startAtOnce), Placing("Helpers", R"(
        local roof = Component("Roof", "MeshRenderer").sharedMaterial.shader.name
        if frames == 20 then print("roof at rest", roof) end
        if frames == 36 then
            print("distance", Component("Hero", "CameraFollowPlayer").m_followDistance)
            print("distance shown", Component("Distance Value", "Text").text)
        end
        if frames == 90 then
            print("walked", Engine.SceneObject.Find("Hero").transform.position.z)
            print("roof after", roof)
        end)"));
    const std::string input =
        folder.data.Write("taps.txt", "24 click 180 30\n40 click 60 30\n70 click 300 30\n");
    const std::string picture = folder.data / "helpers.png";
    const auto result = folder.Run(
        {"--headless", "--size", "640x360", "--frames", "100", "--input", input, "--screenshot", picture});
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(Find(result, "there is no class"), std::string::npos) << result.output;
    Keep(picture, "tools_helpers");

    EXPECT_NE(Find(result, "roof at rest\tHidden/OcclusionTransparent"), std::string::npos)
        << "the roof between the camera and the hero fades\n"
        << result.output;
    EXPECT_EQ(Printed(result, "distance"), 9) << "one step farther";
    EXPECT_NE(Find(result, "distance shown\t9"), std::string::npos);
    EXPECT_GT(Printed(result, "walked"), 3) << "the hero walked on at five metres a second";
    EXPECT_NE(Find(result, "roof after\tUnlit/Color"), std::string::npos) << "the roof is itself again";
}

// The log viewer opened over the start screen, whose repair button lies under the viewer's close button: the
// taps that open and close the viewer work the viewer alone.
TEST(ToolComponentsTest, TapsOnTheLogViewerLeaveTheStartScreenAlone) {
    GameFolder folder;
    folder.PackCore(std::string(startAtOnce), R"lua(
function Main()
    ZorbUtils.OpenReporter(true)
    local frames = 0
    Frame.onUpdate:Add(function()
        frames = frames + 1
        if frames == 10 then print("repair button", Engine.SceneObject.Find("repairBtn") ~= nil) end
        if frames == 15 then
            print("window open", Engine.SceneObject.Find("Reporter"):GetComponent("ReporterGUI").isopen)
        end
        if frames == 55 then print("repair dialog", Engine.SceneObject.Find("repair") ~= nil) end
    end)
end
)lua");
    // On a 640 by 360 screen: the floating button, the viewer's entry in its window, a drag of the finger
    // that brings the end of the tool bar in, and the close button there, a unit of 32 pixels in from the
    // corner.
    const std::string input = folder.data.Write("taps.txt",
                                                "10 click 140 220\n20 click 175 85\n"
                                                "30 touch 0 620 340\n31 touch 0 520 340\n32 touch 0 420 340\n"
                                                "33 touch 0 320 340\n34 touch 0 220 340\n35 touch 0 120 340\n"
                                                "36 touch 0 20 340\n37 lift 0\n45 click 608 328\n");
    const std::string picture = folder.data / "closed.png";
    const auto result = folder.Run(
        {"--headless", "--size", "640x360", "--frames", "60", "--input", input, "--screenshot", picture});
    ASSERT_EQ(result.status, 0) << result.output;
    Keep(picture, "tools_viewer_closed");
    ASSERT_NE(Find(result, "repair button\ttrue"), std::string::npos) << result.output;
    EXPECT_NE(Find(result, "window open\ttrue"), std::string::npos) << result.output;
    EXPECT_NE(Find(result, "repair dialog\tfalse"), std::string::npos) << "the repair button took no tap";
    // Closed, the viewer gives way to its floating window, whose blue title bar is at the top of its
    // rectangle.
    const Picture shown = Picture::Decode(File::ReadAllBytes(picture));
    const Color32 title = shown.At(300, 360 - 115);
    EXPECT_GT(title.b, title.r + 30) << "the close button took its tap";
}

/// A tester's walk through the log viewer by finger or by mouse, written as an input file: drags that bring
/// the oldest line into the list and the end of the tool bar in, the information page dragged to its end,
/// its back button, and the close button. Remembers the frame at which each stage begins, two frames after
/// the last one let go.
class ViewerWalk {
public:
    std::string lines;
    int frame = 10, oldest = 0, toolBarEnd = 0, pageEnd = 0, closed = 0;

    ViewerWalk(bool touch, float unit, Vector2 screen) : touch_(touch) {
        const float s = unit, W = screen.x, H = screen.y;
        const float bar = H - s;  // the middle of the tool bar, counted from the bottom as input counts
        for (int i = 0; i < 14; ++i) Drag({W / 2, H - 3 * s}, {W / 2, 0});
        oldest = frame;
        for (int i = 0; i < 2; ++i) Drag({W - s, bar}, {0, bar});
        toolBarEnd = frame;
        // The information button, wherever the end of the tool bar leaves it.
        Tap({unit < 32 ? 22 * s : 1.72f * s, bar});
        for (int i = 0; i < 4; ++i) Drag({W / 2, s}, {W / 2, H - s});
        pageEnd = frame;
        // The back button under the size slider, as high as the page's end lets it be.
        const float page = 23.5f * s, backFromTop = 22 * s - std::max(0.0f, page - H);
        Tap({1.5f * s, H - backFromTop});
        Tap({W - s, bar});
        closed = frame;
    }

private:
    bool touch_;

    void Event(std::string_view text) { lines += fmt::format("{} {}\n", frame, text); }
    void Drag(Vector2 from, Vector2 to) {
        constexpr int steps = 5;
        if (!touch_) Event(fmt::format("move {:.0f} {:.0f}\n{} down left", from.x, from.y, frame));
        for (int i = touch_ ? 0 : 1; i <= steps; ++i, ++frame) {
            const Vector2 at = from + (to - from) * (static_cast<float>(i) / steps);
            Event(touch_ ? fmt::format("touch 0 {:.0f} {:.0f}", at.x, at.y)
                         : fmt::format("move {:.0f} {:.0f}", at.x, at.y));
        }
        Event(touch_ ? "lift 0" : "up left");
        frame += 3;
    }
    void Tap(Vector2 at) {
        Event(touch_ ? fmt::format("touch 0 {:.0f} {:.0f}", at.x, at.y)
                     : fmt::format("click {:.0f} {:.0f}", at.x, at.y));
        if (touch_) Event("lift 0");
        frame += 5;
    }
};

/// The rows counted from the top through which pixels brighter than grey run, within the columns given.
std::pair<int, int> BrightRows(const Picture& shown, int left, int right, int top, int bottom) {
    int first = -1, last = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const Color32 pixel = shown.At(x, shown.height - 1 - y);
            if (pixel.r > 190 && pixel.g > 190 && pixel.b > 190) {
                if (first < 0) first = y;
                last = y;
                break;
            }
        }
    return {first, last};
}

/// The first row counted from the top with a yellow pixel within the columns given, or -1.
int YellowRow(const Picture& shown, int left, int right, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const Color32 pixel = shown.At(x, shown.height - 1 - y);
            if (pixel.r > 200 && pixel.g > 160 && pixel.b < 90) return y;
        }
    return -1;
}

// The frame-rate window and the log viewer's floating window open together, as testers keep them: each
// tool's window is its own, and neither takes the other's presses.
TEST(ToolComponentsTest, TheFrameRateWindowAndTheViewerWindowOpenTogether) {
    GameFolder folder;
    folder.PackCore(std::string(startAtOnce), R"lua(
function Main()
    ZorbUtils.ShowFps(true)
    ZorbUtils.OpenReporter(true)
    local frames = 0
    Frame.onUpdate:Add(function()
        frames = frames + 1
        if frames == 20 then
            print("window open", Engine.SceneObject.Find("Reporter"):GetComponent("ReporterGUI").isopen)
        end
    end)
end
)lua");
    // On a 640 by 360 screen the floating button lies at 100 to 180 pixels from the top left corner.
    const std::string input = folder.data.Write("taps.txt", "10 click 140 220\n");
    const std::string picture = folder.data / "both.png";
    const auto result = folder.Run(
        {"--headless", "--size", "640x360", "--frames", "25", "--input", input, "--screenshot", picture});
    ASSERT_EQ(result.status, 0) << result.output;
    Keep(picture, "tools_fps_and_viewer_window");
    EXPECT_NE(Find(result, "window open\ttrue"), std::string::npos) << result.output;
    // The frame rate is written in its own window in the upper left corner.
    const Picture shown = Picture::Decode(File::ReadAllBytes(picture));
    const auto [top, bottom] = BrightRows(shown, 5, 105, 5, 50);
    EXPECT_GE(top, 0) << "the frame-rate window has its text";
}

// A tester opens the viewer at the smallest and the largest size setting, by finger on a phone and by mouse
// on a desktop, reads it, drags back to the oldest record, pages through the information page to its back
// button and closes the viewer, which then stays closed at the next start.
TEST(ToolComponentsTest, TheLogViewerIsReadScrolledAndLeftAtEitherEndOfItsSizes) {
    const struct {
        const char* platform;
        float unit;
    } cases[] = {{"android", 64}, {"windows", 64}, {"android", 16}, {"windows", 16}};
    const float W = 960, H = 540;
    for (const auto& [platform, unit] : cases) {
        SCOPED_TRACE(fmt::format("{} at size {}", platform, unit));
        const int s = static_cast<int>(unit);
        GameFolder folder;
        // A desktop reads its own bundle folder.
        folder.game.Write("AssetBundles/Windows/version.txt", "1");
        const std::string core = fmt::format("{}/AssetBundles/{}/config/lua_core.asset", folder.game.Root(),
                                             std::string_view(platform) == "android" ? "Android" : "Windows");
        folder.PackCore(core, std::string(startAtOnce),
                        fmt::format(R"lua(
function Main()
    if PlayerPrefs.GetInt("walked") == 1 then
        print("shown at the next start", PlayerPrefs.GetInt("Reporter_show"))
        return
    end
    PlayerPrefs.SetInt("walked", 1)
    PlayerPrefs.SetFloat("Reporter_size", {})
    PlayerPrefs.SetInt("Reporter_show", 1)
    ZorbUtils.OpenReporter(true)
    local frames, repairing = 0, false
    Frame.onUpdate:Add(function()
        frames = frames + 1
        if not repairing and Engine.SceneObject.Find("repair") then
            repairing = true
            print("the repair dialog opened")
        end
        if frames == 3 then
            Engine.Debug.LogWarning("the oldest warning")
            for i = 1, 59 do print("line " .. i) end
        end
    end)
end
)lua",
                                    unit));
        const ViewerWalk walk(std::string_view(platform) == "android", unit, {W, H});
        const std::string input = folder.game.Write("walk.txt", walk.lines);
        // Each run starts as a first one, with no preferences.
        const auto run = [&](int frames, const std::string& name) {
            std::filesystem::remove_all(folder.data.Root());
            std::filesystem::create_directories(folder.data.Root());
            const std::string picture = folder.data / (name + ".png");
            const auto result =
                folder.Run({"--headless", "--size", "960x540", "--platform", platform, "--frames",
                            std::to_string(frames), "--input", input, "--screenshot", picture});
            EXPECT_EQ(result.status, 0) << result.output;
            EXPECT_EQ(Find(result, "the repair dialog opened"), std::string::npos)
                << "a tap on the viewer reached the game's screen under it";
            Keep(picture, fmt::format("tools_viewer_{}_{}_{}", name, platform, s));
            return Picture::Decode(File::ReadAllBytes(picture));
        };

        // The oldest record, a warning, is back in the list after the drags, its icon under the tool bar.
        const Picture oldest = run(walk.oldest - 1, "oldest");
        const int warning = YellowRow(oldest, 0, s, 2 * s, 5 * s);
        ASSERT_GE(warning, 0) << "the warning's icon is in the list's first rows";
        // Its text is drawn no smaller than the GUI's own at any size: "the oldest warning" rises and
        // falls by ten pixels and more, where half of the smallest size would give some six.
        const int row = 2 * s + (warning - 2 * s) / s * s;
        const auto [textTop, textBottom] = BrightRows(oldest, s + 2, s + 200, row, row + s);
        EXPECT_GE(textBottom - textTop, 10) << textTop << " to " << textBottom;

        // The information page, dragged to its end, ends with its back button: no empty stretch below it.
        const Picture pageEnd = run(walk.pageEnd - 1, "info_end");
        const auto [backTop, backBottom] = BrightRows(pageEnd, s / 2, 2 * s, 0, static_cast<int>(H));
        if (23.5f * unit > H) {
            EXPECT_GT(backBottom, H - 1.5f * unit) << "the back arrow is at the foot of the screen";
        }

        // Back to the list and closed from the end of the tool bar; the next start keeps it closed.
        // The start screen's repair button lies under the tool bar's end, where the close button is.
        run(walk.closed + 5, "closed");
        const auto next = folder.Run({"--headless", "--platform", platform, "--frames", "3"});
        EXPECT_NE(Find(next, "shown at the next start\t0"), std::string::npos) << next.output;
    }
}

}  // namespace
}  // namespace zorb
