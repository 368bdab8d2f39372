#include "binding/Wrappers.h"
#include "core/components/ScriptComponents.h"
#include "core/graphics/ShaderFind.h"

namespace zorb {

void LuaBehaviourWrap::Register(State& state) {
    state.Class<LuaBehaviour, Component>("LuaBehaviour").Variable<&LuaBehaviour::luaName>("luaName");
}

void UpdateSoundWrap::Register(State& state) {
    state.Class<UpdateSound, Component>("UpdateSound").Field("SoundValue", &UpdateSound::SoundValue);
}

void ShaderFindWrap::Register(State& state) {
    state.Class<ShaderFind>("ShaderFind")
        .Method<&ShaderFind::Find>("Find")
        .Describe({"name"})
        .Method<&ShaderFind::RestartGame>("RestartGame")
        .Variable("assets", &ShaderFind::assets, &ShaderFind::setAssets)
        .Constructor<>();
}

}  // namespace zorb
