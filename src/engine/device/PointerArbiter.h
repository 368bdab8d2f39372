#pragma once

#include <vector>

#include "engine/math/Rect.h"

/// Settles, for the mouse and for each finger, whether the immediate-mode GUI or the widgets under it take
/// the pointer, so that one press never works both. The GUI is drawn over everything: a pointer belongs to it
/// while it is over a place where the GUI's last pass took pointers (a control, a scroll area, a window, a
/// panel). A press keeps the owner it had when it began until it ends, so a drag that began on a widget stays
/// with the widgets over the GUI, and the other way round. Main thread only.
namespace zorb::PointerArbiter {

enum class Owner { Widgets, Gui };

/// The id of the mouse; fingers keep their own ids. The finger that works the mouse goes with it.
constexpr int mouse = -1;

/// Called by the GUI at the end of each pass: where it takes pointers, as screen rectangles counted from the
/// upper left corner.
void SetGuiAreas(std::vector<Rect> areas);

/// Who the pointer belongs to in this frame. A finger that is not on the screen belongs to the widgets.
Owner OwnerOf(int pointer);

inline bool GuiTakes(int pointer) {
    return OwnerOf(pointer) == Owner::Gui;
}

}  // namespace zorb::PointerArbiter
