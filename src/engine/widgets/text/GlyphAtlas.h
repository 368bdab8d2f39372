#pragma once

#include <optional>

#include "engine/graphics/Texture2D.h"

namespace zorb {

/// A texture that small pictures are packed into, on shelves, each with a clear margin. It grows as needed.
/// It starts small, since each side is paid for twice (the pixels kept here and the driver's copy): a
/// button's label fits in 256 by 256, a quarter of a mebibyte.
class GlyphAtlas {
public:
    static constexpr int firstSide = 256;
    static constexpr int lastSide = 4096;

    /// The same object whatever its size.
    const Ref<Texture2D>& GetTexture();

    /// The picture's bottom left corner; none when there is no room for it even at the largest size.
    std::optional<glm::ivec2> Add(const Picture& picture);

    /// Forgets all pictures and keeps the size.
    void Clear();

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    Shelf* FindShelf(int width, int height);
    void Grow();

    Ref<Texture2D> texture_;
    std::vector<Shelf> shelves_;
};

}  // namespace zorb
