/*
 * Ties three sliders to a follow camera and walks a character by button. The camera's values fill
 * the sliders once at the start; from then on the sliders lead, and every frame copies them into
 * the labels and the camera. The click handlers only change `move`, which the frame step reads to
 * move, turn and animate the character.
 */
#include "tools/helpers/TestCameraSize.h"

#include "engine/animation/Animation.h"
#include "engine/base/Type.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/text/Text.h"
#include "world/camera/CameraFollowPlayer.h"

namespace zorb {

void TestCameraSize::Describe(Type<TestCameraSize>& type) {
    type.Field("distance_silder", &TestCameraSize::distance_silder)
        .Field("xrate_silder", &TestCameraSize::xrate_silder)
        .Field("fieldView_silder", &TestCameraSize::fieldView_silder)
        .Field("distance_value", &TestCameraSize::distance_value)
        .Field("xrate_value", &TestCameraSize::xrate_value)
        .Field("fieldView_value", &TestCameraSize::fieldView_value)
        .Field("target", &TestCameraSize::target)
        .Field("controller", &TestCameraSize::controller)
        .Field("animation", &TestCameraSize::animation)
        .Method("W_Click", &TestCameraSize::W_Click)
        .Method("S_Click", &TestCameraSize::S_Click)
        .Method("A_Click", &TestCameraSize::A_Click)
        .Method("D_Click", &TestCameraSize::D_Click)
        .Method("Stop_Click", &TestCameraSize::Stop_Click)
        .Method("AddDistance", &TestCameraSize::AddDistance)
        .Method("DelDistance", &TestCameraSize::DelDistance);
}

// Has to come before the first OnFrame, which writes the sliders into the camera: otherwise the
// sliders' own initial values would replace the camera's settings.
void TestCameraSize::OnStarted() {
    if (!target) return;
    if (distance_silder) distance_silder->SetValue(target->m_followDistance);
    if (xrate_silder) xrate_silder->SetValue(target->m_XRotate);
    if (fieldView_silder) fieldView_silder->SetValue(target->m_FieldofView);
}

void TestCameraSize::OnFrame() {
    const auto show = [](const Ref<Slider>& slider, const Ref<Text>& text) {
        if (slider && text) text->SetText(fmt::format("{}", slider->GetValue()));
    };
    show(distance_silder, distance_value);
    show(xrate_silder, xrate_value);
    show(fieldView_silder, fieldView_value);
    // Written every frame, so a value set on these camera fields from elsewhere lasts only until
    // the next pass here.
    if (target) {
        if (distance_silder) target->m_followDistance = distance_silder->GetValue();
        if (xrate_silder) target->m_XRotate = xrate_silder->GetValue();
        if (fieldView_silder) target->m_FieldofView = fieldView_silder->GetValue();
    }
    if (move == Vector3()) {
        if (animation) animation->CrossFade("idle001");
        return;
    }
    if (controller) {
        // Normalized so that a diagonal is no faster: W then D leaves (1, 0, 1), which becomes
        // about (0.71, 0, 0.71) and still asks for 5 units a second.
        controller->Move(Normalized(move) * Time::DeltaTime() * speed);
        controller->GetTransform().LookAt(controller->GetTransform().Position() + move);
    }
    if (animation) animation->CrossFade("run001");
}

// Changes only the slider; the camera takes the new value in the next OnFrame. A type other than
// 1, 2 or 3 picks no slider and does nothing.
void TestCameraSize::Nudge(int type, float step) {
    const Ref<Slider> slider = type == 3   ? distance_silder
                               : type == 2 ? xrate_silder
                               : type == 1 ? fieldView_silder
                                           : nullptr;
    if (slider) slider->SetValue(slider->GetValue() + step);
}

}  // namespace zorb
