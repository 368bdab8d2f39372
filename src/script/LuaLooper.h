#pragma once

#include "engine/scene/Component.h"
#include "script/LuaFunction.h"

namespace zorb {

/// Passes the engine's update, late update and fixed update on to the scripts while it is enabled: to
/// `Frame.Update`, `Frame.LateUpdate` and `Frame.FixedUpdate`, which "zorb.lua" defines.
class LuaLooper : public Component {
public:
    /// Call it after the state's `Start`.
    void Bind(State& state);

    void OnFrame() override;
    void OnLateFrame() override;
    void OnFixedStep() override;
    void OnDestroyed() override;

private:
    LuaFunction update_;
    LuaFunction lateUpdate_;
    LuaFunction fixedUpdate_;
};

}  // namespace zorb
