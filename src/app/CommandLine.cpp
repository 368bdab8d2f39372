/*
 * Turns the words of a command line into a RunCommand or a PackCommand. ParseCommandLine picks the
 * parser by the first word and hands it the rest in an Arguments cursor, which the parser moves
 * along from left to right, an option taking its value from the same cursor. Whatever cannot be
 * followed ends in a UsageError, so a command that is returned has passed the checks made here.
 * Whether files and folders exist is not looked at.
 */
#include "app/CommandLine.h"

#include <charconv>

#include <fmt/core.h>

namespace zorb {
namespace {

/// Walks the arguments of one command.
class Arguments {
public:
    // Keeps a reference to the list, not a copy, so the list must outlive this object and any copy
    // of it.
    Arguments(const std::vector<std::string>& arguments, std::string command)
        : arguments_(arguments), command_(std::move(command)) {}

    bool AtEnd() const { return next_ == arguments_.size(); }
    // Must not be called at the end, as nothing is checked here. The reference stays good after
    // later calls, because the list itself does not change; the parsers rely on this when they
    // hold an option's name while reading its value.
    const std::string& Next() { return arguments_[next_++]; }

    /// The value that follows an option.
    const std::string& ValueOf(const std::string& option) {
        if (AtEnd()) Fail("{} needs a value", option);
        return Next();
    }

    // The whole text must be the number. For "12x" the parse stops at the x, so `end` falls short
    // of the text's end and the value is refused; an empty text or one too large for an int sets
    // `fault`. A negative number parses, and is then refused by `least`.
    int NumberOf(const std::string& option, int least) {
        const std::string& text = ValueOf(option);
        int number = 0;
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (fault != std::errc() || end != text.data() + text.size() || number < least)
            Fail("{} takes a whole number from {} up, not \"{}\"", option, least, text);
        return number;
    }

    // Never returns, which is why PlatformNamed can end on a call to it without giving a value.
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        throw UsageError(fmt::format("zorb {}: {}; see zorb --help", command_,
                                     fmt::vformat(format, fmt::make_format_args(args...))));
    }

private:
    const std::vector<std::string>& arguments_;
    std::string command_;
    size_t next_ = 0;
};

Platform PlatformNamed(Arguments& arguments, const std::string& name) {
    if (name == "android") return Platform::Android;
    if (name == "ios") return Platform::IOS;
    if (name == "windows") return Platform::Windows;
    if (name == "macos") return Platform::MacOS;
    arguments.Fail("--platform is android, ios, windows or macos, not \"{}\"", name);
}

void ReadSize(Arguments& arguments, RunCommand& run) {
    const std::string& text = arguments.ValueOf("--size");
    int width = 0;
    int height = 0;
    char separator = 0;
    char rest = 0;
    // The fourth conversion is there to catch trailing text. "1280x720" fills three and passes,
    // "1280x720p" fills four, and "1280" fills only one, so both of those are refused.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &separator, &height, &rest) != 3 || separator != 'x' ||
        width < 1 || height < 1 || width > 8192 || height > 8192) {
        arguments.Fail("--size is WIDTHxHEIGHT, each from 1 to 8192, as in 1280x720, not \"{}\"", text);
    }
    run.width = width;
    run.height = height;
}

// Options and the game folder may come in any order, and an option given twice keeps its last
// value. The `arguments` field is left empty here; main fills it.
RunCommand ParseRun(Arguments arguments) {
    RunCommand run;
    while (!arguments.AtEnd()) {
        const std::string& argument = arguments.Next();
        if (argument == "--data") {
            run.data = arguments.ValueOf(argument);
        } else if (argument == "--loose") {
            run.loose = true;
        } else if (argument == "--headless") {
            run.headless = true;
        } else if (argument == "--size") {
            ReadSize(arguments, run);
        } else if (argument == "--frames") {
            // At least 1, which leaves 0 free to mean that no count was given.
            run.frames = arguments.NumberOf(argument, 1);
        } else if (argument == "--fixed-step") {
            run.fixedStep = true;
        } else if (argument == "--screenshot") {
            run.screenshot = arguments.ValueOf(argument);
        } else if (argument == "--input") {
            run.input = arguments.ValueOf(argument);
        } else if (argument == "--platform") {
            run.platform = PlatformNamed(arguments, arguments.ValueOf(argument));
        } else if (argument == "--sandbox-publisher") {
            run.sandboxPublisher = true;
        } else if (argument.starts_with("-")) {
            // Has to follow the known options, since they begin with a dash too.
            arguments.Fail("there is no option {}", argument);
        } else if (run.game.empty()) {
            run.game = argument;
        } else {
            arguments.Fail("give one game folder, not also \"{}\"", argument);
        }
    }
    if (run.game.empty()) arguments.Fail("name the game folder, the one with gamesetting.json at its top");
    return run;
}

PackCommand ParsePack(Arguments arguments) {
    PackCommand pack;
    std::vector<std::string> paths;
    while (!arguments.AtEnd()) {
        const std::string& argument = arguments.Next();
        if (argument == "--offset") {
            pack.offset = arguments.NumberOf(argument, 0);
        } else if (argument.starts_with("-")) {
            arguments.Fail("there is no option {}", argument);
        } else {
            paths.push_back(argument);
        }
    }
    // Counted only after the loop, so --offset may stand before, between or after the two paths.
    // Their order matters: the folder first, then the bundle.
    if (paths.size() != 2) arguments.Fail("give the folder to pack and the bundle to write");
    pack.folder = paths[0];
    pack.bundle = paths[1];
    return pack;
}

}  // namespace

const char* const usageText = R"(Usage:
  zorb run GAME [options]     GAME is the streaming-assets folder, with gamesetting.json at its top
    --data DIR                the persistent data folder, preferences included (default: under $XDG_DATA_HOME)
    --loose                   scripts are files under Lua/LuaCore and Lua/LuaLogic, not bundles
    --headless                draw off screen, no sound device
    --size WxH                default 1280x720
    --frames N                quit after N frames
    --fixed-step              frames back to back, each one target frame of game time
    --screenshot FILE         PNG of the last frame
    --input FILE              pointer, key and text events to replay, by frame
    --platform NAME           android (default), ios, windows, macos
    --sandbox-publisher       the publisher's services answer as a sandbox does
  zorb pack DIR BUNDLE [--offset N]
                              packs the folder as a bundle, with a head of N bytes in front
)";

Command ParseCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty()) throw UsageError("zorb: give a command, run or pack; see zorb --help");
    // Needs the check above, as an empty list has no first word to skip. It is a named local
    // because Arguments refers to it until the parser returns.
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (arguments[0] == "run") return ParseRun(Arguments(rest, "run"));
    if (arguments[0] == "pack") return ParsePack(Arguments(rest, "pack"));
    throw UsageError(
        fmt::format("zorb: there is no command \"{}\"; the commands are run and pack", arguments[0]));
}

}  // namespace zorb
