/*
 * Hands eight component types to the type registry in one call: the four start-up types, the
 * script host and the three script components.
 */
#include "core/CoreTypes.h"

#include "core/components/ScriptComponents.h"
#include "core/host/LuaClient.h"
#include "core/startup/Client_IOSAppStart.h"
#include "core/startup/Client_Main.h"
#include "core/startup/Client_RestartGame.h"
#include "core/startup/Client_SelectChannel.h"

namespace zorb {

void RegisterCoreTypes() {
    RegisterTypes<Client_IOSAppStart, Client_Main, Client_RestartGame, Client_SelectChannel, LuaClient,
                  LuaBehaviour, AttachComponent, UpdateSound>();
}

}  // namespace zorb
