#include "core/CoreTypes.h"

#include "core/host/LuaClient.h"
#include "core/startup/Client_IOSAppStart.h"
#include "core/startup/Client_Main.h"

namespace zorb {

void RegisterCoreTypes() {
    RegisterTypes<Client_IOSAppStart, Client_Main, LuaClient>();
}

}  // namespace zorb
