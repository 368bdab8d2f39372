/*
 * Ties the developer tools to the rest of the program in two separate steps: one registers their
 * types, the other fills the function slots of UpwardCalls. Code that holds those slots can reach
 * the log viewer and the pure-scene check without naming a tool class.
 */
#include "tools/ToolTypes.h"

#include "core/UpwardCalls.h"
#include "engine/base/Type.h"
#include "engine/scene/SceneObject.h"
#include "tools/graphics/OverdrawReader.h"
#include "tools/helpers/TestCameraSize.h"
#include "tools/helpers/TestHelpers.h"
#include "tools/helpers/TestPlayerTransparent.h"
#include "tools/inspect/LuaTableView.h"
#include "tools/overlays/Fps.h"
#include "tools/purescene/PureSceneTool.h"
#include "tools/reporter/Reporter.h"
#include "tools/reporter/ReporterGUI.h"

namespace zorb {

void RegisterToolTypes() {
    RegisterTypes<Images, Reporter, ReporterGUI, ReporterMessageReceiver, Fps, ShowFps, KeyValueData,
                  ShowNormals, LuaTableView, TestHotCode, DrawLine, DrawLineByKeyboard, TervCameraController,
                  RemoteDebugServerFactory, SyncSceneView, ParticleUpdateHelper, PureSceneTool,
                  PureSceneToolWindow, OverdrawReader, EffectFrame, TestCameraSize, TestPlayerTransparent>();
}

void ConnectDeveloperTools(UpwardCalls& calls) {
    calls.openLogViewer = &Reporter::AddReporter;
    calls.setLogViewerNotch = [](int pixels) { Reporter::notchWidth() = pixels; };
    calls.showLogViewerButton = [](bool shown) { ReporterGUI::IsShow() = shown; };
    // Returns false, with nothing connected or added, when the check says no. Otherwise the
    // connection is made before the window component is added to the host. The host is used only
    // during the call and not kept.
    calls.startPureScene = [](SceneObject& host) {
        if (!PureSceneTool::CheckPureScene()) return false;
        PureSceneTool::CreateConnect();
        host.AddComponent<PureSceneToolWindow>();
        return true;
    };
}

}  // namespace zorb
