#include "core/CoreTypes.h"

#include "core/host/LuaClient.h"
#include "core/startup/Client_Main.h"

namespace zorb {

void RegisterCoreTypes() {
    RegisterTypes<Client_Main, LuaClient>();
}

}  // namespace zorb
