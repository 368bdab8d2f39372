#include "binding/BindingTest.h"
#include "engine/base/File.h"

namespace zorb {
namespace {

using ScriptToolsTest = BindingTest;

TEST_F(ScriptToolsTest, TheDebuggerSeesLocalsAndFieldsWithoutRunningScripts) {
    EXPECT_TRUE(Runs(R"lua(
        local function inspect()
            local count, name = 3, "hero"
            local hidden = setmetatable({}, {__tostring = function() error("must not run") end})
            return ScriptDebugger.GetLocals(), hidden
        end
        local locals = inspect()
        assert(locals.Length == 3)
        assert(locals[0].name == "count" and locals[0].valueType == "number" and locals[0].valueText == "3")
        assert(locals[1].valueText == "hero" and locals[1].isValue)
        assert(locals[2].valueType == "table" and not locals[2].isValue)
        assert(ScriptDebugger.GetLocals(1e9).Length == 0)

        local fields = ScriptDebugger.GetFields({b = true, a = string.rep("x", 1000), [1] = Engine.SceneObject.New("Probe")})
        assert(fields.Length == 3 and fields[0].name == "1" and fields[1].name == "a" and fields[2].name == "b")
        assert(fields[0].valueText:find("SceneObject"), fields[0].valueText)
        assert(#fields[1].valueText == ValueInfo.maxTextLength)
        assert(ScriptDebugger.GetFields(7)[0].valueText == "7")
        assert(ScriptDebugger.Traceback():find("traceback"))
    )lua"));
}

TEST_F(ScriptToolsTest, TheProfilerCountsCallsWhileItRuns) {
    EXPECT_TRUE(Runs(R"lua(
        local function work(n) return n + 1 end
        ScriptProfiler.Clear()
        ScriptProfiler.Start()
        assert(ScriptProfiler.IsRunning())
        for i = 1, 50 do work(i) end
        ScriptProfiler.Stop()
        assert(not ScriptProfiler.IsRunning())
        for i = 1, 50 do work(i) end
        local report = ScriptProfiler.Report()
        local calls = report:match("test:2: (%d+),")
        assert(calls == "50", report)
        ScriptProfiler.Clear()
        assert(ScriptProfiler.Report() == "")
    )lua"));
}

TEST_F(ScriptToolsTest, TheCrashReporterWritesReportsAndTellsScripts) {
    EXPECT_TRUE(Runs(R"lua(
        heard = {}
        CrashReporter.Init("app")
        CrashReporter.SetUserId("player 7")
        CrashReporter.PrintLog(Engine.LogType.Warning, "before the fall")
        CrashReporter.RegisterLogCallback(function(message) table.insert(heard, message) end)
        CrashReporter.ReportException("Boom", "it broke", "at line 1")
        CrashReporter.EnableExceptionHandler()
        CrashReporter.SetAutoReportLevel(Engine.LogType.Error)
        Engine.Debug.LogError("logged failure")
    )lua"));
    Step();
    log.TakeErrors();
    EXPECT_TRUE(Runs("assert(#heard == 1 and heard[1]:find('logged failure'), #heard)"));
    const auto reports = Directory::Files(data / "crashes");
    ASSERT_EQ(reports.size(), 2u);
    const std::string report = File::ReadAllText(data / "crashes/" + reports.front()) +
                               File::ReadAllText(data / "crashes/" + reports.back());
    EXPECT_NE(report.find("it broke"), std::string::npos) << report;
    EXPECT_NE(report.find("player 7"), std::string::npos) << report;
}

}  // namespace
}  // namespace zorb
