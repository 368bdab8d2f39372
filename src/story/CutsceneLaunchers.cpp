/*
 * Starts cutscenes from a click, a trigger volume or a list. The launchers share `Launch`, which
 * passes `Play` a callback that raises `onFinish` at the stop. The sequence player chains its list
 * the same way: the callback of each cutscene calls `PlayAt` for the next index. `isPlaying` and
 * `currentIndex` decide whether such a callback still counts.
 */
#include "story/CutsceneLaunchers.h"

#include "engine/device/Input.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace zorb::StoryEditor {

void CutsceneLauncher::Describe(Type<CutsceneLauncher>& type) {
    type.Field("cutscene", &CutsceneLauncher::cutscene);
}

bool CutsceneLauncher::Launch() {
    if (!cutscene) {
        Log::Error("Cutscene is not provided");
        return false;
    }
    // The launcher may be gone when the cutscene stops; a weak link tells.
    cutscene->Play([launcher = Weak<CutsceneLauncher>(this)] {
        if (const auto self = launcher.Lock()) self->onFinish();
    });
    // True means that playback was requested, not that it has finished; `onFinish` tells that.
    return true;
}

void PlayCutsceneOnClick::OnFrame() {
    if (!Input::GetMouseButtonDown(0)) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition()));
    // Compares object identity, so a hit on a collider of a child object or of something in front
    // doesn't launch.
    if (hit && &hit->collider->GetSceneObject() == &GetSceneObject()) Launch();
}

void PlayCutsceneOnTrigger::Describe(Type<PlayCutsceneOnTrigger>& type) {
    type.Attribute("Menu", "KELTO/Play Cutscene On Trigger")
        .Field("checkSpecificTagOnly", &PlayCutsceneOnTrigger::checkSpecificTagOnly)
        .Field("tagName", &PlayCutsceneOnTrigger::tagName)
        .Field("once", &PlayCutsceneOnTrigger::once)
        .Method("OnObjectEntered", &PlayCutsceneOnTrigger::OnObjectEntered);
}

void PlayCutsceneOnTrigger::OnTriggerEnter(Collider& other) {
    OnObjectEntered(&other.GetSceneObject());
}

void PlayCutsceneOnTrigger::OnObjectEntered(const Ref<SceneObject>& other) {
    if (!other) return;
    // The filter needs both the flag and a tag; with an empty `tagName` any object passes.
    if (checkSpecificTagOnly && !tagName.empty() && other->tag != tagName) return;
    // A failed launch keeps the object, so `once` isn't used up by a missing cutscene.
    if (!Launch()) return;
    if (once) EngineObject::Destroy(&GetSceneObject());
}

void CutsceneSequencePlayer::Describe(Type<CutsceneSequencePlayer>& type) {
    type.Field("playOnStart", &CutsceneSequencePlayer::playOnStart)
        .Field("cutscenes", &CutsceneSequencePlayer::cutscenes)
        .Field("currentIndex", &CutsceneSequencePlayer::currentIndex)
        .Unsaved()
        .Field("isPlaying", &CutsceneSequencePlayer::isPlaying)
        .Unsaved()
        .Method("Play", &CutsceneSequencePlayer::Play)
        .Method("Stop", &CutsceneSequencePlayer::Stop);
}

void CutsceneSequencePlayer::OnStarted() {
    if (playOnStart) Play();
}

void CutsceneSequencePlayer::Play() {
    // A second run would overwrite `currentIndex` while the first still depends on it.
    if (isPlaying) {
        Log::Warning("Sequence is already playing");
        return;
    }
    if (cutscenes.empty()) {
        Log::Warning("No Cutscenes provided");
        return;
    }
    isPlaying = true;
    PlayAt(0);
}

void CutsceneSequencePlayer::PlayAt(int index) {
    currentIndex = index;
    // Running past the end finishes the sequence: with three cutscenes, the callback of index 2
    // calls `PlayAt(3)`. The flag is cleared before `onFinish`, so a listener may call `Play`
    // again.
    if (index >= static_cast<int>(cutscenes.size())) {
        isPlaying = false;
        onFinish();
        return;
    }
    const Ref<Cutscene>& next = cutscenes[index];
    if (!next) {
        // The player stays marked as playing: the sequence was meant to go on.
        Log::Error("Cutscene is null in Cutscene Sequencer");
        return;
    }
    next->Play([player = Weak<CutsceneSequencePlayer>(this), index] {
        const auto self = player.Lock();
        // Ignores a callback that no longer belongs to the current step, for example one that
        // arrives after `Stop` has cleared `isPlaying`.
        if (self && self->isPlaying && self->currentIndex == index) self->PlayAt(index + 1);
    });
}

void CutsceneSequencePlayer::Stop() {
    // Cleared before the cutscene is stopped, because that stop runs the callback from `PlayAt`,
    // which would otherwise start the next one.
    const bool wasPlaying = std::exchange(isPlaying, false);
    // The list is public and may have shrunk since the index was set.
    if (!wasPlaying || !HasIndex(cutscenes, currentIndex)) return;
    if (const Ref<Cutscene>& current = cutscenes[currentIndex]; current && current->isActive) current->Stop();
}

}  // namespace zorb::StoryEditor
