/*
 * Drives real controls on the canvas through injected mouse, keys and text, then checks their
 * values, captions and listener calls. Nothing is called on a control to fake a click: input is
 * injected, frames are stepped, and only then is the result read. Most controls get an Image
 * child, since the pointer needs a graphic to hit. The listeners write into local variables of the
 * test, so those are declared before the listener is added.
 */
#include "engine/widgets/WidgetTest.h"
#include "engine/widgets/canvas/RectMask.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/ScrollRect.h"
#include "engine/widgets/controls/Scrollbar.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/controls/ToggleGroup.h"
#include "engine/widgets/text/Text.h"

namespace zorb {
namespace {

/// Each control worked by the injected mouse and keys, a frame at a time.
class ControlsTest : public WidgetTest {
protected:
    /// A handle on a track: the handle spans the whole track's height and is 20 wide.
    template <class T>
    Ref<T> Ranged(const Rect& area) {
        const Ref<T> control = Add<T>(area);
        // This image covers the whole control, so a press anywhere on it counts, not just one on
        // the handle.
        Add<Image>({0, 0, area.width, area.height}, &control->GetTransform());  // What the pointer hits.
        const Ref<Image> track = Add<Image>({0, 0, area.width, area.height}, &control->GetTransform());
        // The slider test finds the handle by the path "Track/Handle", so both names must stay as
        // they are.
        track->GetSceneObject().SetName("Track");
        const Ref<Image> handle = Add<Image>({0, 0, 20, area.height}, &track->GetTransform());
        handle->GetRectTransform().SetAnchorMax({0, 1});
        // With its pivot in the middle and no offset, the handle's centre lies on its anchor. At
        // the far end of a track from 100 to 320 the centre is therefore at 320.
        handle->GetRectTransform().SetPivot({0.5f, 0.5f});
        handle->GetRectTransform().SetAnchoredPosition({});
        handle->GetSceneObject().SetName("Handle");
        control->SetHandle(&handle->GetRectTransform());
        return control;
    }
};

TEST_F(ControlsTest, TogglesInAGroupLeaveOneOn) {
    const Ref<ToggleGroup> group = Spawn<ToggleGroup>(&canvas->GetTransform());
    std::vector<Ref<Toggle>> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        const Ref<Toggle> toggle = Add<Toggle>({100.0f + 100 * i, 100, 50, 50});
        Add<Image>({0, 0, 50, 50}, &toggle->GetTransform());
        const Ref<Image> check = Add<Image>({10, 10, 30, 30}, &toggle->GetTransform());
        toggle->SetCheckGraphic(check);
        toggle->SetGroup(group);
        // The index is captured by value because the loop variable changes, the list by reference
        // so that all three toggles write into one. Entries read like "2true", which records the
        // order across toggles.
        toggle->onValueChanged->AddListener(
            [&changes, i](bool on) { changes.push_back(fmt::format("{}{}", i, on)); });
        toggles.push_back(toggle);
    }
    // One toggle is on before the test proper, and what that reported is thrown away, so the list
    // holds only what the click causes.
    toggles[0]->SetIsOn(true);
    Step();
    changes.clear();

    // Toggle 2 starts at x 100 + 200 = 300 and is 50 wide, so 325, 125 is its middle.
    Click({325, 125});
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_EQ(group->ActiveToggle(), toggles[2]);
    // The order matters here: the toggle that gives way reports before the one that was clicked.
    EXPECT_EQ(changes, (std::vector<std::string>{"0false", "2true"}));
    Click({325, 125});
    EXPECT_TRUE(toggles[2]->IsOn()) << "the one that is on stays on";
    // Only this flag lets a click turn off the last toggle that is on, after which the group has
    // no active one.
    group->allowSwitchOff = true;
    Click({325, 125});
    EXPECT_FALSE(toggles[2]->IsOn());
    EXPECT_FALSE(group->ActiveToggle());

    // Without a group, each click flips the toggle.
    toggles[1]->SetGroup(nullptr);
    // Toggle 1 is off at this point, so three clicks take it on, off and on again. An even number
    // would end where it began and prove nothing.
    Click({225, 125});
    Click({225, 125});
    Click({225, 125});
    EXPECT_TRUE(toggles[1]->IsOn());
}

TEST_F(ControlsTest, ASliderFollowsTheDraggedHandleInItsRange) {
    const Ref<Slider> slider = Ranged<Slider>({100, 100, 220, 20});
    slider->SetMinValue(10);
    slider->SetMaxValue(20);
    std::vector<float> heard;
    slider->onValueChanged->AddListener([&](float value) { heard.push_back(value); });
    Step();
    // No value has been set, so the 10 comes from the range alone.
    EXPECT_EQ(slider->GetValue(), 10);

    // Pressing the track jumps there; dragging past its end stops at the maximum.
    Drag({{210, 110}, {260, 110}, {400, 110}});
    // The track ends at 100 + 220 = 320, so the last point at 400 lies 80 beyond it and the value
    // is held at 20.
    EXPECT_FLOAT_EQ(slider->GetValue(), 20);
    // This has to be an ASSERT, as front() on an empty vector is undefined.
    ASSERT_GE(heard.size(), 2u);
    // The press at 210 is 110 of 220 along the track, halfway, so the first value heard is 10 +
    // 0.5 * 10 = 15.
    EXPECT_NEAR(heard.front(), 15, 0.5f);
    Step();
    const Rect handle =
        RectTransform::Of(slider->GetTransform().Find("Track/Handle").Get())->BoundsIn(Matrix4(1));
    EXPECT_NEAR(handle.Center().x, 320, 1) << "the handle shows the value";

    slider->SetWholeNumbers(true);
    // Rounding gives 13 where cutting off the fraction would give 12. The -5 below is then raised
    // to the minimum.
    slider->SetValue(12.6f);
    EXPECT_EQ(slider->GetValue(), 13);
    slider->SetValue(-5);
    EXPECT_EQ(slider->GetValue(), 10);
}

TEST_F(ControlsTest, AScrollbarTakesItsValueFromTheDrag) {
    const Ref<Scrollbar> bar = Ranged<Scrollbar>({100, 100, 220, 20});
    bar->SetSize(0.25f);
    Step();
    Drag({{110, 110}, {160, 110}, {210, 110}});
    // The bounds are loose on purpose of the arithmetic: the handle is dragged 100 pixels, which
    // is 0.45 of the 220 long track, or 0.61 of the 165 that a quarter-length handle leaves free.
    EXPECT_GT(bar->GetValue(), 0.4f);
    EXPECT_LT(bar->GetValue(), 0.9f);
    // Values set from code are held to the range 0 to 1 as well.
    bar->SetValue(7);
    EXPECT_EQ(bar->GetValue(), 1);
}

TEST_F(ControlsTest, AnInputFieldTakesTypedTextWithinItsRules) {
    const Ref<InputField> field = Add<InputField>({100, 100, 300, 40});
    Add<Image>({0, 0, 300, 40}, &field->GetTransform());
    field->textComponent = Add<Text>({5, 5, 290, 30}, &field->GetTransform());
    std::string ended;
    field->onEndEdit->AddListener([&](const std::string& text) { ended = text; });
    Step();

    // The click gives the field the focus, without which typed text has nowhere to go.
    Click({200, 120});
    EXPECT_TRUE(field->IsFocused());
    Input::InjectText("你好 ab");
    Step();
    // Press and release go in with a frame between them, so the field sees the key down for one
    // frame and deletes one character, the b.
    Input::InjectKey(Key::Backspace, true);
    Step();
    Input::InjectKey(Key::Backspace, false);
    Step();
    EXPECT_EQ(field->GetText(), "你好 a");
    EXPECT_EQ(field->textComponent->GetText(), "你好 a");
    // Return ends the editing: the focus goes and onEndEdit hands over the final text.
    Input::InjectKey(Key::Return, true);
    Step();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, "你好 a");

    field->contentType = InputField::ContentType::Integer;
    field->characterLimit = 4;
    // The old text is removed first, as it would take up room under the new limit of 4. Return
    // also dropped the focus, hence the second click.
    field->SetText("");
    Click({200, 120});
    Input::InjectText("-12x345");
    Step();
    // The x is refused without counting towards the limit: -, 1, 2 and 3 make four characters, and
    // 4 and 5 no longer fit. Had the x counted, the result would be -12.
    EXPECT_EQ(field->GetText(), "-123");
}

TEST_F(ControlsTest, ADropdownListsItsOptionsAndTakesTheChosenOne) {
    const Ref<Dropdown> dropdown = Add<Dropdown>({100, 250, 200, 40});
    Add<Image>({0, 0, 200, 40}, &dropdown->GetTransform());
    const Ref<Text> caption = Add<Text>({0, 0, 200, 40}, &dropdown->GetTransform());
    dropdown->SetCaptionText(caption);
    // The list: a sheet below the dropdown, holding an item 40 high with a label.
    const Ref<Image> list = Add<Image>({0, 0, 200, 160}, &dropdown->GetTransform());
    list->GetRectTransform().SetPivot({0, 1});  // It shrinks to its items from the top.
    const Ref<Image> content = Add<Image>({0, 0, 200, 160}, &list->GetTransform());
    content->GetRectTransform().Stretch();
    // At 120 and 40 high, the item ends at 160, flush with the top of the content.
    const Ref<Toggle> item = Add<Toggle>({0, 120, 200, 40}, &content->GetTransform());
    Add<Image>({0, 0, 200, 40}, &item->GetTransform());
    Add<Text>({0, 0, 200, 40}, &item->GetTransform());
    // The list is only a pattern for the one that opens, so it is switched off and does not show
    // or catch clicks itself.
    list->GetSceneObject().SetActive(false);
    dropdown->listTemplate = &list->GetRectTransform();
    dropdown->SetOptions({"红", "Green", "蓝"});
    // No option has the index -1, so a 2 later on can only come from the listener.
    int chosen = -1;
    dropdown->onValueChanged->AddListener([&](int value) { chosen = value; });
    Step();
    // The first option is shown before anything has been chosen.
    EXPECT_EQ(caption->GetText(), "红");

    Click({200, 270});
    ASSERT_TRUE(dropdown->IsOpen());
    // The opened list gets a frame on screen before the next click has to hit one of its items.
    Step();
    // The third item, two below the first, which lies just below the dropdown.
    Click({200, 250 - 40 * 2 - 20});
    // The click went to y 150. The dropdown's lower edge is at 250, so the rows below it span 250
    // to 210, 210 to 170 and 170 to 130, and 150 is the middle of the third.
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(caption->GetText(), "蓝");

    // A click beside the open list closes it and changes nothing.
    Click({200, 270});
    ASSERT_TRUE(dropdown->IsOpen());
    Step();
    Click({600, 20});
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(dropdown->GetValue(), 2);
}

TEST_F(ControlsTest, AScrollViewCoastsAfterAFlickAndSpringsBackFromItsEdge) {
    const Ref<ScrollRect> scroll = Add<ScrollRect>({100, 50, 200, 200});
    const Ref<RectMask> viewport = Add<RectMask>({0, 0, 200, 200}, &scroll->GetTransform());
    Add<Image>({0, 0, 200, 200}, &viewport->GetTransform());
    // The content is 1000 high in a viewport of 200. At -800 its top edge lies on the viewport's
    // top, which leaves 800 to scroll.
    const Ref<Image> content = Add<Image>({0, -800, 200, 1000}, &viewport->GetTransform());
    scroll->content = &content->GetRectTransform();
    scroll->viewport = &viewport->GetRectTransform();
    scroll->horizontal = false;
    Step();

    // A quick flick upward; the content goes on moving once the finger is off, and slows.
    Drag({{200, 100}, {200, 130}, {200, 160}, {200, 190}});
    // Drag has already released the button and stepped a frame, so any movement from here on is
    // coasting.
    const float released = content->GetRectTransform().AnchoredPosition().y;
    EXPECT_GT(scroll->velocity.y, 100);
    Step();
    const float speed = scroll->velocity.y;
    // Ten frames are enough to see both effects: the content is more than 10 further on, yet
    // slower than before.
    Step(10);
    EXPECT_GT(content->GetRectTransform().AnchoredPosition().y, released + 10);
    EXPECT_LT(scroll->velocity.y, speed);
    StepFor(5);
    EXPECT_NEAR(scroll->velocity.y, 0, 1);

    // Pulled down past its top, it springs back.
    scroll->StopMovement();
    // A normalized height of 1 is the top of the content. The resting position is then measured,
    // so the test does not depend on its exact number.
    scroll->SetNormalizedPosition({0, 1});
    Step();
    const float top = content->GetRectTransform().AnchoredPosition().y;
    Drag({{200, 200}, {200, 150}, {200, 100}});
    // The pointer goes down by 100, but only 20 are asked for, which leaves room for the edge to
    // resist the pull.
    EXPECT_LT(content->GetRectTransform().AnchoredPosition().y, top - 20);
    StepFor(2);
    EXPECT_NEAR(content->GetRectTransform().AnchoredPosition().y, top, 1);
}

}  // namespace
}  // namespace zorb
