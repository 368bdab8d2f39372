#include "binding/Wrappers.h"
#include "engine/base/Log.h"

namespace zorb {

void ScriptLogWrap::Register(State& state) {
    state.Library("ScriptLog")
        .Method<&ScriptLog::Info>("Log")
        .Method<&ScriptLog::Warning>("LogWarning")
        .Method("LogError", [](std::string_view message) { Log::Write(LogType::Error, message); })
        .Variable<&ScriptLog::IsEnabled, &ScriptLog::SetEnabled>("enabled");
}

}  // namespace zorb
