#pragma once

#include <string>
#include <vector>

#include "script/LuaStack.h"

namespace zorb {

/// One named value as a debugger shows it.
struct ValueInfo {
    std::string name;
    std::string valueType;  ///< The script type, as `type` gives it.
    std::string valueText;  ///< As `tostring` gives it, cut at `maxTextLength` bytes.
    bool isValue = true;    ///< False for a table, which has entries to look into.

    static constexpr size_t maxTextLength = 256;
};

/// Looks at the values of running scripts, for a debugger. Nothing that it does runs script code, so a
/// value's own `__tostring` or `__index` is not called.
namespace ScriptInspector {

/// The local variables of the function at that level of the calling script: 1 is the caller itself.
/// Empty past the outermost level.
std::vector<ValueInfo> Locals(LuaStack& stack, int level);

/// The entries of the table at that position, by the text of their keys; a value that is no table is
/// one entry named "value".
std::vector<ValueInfo> Fields(LuaStack& stack, int index);

}  // namespace ScriptInspector

/// Counts the calls of each script function and the real time spent in them, while it is on, in one state
/// at a time. The compiler is off meanwhile, so that every call is seen; scripts run slower until `Stop`.
namespace ScriptProfiler {

void Start(LuaStack& stack);
void Stop(LuaStack& stack);
void Clear();
bool IsRunning(LuaStack& stack);

/// One line a function, "where: calls, seconds", the longest first.
std::string Report();

}  // namespace ScriptProfiler
}  // namespace zorb
