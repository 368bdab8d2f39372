/*
 * Reads a shot camera's view into a plain pose and mixes two such poses, which is what the camera
 * track blends with.
 */
#include "story/camera/ShotCamera.h"

#include "engine/math/Scalar.h"
#include "engine/scene/Transform.h"

namespace zorb::StoryEditor {

void ShotCamera::Describe(Type<ShotCamera>& type) {
    type.Attribute("Menu", "KELTO/Shot Camera").Field("fieldOfView", &ShotCamera::fieldOfView);
}

CameraPose CameraPose::Of(const ShotCamera& shot) {
    const Transform& transform = shot.GetTransform();
    return {transform.Position(), transform.Rotation(), shot.fieldOfView};
}

// Position and field of view are not clamped, so an ease that overshoots carries through: from 60
// to 40 degrees at t = 1.1 gives 38.
CameraPose CameraPose::Blend(const CameraPose& from, const CameraPose& to, float t) {
    return {LerpUnclamped(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            LerpUnclamped(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace zorb::StoryEditor
