#include "script/ScriptLog.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

namespace zorb::ScriptLog {
namespace {

PerRun<bool> silenced;

}  // namespace

bool IsEnabled() {
    return !silenced.IfMade() || !*silenced;
}

void SetEnabled(bool enabled) {
    *silenced = !enabled;
}

void Info(std::string_view message) {
    if (IsEnabled()) Log::Write(LogType::Log, message);
}

void Warning(std::string_view message) {
    if (IsEnabled()) Log::Write(LogType::Warning, message);
}

}  // namespace zorb::ScriptLog
