#pragma once

#include <string>
#include <vector>

#include "engine/assets/Picture.h"
#include "support/Process.h"
#include "support/TemporaryFolder.h"

namespace zorb {

/// A virtual X display of its own, whose screen the server keeps in a file. It is the display of the
/// process (DISPLAY) while it lives.
class VirtualDisplay {
public:
    VirtualDisplay(int width = 640, int height = 480);
    ~VirtualDisplay();

    /// False when the X server could not start, as when it is not installed.
    bool IsRunning() const { return !number_.empty(); }

    /// The screen as the X server has it, bottom row first like every picture read from the GPU.
    /// Empty while the server has not written a whole picture yet.
    Picture Screenshot() const;

    /// Runs xdotool on this display.
    Process::Result Tool(std::vector<std::string> arguments) const;

private:
    TemporaryFolder folder_;
    Process server_;
    std::string number_;
};

}  // namespace zorb
