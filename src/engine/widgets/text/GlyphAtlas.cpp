/*
 * Packs pictures into rows of equal height in one square texture, filling each row from left to
 * right. Add asks FindShelf for a place and doubles the texture until there is one or the largest
 * size is reached. Shelves are kept in pixels, so corners handed out earlier survive growth, but
 * texture coordinates worked out from the old size do not.
 */
#include "engine/widgets/text/GlyphAtlas.h"

namespace zorb {
namespace {

constexpr int margin = 2;

/// Shelves come in multiples of this height, so that glyphs of similar sizes share them.
constexpr int shelfStep = 4;

/// White, so that filtering does not darken a glyph's edge.
Picture Blank(int side) {
    return {side, side, {255, 255, 255, 0}};
}

}  // namespace

const Ref<Texture2D>& GlyphAtlas::GetTexture() {
    if (!texture_) {
        texture_ = New<Texture2D>(Blank(firstSide));
        texture_->SetName("Glyphs");
        texture_->wrapMode = TextureWrapMode::Clamp;
        shelves_.clear();
    }
    return texture_;
}

std::optional<glm::ivec2> GlyphAtlas::Add(const Picture& picture) {
    // A picture 10 high takes (10 + 2 + 3) / 4 * 4 = 12, one 11 high takes 16. This margin lies to
    // the right of the picture and above it.
    const int width = picture.width + margin,
              height = (picture.height + margin + shelfStep - 1) / shelfStep * shelfStep;
    // This call also creates the texture, which the loop condition dereferences.
    Shelf* shelf = FindShelf(width, height);
    while (!shelf && texture_->Width() < lastSide) {
        Grow();
        shelf = FindShelf(width, height);
    }
    if (!shelf) return std::nullopt;

    const glm::ivec2 corner(std::exchange(shelf->used, shelf->used + width), shelf->y);
    texture_->SetPixels32(corner.x, corner.y, picture.width, picture.height, picture.pixels);
    texture_->Apply();
    return corner;
}

void GlyphAtlas::Clear() {
    // Add writes only a picture's own pixels, so the margins must be blanked here.
    GetTexture()->SetPicture(Blank(GetTexture()->Width()));
    shelves_.clear();
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
    const int side = GetTexture()->Width();
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.used + width <= side) return &shelf;
    }
    // Starting at the margin keeps the texture's bottom edge clear too.
    const int y = shelves_.empty() ? margin : shelves_.back().y + shelves_.back().height;
    return y + height <= side && margin + width <= side ? &shelves_.emplace_back(y, height, margin) : nullptr;
}

void GlyphAtlas::Grow() {
    const Picture old = texture_->Pixels();
    texture_->SetPicture(Blank(old.width * 2));
    texture_->SetPixels32(0, 0, old.width, old.height, old.pixels);
    texture_->Apply();
}

}  // namespace zorb
