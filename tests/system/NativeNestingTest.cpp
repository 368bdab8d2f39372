// Calls that nest on the native stack, made by a game's script in the real program: library functions that
// call back into scripts, coroutines resumed inside one another, host calls that run a delegate, and LPeg.
// Each, nested too deep, is an error that the script catches at its own line, and the frames go on.

#include <gtest/gtest.h>

#include "engine/base/Strings.h"
#include "support/Paths.h"
#include "system/GameFolder.h"

namespace zorb {
namespace {

constexpr std::string_view startAtOnce = R"(
function StartUpdate() LuaClient_UpdateCodeUpdate(function() LuaClient_UpdateCallBack(0) end) end
)";

/// Each case is a one-line function that nests once more through `again`.
struct Case {
    const char* body;
    const char* error;           ///< After the position of the call.
    bool beforeTheMachineStack;  ///< Reaches the native stack's end before the machine's own, at 8 MiB.
};

constexpr Case cases[] = {
    {R"(function(again) return (string.gsub("a", "a", again)) end)", "C stack overflow in 'string.gsub'",
     true},
    {R"(function(again) return (string.gsub("a", "a", setmetatable({}, {__index = again}))) end)",
     "C stack overflow in 'string.gsub'", true},
    {"function(again) local ok, e = coroutine.resume(coroutine.create(again)) if not ok then error(e, 0) end "
     "end",
     "C stack overflow in 'coroutine.resume'", true},
    {"function(again) coroutine.wrap(again)() end", "C stack overflow in a function made by 'coroutine.wrap'",
     true},
    {"function(again) System.Action(again)() end",
     "C stack overflow: scripts and the host call each other too deeply", true},
    {"function(again) table.sort({2, 1}, function(a, b) again() return a < b end) end",
     "C stack overflow in 'table.sort'", false},
    {R"(function(again) return (string.format("%s", setmetatable({}, {__tostring = again}))) end)",
     "C stack overflow in 'string.format'", false},
    {"function(again) os.time(setmetatable({}, {__index = function() again() return 1 end})) end",
     "C stack overflow in 'os.time'", false},
    {"function(again) assert(load(function() again() end)) end", "C stack overflow in 'load'", false},
    {"function(again) print(setmetatable({}, {__tostring = function() again() return '' end})) end",
     "C stack overflow in 'print'", false},
    {"function(again) lpeg.match(lpeg.Cmt(1, function() again() return true end), 'a') end",
     "C stack overflow in 'Cmt'", true},
    {"function(again) Engine.Debug.Log(setmetatable({}, {__tostring = function() again() return '' end})) "
     "end",
     "C stack overflow in 'Debug.Log'", false},
};

/// The game runs every case in its first frame and notes, for each, the first line of its error, the line
/// that the error should name, and whether a shallower nesting of the same call still works afterwards.
std::string Script() {
    std::string list;
    for (const Case& item : cases) list += fmt::format("    {},\n", item.body);
    return fmt::format(R"(
local lpeg = require "lpeg"
local cases = {{
{}}}
local notes, frames = {{}}, 0
local function Nest(call, limit)
    local depth = 0
    local function again()
        depth = depth + 1
        if depth < limit then call(again) end
    end
    local ok, message = pcall(again)
    return ok, tostring(message):match("[^\n]*"), depth
end
function Main()
    for i, case in ipairs(cases) do
        local ok, message, depth = Nest(case, math.huge)
        local line = debug.getinfo(case, "S").linedefined
        notes[#notes + 1] = ("%d|%s|%s|%d|%s"):format(i, tostring(ok), message, line,
            tostring(Nest(case, math.min(50, depth - 1))))
    end
    LuaClient_UpdateCodeUpdate(function()
        frames = frames + 1
        if frames == 5 then print("NOTES\n" .. table.concat(notes, "\n") .. "\nframes " .. frames .. "\nEND") end
    end)
end
)",
                       list);
}

/// The notes of the run, one a case, then the frame count.
std::vector<std::string> Notes(const Process::Result& result) {
    const size_t start = Find(result, "NOTES\n"), end = Find(result, "\nEND");
    if (start == std::string::npos || end == std::string::npos) return {};
    return Split(result.output.substr(start + 6, end - start - 6), "\n");
}

class NativeNestingTest : public testing::Test {
public:
    GameFolder folder;

    /// The game with the main script given, on a main thread whose stack is at most the KiB given.
    Process::Result Run(const std::string& main, int stackKib = 8192) {
        folder.game.Write("Lua/LuaCore/UpdateCode.lua", startAtOnce);
        folder.game.Write("Lua/LuaLogic/Main.lua", main);
        std::string command = fmt::format("ulimit -s {} && exec '{}'", stackKib, BuildPath("zorb"));
        for (const auto* option :
             {"run", "GAME", "--data", "DATA", "--loose", "--headless", "--fixed-step", "--frames", "8"})
            command += fmt::format(" '{}'", option);
        command = ReplaceAll(ReplaceAll(command, "'GAME'", "'" + folder.game.Root() + "'"), "'DATA'",
                             "'" + folder.data.Root() + "'");
        return Process::Run({"/bin/sh", "-c", command});
    }
};

// At the usual 8 MiB a substitution's function, a coroutine, a delegate and a match nest until they are
// refused; the other calls take enough of the machine's own stack for its limit ("stack overflow") to come
// first. On a 1.5 MiB stack each is refused by its own guard. An error that leaves a wrapped function or a
// load's reader takes the position of each one that it passes, as it always has.
TEST_F(NativeNestingTest, TooDeepIsTheScriptsErrorAtItsLine) {
    for (const int stackKib : {8192, 1536}) {
        const auto result = Run(Script(), stackKib);
        ASSERT_EQ(result.status, 0) << stackKib << " KiB:\n" << result.output;
        const auto notes = Notes(result);
        ASSERT_EQ(notes.size(), std::size(cases) + 1) << result.output;
        EXPECT_EQ(notes.back(), "frames 5");
        for (size_t i = 0; i < std::size(cases); ++i) {
            const auto fields = Split(notes[i], "|");
            ASSERT_EQ(fields.size(), 5u) << notes[i];
            const Case& item = cases[i];
            const std::string at = fmt::format("Main.lua:{}: ", fields[3]);
            const std::string& message = fields[2];
            EXPECT_EQ(fields[1], "false") << notes[i];
            const bool ours = message.starts_with(at) && message.ends_with(at + item.error);
            if (stackKib < 8192 || item.beforeTheMachineStack)
                EXPECT_TRUE(ours) << stackKib << " KiB: " << message.substr(0, 300) << "\nnot " << at
                                  << item.error;
            else
                EXPECT_TRUE(ours || message.ends_with("stack overflow")) << message.substr(0, 300);
            EXPECT_EQ(fields[4], "true") << item.body << " no longer works less deep";
        }
    }
}

// LPeg's own errors, from the guards around it, still name the function and give the script's line; a
// pattern nested deeper than LPeg can walk is refused as it is made, and one within the limit matches, as
// does a sequence of any length.
TEST_F(NativeNestingTest, LpegNamesItsErrorsAndRefusesPatternsTooDeep) {
    const struct {
        const char* body;
        const char* result;  ///< After the position, for an error (which has a space).
    } calls[] = {
        {"function() local p = lpeg.P'a' for i = 1, 20000 do p = lpeg.P{p} end return p:match('a') end",
         "pattern nested deeper than 1000 levels"},
        {"function() local p = lpeg.P'a' for i = 1, 20000 do p = #lpeg.Cs(p) end return p:match('a') end",
         "pattern nested deeper than 1000 levels"},
        {"function() local p = lpeg.P'a' for i = 1, 999 do p = p^-1 end return p:match('a') end", "2"},
        {"function() local p = lpeg.P'' for i = 1, 20000 do p = p * 'a' end return p:match(('a'):rep(20000)) "
         "end",
         "20001"},
        {"function() local x = lpeg.match() return x end",
         "bad argument #1 to 'match' (lpeg-pattern expected, got no value)"},
        {"function() local x = lpeg.P(1):match() return x end",
         "bad argument #1 to 'match' (string expected, got no value)"},
        {"function() local x = lpeg.C() return x end",
         "bad argument #1 to 'C' (lpeg-pattern expected, got no value)"},
        {"function() local x = lpeg.P{} return x end", "grammar has no initial rule"},
        {"function() local x = lpeg.P(1) ^ 2^40 return x end",
         "bad argument #2 to '__pow' (count out of range)"},
        {"function() local x = lpeg.P(2^40) return x end", "bad argument #1 to 'P' (count out of range)"},
    };
    std::string list;
    for (const auto& call : calls) list += fmt::format("    {},\n", call.body);
    const auto result = Run(fmt::format(R"(
local lpeg = require "lpeg"
local calls = {{
{}}}
local notes, frames = {{}}, 0
function Main()
    for i, call in ipairs(calls) do
        local ok, result = pcall(call)
        notes[#notes + 1] = ("%d|%s|%d"):format(i, tostring(result), debug.getinfo(call, "S").linedefined)
    end
    LuaClient_UpdateCodeUpdate(function()
        frames = frames + 1
        if frames == 5 then print("NOTES\n" .. table.concat(notes, "\n") .. "\nframes " .. frames .. "\nEND") end
    end)
end
)",
                                        list));
    ASSERT_EQ(result.status, 0) << result.output;
    const auto notes = Notes(result);
    ASSERT_EQ(notes.size(), std::size(calls) + 1) << result.output;
    EXPECT_EQ(notes.back(), "frames 5");
    for (size_t i = 0; i < std::size(calls); ++i) {
        const auto fields = Split(notes[i], "|");
        ASSERT_EQ(fields.size(), 3u) << notes[i];
        const std::string_view expected = calls[i].result;
        const bool error = expected.find(' ') != std::string_view::npos;
        EXPECT_EQ(fields[1],
                  error ? fmt::format("Main.lua:{}: {}", fields[2], expected) : std::string(expected))
            << calls[i].body;
    }
}

}  // namespace
}  // namespace zorb
