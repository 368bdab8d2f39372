/*
 * Registers the SDK callback components together, so that the engine knows their types.
 */
#include "sdk/SdkTypes.h"

#include "sdk/GameSdkCallback.h"
#include "sdk/QuomaAssistSdkCallback.h"
#include "sdk/QuomaSdkCallback.h"

namespace zorb {

void RegisterSdkTypes() {
    RegisterTypes<GameSdkCallback, SDK::QuomaSdkCallback, SDK::QuomaAssistSdkCallback>();
}

}  // namespace zorb
