/*
 * Fills the table of calls through which lower code reaches the bindings, graphics, publisher
 * services and tools.
 */
#include "app/UpwardWiring.h"

#include "binding/CustomLuaBinder.h"
#include "binding/utils/ZorbUtilsWrap.h"
#include "core/UpwardCalls.h"
#include "engine/graphics/RenderTexture.h"
#include "sdk/SdkCalls.h"
#include "tools/ToolTypes.h"

namespace zorb {

void ConnectUpwardCalls() {
    UpwardCalls& calls = Upward();
    calls.bind = &BindScriptState;
    // The cast picks the overload without parameters.
    calls.resetUtilityTable = static_cast<void (*)()>(&ZorbUtilsWrap::RestartGame);
    calls.releasePostProcessing = &RenderTexture::FreeIdleTemporaries;
    ConnectSdkManager(calls);
    ConnectDeveloperTools(calls);
}

}  // namespace zorb
