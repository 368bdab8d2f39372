/*
 * Checks that crash reports are written as files in the data folder, with the context gathered
 * before them. The fixture lists and reads these files, so the tests judge what is on disk.
 * Reports come from a direct call, from logged exceptions and errors once the handler is enabled,
 * or from a test crash that leaves the process running.
 */
#include "engine/base/File.h"
#include "engine/device/CrashReporter.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

class CrashReporterTest : public EngineTest {
protected:
    // The folder may not exist before the first report, which counts as no reports.
    std::vector<std::string> Reports() const {
        return Directory::Exists(data / "crashes") ? Directory::Files(data / "crashes")
                                                   : std::vector<std::string>();
    }

    std::string LastReport() const {
        const auto reports = Reports();
        // Takes the last name in the listing as the newest report, so file names have to sort in
        // the order of writing.
        return reports.empty() ? "" : File::ReadAllText(data / ("crashes/" + reports.back()));
    }
};

TEST_F(CrashReporterTest, WritesEachReportAsAFileInTheDataFolder) {
    CrashReporter::Init("app-1");
    CrashReporter::SetUserId("player-9");
    CrashReporter::PrintLog(LogType::Log, "entered the shop");
    CrashReporter::ReportException("LuaException", "attempt to index nil", "Main.lua:3");
    // The user id and the printed line write no file of their own; they wait and go out with the
    // exception.
    ASSERT_EQ(Reports().size(), 1u);
    const std::string report = LastReport();
    for (const std::string_view part : {"LuaException: attempt to index nil\nMain.lua:3", "app id: app-1",
                                        "user: player-9", "[Log] entered the shop"}) {
        EXPECT_NE(report.find(part), std::string::npos) << part << " in:\n" << report;
    }
}

TEST_F(CrashReporterTest, ReportsLoggedExceptionsAndErrorsAtItsLevel) {
    CrashReporter::EnableExceptionHandler();
    Log::Error("only an error");
    // Until the level is changed below, a plain error is logged but not reported.
    EXPECT_TRUE(Reports().empty());
    // The guard catches the exception and logs it, and that log entry is what the reporter hears.
    Guarded([] { throw Error(ErrorKind::IO, "the disk is full"); });
    EXPECT_EQ(Reports().size(), 1u);
    EXPECT_NE(LastReport().find("the disk is full"), std::string::npos);

    CrashReporter::SetAutoReportLevel(LogType::Error);
    Log::Error("now an error counts");
    EXPECT_EQ(Reports().size(), 2u);
    // Two plain errors and one exception were logged, though just two of the three became reports.
    EXPECT_EQ(log.TakeErrors(), 3);
}

TEST_F(CrashReporterTest, WritesATestCrashOfEachKind) {
    for (int kind = 0; kind < 4; ++kind) CrashReporter::ReportTestCrash(kind);
    // Four reports made in quick succession must get four different names, or one would overwrite
    // another.
    EXPECT_EQ(Reports().size(), 4u);
    EXPECT_NE(LastReport().find("TestCrash: a test crash of kind 3 (pure virtual call)"), std::string::npos);
    // Kinds run from 0 to 3, so 4 is the first one refused.
    EXPECT_TRUE(FailsWith([] { CrashReporter::ReportTestCrash(4); }, "there is no crash of kind 4"));
}

}  // namespace
}  // namespace zorb
