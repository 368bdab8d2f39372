#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/Application.h"

namespace zorb {

/// `zorb run GAME [options]`.
struct RunCommand {
    std::string game;                 ///< The streaming-assets folder.
    std::optional<std::string> data;  ///< The persistent data folder.
    bool loose = false;               ///< Scripts are files rather than bundles.
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::optional<int> frames;
    bool fixedStep = false;
    std::optional<std::string> screenshot;
    std::optional<std::string> input;
    Platform platform = Platform::Android;
    bool sandboxPublisher = false;
    std::vector<std::string> arguments;  ///< The whole command line, the program first, for the scripts.
};

/// `zorb pack DIR BUNDLE [--offset N]`.
struct PackCommand {
    std::string folder;
    std::string bundle;
    int offset = 0;
};

using Command = std::variant<RunCommand, PackCommand>;

/// A command line that cannot be followed. Its message is one line that says what to do.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The arguments after the program's name. Throws a `UsageError`.
Command ParseCommandLine(const std::vector<std::string>& arguments);

/// What `zorb` prints when asked for help.
extern const char* const usageText;

}  // namespace zorb
