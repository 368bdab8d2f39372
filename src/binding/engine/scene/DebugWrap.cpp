#include "binding/Wrappers.h"
#include "engine/base/Log.h"

namespace zorb {
namespace {

template <LogType type>
int Write(LuaStack& stack) {
    stack.ExpectCount(1);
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
