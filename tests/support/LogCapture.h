#pragma once

#include <mutex>
#include <vector>

#include "engine/base/Log.h"

namespace zorb {

/// Records the log in place of printing it. A test fails if it leaves an error or exception untaken.
/// Set ZORB_TEST_LOG to see the log as well.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// How many messages of any type contain the text.
    int Count(std::string_view text) const;

    /// Takes out the errors and exceptions that contain the text, and gives their number.
    int TakeErrors(std::string_view text = "");

    /// Every message so far, one a line.
    std::string Text() const;

private:
    struct Record {
        std::mutex mutex;
        std::vector<std::string> messages;
        std::vector<std::string> errors;
    };

    std::shared_ptr<Record> record_ = std::make_shared<Record>();
    LogListener listener_;
};

}  // namespace zorb
