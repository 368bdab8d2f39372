/*
 * Injects events into the static input state, steps the engine and reads the state back, for the
 * mouse, keys, fingers, axes and typed text. Injected events wait in a queue that a step takes in.
 * When a press and its release, or an end and a new touch, arrive together, the later one is held
 * back for the next step, so a game that polls once a frame misses neither.
 */
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, APressAndItsReleaseFallIntoFramesOfTheirOwn) {
    Input::InjectClick({10, 20});
    Step();
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 20));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    Input::InjectKey(Key::Space, true);
    Input::InjectKey(Key::Space, true);  // Held: a repeat, seen only among the events.
    // The release comes in the same frame as the press, so it has to wait for the second step.
    Input::InjectKey(Key::Space, false);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    // The press and its repeat are the two events of this frame; the release is not among them
    // yet.
    EXPECT_EQ(Input::Events().size(), 2u);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputTest, TheFirstFingerWorksTheMouseAndEveryFingerIsATouch) {
    Input::InjectTouch(0, {5, 5});
    Input::InjectTouch(1, {50, 50});
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::MousePosition(), Vector2(5, 5));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    Input::InjectTouch(1, {60, 50});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(10, 0));
    EXPECT_EQ(Input::MousePosition(), Vector2(5, 5));  // The second finger leaves the mouse alone.

    Input::InjectTouchEnd(0);
    Input::InjectTouch(0, {7, 7});  // A new press of that finger waits for the next frame.
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Finger 1 has stayed down and now stands at index 0, while finger 0 returns as a new touch at
    // index 1. The index is a place in the list and not the finger's id.
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_TRUE(FailsWith([] { Input::GetTouch(2); }, "2"));
}

TEST_F(InputTest, OnAPhoneTheMouseButtonCountsAsAFinger) {
    Input::InjectMouseMove({3, 4});
    Input::InjectMouseButton(0, true);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::GetTouch(0).fromMouse);
    // The move and the release share a frame, so the ending touch must already report the new
    // position, x = 8 instead of 3.
    Input::InjectMouseMove({8, 4});
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(8, 4));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, WithoutMultiTouchFurtherFingersAreIgnored) {
    Input::SetMultiTouchEnabled(false);
    Input::InjectTouch(0, {1, 1});
    Input::InjectTouch(1, {2, 2});
    Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    // The ignored finger goes on sending its moves and its end; these must neither add a touch nor
    // disturb finger 0.
    Input::InjectTouch(1, {3, 3});
    Input::InjectTouchEnd(1);
    Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(InputTest, AxesGlideTowardTheKeysAndTextIsTyped) {
    Input::InjectKey(Key::D, true);
    Input::InjectText("你好");
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    EXPECT_GT(Input::GetAxis("Horizontal"), 0);
    EXPECT_LT(Input::GetAxis("Horizontal"), 1);
    EXPECT_EQ(Input::TypedText(), "你好");
    // The raw axis jumped to 1 at once, while the smoothed one needs these further frames to
    // arrive there. The text is gone by then, as it does not pile up.
    Step(15);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
    EXPECT_EQ(Input::TypedText(), "");
    Input::InjectMouseMove({100, 0});
    Input::InjectWheel({0, 2});
    Step();
    // The move to x = 100 reads as 10, so this axis does not count in pixels.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 10);
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 2));
    EXPECT_TRUE(FailsWith([] { Input::GetAxis("Sideways"); }, "no input axis \"Sideways\""));
    EXPECT_TRUE(FailsWith([] { Input::GetButton("Fire"); }, "no input button \"Fire\""));
}

// Bad values fail in the call that brings them, before any step, so the message points at the
// caller and nothing odd gets into the queue.
TEST_F(InputTest, EventsNoDeviceCouldSendAreRefused) {
    EXPECT_TRUE(FailsWith([] { Input::InjectMouseButton(3, true); }, "no mouse button 3"));
    EXPECT_TRUE(FailsWith([] { Input::GetMouseButton(-1); }, "no mouse button -1"));
    EXPECT_TRUE(FailsWith([] { Input::InjectTouch(-2, {}); }, "no finger -2"));
    EXPECT_TRUE(FailsWith([] { Input::InjectKey(Key::None, true); }, "needs a key"));
    // The cast makes a key value that lies outside the enumeration, as a number from a script
    // might.
    EXPECT_TRUE(FailsWith([] { Input::InjectKey(static_cast<Key>(500), true); }, "no key 500"));
    EXPECT_TRUE(FailsWith([] { Input::InjectMouseMove({std::nanf(""), 0}); }, "not a number"));
    EXPECT_TRUE(FailsWith([] { Input::InjectText(""); }, "needs a text"));
    EXPECT_TRUE(FailsWith([] { Screen::SetResolution(0, 10); }, "cannot be 0 by 10"));
}

}  // namespace
}  // namespace zorb
