#pragma once

#include <string_view>
#include <vector>

#include "engine/device/Input.h"

namespace zorb {

/// Pointer, key and text events to replay, by frame, from the text format of docs/input-replay.md, and the
/// device's low-memory warning.
class InputReplay {
public:
    /// Throws a format error that names the line.
    static InputReplay Parse(std::string_view text);

    /// Hands `Input` the events of that frame, counted from 1, and of any frame before it not yet handed;
    /// a low-memory warning is raised there and then.
    void InjectUpTo(int frame);

    bool IsFinished() const { return next_ == events_.size(); }
    size_t EventCount() const { return events_.size(); }

private:
    struct Entry {
        int frame;
        InputEvent event;
        bool lowMemory = false;  ///< The device's warning instead of the event.
    };

    std::vector<Entry> events_;  ///< In the order of their frames, then of the file.
    size_t next_ = 0;
};

}  // namespace zorb
