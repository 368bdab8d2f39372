#include "binding/Wrappers.h"
#include "engine/device/CrashReporter.h"
#include "script/LuaStack.h"
#include "script/ScriptInspector.h"

namespace zorb {
namespace {

/// The stack level counted from the script that called the debugger: 1 is that script's own function.
int Locals(LuaStack& stack) {
    const double level = stack.Count() >= 1 ? stack.CheckNumber(1) : 1;
    if (!(level >= 1 && level <= 1e6)) return stack.Return(std::vector<ValueInfo>());
    return stack.Return(ScriptInspector::Locals(stack, static_cast<int>(level)));
}

int Fields(LuaStack& stack) {
    stack.ExpectCount(1);
    return stack.Return(ScriptInspector::Fields(stack, 1));
}

int Traceback(LuaStack& stack) {
    return stack.Return(stack.Traceback());
}

int StartProfiler(LuaStack& stack) {
    ScriptProfiler::Start(stack);
    return 0;
}

int StopProfiler(LuaStack& stack) {
    ScriptProfiler::Stop(stack);
    return 0;
}

int IsProfiling(LuaStack& stack) {
    return stack.Return(ScriptProfiler::IsRunning(stack));
}

}  // namespace

void ScriptProfilerWrap::Register(State& state) {
    state.Library("ScriptProfiler")
        .Function("Start", &StartProfiler, "fun()")
        .Function("Stop", &StopProfiler, "fun()")
        .Method<&ScriptProfiler::Clear>("Clear")
        .Method<&ScriptProfiler::Report>("Report")
        .Function("IsRunning", &IsProfiling, "fun(): boolean");
}

void ScriptDebuggerWrap::Register(State& state) {
    state.Library("ScriptDebugger")
        .Function("GetLocals", &Locals, "fun(level?: integer): ValueInfo[]")
        .Function("GetFields", &Fields, "fun(value: any): ValueInfo[]")
        .Function("Traceback", &Traceback, "fun(): string");
}

void ValueInfoWrap::Register(State& state) {
    state.Class<ValueInfo>("ValueInfo")
        .Constant("maxTextLength", static_cast<int>(ValueInfo::maxTextLength))
        .ReadOnly<&ValueInfo::name>("name")
        .ReadOnly<&ValueInfo::valueType>("valueType")
        .ReadOnly<&ValueInfo::valueText>("valueText")
        .ReadOnly<&ValueInfo::isValue>("isValue");
}

void CrashReporterWrap::Register(State& state) {
    state.Library("CrashReporter")
        .Method<&CrashReporter::Init>("Init")
        .Describe({"appId"})
        .Method<&CrashReporter::EnableExceptionHandler>("EnableExceptionHandler")
        .Method<&CrashReporter::SetAutoReportLevel>("SetAutoReportLevel")
        .Describe({"level"})
        .Method<&CrashReporter::SetDebugMode>("SetDebugMode")
        .Describe({"debug"})
        .Method<&CrashReporter::SetUserId>("SetUserId")
        .Describe({"userId"})
        .Method<&CrashReporter::PrintLog>("PrintLog")
        .Describe({"type", "message"})
        .Method<&CrashReporter::ReportException>("ReportException")
        .Describe({"name", "message", "trace"})
        .Method<&CrashReporter::SetExtrasHandler>("SetExtrasHandler")
        .Describe({"handler"})
        .Method("RegisterLogCallback",
                [](const CrashReporter::LogCallback& callback) { CrashReporter::LogCallbacks() += callback; })
        .Describe({"callback"})
        .Method("UnregisterLogCallback",
                [](const CrashReporter::LogCallback& callback) { CrashReporter::LogCallbacks() -= callback; })
        .Describe({"callback"})
        .Constant("maxReportsPerRun", CrashReporter::maxReportsPerRun);
}

}  // namespace zorb
