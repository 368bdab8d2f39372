#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/TemporaryFolder.h"

namespace zorb {

/// A child process. It is killed, with whatever it has started, when this object or the test goes.
class Process {
public:
    struct Result {
        int status;          ///< The exit code, or 128 plus the signal that ended it.
        std::string output;  ///< Standard output and standard error together.
    };

    /// Runs the command to its end.
    static Result Run(const std::vector<std::string>& command, const std::string& folder = "");

    /// Runs a line of shell and gives its output. Throws when it fails.
    static std::string Shell(const std::string& line, const std::string& folder = "");

    explicit Process(const std::vector<std::string>& command, const std::string& folder = "");
    ~Process();

    /// What it has written so far.
    std::string Output() const;

    /// False when it ends, or the time passes, without having written the text.
    bool WaitForOutput(std::string_view text, int seconds = 60);

    /// Kills it once the time has passed.
    Result Wait(int seconds = 200);
    void Kill();

    /// Sends it the signal, and it alone.
    void Signal(int signal) const;

    /// Whether it has a handler of its own for the signal, as the system reports.
    bool Catches(int signal) const;

private:
    /// Waits that long for its end; true once it has ended.
    bool Reap(int milliseconds);

    TemporaryFolder scratch_;
    int id_;
    std::optional<int> status_;
};

}  // namespace zorb
