#pragma once

#include "story/CutsceneGroup.h"

namespace zorb::StoryEditor {

/// What kind of thing a group's actor is, for the game's scripts.
enum class StoryGameObjectType { Camera = 0, Common = 1, MainPlayer = 2, Player = 3, Monster = 4, Npc = 5 };

/// A group whose actor is an object of the scene. The fields after the group's own are data for the game's
/// scripts: nothing in the timeline reads them but the two authoring buttons.
class ActorGroup : public CutsceneGroup {
public:
    std::string _name;
    Ref<SceneObject> _actor;
    ActorReferenceMode _referenceMode = ActorReferenceMode::UseOriginal;
    ActorInitialTransformation _initialTransformation = ActorInitialTransformation::UseOriginal;
    Vector3 _initialLocalPosition;
    Vector3 _initialLocalRotation;  ///< Euler degrees.

    /// Scripts read it as `type`; files give it as "actorType", since "type" names the class there.
    StoryGameObjectType type = StoryGameObjectType::Monster;
    int typeId = 0;
    bool display = true;
    bool usePos = false;
    float positionX = 0, positionY = 0, positionZ = 0;
    float rotationX = 0, rotationY = 0, rotationZ = 0;  ///< Euler degrees.
    std::string message;

    static void Describe(Type<ActorGroup>& type);

    std::string name() const override { return _name.empty() ? Name() : _name; }
    Ref<SceneObject> actor() const override { return instance_ ? instance_ : _actor; }
    ActorReferenceMode referenceMode() const override { return _referenceMode; }
    ActorInitialTransformation initialTransformation() const override { return _initialTransformation; }
    Vector3 initialLocalPosition() const override { return _initialLocalPosition; }
    Vector3 initialLocalRotation() const override { return _initialLocalRotation; }

    /// The authoring buttons, by their labels: "一键移动位置" puts the actor at the stored pose,
    /// "一键设置坐标" stores the actor's pose. Other labels do nothing.
    void StoryEditorGUI(const std::string& pressed);
};

/// The group of the camera and the director's own tracks. Its actor is the cutscene's object; it holds the
/// sections.
class DirectorGroup : public CutsceneGroup {
public:
    std::string name() const override { return "Director"; }
    Ref<SceneObject> actor() const override;
};

}  // namespace zorb::StoryEditor
