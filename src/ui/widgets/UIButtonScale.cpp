/*
 * Writes fixed transforms to objects in answer to pointer events and frames, and registers the
 * serialized fields of the small components declared beside them. Pressing and releasing walk the
 * same list and skip empty entries. Neither remembers what an object's transform was before.
 */
#include "ui/widgets/UIButtonScale.h"

namespace zorb {

void UIButtonScale::Describe(Type<UIButtonScale>& type) {
    type.Field("list", &UIButtonScale::list).Field("scale", &UIButtonScale::scale);
}

void UIButtonScale::OnPointerDown(PointerEvent&) {
    for (const Ref<SceneObject>& object : list) {
        if (object) object->GetTransform().SetLocalScale(scale);
    }
}

// Writes 1 rather than restoring the earlier scale, so an object authored at 0.8 ends at 1 after
// its first press.
void UIButtonScale::OnPointerUp(PointerEvent&) {
    for (const Ref<SceneObject>& object : list) {
        if (object) object->GetTransform().SetLocalScale(Vector3(1));
    }
}

void SanctuaryGrid::Describe(Type<SanctuaryGrid>& type) {
    type.Field("offsetX", &SanctuaryGrid::offsetX).Field("offsetY", &SanctuaryGrid::offsetY);
}

void SanctuaryGrid::OnFrame() {
    Transform& transform = GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        // With the default offsets, child 2 lands at (127, -64, 0); child 0 is always at the
        // origin.
        const float at = static_cast<float>(i);
        transform.GetChild(i).SetLocalPosition({offsetX * at, offsetY * at, 0});
    }
}

void TextPlugin::Describe(Type<TextPlugin>& type) {
    type.Field("textList", &TextPlugin::textList);
}

void UIBuiltInReplace::Describe(Type<UIBuiltInReplace>& type) {
    type.Field("buildIn", &UIBuiltInReplace::buildIn).Field("replace", &UIBuiltInReplace::replace);
}

}  // namespace zorb
