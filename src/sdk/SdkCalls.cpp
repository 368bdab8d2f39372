/*
 * Fills the core's call slots with lambdas that capture nothing and fetch the manager only when
 * called, so connecting does not itself create it.
 */
#include "sdk/SdkCalls.h"

#include "core/UpwardCalls.h"
#include "sdk/PlatformSdkManager.h"

namespace zorb {

void ConnectSdkManager(UpwardCalls& calls) {
    calls.createSdkManager = [] { PlatformSdkManager::PFSM_GetInstance(); };
    // A static call, so switching the log does not fetch the manager here.
    calls.forwardLogToDevice = [](bool forward) { PlatformSdkManager::PFSM_ActiveNSLog(forward); };
    calls.copyToClipboard = [](const std::string& text) {
        PlatformSdkManager::PFSM_GetInstance().PFSM_CopyTextToClipboard(text);
    };
    calls.restartApplication = [] { PlatformSdkManager::PFSM_GetInstance().PFSM_RestartApp(); };
    calls.readPackagedBytes = [](const std::string& path) {
        return PlatformSdkManager::PFSM_GetInstance().PFSM_ReadApkFile(path);
    };
    calls.readPackagedText = [](const std::string& path) {
        return PlatformSdkManager::PFSM_GetInstance().PFSM_ReadApkAllText(path);
    };
}

}  // namespace zorb
