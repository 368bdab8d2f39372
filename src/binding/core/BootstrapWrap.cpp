#include "binding/Wrappers.h"
#include "core/shims/Bootstrap.h"
#include "core/shims/LuaCheckEnum.h"

namespace zorb {

void BootstrapWrap::Register(State& state) {
    state.Class<Bootstrap>("Bootstrap")
        .Method<&Bootstrap::get_arch_abi>("get_arch_abi")
        .Method<&Bootstrap::use_data_dir>("use_data_dir")
        .Describe({"dataPath", "packagePath"})
        .Method<&Bootstrap::reboot_app>("reboot_app")
        .Constructor<>();
}

void LuaCheckEnumWrap::Register(State& state) {
    state.Class<LuaCheckEnum>("LuaCheckEnum").Constructor<>();
}

}  // namespace zorb
