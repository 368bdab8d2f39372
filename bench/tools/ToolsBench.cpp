/*
 * Measures the log viewer in two ways: how the time of a frame grows with the number of records,
 * and how much memory a flood of distinct messages takes. Both start from the same opened viewer,
 * filled through its own `AddLog`.
 */
#include "core/UpwardCalls.h"
#include "engine/graphics/Graphics.h"
#include "engine/imgui/Gui.h"
#include "support/Bench.h"
#include "support/TestEngine.h"
#include "tools/ToolTypes.h"
#include "tools/reporter/Reporter.h"

namespace zorb {
namespace {

/// An open viewer on its list page, holding that many distinct records.
Ref<Reporter> OpenViewer(TestEngine& engine, int records) {
    RegisterGraphicsTypes();
    RegisterToolTypes();
    ConnectDeveloperTools(Upward());
    StartGui();
    Upward().openLogViewer();
    const Ref<Reporter> reporter = Reporter::Instance();
    engine.Step(2);
    // Drops whatever was logged during the start, so that the list holds just the records added
    // below.
    reporter->clear();
    for (int i = 0; i < records; ++i)
        reporter->AddLog(fmt::format("record {} of the list", i), "Game.Update\nEngine.Frame", _LogType::Log);
    reporter->doShow();
    engine.Step(2);
    return reporter;
}

// Each engine has its own scope, so the small one is gone before the large one starts.
const Figure viewerDrawing([] {
    double few = 0, many = 0;
    {
        TestEngine engine;
        OpenViewer(engine, 100);
        few = SecondsPerCall([&] { engine.Step(); });
    }
    {
        TestEngine engine;
        OpenViewer(engine, 50'000);
        many = SecondsPerCall([&] { engine.Step(); });
    }
    ReportRatio("A frame that draws the log viewer with 50,000 records", many, "with 100 records", few, 1.5);
});

const Figure viewerMemory([] {
    TestEngine engine;
    const Ref<Reporter> reporter = OpenViewer(engine, 0);
    // Taken with the viewer already open, so that only the messages count as growth.
    const double before = ResidentMebibytes();
    for (int i = 0; i < 1'000'000; ++i)
        reporter->AddLog(fmt::format("distinct message number {}", i), "Game.Update", _LogType::Log);
    ReportAtMost("Texts and samples counted after a million distinct messages", reporter->TotalMemUsage(),
                 reporter->maxSize, "MB");
    ReportAtMost("Resident memory taken by a million distinct messages", ResidentMebibytes() - before, 100,
                 "MiB");
});

}  // namespace
}  // namespace zorb
