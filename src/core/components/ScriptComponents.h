#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "script/LuaFunction.h"

namespace zorb {

class AudioSource;

/// Tells the scripts when its object starts, is enabled, is disabled and is destroyed, through the script
/// host's behaviour hooks. The start carries the script-side name of the behaviour.
class LuaBehaviour : public Component {
public:
    static void Describe(Type<LuaBehaviour>& type);

    std::optional<std::string> luaName;  ///< Passed as it stands; a blank name sends no start.

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;
};

/// Calls one script function once, when its object is destroyed. It has no per-frame work.
class AttachComponent : public Component {
public:
    /// Replaces the held function without calling it.
    void Attach(LuaFunction _func) { func = std::move(_func); }

    /// Calls the held function, if any, and forgets it.
    void Detach();

protected:
    void OnCreated() override { SetEnabled(false); }
    void OnDestroyed() override { Detach(); }

private:
    LuaFunction func;
};

/// Keeps the volume of its object's audio source at the volume that the scripts set for all of them.
class UpdateSound : public Component {
public:
    static void Describe(Type<UpdateSound>& type);

    /// The volume wanted, for every `UpdateSound`; clamped to 0 to 1 when applied.
    static float& SoundValue();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void Apply() const;

    float soundValue = 0;  ///< What this one applied last.
    Ref<AudioSource> audioSource;
};

}  // namespace zorb
