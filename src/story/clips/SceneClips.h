#pragma once

#include "engine/scene/SceneManager.h"
#include "story/Cutscene.h"
#include "story/StoryEditorPath.h"
#include "story/clips/ClipBases.h"

// The clips that act on the whole scene ("Environment"), play other timelines ("Composition"), move the
// actor along paths ("Paths") and animate any described member of the actor's components.

namespace zorb::StoryEditor {

/// Blends the game's time scale to a value over the blend-in and back over the blend-out.
class AnimateTimeScale : public TimedDirectorClip {
public:
    float timeScale = 0.5f;

    static void Describe(Type<AnimateTimeScale>& type);

protected:
    void OnEnter() override;
    void OnUpdate(float time) override;
    void OnExit() override { OnReverse(); }
    void OnReverse() override;

private:
    float original_ = 1;
};

/// Blends the physics gravity to a vector over the blend-in and back over the blend-out.
class AnimateGravity : public TimedDirectorClip {
public:
    Vector3 gravity{0, -9.81f, 0};

    static void Describe(Type<AnimateGravity>& type);

protected:
    void OnEnter() override;
    void OnUpdate(float time) override;
    void OnExit() override { OnReverse(); }
    void OnReverse() override;

private:
    Vector3 original_;
};

/// The older slow-motion clip: a short dip of the time scale with quick blends.
class EasySlowMotion : public AnimateTimeScale {
public:
    EasySlowMotion();
};

/// Plays another cutscene inside this one: its time follows this clip's.
class SubCutscene : public DirectorActionClip {
public:
    Ref<Cutscene> cutscene;

    static void Describe(Type<SubCutscene>& type);

    float length() const override { return cutscene ? cutscene->length() : 0; }
    bool isValid() const override;

protected:
    void OnUpdate(float time, float previousTime) override;
    void OnReverse() override;
};

/// Opens a scene beside the others as time passes the clip, and unloads it at the end, or keeps it for good
/// with a length of 0. With `updateCutscenes`, the cutscenes at the roots of that scene follow this clip's
/// time, shifted by `timeOffset`.
class AdditiveScene : public TimedDirectorClip {
public:
    std::string sceneName;
    bool updateCutscenes = false;
    float timeOffset = 0;

    static void Describe(Type<AdditiveScene>& type);

    AdditiveScene() { setLength(0); }

    bool isValid() const override { return !sceneName.empty(); }

    /// The opened scene, once it has opened.
    Ref<Scene> LoadedScene() const;

protected:
    void OnEnter() override;
    void OnUpdate(float time) override;
    void OnExit() override;
    void OnReverseEnter() override;
    void OnReverse() override { Unload(); }

private:
    void Load();
    void Unload();
    void Landed();
    void Close();

    Ref<AsyncOperation> loading_;  ///< A load that has not landed yet.
    Ref<Scene> scene_;             ///< The scene that this clip opened.
    bool wanted_ = false;          ///< Time is within the clip, or the scene is kept for good.
};

/// Moves the actor along a path from its start to its end over the clip, or at a speed in units a second.
class FollowPath : public TimedActorClip {
public:
    Ref<StoryEditorPath> path;
    bool useSpeed = false;
    float speed = 1;
    bool faceForward = true;

    static void Describe(Type<FollowPath>& type);

    bool isValid() const override { return ActionClip::isValid() && path; }

protected:
    void OnEnter() override;
    void OnUpdate(float time) override;
    void OnReverse() override;

private:
    ActorSnapshot start_;
};

/// Walks the actor over the navigation mesh to a position, at a speed in units a second, facing the way. The
/// clip lasts as long as the walk, which is worked out when the play starts. A target the mesh cannot reach
/// leaves the clip out, with a warning.
class PathfindTo : public TimedActorClip {
public:
    Vector3 targetPosition;
    TransformSpace space = TransformSpace::CutsceneSpace;
    float speed = 3;
    int areaMask = -1;

    static void Describe(Type<PathfindTo>& type);

    float length() const override;

protected:
    bool OnInitialize() override;
    void OnEnter() override;
    void OnUpdate(float time) override;
    void OnReverse() override;

private:
    std::vector<Vector3> corners_;
    ActorSnapshot start_;
};

/// Moves the actor along a path over the clip, along an ease, while it faces a position.
class AnimateOnPath : public TimedActorClip {
public:
    Ref<StoryEditorPath> path;
    Vector3 lookAtPosition;
    TransformSpace space = TransformSpace::CutsceneSpace;
    EaseType interpolation = EaseType::Linear;

    static void Describe(Type<AnimateOnPath>& type);

    bool isValid() const override { return ActionClip::isValid() && path; }

protected:
    void OnEnter() override;
    void OnUpdate(float time) override;
    void OnReverse() override;

private:
    ActorSnapshot start_;
};

/// Animates described members of the actor's components: each parameter names a component class and one of
/// its members. What the clip changed is put back when time runs back before it.
class AnimateProperties : public TimedActorClip {
public:
    static void Describe(Type<AnimateProperties>& type);

protected:
    bool OnInitialize() override;
};

}  // namespace zorb::StoryEditor
