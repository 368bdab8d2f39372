/*
 * Works out the view of a cutscene's camera track and gives it to the one director camera. On
 * entry the track claims that camera, unless another track owns it, and keeps the game camera's
 * view to blend from. An update picks the running shot and the one before it, blends their poses
 * and sets the result. Updates and release act only while this track is the owner, so entry has to
 * come first.
 */
#include "story/camera/CameraTrack.h"

#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/scene/SceneObject.h"
#include "story/camera/DirectorCamera.h"

namespace zorb::StoryEditor {

void CameraShot::Describe(Type<CameraShot>& type) {
    type.Field("targetShot", &CameraShot::targetShot)
        .Field("_length", &CameraShot::_length)
        .Field("_blendIn", &CameraShot::_blendIn)
        .Field("blendEase", &CameraShot::blendEase)
        .Field("steadyCam", &CameraShot::steadyCam)
        .Field("steadyCamStrength", &CameraShot::steadyCamStrength);
}

// Needs targetShot to be set, which isValid checks. The sway depends on time alone, so scrubbing
// back to a moment shows the same view again.
CameraPose CameraShot::PoseAt(float time) const {
    CameraPose pose = CameraPose::Of(*targetShot);
    if (!steadyCam) return pose;
    // Two slow waves on each axis, out of step, read as a hand-held camera rather than a shake.
    const float sway = steadyCamStrength * 0.1f;
    const Vector3 offset(std::sin(time * 0.9f) + 0.5f * std::sin(time * 2.3f),
                         std::sin(time * 1.3f + 1) * 0.6f, 0);
    // The rotation turns the offset into the camera's own axes, so it sways across the picture. At
    // strength 1 the sideways offset stays within 1.5 * 0.1 = 0.15 units.
    pose.position += pose.rotation * (offset * sway);
    pose.rotation = pose.rotation * FromEuler(offset.y * sway * 5, offset.x * sway * 5, 0);
    return pose;
}

void CameraTrack::Describe(Type<CameraTrack>& type) {
    type.Attribute("Menu", "Director");
}

bool CameraTrack::Drives() const {
    DirectorCamera* director = DirectorCamera::IfMade();
    return director && director->owner() == this;
}

void CameraTrack::OnEnter() {
    DirectorCamera& director = DirectorCamera::Current();
    if (director.owner()) return;
    director.Enable();
    // Enable clears the owner and looks for the game camera, so both the claim and the entry pose
    // must come after it.
    director.setOwner(this);
    entry_ = director.GameCameraPose();
}

void CameraTrack::OnUpdate(float time, float) {
    if (!Drives()) return;
    // The shot that started last before now, and the one before it, whatever the order of the clips.
    const CameraShot* current = nullptr;
    const CameraShot* previous = nullptr;
    for (const auto& clip : _actionClips) {
        const auto* shot = dynamic_cast<const CameraShot*>(clip.Get());
        if (!shot || !shot->isValid() || shot->startTime() > time) continue;
        // Of shots with equal starts the later one in the list wins, and the one it displaces
        // becomes the previous shot.
        if (!current || shot->startTime() >= current->startTime()) {
            previous = current;
            current = shot;
        } else if (!previous || shot->startTime() > previous->startTime()) {
            previous = shot;
        }
    }
    if (!current) return;
    const float local = std::min(time - current->startTime(), current->length());
    CameraPose pose = current->PoseAt(local);
    if (current->blendIn() > 0 && local < current->blendIn()) {
        // The previous shot is sampled in its own time, even past its length, so its sway goes on
        // during the blend. With shots starting at 0 and 3 and a blend-in of 0.5, time 3.2 gives
        // local 0.2 and an ease input of 0.4.
        const CameraPose from = previous ? previous->PoseAt(time - previous->startTime()) : entry_;
        pose = CameraPose::Blend(from, pose, Easing::Ease(current->blendEase, local / current->blendIn()));
    }
    DirectorCamera::Current().SetPose(pose);
}

void CameraTrack::Release() {
    // A track that was turned away on entry must not switch off the camera that another one is
    // driving.
    if (!Drives()) return;
    DirectorCamera::Current().Disable();
}

}  // namespace zorb::StoryEditor
