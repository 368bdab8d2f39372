#pragma once

#include <string>
#include <vector>

namespace zorb {

/// A program run to its end: its wall time from start to end, and the most memory it held at once.
struct ProgramRun {
    double seconds;
    double peakMebibytes;
};

/// Runs the program, the first word a path, with its output kept aside. Throws when it fails, with that
/// output.
ProgramRun RunToEnd(std::vector<std::string> command);

}  // namespace zorb
