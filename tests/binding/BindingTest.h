#pragma once

#include "binding/CustomLuaBinder.h"
#include "script/LuaLooper.h"
#include "support/ScriptTest.h"

namespace zorb {

/// The fixture of tests that run Lua against the whole registry. The start script has run, and frame
/// events and script tasks follow `Step`.
class BindingTest : public ScriptTest {
public:
    explicit BindingTest(const std::function<void(ApplicationSettings&)>& configure = {})
        : ScriptTest(configure) {
        const auto looper = Spawn<LuaLooper>();
        SceneObject::DontDestroyOnLoad(looper->GetSceneObject());
        BindScriptState(*state);
        state->SetTaskRunner(*looper);
        state->Start();
        looper->Bind(*state);
    }
};

}  // namespace zorb
