#pragma once

#include <span>
#include "engine/base/Delegate.h"

#include "engine/device/Screen.h"
#include "engine/math/Color.h"

namespace zorb {

/// Where the screen's picture is shown: a window, or nothing when headless. The one that is open tells the
/// screen about the monitor, and hears when the screen's size or mode changes.
class Display {
public:
    virtual ~Display() = default;

    /// The open one, or null.
    static Display* Current();

    /// Raised when the screen's resolution or full-screen mode changes.
    static Action<>& Changed();

    /// Shows the screen's picture, whose rows run from the bottom up.
    virtual void Show(std::span<const Color32> pixels, int width, int height) = 0;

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
