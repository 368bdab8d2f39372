#pragma once

#include "story/clips/ClipBases.h"

// The clips of the "SceneObject" and "Control" categories: they switch, make and destroy objects and
// components.

namespace zorb::StoryEditor {

/// Sets the actor active or inactive for the clip's length, or for good with a length of 0.
class SetActorActiveState : public SetStateClip<bool> {
public:
    bool activeState = false;

    static void Describe(Type<SetActorActiveState>& type);

protected:
    bool Read(SceneObject& actor) const override { return actor.ActiveSelf(); }
    void Write(SceneObject& actor, const bool& active) override { actor.SetActive(active); }
    bool Wanted(const bool&) const override { return activeState; }
};

/// Enables or disables the actor's components of the named classes, for the clip's length or for good.
class SetBehavioursActiveState : public SetStateClip<std::vector<bool>> {
public:
    std::vector<std::string> behaviourNames;
    bool activeState = false;

    static void Describe(Type<SetBehavioursActiveState>& type);

protected:
    std::vector<bool> Read(SceneObject& actor) const override;
    void Write(SceneObject& actor, const std::vector<bool>& states) override;
    std::vector<bool> Wanted(const std::vector<bool>& found) const override;

private:
    std::vector<Ref<Component>> Behaviours(SceneObject& actor) const;
};

/// Destroys the listed objects when time passes the clip, for good. Only while the game plays.
class DestroyGameObjects : public TimedDirectorClip {
public:
    std::vector<Ref<SceneObject>> targetObjects;

    static void Describe(Type<DestroyGameObjects>& type);

    DestroyGameObjects() { setLength(0); }

protected:
    void OnEnter() override;
};

/// Deactivates the listed objects.
class DirectorDisableGameObjects : public SwitchObjectsClip {
public:
    static void Describe(Type<DirectorDisableGameObjects>& type);

protected:
    bool Wanted() const override { return false; }
};

/// Activates the listed objects.
class DirectorEnableGameObjects : public SwitchObjectsClip {
public:
    static void Describe(Type<DirectorEnableGameObjects>& type);

protected:
    bool Wanted() const override { return true; }
};

/// Makes a copy of an object or template at a place for the clip's length. With `popUp` it grows from nothing
/// over the blend-in; with `popDown` it shrinks away over the blend-out. It is destroyed at the end, or kept
/// for good with a length of 0.
class InstantiateObject : public TimedActorClip {
public:
    Ref<SceneObject> targetObject;
    Ref<SceneObject> optionalParent;
    Vector3 targetPosition;
    Vector3 targetRotation;  ///< Euler degrees.
    TransformSpace space = TransformSpace::CutsceneSpace;
    bool popUp = true;
    bool popDown = true;
    EaseType popEase = EaseType::BackOut;

    static void Describe(Type<InstantiateObject>& type);

    /// The copy while it exists.
    const Ref<SceneObject>& Instance() const { return instance_; }

    bool isValid() const override { return static_cast<bool>(targetObject); }

protected:
    void OnEnter() override { Create(); }
    void OnUpdate(float time) override;
    void OnExit() override;
    void OnReverseEnter() override;
    void OnReverse() override { Remove(); }

private:
    void Create();
    void Remove();

    Ref<SceneObject> instance_;
    Vector3 scale_{1};
};

}  // namespace zorb::StoryEditor
