#include "core/host/LuaConst.h"

#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/scene/Application.h"

namespace zorb {

LuaConst::LuaConst()
    : luaDir(Application::StreamingAssetsPath() + "/Lua/LuaLogic"),
      zorbDir(Application::StreamingAssetsPath() + "/Lua/LuaCore"),
      luaResDir(fmt::format("{}/{}/Lua", Application::PersistentDataPath(), osDir)),
      zbsDir(luaResDir + "/mobdebug/") {}

LuaConst& LuaConst::Get() {
    static PerRun<LuaConst> values;
    return *values;
}

void LuaConst::ChangeLuaDir(std::string_view dir) {
    std::string folder = ReplaceAll(dir, "\\", "/");
    if (!folder.ends_with('/')) folder += '/';
    luaDir = folder + "LuaLogic";
    zorbDir = folder + "LuaCore";
    isCustomDir = true;
}

}  // namespace zorb
