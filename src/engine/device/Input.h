#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/device/Key.h"
#include "engine/math/Vector.h"

namespace zorb {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen. It is listed for the last time in the frame in which it ends.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;   ///< Since the last frame.
    bool fromMouse = false;  ///< It stands for the left mouse button.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Something that the player did.
struct InputEvent {
    enum class Kind { MouseMove, MouseDown, MouseUp, Wheel, TouchMove, TouchEnd, KeyDown, KeyUp, Text };

    Kind kind;
    Vector2 position;  ///< For the wheel, the notches turned.
    int index = 0;     ///< The mouse button or the finger.
    Key key = Key::None;
    std::string text;
};

/// The mouse, the touch screen and the keyboard as they stand in this frame. Positions are pixels from the
/// lower left corner of the screen.
///
/// The first finger also works the mouse and its left button, and on the phone platforms the left button
/// also counts as a finger. A press and its release never fall into the same frame.
class Input {
public:
    /// Left, right and middle.
    static constexpr int mouseButtonCount = 3;

    static Vector2 MousePosition();
    static Vector2 MouseScrollDelta();

    // Held, pressed in this frame, released in this frame. An unknown button is an error.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

    // Mouse buttons count too.
    static bool AnyKey();
    static bool AnyKeyDown();

    /// "Horizontal" and "Vertical" (the arrows and W, A, S, D; -1 to 1), "Mouse X", "Mouse Y" and
    /// "Mouse ScrollWheel". Unlike the raw value, the first two glide. Any other name is an error.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    /// "Jump", "Submit" or "Cancel". Any other name is an error.
    static Key KeyOfButton(std::string_view name);
    static bool GetButton(std::string_view name) { return GetKey(KeyOfButton(name)); }
    static bool GetButtonDown(std::string_view name) { return GetKeyDown(KeyOfButton(name)); }
    static bool GetButtonUp(std::string_view name) { return GetKeyUp(KeyOfButton(name)); }

    /// Oldest first.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    static Touch GetTouch(int index);

    /// While it is off, further fingers are ignored as long as one is down.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    /// The characters typed in this frame.
    static const std::string& TypedText();

    /// What happened in this frame, in order. A key that is held repeats its `KeyDown` here.
    static std::span<const InputEvent> Events();

    /// The event takes effect in the next frame that has room for it. The window, replays and tests all
    /// come in through here. Throws for an event that no device could send.
    static void Inject(InputEvent event);

    static void InjectMouseMove(Vector2 position);
    static void InjectMouseButton(int button, bool down);
    static void InjectWheel(Vector2 notches);

    /// Puts the finger down, or moves it when it is down already.
    static void InjectTouch(int finger, Vector2 position);
    static void InjectTouchEnd(int finger);
    static void InjectKey(Key key, bool down);
    static void InjectText(std::string text);

    /// A move, a press of the left button and its release. It takes two frames.
    static void InjectClick(Vector2 position);
};

}  // namespace zorb
