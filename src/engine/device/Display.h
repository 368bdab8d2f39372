#pragma once

#include <span>
#include "engine/base/Delegate.h"

#include "engine/device/Screen.h"
#include "engine/math/Color.h"

namespace zorb {

/// Whole pixels of a window, from its lower left corner.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Where the screen's picture is shown: a window, or nothing when headless. The one that is open tells the
/// screen about the monitor, and hears when the screen's size or mode changes.
class Display {
public:
    virtual ~Display() = default;

    /// The open one, or null.
    static Display* Current();

    /// Raised when the screen's resolution or full-screen mode changes.
    static Action<>& Changed();

    /// Raised as the open one closes, while what it shows still exists.
    static Action<>& Closing();

    /// Shows the screen's picture, whose rows run from the bottom up, when the driver cannot draw into the
    /// display itself.
    virtual void Show(std::span<const Color32> pixels, int width, int height) = 0;

    /// The system's handle of what the driver may draw into itself (an X window), or 0 when there is none.
    virtual uintptr_t NativeWindow() const { return 0; }

    /// Where a picture of that size goes when the driver draws it, in pixels of the native window from its
    /// lower left corner, as `Show` would place it. Input maps back through the same place.
    virtual PixelArea Place(int width, int height) = 0;

    virtual Resolution MonitorResolution() const = 0;
    virtual std::vector<Resolution> MonitorResolutions() const = 0;
    virtual float Dpi() const = 0;

protected:
    Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Call from the destructor of the derived class.
    void Close();
};

}  // namespace zorb
