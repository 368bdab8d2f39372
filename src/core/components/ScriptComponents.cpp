/*
 * Connects scene objects to the scripts in three ways. LuaBehaviour passes its life-cycle events
 * to the current LuaClient, and drops them when there is none. AttachComponent holds a single
 * script function until its object is destroyed. UpdateSound compares one shared volume with its
 * own last value each frame.
 */
#include "core/components/ScriptComponents.h"

#include "core/host/LuaClient.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/base/Type.h"
#include "engine/scene/SceneObject.h"

namespace zorb {
namespace {

// One value for all UpdateSound components of this run.
PerRun<float> sharedVolume;

}  // namespace

void LuaBehaviour::Describe(Type<LuaBehaviour>& type) {
    type.Field("luaName", &LuaBehaviour::luaName);
}

void LuaBehaviour::OnStarted() {
    if (!luaName || Trim(*luaName).empty()) return;
    if (const Ref<LuaClient> host = LuaClient::Instance())
        host->luaBehaviourStart(GetSceneObject(), *luaName);
}

void LuaBehaviour::OnEnabled() {
    if (const Ref<LuaClient> host = LuaClient::Instance()) host->luaBehaviourOnEnable(GetSceneObject());
}

void LuaBehaviour::OnDisabled() {
    if (const Ref<LuaClient> host = LuaClient::Instance()) host->luaBehaviourOnDisable(GetSceneObject());
}

void LuaBehaviour::OnDestroyed() {
    if (const Ref<LuaClient> host = LuaClient::Instance()) host->luaBehaviourOnDestory(GetSceneObject());
}

void AttachComponent::Detach() {
    if (!func) return;
    // Forgotten before the call, so that a call that destroys the object does not come back here.
    const LuaFunction held = std::exchange(func, LuaFunction());
    // Runs from the local copy, since func is already empty.
    held.Call();
}

void UpdateSound::Describe(Type<UpdateSound>&) {}

float& UpdateSound::SoundValue() {
    return *sharedVolume;
}

// An object without an audio source leaves this empty, and Apply then does nothing.
void UpdateSound::OnCreated() {
    audioSource = GetSceneObject().GetComponent<AudioSource>();
}

// Applied without waiting for a change, as frames may have been missed while disabled.
void UpdateSound::OnEnabled() {
    Apply();
}

void UpdateSound::OnFrame() {
    // Compares the raw wanted value, not the clamped one, so a change from 2 to 3 applies a volume
    // of 1 again.
    if (SoundValue() == soundValue) return;
    soundValue = SoundValue();
    Apply();
}

void UpdateSound::Apply() const {
    if (audioSource) audioSource->SetVolume(std::clamp(SoundValue(), 0.0f, 1.0f));
}

}  // namespace zorb
