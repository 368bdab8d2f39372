/*
 * Queues injected device events and turns them, once a frame, into the mouse, key, touch and axis
 * state that the queries report. `Inject` checks an event and appends it to `pending`.
 * `BeginFrame`, scheduled for the engine's input phase, clears what belonged to the last frame and
 * then applies events from the front for as long as `HasRoomFor` agrees. An event without room
 * waits for a later frame, and so does everything behind it, which keeps the order. The queries at
 * the end only read the result, so an injected event shows nowhere until `BeginFrame` has applied
 * it.
 */
#include "engine/device/Input.h"

#include <bitset>
#include <deque>

#include "engine/base/Error.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace zorb {
namespace {

using Kind = InputEvent::Kind;

/// The mouse button that touches stand in for, and the finger that stands in for the mouse.
constexpr int leftButton = 0;
constexpr int mouseFinger = -1;

/// Units a second at which "Horizontal" and "Vertical" glide toward the keys.
constexpr float axisSpeed = 3;

/// Raw mouse axes are pixels scaled by this.
constexpr float mouseAxisScale = 0.1f;

bool IsPhone() {
    const Platform platform = Application::GetPlatform();
    return platform == Platform::Android || platform == Platform::IOS;
}

// `held` and `keysHeld` last from frame to frame, while `pressed`, `released`, `keysDown` and
// `keysUp` mark the changes of one frame and are cleared at the start of the next.
struct InputState {
    std::deque<InputEvent> pending;
    std::vector<InputEvent> events;
    Vector2 mouse;
    Vector2 mouseDelta;
    Vector2 scroll;
    std::array<bool, Input::mouseButtonCount> held{}, pressed{}, released{};
    std::bitset<keyCount> keysHeld, keysDown, keysUp;
    std::vector<Touch> touches;
    // Fingers that came down beside another while multi-touch was off. Each stays here until it
    // lifts, even if the other finger goes first.
    std::vector<int> ignoredFingers;
    std::vector<int> changedFingers;  ///< Began or ended in this frame.
    // The finger that moves the mouse and works its left button; empty while no finger does.
    std::optional<int> fingerOnMouse;
    std::string typed;
    bool multiTouch = true;
    float horizontal = 0;
    float vertical = 0;

    InputState() {
        // The callback holds `this`, so the state must keep its address for as long as the
        // callback may run.
        Engine::Schedule(FramePhase::Input, [this] { BeginFrame(); });
    }

    void BeginFrame() {
        // Touches that ended stayed listed through their last frame. They have to go before the
        // loop below, which would turn them back into stationary ones.
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.deltaPosition = {};
        }
        pressed = {};
        released = {};
        keysDown.reset();
        keysUp.reset();
        changedFingers.clear();
        events.clear();
        typed.clear();
        scroll = {};
        const Vector2 start = mouse;
        // Stops at the first event without room instead of skipping it. With move, left down, left
        // up and a key queued, this frame takes the move and the press; the release and the key
        // behind it wait for the next.
        while (!pending.empty() && HasRoomFor(pending.front())) {
            InputEvent event = std::move(pending.front());
            pending.pop_front();
            Apply(event);
        }
        // The net way of the whole frame, however many moves it took: from x 10 to 30 and back to
        // 15 gives 5.
        mouseDelta = mouse - start;
        // Runs after the events, so a key pressed in this frame already pulls the axis.
        Glide(horizontal, RawAxis(Key::RightArrow, Key::D, Key::LeftArrow, Key::A));
        Glide(vertical, RawAxis(Key::UpArrow, Key::W, Key::DownArrow, Key::S));
    }

    // Gives -1, 0 or 1. Two keys for the same side count once, and keys for opposite sides cancel
    // out.
    float RawAxis(Key plus, Key plusToo, Key minus, Key minusToo) const {
        const auto on = [&](Key key) { return keysHeld[static_cast<size_t>(key)]; };
        return static_cast<float>((on(plus) || on(plusToo)) - (on(minus) || on(minusToo)));
    }

    static void Glide(float& value, float target) {
        // Turning round starts from the middle.
        if (target != 0 && Sign(target) != Sign(value)) value = 0;
        // At 0.1 seconds a frame the step is 0.3. A value of 0.6 whose target turns to -1 is first
        // set to 0 and ends the frame at -0.3; with no key held it glides back to 0.3 instead.
        value = MoveTowards(value, target, axisSpeed * Time::UnscaledDeltaTime());
    }

    // The pointer leads into `touches`, so it is good only until a touch is added or erased.
    Touch* FindTouch(int finger) {
        const auto found = std::ranges::find(touches, finger, &Touch::fingerId);
        return found == touches.end() ? nullptr : &*found;
    }

    bool Changed(int finger) const {
        return std::ranges::find(changedFingers, finger) != changedFingers.end();
    }

    bool ButtonChanged(int button) const { return pressed[button] || released[button]; }

    /// Whether the event can take effect in this frame, so that no press meets its release in one frame.
    bool HasRoomFor(const InputEvent& event) const {
        const auto key = static_cast<size_t>(event.key);
        switch (event.kind) {
            // A button changes at most once a frame. On a phone the left button also begins or
            // ends the mouse's touch, so that touch must not have changed yet either.
            case Kind::MouseDown:
            case Kind::MouseUp:
                return !ButtonChanged(event.index) &&
                       !(IsPhone() && event.index == leftButton && Changed(mouseFinger));
            // A repeat of a held key fits at any time. A new press waits if the key went up in
            // this frame, or `GetKeyDown` and `GetKeyUp` would both be true.
            case Kind::KeyDown: return keysHeld[key] || !keysUp[key];
            case Kind::KeyUp: return !keysDown[key];
            case Kind::TouchMove: {
                const bool known = std::ranges::find(touches, event.index, &Touch::fingerId) != touches.end();
                // Moving a finger that was already down changes no press, so it fits.
                if (known && !Changed(event.index)) return true;
                // A finger that began in this frame may still move, but one that ended must wait:
                // the event would put it down again while its end is being reported.
                if (Changed(event.index)) return !IsEnded(event.index);
                // A new finger that would take the mouse also presses the left button, so it needs
                // that button unchanged.
                return !(TakesMouse() && ButtonChanged(leftButton));
            }
            case Kind::TouchEnd:
                // Lifting the finger on the mouse releases the left button too, so both the finger
                // and the button must be unchanged. A quick tap thus begins in one frame and ends
                // in a later one.
                return !Changed(event.index) && !(fingerOnMouse == event.index && ButtonChanged(leftButton));
            default: return true;
        }
    }

    bool IsEnded(int finger) const {
        const auto found = std::ranges::find(touches, finger, &Touch::fingerId);
        return found != touches.end() && found->IsOver();
    }

    /// Whether a new finger would work the mouse: no other finger does.
    bool TakesMouse() const { return !fingerOnMouse; }

    void Apply(const InputEvent& event) {
        switch (event.kind) {
            case Kind::MouseMove:
                mouse = event.position;
                // Only a phone's left button creates this touch; elsewhere nothing is found and
                // just the mouse moves.
                if (Touch* touch = FindTouch(mouseFinger); touch && !touch->IsOver())
                    MoveTouch(*touch, event.position);
                break;
            case Kind::MouseDown:
                Press(event.index);
                if (IsPhone() && event.index == leftButton) BeginTouch(mouseFinger, mouse, true);
                break;
            case Kind::MouseUp:
                Release(event.index);
                if (IsPhone() && event.index == leftButton) EndTouch(mouseFinger);
                break;
            case Kind::Wheel: scroll += event.position; break;
            case Kind::TouchMove: TouchAt(event.index, event.position); break;
            case Kind::TouchEnd: FingerUp(event.index); break;
            case Kind::KeyDown:
                // A held key repeats only among the events.
                if (!keysHeld[static_cast<size_t>(event.key)]) {
                    keysHeld.set(static_cast<size_t>(event.key));
                    keysDown.set(static_cast<size_t>(event.key));
                }
                break;
            case Kind::KeyUp:
                // Returns rather than breaks, so the release of a key that is not held does not
                // even reach `events`.
                if (!keysHeld[static_cast<size_t>(event.key)]) return;
                keysHeld.reset(static_cast<size_t>(event.key));
                keysUp.set(static_cast<size_t>(event.key));
                break;
            case Kind::Text: typed += event.text; break;
        }
        events.push_back(event);
    }

    void Press(int button) {
        // A second press without a release between them leaves `pressed` alone, so
        // `GetMouseButtonDown` reports real changes only.
        if (held[button]) return;
        held[button] = true;
        pressed[button] = true;
    }

    void Release(int button) {
        if (!held[button]) return;
        held[button] = false;
        released[button] = true;
    }

    // One event kind serves for both landing and moving: a finger already down is moved, and an
    // unknown one begins a touch unless it has to be ignored.
    void TouchAt(int finger, Vector2 position) {
        if (std::ranges::find(ignoredFingers, finger) != ignoredFingers.end()) return;
        if (Touch* touch = FindTouch(finger); touch && !touch->IsOver()) {
            MoveTouch(*touch, position);
            if (fingerOnMouse == finger) mouse = position;
            return;
        }
        // The touch that stands for the mouse does not count, so a held mouse button does not shut
        // out the first real finger.
        const bool anyDown = std::ranges::any_of(
            touches, [](const Touch& touch) { return !touch.IsOver() && !touch.fromMouse; });
        if (!multiTouch && anyDown) {
            ignoredFingers.push_back(finger);
            return;
        }
        BeginTouch(finger, position, false);
        // Reached only by a finger that has just landed. When the finger on the mouse lifts,
        // others still down do not take over. `Press` is called directly, so no second touch
        // arises for the mouse.
        if (TakesMouse()) {
            fingerOnMouse = finger;
            mouse = position;
            Press(leftButton);
        }
    }

    void FingerUp(int finger) {
        // An ignored finger never had a touch or the mouse, so forgetting it is all there is to
        // do.
        if (std::erase(ignoredFingers, finger) > 0) return;
        EndTouch(finger);
        if (fingerOnMouse == finger) {
            fingerOnMouse.reset();
            Release(leftButton);
        }
    }

    void BeginTouch(int finger, Vector2 position, bool fromMouse) {
        // Keeps at most one entry for each finger id, which `FindTouch` relies on as it returns
        // the first match.
        std::erase_if(touches, [&](const Touch& touch) { return touch.fingerId == finger; });
        touches.push_back({finger, TouchPhase::Began, position, {}, fromMouse});
        changedFingers.push_back(finger);
    }

    void MoveTouch(Touch& touch, Vector2 position) {
        // Adds up, since several moves may fall into one frame: 10 to 14 to 20 gives 10.
        // `BeginFrame` sets it back.
        touch.deltaPosition += position - touch.position;
        touch.position = position;
        // A touch that lands and moves in the same frame stays `Began`, so its start is not lost.
        if (touch.phase != TouchPhase::Began) touch.phase = TouchPhase::Moved;
    }

    void EndTouch(int finger) {
        Touch* touch = FindTouch(finger);
        if (!touch || touch->IsOver()) return;
        // The entry remains, marked as ended, for the queries of this frame; the next `BeginFrame`
        // drops it.
        touch->phase = TouchPhase::Ended;
        changedFingers.push_back(finger);
    }
};

PerRun<InputState> state;

int CheckedButton(int button) {
    if (button < 0 || button >= Input::mouseButtonCount)
        throw Error(ErrorKind::Argument, "there is no mouse button {}", button);
    return button;
}

// The bitsets do not check an index in `[]`, so the range is checked here. `Key::None` passes and
// reads as not held, because `Inject` refuses it.
size_t CheckedKey(Key key) {
    const int number = static_cast<int>(key);
    if (number < 0 || number >= keyCount) throw Error(ErrorKind::Argument, "there is no key {}", number);
    return static_cast<size_t>(number);
}

bool IsFinite(Vector2 point) {
    return zorb::IsFinite(point.x) && zorb::IsFinite(point.y);
}

}  // namespace

Vector2 Input::MousePosition() {
    return state->mouse;
}

Vector2 Input::MouseScrollDelta() {
    return state->scroll;
}

bool Input::GetMouseButton(int button) {
    return state->held[CheckedButton(button)];
}

bool Input::GetMouseButtonDown(int button) {
    return state->pressed[CheckedButton(button)];
}

bool Input::GetMouseButtonUp(int button) {
    return state->released[CheckedButton(button)];
}

bool Input::GetKey(Key key) {
    return state->keysHeld[CheckedKey(key)];
}

bool Input::GetKeyDown(Key key) {
    return state->keysDown[CheckedKey(key)];
}

bool Input::GetKeyUp(Key key) {
    return state->keysUp[CheckedKey(key)];
}

bool Input::AnyKey() {
    return state->keysHeld.any() || std::ranges::any_of(state->held, std::identity());
}

bool Input::AnyKeyDown() {
    return state->keysDown.any() || std::ranges::any_of(state->pressed, std::identity());
}

float Input::GetAxis(std::string_view name) {
    if (name == "Horizontal") return state->horizontal;
    if (name == "Vertical") return state->vertical;
    // The mouse axes have no glide, and an unknown name throws there.
    return GetAxisRaw(name);
}

float Input::GetAxisRaw(std::string_view name) {
    InputState& input = *state;
    if (name == "Horizontal") return input.RawAxis(Key::RightArrow, Key::D, Key::LeftArrow, Key::A);
    if (name == "Vertical") return input.RawAxis(Key::UpArrow, Key::W, Key::DownArrow, Key::S);
    // A move of 25 pixels in the frame gives 2.5; two notches of the wheel give 0.2 below.
    if (name == "Mouse X") return input.mouseDelta.x * mouseAxisScale;
    if (name == "Mouse Y") return input.mouseDelta.y * mouseAxisScale;
    if (name == "Mouse ScrollWheel") return input.scroll.y * mouseAxisScale;
    throw Error(ErrorKind::Argument, "there is no input axis \"{}\"", name);
}

Key Input::KeyOfButton(std::string_view name) {
    if (name == "Jump") return Key::Space;
    if (name == "Submit") return Key::Return;
    if (name == "Cancel") return Key::Escape;
    throw Error(ErrorKind::Argument, "there is no input button \"{}\"", name);
}

// A view of the live list, which the next `BeginFrame` changes. Copy what has to last longer, or
// use `GetTouch`, which returns a copy.
std::span<const Touch> Input::Touches() {
    return state->touches;
}

Touch Input::GetTouch(int index) {
    return At(state->touches, index);
}

bool Input::MultiTouchEnabled() {
    return state->multiTouch;
}

// Looked at only when a new finger is applied: fingers already down carry on, and ignored ones
// stay ignored until they lift.
void Input::SetMultiTouchEnabled(bool enabled) {
    state->multiTouch = enabled;
}

const std::string& Input::TypedText() {
    return state->typed;
}

std::span<const InputEvent> Input::Events() {
    return state->events;
}

// Everything is checked before the event is queued, because `HasRoomFor` and `Apply` use its
// button and key as indices without looking again.
void Input::Inject(InputEvent event) {
    switch (event.kind) {
        case Kind::MouseDown:
        case Kind::MouseUp: CheckedButton(event.index); break;
        case Kind::TouchMove:
        case Kind::TouchEnd:
            // Negative ids stay out so that no real finger can pass for `mouseFinger`, which is
            // -1.
            if (event.index < 0) throw Error(ErrorKind::Argument, "there is no finger {}", event.index);
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
            CheckedKey(event.key);
            if (event.key == Key::None) throw Error(ErrorKind::Argument, "a key event needs a key");
            break;
        case Kind::Text:
            if (event.text.empty()) throw Error(ErrorKind::Argument, "a text event needs a text");
            break;
        default: break;
    }
    if (!IsFinite(event.position)) throw Error(ErrorKind::Argument, "an input position is not a number");
    state->pending.push_back(std::move(event));
}

void Input::InjectMouseMove(Vector2 position) {
    Inject({.kind = Kind::MouseMove, .position = position});
}

void Input::InjectMouseButton(int button, bool down) {
    Inject({.kind = down ? Kind::MouseDown : Kind::MouseUp, .index = button});
}

void Input::InjectWheel(Vector2 notches) {
    Inject({.kind = Kind::Wheel, .position = notches});
}

void Input::InjectTouch(int finger, Vector2 position) {
    Inject({.kind = Kind::TouchMove, .position = position, .index = finger});
}

void Input::InjectTouchEnd(int finger) {
    Inject({.kind = Kind::TouchEnd, .index = finger});
}

void Input::InjectKey(Key key, bool down) {
    Inject({.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = key});
}

void Input::InjectText(std::string text) {
    Inject({.kind = Kind::Text, .text = std::move(text)});
}

void Input::InjectClick(Vector2 position) {
    InjectMouseMove(position);
    InjectMouseButton(0, true);
    InjectMouseButton(0, false);
}

}  // namespace zorb
