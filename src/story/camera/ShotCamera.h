#pragma once

#include "engine/scene/Component.h"

namespace zorb::StoryEditor {

/// A framed view that camera shots cut or blend to: its object's pose and a field of view. It draws nothing
/// itself; the director camera takes its view while a shot of it plays.
class ShotCamera : public Component {
public:
    float fieldOfView = 60;  ///< Degrees from bottom to top.

    static void Describe(Type<ShotCamera>& type);
};

/// Where a camera stands, where it looks and how wide it sees, for blending between views.
struct CameraPose {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60;

    static CameraPose Of(const ShotCamera& shot);
    static CameraPose Blend(const CameraPose& from, const CameraPose& to, float t);
};

}  // namespace zorb::StoryEditor
