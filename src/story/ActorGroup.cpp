/*
 * Describes an actor group's fields to the type system, carries poses between the actor and the
 * group's stored numbers, and finds the director group's actor. The timeline and the authoring
 * buttons both reach the object through `actor()`.
 */
#include "story/ActorGroup.h"

#include "engine/scene/SceneObject.h"

namespace zorb::StoryEditor {

void ActorGroup::Describe(Type<ActorGroup>& type) {
    // `actorType` and `type` name the same member. The second entry is marked unsaved, so a file
    // does not carry the value twice.
    type.Field("_name", &ActorGroup::_name)
        .Field("_actor", &ActorGroup::_actor)
        .Field("_referenceMode", &ActorGroup::_referenceMode)
        .Field("_initialTransformation", &ActorGroup::_initialTransformation)
        .Field("_initialLocalPosition", &ActorGroup::_initialLocalPosition)
        .Field("_initialLocalRotation", &ActorGroup::_initialLocalRotation)
        .Field("actorType", &ActorGroup::type)
        .Field("type", &ActorGroup::type)
        .Unsaved()
        .Field("typeId", &ActorGroup::typeId)
        .Field("display", &ActorGroup::display)
        .Field("usePos", &ActorGroup::usePos)
        .Field("positionX", &ActorGroup::positionX)
        .Field("positionY", &ActorGroup::positionY)
        .Field("positionZ", &ActorGroup::positionZ)
        .Field("rotationX", &ActorGroup::rotationX)
        .Field("rotationY", &ActorGroup::rotationY)
        .Field("rotationZ", &ActorGroup::rotationZ)
        .Field("message", &ActorGroup::message)
        .Method("StoryEditorGUI", &ActorGroup::StoryEditorGUI);
}

void ActorGroup::StoryEditorGUI(const std::string& pressed) {
    // While the group has an instance, `actor()` gives that and not `_actor`, so the buttons move
    // and read the instance.
    const Ref<SceneObject> target = actor();
    if (!target) return;
    Transform& transform = target->GetTransform();
    if (pressed == "一键移动位置") {
        transform.SetPosition({positionX, positionY, positionZ});
        transform.SetEulerAngles({rotationX, rotationY, rotationZ});
    } else if (pressed == "一键设置坐标") {
        const Vector3 position = transform.Position(), rotation = transform.EulerAngles();
        positionX = position.x, positionY = position.y, positionZ = position.z;
        rotationX = rotation.x, rotationY = rotation.y, rotationZ = rotation.z;
    }
}

Ref<SceneObject> DirectorGroup::actor() const {
    // A group that is not linked to a director has no actor, and callers must be ready for the
    // null.
    const IDirector* director = root();
    return director ? &director->context() : nullptr;
}

}  // namespace zorb::StoryEditor
