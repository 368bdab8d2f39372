/*
 * Converts a sprite's pixel measures into texture coordinates and outlines. Area and TextureSize
 * supply the defaults for a sprite without an area or a texture, and the other methods build on
 * them.
 */
#include "engine/widgets/visuals/Sprite.h"

#include "engine/graphics/Texture.h"

namespace zorb {

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("texture", &Sprite::texture)
        .Field("area", &Sprite::area)
        .Field("padding", &Sprite::padding)
        .Field("border", &Sprite::border)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("points", &Sprite::points)
        .Field("triangles", &Sprite::triangles);
}

// Padding, pivot and pixels per unit keep their defaults, and the sprite takes the texture's name.
Ref<Sprite> Sprite::Create(Texture& texture, const Rect& area, const Vector4& border) {
    const auto sprite = New<Sprite>();
    sprite->SetName(texture.Name());
    sprite->texture = &texture;
    sprite->area = area;
    sprite->border = border;
    return sprite;
}

Vector2 Sprite::Size() const {
    return Area().Size() + Vector2(padding.x + padding.z, padding.y + padding.w);
}

Rect Sprite::OuterUv() const {
    return Rect::FromCorners(Area().Min() / TextureSize(), Area().Max() / TextureSize());
}

Rect Sprite::InnerUv() const {
    // The border counts the padding, which is not in the texture, so only the rest is inset: a
    // border of 12 with a padding of 5 gives 7. A border within the padding gives 0.
    const Vector4 inset = glm::max(border - padding, Vector4(0));
    return Rect::FromCorners((Area().Min() + Vector2(inset.x, inset.y)) / TextureSize(),
                             (Area().Max() - Vector2(inset.z, inset.w)) / TextureSize());
}

Sprite::Outline Sprite::GetOutline() const {
    if (triangles.empty()) {
        const Vector2 min = OuterUv().Min(), max = OuterUv().Max();
        return {{min, {min.x, max.y}, max, {max.x, min.y}}, {0, 1, 2, 2, 3, 0}};
    }
    const auto isPoint = [&](int index) { return HasIndex(points, index); };
    // Checked before any use, so that callers can index the points without checks of their own.
    if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isPoint)) {
        throw Error(ErrorKind::Format, "the triangles of the sprite \"{}\" do not fit its points", Name());
    }
    Outline outline{{}, triangles};
    for (const Vector2& point : points) outline.uv.push_back((Area().Min() + point) / TextureSize());
    return outline;
}

Vector2 Sprite::TextureSize() const {
    // Without a texture the size of one avoids a division by zero, and an unset area then spans
    // coordinates 0 to 1.
    return texture ? Vector2(texture->Width(), texture->Height()) : Vector2(1);
}

Rect Sprite::Area() const {
    return area.Size() == Vector2(0) ? Rect::FromCorners({}, TextureSize()) : area;
}

}  // namespace zorb
