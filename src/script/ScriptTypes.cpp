#include "script/ScriptTypes.h"

#include "script/LuaLooper.h"

namespace zorb {

void RegisterScriptTypes() {
    RegisterTypes<LuaLooper>();
}

}  // namespace zorb
