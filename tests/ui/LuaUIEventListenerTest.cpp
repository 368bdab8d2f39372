/*
 * Checks how LuaUIEventListener connects the controls of an object to Lua functions, and what nil
 * does to such a connection. Value events go through a relay on the control to one VaneRavelEvent
 * on the object, which holds a single function for all of them. Clicks and drags use listener
 * components of their own.
 */
#include "ui/input/LuaUIEventListener.h"

#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Slider.h"
#include "support/ScriptTest.h"
#include "ui/input/UIClickLisnter.h"

namespace zorb {
namespace {

class FacadeTest : public ScriptTest {
public:
    Ref<SceneObject> go = New<SceneObject>("Controls");
    Ref<Slider> slider = go->AddComponent<Slider>();
    Ref<InputField> input = go->AddComponent<InputField>();

    LuaFunction Function(std::string_view body) {
        // The loaded chunk returns the function, so it is called once here to get it. Inside the
        // body, ... stands for the event's arguments, and the tests write what they hear to the
        // global heard.
        return state->Load(fmt::format("return function(...) {} end", body), "test").Call<LuaFunction>();
    }
};

TEST_F(FacadeTest, ValueEventsOfAnObjectShareOneFunction) {
    LuaUIEventListener::SetSliderOnValueChanged(*go, nullptr);
    EXPECT_FALSE(go->GetComponent<VaneRavelEvent>()) << "nil adds no holder";
    EXPECT_FALSE(slider->onValueChanged->listeners);

    const LuaFunction a = Function("heard = 'a' .. tostring(...)");
    LuaUIEventListener::SetSliderOnValueChanged(*go, a);
    LuaUIEventListener::SetSliderOnValueChanged(*go, a);
    EXPECT_EQ(slider->onValueChanged->listeners.Targets().size(), 1u) << "binding again leaves one relay";
    slider->SetValue(0.5f);
    EXPECT_EQ(Eval<std::string>("heard"), "a0.5");

    // The input field's function takes the place of the slider's.
    LuaUIEventListener::SetInputFiledOnValueChanged(*go, Function("heard = 'b' .. tostring(...)"));
    // The slider's relay is still bound, but it looks up the holder's present function when it
    // fires, so moving the slider now runs the input field's function.
    slider->SetValue(0.25f);
    EXPECT_EQ(Eval<std::string>("heard"), "b0.25");
    input->SetText("hi");
    EXPECT_EQ(Eval<std::string>("heard"), "bhi");

    // Nil on one value event clears the function that all of them share.
    LuaUIEventListener::SetInputFiledOnValueChanged(*go, nullptr);
    EXPECT_FALSE(input->onValueChanged->listeners);
    EXPECT_FALSE(go->GetComponent<VaneRavelEvent>()->luaCallBack);
    // Nil took the relay off the input field, not off the slider. The slider's relay still fires,
    // finds no function and leaves heard as it was.
    slider->SetValue(0.4f);
    EXPECT_EQ(Eval<std::string>("heard"), "bhi");
    // A function is set again before the holder goes, so that the silence below comes from the
    // missing holder and not from an empty function.
    LuaUIEventListener::SetInputFiledOnValueChanged(*go, Function("heard = 'b' .. tostring(...)"));

    EngineObject::Destroy(go->GetComponent<VaneRavelEvent>());
    // The destroyed component is gone after the next frame, so the slider must not move before
    // this step.
    Step();
    slider->SetValue(0.75f);
    EXPECT_EQ(Eval<std::string>("heard"), "bhi") << "a relay without its holder does nothing";
}

TEST_F(FacadeTest, MissingControlsAndListeners) {
    const Ref<SceneObject> bare = New<SceneObject>("Bare");
    EXPECT_TRUE(
        FailsWith([&] { LuaUIEventListener::SetDropDownValueChange(*bare, nullptr); }, "has no Dropdown"));
    EXPECT_TRUE(
        FailsWith([&] { LuaUIEventListener::SetOnValueChanged(*bare, nullptr); }, "has no ScrollRect"));
    // With a holder but no scroll view or rich text, removing a listener and setting a link
    // function pass quietly, unlike the setters above, which fail when their control is missing.
    bare->AddComponent<VaneRavelEvent>();
    LuaUIEventListener::RemoveOnValueChanged(*bare);
    LuaUIEventListener::SetOnRichTextClick(*bare, Function(""));
    EXPECT_FALSE(LuaUIEventListener::GetOnClick(*bare));

    LuaUIEventListener::SetOnClick(*bare, nullptr);
    ASSERT_TRUE(bare->GetComponent<UIClickLisnter>()) << "a click listener is added even for nil";
    EXPECT_FALSE(bare->GetComponent<UIClickLisnter>()->GetOnClick());
    LuaUIEventListener::SetOnBeginDrag(*bare, nullptr);
    EXPECT_FALSE(bare->GetComponent<UIClickLisnter>()->dragListner) << "only SetOnDrag links the two";
    LuaUIEventListener::SetOnDrag(*bare, nullptr);
    EXPECT_EQ(bare->GetComponent<UIClickLisnter>()->dragListner, bare->GetComponent<UIDragListener>());
    LuaUIEventListener::SetOnDoubleClick(*bare, nullptr, 250);
    // The interval is stored even though the function is nil.
    EXPECT_EQ(bare->GetComponent<UIClickLisnter>()->doubleClickInterval, 250);
}

}  // namespace
}  // namespace zorb
