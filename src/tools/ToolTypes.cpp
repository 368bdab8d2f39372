#include "tools/ToolTypes.h"

#include "core/UpwardCalls.h"
#include "engine/base/Type.h"
#include "tools/helpers/TestHelpers.h"
#include "tools/inspect/LuaTableView.h"
#include "tools/overlays/Fps.h"
#include "tools/reporter/Reporter.h"
#include "tools/reporter/ReporterGUI.h"

namespace zorb {

void RegisterToolTypes() {
    RegisterTypes<Images, Reporter, ReporterGUI, ReporterMessageReceiver, Fps, ShowFps, KeyValueData,
                  LuaTableView, TestHotCode, DrawLine, DrawLineByKeyboard, TervCameraController,
                  RemoteDebugServerFactory, SyncSceneView, ParticleUpdateHelper>();
}

void ConnectDeveloperTools(UpwardCalls& calls) {
    calls.openLogViewer = &Reporter::AddReporter;
}

}  // namespace zorb
