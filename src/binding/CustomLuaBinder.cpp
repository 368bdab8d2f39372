#include "binding/CustomLuaBinder.h"

#include "binding/DelegateFactory.h"
#include "binding/LuaBinder.h"
#include "binding/Wrappers.h"

namespace zorb {

void CustomLuaBinder::Bind(State& state) {
    ZorbUtilsWrap::Register(state);
    {
        const ModuleScope engine = state.Module("Engine");
        ProfilerWrap::Register(state);
    }
    const ModuleScope text = state.Module("System.Text");
    EncodingWrap::Register(state);
}

void BindScriptState(State& state) {
    LuaBinder::Bind(state);
    CustomLuaBinder::Bind(state);
    DelegateFactory::Init();
}

}  // namespace zorb
