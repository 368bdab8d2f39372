/*
 * Gives scripts the "Debug" library, whose five functions are one template instantiated for five
 * log types. Each expects one value of any type, turns it into text and writes it to the log, with
 * a script traceback for all types but plain `Log`.
 */
#include "binding/Wrappers.h"
#include "engine/base/Log.h"
#include "script/machine/NativeStack.h"

namespace zorb {
namespace {

// Indexed by the numeric value of `LogType`, so the order must stay that of the enum: Error,
// Assert, Warning, Log, Exception.
constexpr const char* overflows[] = {
    "C stack overflow in 'Debug.LogError'",     "C stack overflow in 'Debug.LogAssertion'",
    "C stack overflow in 'Debug.LogWarning'",   "C stack overflow in 'Debug.Log'",
    "C stack overflow in 'Debug.LogException'",
};

template <LogType type>
int Write(LuaStack& stack) {
    // Must come first, as the text below is read from stack position 1.
    stack.ExpectCount(1);
    // The message's `__tostring` may log again.
    if (!NativeStack::HasRoom()) throw Error(ErrorKind::InvalidOperation, overflows[static_cast<int>(type)]);
    Log::Write(type, stack.ToText(1), type == LogType::Log ? "" : stack.Traceback());
    return 0;
}

}  // namespace

void DebugWrap::Register(State& state) {
    constexpr std::string_view signature = "fun(message: any)";
    state.Library("Debug")
        .Function("Log", &Write<LogType::Log>, signature)
        .Function("LogWarning", &Write<LogType::Warning>, signature)
        .Function("LogError", &Write<LogType::Error>, signature)
        .Function("LogAssertion", &Write<LogType::Assert>, signature)
        .Function("LogException", &Write<LogType::Exception>, signature);
    state.Enum<LogType>("LogType");
}

}  // namespace zorb
