#pragma once

#include "engine/graphics/Material.h"
#include "engine/widgets/visuals/Image.h"

namespace zorb {

/// Feeds a masking material with its rectangle's shape ("_SoftMaskRect": width, height, pivot) and place
/// ("_SoftMaskTrans": world to local), so that what draws with the material fades out at the rectangle's
/// edges. It updates the material in the frame in which the rectangle moves, and not otherwise.
class UISoftMask : public Widget {
public:
    Ref<Material> maskMaterial;

    static void Describe(Type<UISoftMask>& type);

    Vector4 softMaskRect() const;
    bool MaskEnabled() const { return IsActiveAndEnabled() && maskMaterial; }
    void UpdateTransformInfo();

    void OnEnabled() override;
    void OnFrame() override;

private:
    /// Whether the rectangle moved or changed its shape since the last look, which it then takes.
    bool Changed();

    Matrix4 lastPlace;
    Vector4 lastShape;
};

/// A list of sprites and the material to draw them with.
class UIAtlas : public Component {
public:
    std::vector<Ref<Sprite>> spriteList;
    Ref<Material> material;

    static void Describe(Type<UIAtlas>& type);

    /// The first sprite of that name, or none.
    Ref<Sprite> GetSprite(std::string_view name) const;
};

/// An image that takes its sprite by name from an atlas and draws with the atlas's material.
class UISprite : public Image {
public:
    Ref<UIAtlas> mAtlas;

    static void Describe(Type<UISprite>& type);

    Ref<Material> GetMaterial() const override { return mAtlas ? mAtlas->material : nullptr; }

    const std::string& spriteName() const { return mSpriteName; }
    /// The empty name keeps the sprite shown; a name the atlas lacks shows the image's own sprite.
    void SetSpriteName(const std::string& name);

private:
    std::string mSpriteName;
};

}  // namespace zorb
