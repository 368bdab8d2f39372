/*
 * Registers the members of the level-editing data types with the engine's type description, each
 * under a text name, and switches the renderers of a placed object. The six small structs describe
 * themselves first; EditorDynamicObj then lists fields that hold them, singly, optionally or in
 * vectors. The names are plain strings, so renaming a member does not rename its field.
 */
#include "world/scene/EditorDynamicObj.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

void EditoPatrolPoint::Describe(Type<EditoPatrolPoint>& type) {
    type.Field("point", &EditoPatrolPoint::point)
        .Field("idleTime", &EditoPatrolPoint::idleTime)
        .Field("section", &EditoPatrolPoint::section);
}

void EditorBornPoint::Describe(Type<EditorBornPoint>& type) {
    type.Field("raduis", &EditorBornPoint::raduis);
}

void EditorSceneItemZone::Describe(Type<EditorSceneItemZone>& type) {
    type.Field("id", &EditorSceneItemZone::id)
        .Field("isShow", &EditorSceneItemZone::isShow)
        .Field("zoneRadius", &EditorSceneItemZone::zoneRadius)
        .Field("position", &EditorSceneItemZone::position);
}

void EditorSceneItemState::Describe(Type<EditorSceneItemState>& type) {
    type.Field("state", &EditorSceneItemState::state)
        .Field("zone", &EditorSceneItemState::zone)
        .Field("stateName", &EditorSceneItemState::stateName);
}

void EditorMonsterInfoKeyValue::Describe(Type<EditorMonsterInfoKeyValue>& type) {
    type.Field("dec", &EditorMonsterInfoKeyValue::dec)
        .Field("key", &EditorMonsterInfoKeyValue::key)
        .Field("value", &EditorMonsterInfoKeyValue::value);
}

void EditorJumpInfo::Describe(Type<EditorJumpInfo>& type) {
    type.Field("story_id", &EditorJumpInfo::story_id)
        .Field("jumpPos", &EditorJumpInfo::jumpPos)
        .Field("jumpRot", &EditorJumpInfo::jumpRot);
}

// The optional fields patrolCorners, curState, name and jumpInfo tell "not set" apart from an
// empty or default value. jumpType has no named value for 0, since its enum starts at 1. visable
// is a property, not a field, so that a write through it goes through set_visable and reaches the
// renderers.
void EditorDynamicObj::Describe(Type<EditorDynamicObj>& type) {
    using E = EditorDynamicObj;
    type.Field("index", &E::index)
        .Field("customType", &E::customType)
        .Field("configID", &E::configID)
        .Field("terrain", &E::terrain)
        .Field("checkPoint", &E::checkPoint)
        .Field("groupId", &E::groupId)
        .Field("ExitId", &E::ExitId)
        .Field("count", &E::count)
        .Field("curCount", &E::curCount)
        .Field("isDrawPoint", &E::isDrawPoint)
        .Field("patrolList", &E::patrolList)
        .Field("patrolCorners", &E::patrolCorners)
        .Field("bornDelay", &E::bornDelay)
        .Field("playerFace", &E::playerFace)
        .Field("isFromScene", &E::isFromScene)
        .Field("scenePath", &E::scenePath)
        .Field("curState", &E::curState)
        .Field("isServiceAI", &E::isServiceAI)
        .Field("ai", &E::ai)
        .Field("isShow", &E::isShow)
        .Field("zoneList", &E::zoneList)
        .Field("stateList", &E::stateList)
        .Field("kvlist", &E::kvlist)
        .Field("sceneID", &E::sceneID)
        .Field("name", &E::name)
        .Field("jumpType", &E::jumpType)
        .Field("jumpInfo", &E::jumpInfo)
        .Field("bornInfo", &E::bornInfo)
        .Property("visable", &E::visable, &E::set_visable);
}

// Acts only on a change: setting true on a new object, which starts as true, leaves its renderers
// as they are. The earlier state of each renderer is not kept, so hiding and showing again
// switches on even those that were off before. isShow is separate and stays untouched.
void EditorDynamicObj::set_visable(bool value) {
    if (value == visable_) return;
    visable_ = value;
    for (const Ref<Renderer>& renderer : GetSceneObject().GetComponentsInChildren<Renderer>(true)) {
        renderer->SetEnabled(value);
    }
}

}  // namespace zorb
