#pragma once

#include "engine/widgets/visuals/ShadowEffect.h"
#include "ui/effects/UIVertexUtil.h"

// The small mesh effects that screens put on images and texts. Their arithmetic is in UIVertexUtil.
namespace zorb {

/// Colours its graphic with a vertical gradient, `bottomColor` at the lowest vertex to `topColor` at the
/// highest; alpha stays.
class UITextGradient : public MeshEffect {
public:
    Color32 topColor = Color32(255, 255, 255);
    Color32 bottomColor = Color32(0, 0, 0);

    static void Describe(Type<UITextGradient>& type);

    /// Shows at the next build of the mesh.
    void SetTopColor(const Color& color) { topColor = color; }
    void SetBottomColor(const Color& color) { bottomColor = color; }

protected:
    void ModifyStream(std::vector<WidgetVertex>& stream) override;
};

/// An outline of eight shadows around the graphic.
class Outline8 : public ShadowEffect {
protected:
    void ModifyStream(std::vector<WidgetVertex>& stream) override;
};

/// A heavy outline: shadows below and above in the effect colour, and one further above in `shadowColor`.
class OutlineBold : public ShadowEffect {
public:
    Color shadowColor = Color::black;

    static void Describe(Type<OutlineBold>& type);

protected:
    void ModifyStream(std::vector<WidgetVertex>& stream) override;
};

/// Repeats its graphic to the right, `number` times in all, `interval` apart: a dotted line of one dot.
class UIImageDotLine : public MeshEffect {
public:
    int number = 2;
    int interval = 10;

    static void Describe(Type<UIImageDotLine>& type);

protected:
    void ModifyStream(std::vector<WidgetVertex>& stream) override;
};

/// Draws its graphic squeezed into half (or a quarter) of its rectangle and fills the rest with mirror
/// images, so that symmetric art needs part of its texture.
class Mirror : public MeshEffect {
public:
    using MirrorType = UIVertexUtil::MirrorType;

    static void Describe(Type<Mirror>& type);

    MirrorType mirrorType() const { return m_MirrorType; }
    void SetMirrorType(MirrorType type) { Set(m_MirrorType, type); }

    /// Sizes an image to twice its sprite along the mirrored axes.
    void SetNativeSize();

protected:
    void ModifyStream(std::vector<WidgetVertex>& stream) override;

private:
    MirrorType m_MirrorType = MirrorType::Horizontal;
};

/// A fading reflection of the bottom band of its graphic, drawn below it.
class UIMirrorReflection : public MeshEffect {
public:
    static void Describe(Type<UIMirrorReflection>& type);

    float height() const { return reflection.height; }
    void SetHeight(float value) { SetLength(reflection.height, value); }
    float spacing() const { return reflection.spacing; }
    void SetSpacing(float value) { SetLength(reflection.spacing, value); }
    const Color& startColor() const { return reflection.startColor; }
    void SetStartColor(const Color& color) { Set(reflection.startColor, color); }
    const Color& etartColor() const { return reflection.endColor; }
    void SetEtartColor(const Color& color) { Set(reflection.endColor, color); }

    Ref<Graphic> targetGraphic() const { return GetGraphic(); }

protected:
    void ModifyStream(std::vector<WidgetVertex>& stream) override;

private:
    void SetLength(float& field, float value);

    UIVertexUtil::Reflection reflection;
    Rect _rect;
    std::vector<WidgetVertex> output;
};

}  // namespace zorb
