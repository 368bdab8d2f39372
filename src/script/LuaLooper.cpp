/*
 * Looks the three script functions up once in `Bind`, then calls them with the engine's times;
 * before binding, the handles are empty and the calls do nothing.
 */
#include "script/LuaLooper.h"

#include "engine/scene/Time.h"
#include "script/State.h"

namespace zorb {

void LuaLooper::Bind(State& state) {
    update_ = state.FindFunction("Frame.Update");
    lateUpdate_ = state.FindFunction("Frame.LateUpdate");
    fixedUpdate_ = state.FindFunction("Frame.FixedUpdate");
}

void LuaLooper::OnFrame() {
    update_.CallIfSet(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void LuaLooper::OnLateFrame() {
    lateUpdate_.CallIfSet(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void LuaLooper::OnFixedStep() {
    fixedUpdate_.CallIfSet(Time::FixedDeltaTime());
}

void LuaLooper::OnDestroyed() {
    // Empty handles turn any later frame call into nothing.
    update_ = lateUpdate_ = fixedUpdate_ = nullptr;
}

}  // namespace zorb
