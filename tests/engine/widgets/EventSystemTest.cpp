/*
 * Checks which object hears which pointer and selection events, and in what order. Two images, a
 * source and a target, carry a recorder each, and both write into one shared list, so the order
 * between objects shows too. A test injects input, steps a frame and compares the text from Heard,
 * which also empties the list for the next check.
 */
#include <fmt/ranges.h>

#include "engine/base/Strings.h"
#include "engine/widgets/WidgetTest.h"
#include "engine/widgets/canvas/CanvasGroup.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/events/EventHandlers.h"
#include "engine/widgets/events/EventSystem.h"

namespace zorb {
namespace {

/// Writes down every pointer and selection event that its object hears, as "<object> <event>".
class Recorder : public Component,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public DropHandler,
                 public SelectHandler,
                 public DeselectHandler {
public:
    // Belongs to the fixture. It must be set before the first event arrives, since Note writes
    // through it without a check, so Listen sets it as soon as the component is added.
    std::vector<std::string>* heard = nullptr;
    int drags = 0;

    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent&) override { Note("click"); }
    void OnBeginDrag(PointerEvent&) override { Note("begin-drag"); }
    // Drags are counted, not written down, so the expected texts do not depend on how many frames
    // a drag takes.
    void OnDrag(PointerEvent&) override { ++drags; }
    void OnEndDrag(PointerEvent&) override { Note("end-drag"); }
    // The name of the dragged object goes into the entry, which proves that the receiver is told
    // what was dropped on it.
    void OnDrop(PointerEvent& event) override { Note("drop of " + event.draggedObject->Name()); }
    void OnSelect(EventData&) override { Note("select"); }
    void OnDeselect(EventData&) override { Note("deselect"); }

private:
    void Note(const std::string& event) { heard->push_back(GetSceneObject().Name() + " " + event); }
};

class EventSystemTest : public WidgetTest {
protected:
    Ref<Recorder> Listen(const Rect& area, const std::string& name) {
        // The image gives the pointer something to hit, and the recorder sits on the same object
        // to hear what follows.
        const Ref<Image> image = Add<Image>(area);
        image->GetSceneObject().SetName(name);
        const Ref<Recorder> recorder = image->GetSceneObject().AddComponent<Recorder>();
        recorder->heard = &heard;
        return recorder;
    }

    /// What was heard since the last call, one event a line.
    std::string Heard() {
        // Events are joined with "; ", so a check for several joined events also proves that
        // nothing came between them.
        const std::string all = fmt::format("{}", fmt::join(heard, "; "));
        heard.clear();
        return all;
    }

    // Members are initialized in the order they are declared. The list has to come before the two
    // recorders, whose Listen calls take its address.
    std::vector<std::string> heard;
    Ref<Recorder> source = Listen({100, 100, 100, 100}, "source");
    Ref<Recorder> target = Listen({400, 100, 100, 100}, "target");
};

TEST_F(EventSystemTest, HoverPressAndClick) {
    Step();
    Input::InjectMouseMove({150, 150});
    Step();
    EXPECT_EQ(Heard(), "source enter");
    Input::InjectMouseMove({160, 150});
    Step();
    EXPECT_EQ(Heard(), "") << "moving within it says nothing";
    Input::InjectMouseButton(0, true);
    Step();
    EXPECT_EQ(Heard(), "source select; source down") << "a press selects what it presses";
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_EQ(Heard(), "source up; source click");
    Input::InjectMouseMove({300, 150});
    Step();
    EXPECT_EQ(Heard(), "source exit");

    // A press that is released elsewhere is no click, but its release still goes to the pressed object.
    Input::InjectMouseMove({150, 150});
    Step();
    Input::InjectMouseButton(0, true);
    // The source spans 100 to 200 both ways. The pointer is pressed inside it and let go at y 300,
    // well above it.
    Step();
    Input::InjectMouseMove({150, 300});
    Step();
    Input::InjectMouseButton(0, false);
    Step();
    const std::string pressed = Heard();
    EXPECT_TRUE(Contains(pressed, "source down")) << pressed;
    EXPECT_TRUE(Contains(pressed, "source up")) << pressed;
    EXPECT_FALSE(Contains(pressed, "click")) << pressed;
}

TEST_F(EventSystemTest, ADragEndsWithADropOnWhatIsUnderThePointer) {
    Step();
    // Drag injects the first point again after the press, so five points make four real moves. The
    // source ends at x 200 and the target starts at 400, so 300 lies over neither.
    Drag({{150, 150}, {200, 150}, {300, 150}, {420, 140}, {450, 150}});
    const std::string dragged = Heard();
    // The source gets its begin-drag although the pointer has already left it: the drag belongs to
    // the object that was pressed.
    EXPECT_TRUE(Contains(dragged, "source down; source exit; source begin-drag")) << dragged;
    EXPECT_TRUE(Contains(dragged, "target enter")) << dragged;
    // On release the source hears up, then the target hears the drop, and only then does the
    // source hear the end of the drag.
    EXPECT_TRUE(Contains(dragged, "source up; target drop of source; source end-drag")) << dragged;
    EXPECT_FALSE(Contains(dragged, "click")) << dragged;
    EXPECT_GE(source->drags, 3);
    // The target is passed over while the drag goes on, but hears none of its moves.
    EXPECT_EQ(target->drags, 0);
}

TEST_F(EventSystemTest, SelectionMovesFromObjectToObject) {
    EventSystem::Select(&source->GetSceneObject());
    Step();
    EXPECT_EQ(Heard(), "source select");
    // No frame is stepped before the check, so both events must be sent within the call itself,
    // the old object's first.
    EventSystem::Select(&target->GetSceneObject());
    EXPECT_EQ(Heard(), "source deselect; target select");
    EXPECT_EQ(EventSystem::Selected(), &target->GetSceneObject());

    // Pressing a button selects it.
    const Ref<Button> button = Add<Button>({250, 250, 100, 50});
    Add<Image>({0, 0, 100, 50}, &button->GetTransform());
    Step();  // The pointer finds what has been drawn.
    Click({300, 275});
    EXPECT_EQ(EventSystem::Selected(), &button->GetSceneObject());
    // The click took the selection from the target, which is told so even though the call came
    // from the pointer and not from the test.
    EXPECT_TRUE(Contains(Heard(), "target deselect"));
}

TEST_F(EventSystemTest, TheFrontMostWidgetTakesThePointerUnlessItLetsItThrough) {
    const Ref<Image> cover = Add<Image>({50, 50, 200, 200});  // Drawn after the source, so in front of it.
    Step();
    Click({150, 150});
    // The cover has no recorder, so silence means that the source behind it was not reached. The
    // cover spans 50 to 250 and hides the source completely.
    EXPECT_EQ(Heard(), "");
    cover->raycastTarget = false;
    Click({150, 150});
    EXPECT_TRUE(Contains(Heard(), "source click"));
    // A group that does not block the pointer lets it through too.
    cover->raycastTarget = true;
    // The image is made a target again first, so that only the group can be what lets this click
    // through.
    const Ref<CanvasGroup> group = cover->GetSceneObject().AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    Click({150, 150});
    EXPECT_TRUE(Contains(Heard(), "source click"));
    // The pointer still rests over the source, which counts even though the cover in front is
    // passed over.
    EXPECT_TRUE(EventSystem::IsPointerOverWidget());
    // This point lies outside the source, the target and the cover.
    Input::InjectMouseMove({600, 20});
    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverWidget());
}

}  // namespace
}  // namespace zorb
