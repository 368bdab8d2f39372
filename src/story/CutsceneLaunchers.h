#pragma once

#include "engine/physics/PhysicsTypes.h"
#include "engine/widgets/events/EventHandlers.h"
#include "story/Cutscene.h"

namespace zorb::StoryEditor {

/// The base of the components that start a cutscene placed next to them. Each raises `onFinish` when the
/// cutscene it started stops.
class CutsceneLauncher : public Component {
public:
    Ref<Cutscene> cutscene;
    Delegate<void()> onFinish;

    static void Describe(Type<CutsceneLauncher>& type);

protected:
    CutsceneLauncher() = default;

    /// Logs an error and gives false when no cutscene is set.
    bool Launch();
};

/// Plays its cutscene when the scene starts.
class PlayCutsceneOnStart : public CutsceneLauncher {
public:
    static void Describe(Type<PlayCutsceneOnStart>& type) {
        type.Attribute("Menu", "KELTO/Play Cutscene On Start");
    }

protected:
    void OnStarted() override { Launch(); }
};

/// Plays its cutscene when its object is clicked: a press over its collider, as the main camera sees it, or a
/// click that the event system delivers.
class PlayCutsceneOnClick : public CutsceneLauncher, public PointerClickHandler {
public:
    static void Describe(Type<PlayCutsceneOnClick>& type) {
        type.Attribute("Menu", "KELTO/Play Cutscene On Click");
    }

    void OnPointerClick(PointerEvent&) override { Launch(); }

protected:
    void OnFrame() override;
};

/// Plays its cutscene when something enters its object's trigger volume; with `once`, its own object goes
/// after the first start.
class PlayCutsceneOnTrigger : public CutsceneLauncher, public TriggerListener {
public:
    bool checkSpecificTagOnly = false;
    std::string tagName;
    bool once = false;

    static void Describe(Type<PlayCutsceneOnTrigger>& type);

    void OnTriggerEnter(Collider& other) override;
    /// The same for an object that enters.
    void OnObjectEntered(const Ref<SceneObject>& other);
};

/// Plays a list of cutscenes one after the other, and raises `onFinish` after the last.
class CutsceneSequencePlayer : public Component {
public:
    bool playOnStart = true;
    std::vector<Ref<Cutscene>> cutscenes;
    Delegate<void()> onFinish;
    int currentIndex = 0;
    bool isPlaying = false;

    static void Describe(Type<CutsceneSequencePlayer>& type);

    void Play();
    void Stop();

protected:
    void OnStarted() override;

private:
    void PlayAt(int index);
};

}  // namespace zorb::StoryEditor
