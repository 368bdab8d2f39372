#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zorb {

class Animation;
class CameraFollowPlayer;
class CharacterController;
class Slider;
class Text;

/// A test panel for the follow camera: three sliders set its distance, tilt and field of view, and four
/// buttons walk the character.
class TestCameraSize : public Component {
public:
    Ref<Slider> distance_silder, xrate_silder, fieldView_silder;
    Ref<Text> distance_value, xrate_value, fieldView_value;
    Ref<CameraFollowPlayer> target;
    Ref<CharacterController> controller;
    Ref<Animation> animation;
    Vector3 move;

    static constexpr float speed = 5;  ///< Metres a second.

    static void Describe(Type<TestCameraSize>& type);

    void W_Click() { move.z = 1; }
    void S_Click() { move.z = -1; }
    void A_Click() { move.x = -1; }
    void D_Click() { move.x = 1; }
    void Stop_Click() { move = {}; }
    /// One step up or down of a slider: 3 the distance, 2 the tilt, 1 the field of view.
    void AddDistance(int type) { Nudge(type, 1); }
    void DelDistance(int type) { Nudge(type, -1); }

    void OnStarted() override;
    void OnFrame() override;

private:
    void Nudge(int type, float step);
};

}  // namespace zorb
