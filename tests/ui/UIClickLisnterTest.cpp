/*
 * Drives the click and drag listeners with injected mouse input and checks which Lua functions
 * they call, and in what order. Recorder functions append their names to the global Lua table
 * calls, which Calls() joins into one string. Input is injected first and frames are stepped
 * afterwards, so a check must follow a Step or StepFor to see the result.
 */
#include "ui/input/UIClickLisnter.h"

#include "engine/device/Input.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/events/GraphicRaycaster.h"
#include "engine/widgets/visuals/Image.h"
#include "support/ScriptTest.h"

namespace zorb {
namespace {

/// An image in the middle of an overlay canvas, with both listeners, and a script that records its calls.
class ListenerTest : public ScriptTest {
public:
    Ref<Canvas> canvas = Spawn<Canvas>();
    Ref<Image> image = Spawn<Image>(&canvas->GetTransform());
    Ref<UIClickLisnter> click = image->GetSceneObject().AddComponent<UIClickLisnter>();
    Ref<UIDragListener> drag = image->GetSceneObject().AddComponent<UIDragListener>();
    const Vector2 centre{640, 360};

    ListenerTest() {
        canvas->GetSceneObject().AddComponent<GraphicRaycaster>();
        image->GetRectTransform().SetSizeDelta({200, 200});
        // The inner function looks up calls each time it runs, so assigning a fresh table clears
        // the record while recorders already handed out keep working.
        EXPECT_TRUE(
            Runs("calls = {} function record(name) return function(...) table.insert(calls, name) end end"));
        Step();
    }

    // Load compiles the chunk and Call runs it, which returns the closure that record builds. The
    // name is pasted between single quotes, so it must not contain one.
    LuaFunction Recorder(std::string_view name) {
        return state->Load(fmt::format("return record('{}')", name), "test").Call<LuaFunction>();
    }

    std::string Calls() { return Eval<std::string>("table.concat(calls, ' ')"); }

    void Click() {
        Input::InjectClick(centre);
        Step(2);
    }
};

TEST_F(ListenerTest, ASingleClickWaitsForTheDoubleClickInterval) {
    click->SetOnClick(Recorder("click"));
    Click();
    EXPECT_EQ(Calls(), "click") << "without a double-click function a click is at once";

    EXPECT_TRUE(Runs("calls = {}"));
    // The interval is in milliseconds: nothing has arrived after 0.3 s, and the held-back click is
    // delivered by 0.5 s.
    click->SetOnDoubleClick(Recorder("double"), 400);
    Click();
    EXPECT_EQ(Calls(), "");
    StepFor(0.3f);
    EXPECT_EQ(Calls(), "");
    StepFor(0.2f);
    EXPECT_EQ(Calls(), "click");

    // Two clicks close together make one double click; a third starts a new pair.
    EXPECT_TRUE(Runs("calls = {}"));
    Click();
    Click();
    Click();
    StepFor(0.5f);
    // These are two entries: "double" for the first pair, then "click" once the third click has
    // waited out its interval alone.
    EXPECT_EQ(Calls(), "double click");

    EXPECT_TRUE(Runs("calls = {}"));
    // With this flag set the click is immediate again, although the double-click function is still
    // in place.
    click->shieldDoubleClick = true;
    Click();
    EXPECT_EQ(Calls(), "click");
}

TEST_F(ListenerTest, AClickWithOnlyThePositionFunctionGetsThePosition) {
    EXPECT_TRUE(Runs("function where(p) at = p end"));
    click->SetOnClickPoint(state->Globals().Get<LuaFunction>("where"));
    Click();
    EXPECT_EQ(Eval<Vector2>("at"), centre);
}

TEST_F(ListenerTest, ALongPressRepeatsEachInterval) {
    click->SetOnLongPress(
        state->Load("return function(_, phase) table.insert(calls, phase) end", "test").Call<LuaFunction>(),
        1000);
    Input::InjectMouseMove(centre);
    Input::InjectMouseButton(0, true);
    StepFor(2.5f);
    Input::InjectMouseButton(0, false);
    Step(2);
    // The button is held for 2.5 s at an interval of 1000 ms, so two whole intervals pass. They
    // give the two 2s between the opening 1 and the closing 3.
    EXPECT_EQ(Calls(), "1 2 2 3");
}

TEST_F(ListenerTest, ADragArrivesAndItsEndIsNoClick) {
    click->SetOnClick(Recorder("click"));
    // Press and release both fall on the image, since the last offset of 60 is within its half
    // height of 100. The click listener therefore has to learn of the drag to keep quiet.
    click->SetDragListener(drag);
    drag->SetOnBeginDrag(Recorder("begin"));
    drag->SetOnDrag(Recorder("drag"));
    drag->SetOnEndDrag(Recorder("end"));
    Input::InjectMouseMove(centre);
    Input::InjectMouseButton(0, true);
    Step();
    for (int i = 1; i <= 3; ++i) {
        // Offsets are measured from the centre and not added up: 20, 40, then 60.
        Input::InjectMouseMove(centre + Vector2(0, 20.0f * i));
        Step();
    }
    EXPECT_TRUE(drag->GetIsDraging());
    Input::InjectMouseButton(0, false);
    Step(2);
    EXPECT_FALSE(drag->GetIsDraging());
    // The number of drag calls is left open, so only the first ten characters and the ending are
    // compared.
    EXPECT_EQ(Calls().substr(0, 10), "begin drag");
    EXPECT_EQ(Calls().find("click"), std::string::npos);
    EXPECT_TRUE(Calls().ends_with("end"));
}

}  // namespace
}  // namespace zorb
