#include "tools/ToolTypes.h"

#include "core/UpwardCalls.h"
#include "engine/base/Type.h"
#include "tools/reporter/Reporter.h"
#include "tools/reporter/ReporterGUI.h"

namespace zorb {

void RegisterToolTypes() {
    RegisterTypes<Images, Reporter, ReporterGUI, ReporterMessageReceiver>();
}

void ConnectDeveloperTools(UpwardCalls& calls) {
    calls.openLogViewer = &Reporter::AddReporter;
}

}  // namespace zorb
