#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/EngineObject.h"

namespace zorb {

class Texture;

/// A picture for widgets: an area of a texture, and how it may be stretched. Lengths are in pixels; the four
/// numbers of a border or padding are left, bottom, right and top.
class Sprite : public EngineObject {
public:
    Ref<Texture> texture;
    Rect area;            ///< In the texture. Without a size it means the whole texture.
    Vector4 padding;      ///< The empty margins that were trimmed off the picture to leave `area`.
    Vector4 border;       ///< The margins that a sliced image does not stretch, padding included.
    Vector2 pivot{0.5f};  ///< As fractions of the size.
    float pixelsPerUnit = 100;

    /// A tight outline: points from the bottom left of `area`, and three indexes for each triangle.
    /// Without triangles the outline is the area's rectangle.
    std::vector<Vector2> points;
    std::vector<int> triangles;

    static void Describe(Type<Sprite>& type);
    static Ref<Sprite> Create(Texture& texture, const Rect& area = {}, const Vector4& border = {});

    /// With the padding.
    Vector2 Size() const;
    Vector2 PivotInPixels() const { return pivot * Size(); }
    bool HasBorder() const { return border != Vector4(0); }

    /// The texture coordinates of the area, and of the area less the border.
    Rect OuterUv() const;
    Rect InnerUv() const;

    struct Outline {
        std::vector<Vector2> uv;
        std::vector<int> triangles;
    };

    /// Throws when a triangle names a point that there is not.
    Outline GetOutline() const;

private:
    Vector2 TextureSize() const;
    Rect Area() const;
};

}  // namespace zorb
