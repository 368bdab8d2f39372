/*
 * Keeps the one open `Display` and the events about it in per-run state; a second cannot be opened
 * until the first has closed.
 */
#include "engine/device/Display.h"

#include "engine/base/Error.h"
#include "engine/base/PerRun.h"

namespace zorb {
namespace {

struct DisplayState {
    Display* current = nullptr;
    Action<> changed;
    Action<> closing;
};

PerRun<DisplayState> state;

}  // namespace

Display::Display() {
    if (state->current) throw Error(ErrorKind::InvalidOperation, "a display is open already");
    state->current = this;
}

void Display::Close() {
    if (DisplayState* live = state.IfMade(); live && live->current == this) Guarded([&] { live->closing(); });
    // Looked up afresh, because a `closing` handler may have changed the state. `current` is
    // cleared only now, so handlers still find the display through `Current`.
    if (DisplayState* live = state.IfMade(); live && live->current == this) live->current = nullptr;
}

Display* Display::Current() {
    DisplayState* live = state.IfMade();
    return live ? live->current : nullptr;
}

Action<>& Display::Changed() {
    return state->changed;
}

Action<>& Display::Closing() {
    return state->closing;
}

}  // namespace zorb
