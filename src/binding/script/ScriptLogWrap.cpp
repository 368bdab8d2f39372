#include "binding/Wrappers.h"
#include "engine/base/Log.h"

namespace zorb {

void ScriptLogWrap::Register(State& state) {
    state.Library("ScriptLog")
        .Method<&ScriptLog::Info>("Log")
        .Describe({"message"})
        .Method<&ScriptLog::Warning>("LogWarning")
        .Describe({"message"})
        .Method("LogError", [](std::string_view message) { Log::Write(LogType::Error, message); })
        .Describe({"message"})
        .Variable<&ScriptLog::IsEnabled, &ScriptLog::SetEnabled>("enabled");
}

}  // namespace zorb
