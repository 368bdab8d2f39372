/*
 * Runs the whole script bind: the main registry first, then a few extra classes in modules opened
 * again, and last the delegate lookup table.
 */
#include "binding/CustomLuaBinder.h"

#include "binding/DelegateFactory.h"
#include "binding/LuaBinder.h"
#include "binding/Wrappers.h"

namespace zorb {

void CustomLuaBinder::Bind(State& state) {
    ZorbUtilsWrap::Register(state);
    {
        // The braces end this scope before System opens, which would otherwise become
        // Engine.System.
        const ModuleScope engine = state.Module("Engine");
        ProfilerWrap::Register(state);
    }
    // Nested, so that scripts reach it as `System.Text.Encoding`.
    const ModuleScope system = state.Module("System");
    const ModuleScope text = state.Module("Text");
    EncodingWrap::Register(state);
}

void BindScriptState(State& state) {
    LuaBinder::Bind(state);
    CustomLuaBinder::Bind(state);
    DelegateFactory::Init();
}

}  // namespace zorb
