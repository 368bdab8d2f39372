/*
 * Compares the rectangle's placement and shape with the last ones seen and uploads them to the
 * mask material when they differ; beside that, it finds atlas sprites by name for an image.
 * Enabling uploads without waiting for a change, and later frames upload only after one. The
 * sprite image stores its name first and then asks its atlas, so the name is kept even when no
 * atlas is set.
 */
#include "ui/widgets/UISoftMask.h"

namespace zorb {
namespace {

const ShaderId softMaskRectId("_SoftMaskRect");
const ShaderId softMaskTransId("_SoftMaskTrans");

}  // namespace

void UISoftMask::Describe(Type<UISoftMask>& type) {
    type.Field("maskMaterial", &UISoftMask::maskMaterial);
}

Vector4 UISoftMask::softMaskRect() const {
    const RectTransform& rect = GetRectTransform();
    return {rect.GetRect().width, rect.GetRect().height, rect.Pivot().x, rect.Pivot().y};
}

// Needs a material: both callers check MaskEnabled first, and an outside caller must do the same.
void UISoftMask::UpdateTransformInfo() {
    maskMaterial->SetVector(softMaskRectId, softMaskRect());
    maskMaterial->SetMatrix(softMaskTransId, GetTransform().WorldToLocal());
}

bool UISoftMask::Changed() {
    const Matrix4& place = GetTransform().LocalToWorld();
    const Vector4 shape = softMaskRect();
    if (place == lastPlace && shape == lastShape) return false;
    lastPlace = place;
    lastShape = shape;
    return true;
}

void UISoftMask::OnEnabled() {
    // Called only to record the present state, so that the first frame does not upload the same
    // values again.
    Changed();
    if (MaskEnabled()) UpdateTransformInfo();
}

void UISoftMask::OnFrame() {
    // Changed comes first so that the recorded state stays current even while there is no
    // material.
    if (Changed() && MaskEnabled()) UpdateTransformInfo();
}

void UIAtlas::Describe(Type<UIAtlas>& type) {
    type.Field("spriteList", &UIAtlas::spriteList).Field("material", &UIAtlas::material);
}

Ref<Sprite> UIAtlas::GetSprite(std::string_view name) const {
    for (const Ref<Sprite>& sprite : spriteList) {
        if (sprite && sprite->Name() == name) return sprite;
    }
    return nullptr;
}

void UISprite::Describe(Type<UISprite>& type) {
    type.Field("mAtlas", &UISprite::mAtlas)
        .Property("spriteName", &UISprite::spriteName, &UISprite::SetSpriteName);
}

void UISprite::SetSpriteName(const std::string& name) {
    if (name.empty()) {
        // Forgetting the name lets the same name be looked up again later, past the equality check
        // below.
        mSpriteName.clear();
        return;
    }
    if (name == mSpriteName) return;
    mSpriteName = name;
    if (mAtlas) SetOverrideSprite(mAtlas->GetSprite(name));
}

}  // namespace zorb
