/*
 * Builds an annotation text for the globals of the start script, half in C++ and half in Lua. The
 * C++ side scans the start script for the names and gathers the source text of each one's file;
 * the Lua writer then runs once per name and returns that table's section. The writer takes
 * functions and parameters from the live table through the debug library, and uses the line where
 * each was defined to find its comment in the gathered text. Both sides must therefore agree on
 * the file names, and the globals must exist in the state before the call.
 */
#include "ValuesReference.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/base/Bytes.h"
#include "script/LuaFunction.h"
#include "script/LuaTable.h"
#include "script/State.h"

namespace zorb {
namespace {

/// Walks one global table. Its functions are listed with their parameters and the comment above their
/// definition; a value type also has the fields that `New` takes, and the properties and constants that
/// its metatables compute.
constexpr std::string_view writer = R"lua(
local name, sources = ...
local class = _G[name]
local lines = {}
local function Add(text) lines[#lines + 1] = text end

local sourceLines = {}
for file, text in pairs(sources) do
    local list = {}
    for line in (text .. "\n"):gmatch("(.-)\r?\n") do list[#list + 1] = line end
    sourceLines["@" .. file] = list
end

-- The comment lines right above a line of a file, or the file's own leading comment for line 1.
local function CommentAbove(source, line)
    local list = sourceLines[source]
    if not list then return {} end
    local found = {}
    for i = line - 1, 1, -1 do
        local comment = list[i]:match("^%s*%-%-%s?(.*)$")
        if not comment or list[i]:match("^%s*%-%-%[") then break end
        table.insert(found, 1, comment)
    end
    return found
end

local function Parameters(f)
    local info = debug.getinfo(f, "Su")
    if info.what == "C" then return nil end
    local names = {}
    for i = 1, info.nparams do names[i] = debug.getlocal(f, i) end
    if info.isvararg then names[#names + 1] = "..." end
    return names, info
end

local function Upvalue(f, wanted)
    for i = 1, 64 do
        local key, value = debug.getupvalue(f, i)
        if key == nil then return nil end
        if key == wanted then return value end
    end
end

local function Sorted(t)
    local keys = {}
    for key in pairs(t) do if type(key) == "string" then keys[#keys + 1] = key end end
    table.sort(keys)
    return keys
end

local file = "@zorb/" .. name .. ".lua"
local function Comment(text) Add(text == "" and "---" or "--- " .. text) end

-- The file's leading comment describes the table.
for _, line in ipairs(sourceLines[file] or {}) do
    local comment = line:match("^%-%-%s?(.*)$")
    if not comment then break end
    Comment(comment)
end
Add("---@class " .. name)

local isValue = type(rawget(class, "__index")) == "function"
local new = rawget(class, "New")
if isValue and type(new) == "function" then
    local fields = Parameters(new) or {}
    for _, field in ipairs(fields) do
        if field ~= "..." then Add("---@field " .. field .. " number") end
    end
    local properties = Upvalue(rawget(class, "__index"), "properties") or {}
    for _, key in ipairs(Sorted(properties)) do Add("---@field " .. key .. " any Computed at each read.") end
    local meta = getmetatable(class)
    local constants = meta and type(meta.__index) == "function" and Upvalue(meta.__index, "constants") or {}
    for _, key in ipairs(Sorted(constants)) do
        Add("---@field " .. key .. " " .. name .. " A constant: each read gives a new value.")
    end
    local operators = { __add = "add", __sub = "sub", __mul = "mul", __div = "div", __unm = "unm" }
    for _, key in ipairs(Sorted(operators)) do
        if rawget(class, key) then Add("---@operator " .. operators[key] .. ": " .. name) end
    end
end
for _, key in ipairs(Sorted(class)) do
    local value = class[key]
    if type(value) == "table" and rawget(value, "listeners") then
        Add("---@field " .. key .. " table An event: " .. key .. ":Add(handler, self?) and :Remove(handler, self?).")
    end
end
Add(name .. " = {}")

for _, key in ipairs(Sorted(class)) do
    local value = rawget(class, key)
    if type(value) == "function" and not key:match("^__") then
        local parameters, info = Parameters(value)
        if parameters then
            for _, comment in ipairs(CommentAbove(info.source, info.linedefined)) do Comment(comment) end
            for _, parameter in ipairs(parameters) do
                if parameter ~= "..." then Add("---@param " .. parameter .. " any") end
            end
            Add(("function %s.%s(%s) end"):format(name, key, table.concat(parameters, ", ")))
        else
            Add("--- Native.")
            Add(("function %s.%s(...) end"):format(name, key))
        end
    end
end
return table.concat(lines, "\n") .. "\n"
)lua";

}  // namespace

// The sections follow the order in which the start script assigns the names, and within a section
// the writer sorts the keys, because `pairs` promises no order. The same state thus gives the same
// text at each call.
std::string ValuesReference(State& state) {
    // The start script names the globals, one "Name = require ..." a line.
    const std::string start(AsText(*state.ReadChunk("zorb.lua")));
    std::vector<std::string> names;
    // Maps a file name to its whole text. Every call of the writer gets the full table, since a
    // function can be defined in another file than that of the table it sits in.
    LuaTable sources = state.NewTable();
    for (size_t at = 0; at < start.size();) {
        // The last line may lack its newline: `find` then gives npos, `min` turns that into the
        // size, and the next `at` lies past the end. For "A = 1" the end is 5 and `at` becomes 6,
        // which stops the loop.
        const size_t end = std::min(start.find('\n', at), start.size());
        const std::string line = start.substr(at, end - at);
        at = end + 1;
        const size_t equals = line.find(" = ");
        // Only a line that starts with a capital in its first column and assigns something counts,
        // so locals, comments and indented lines drop out. The cast is needed because `isupper` is
        // undefined for a negative char.
        if (line.empty() || !std::isupper(static_cast<unsigned char>(line[0])) || equals == std::string::npos)
            continue;
        const std::string name = line.substr(0, equals);
        names.push_back(name);
        // The key has to be the chunk name without its "@", as in "zorb/Vector3.lua", because the
        // writer adds the "@" and compares the result with the source that the debug library
        // reports. A name whose file cannot be read keeps its section, but without comments.
        if (const auto chunk = state.ReadChunk("zorb/" + name))
            sources.Set("zorb/" + name + ".lua", std::string(AsText(*chunk)));
    }
    std::string text = "---@meta Values\n";
    const LuaFunction write = state.Load(writer, "values reference");
    // A function `New(x, y)` in a table `Name` comes out as its comment, a "---@param" line for x
    // and one for y, then "function Name.New(x, y) end". The newline in front leaves an empty line
    // between sections.
    for (const std::string& name : names) text += "\n" + write.Call<std::string>(name, sources);
    return text;
}

}  // namespace zorb
