#include "binding/Wrappers.h"
#include "core/host/LuaManager.h"

namespace zorb {

void LuaManagerWrap::Register(State& state) {
    state.Class<LuaManager>("LuaManager")
        .Method("SetLogicAbList",
                [](Rest<Ref<AssetBundle>> bundles) { LuaManager::SetLogicAbList(std::move(bundles)); })
        .Describe({"bundles"})
        .Method<&LuaManager::Dispose>("Dispose")
        .Method<&LuaManager::LoadLuaCore>("LoadLuaCore")
        .Method<&LuaManager::CloseLuaCore>("CloseLuaCore")
        .Method<&LuaManager::GetCoreAsset>("GetCoreAsset")
        .Describe({"name"})
        .Method<&LuaManager::GetLuaData>("GetLuaData")
        .Describe({"name"})
        .Method<&LuaManager::GetLuaDir>("GetLuaDir")
        .Constructor<>()
        .Field(
            "logicAB", []() -> auto& { return LuaManager::logicAB(); })
        .Field(
            "coreAB", []() -> auto& { return LuaManager::coreAB(); });
}

}  // namespace zorb
