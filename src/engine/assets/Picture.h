#pragma once

#include "engine/base/Bytes.h"
#include "engine/math/Color.h"

namespace zorb {

/// Pixels in main memory, row by row from the bottom one up, as textures and screen space count them.
struct Picture {
    static constexpr int maxSide = 16384;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Picture() = default;

    /// Throws unless both sides are from 1 to `maxSide`.
    Picture(int width, int height, Color32 fill = {});

    /// From PNG or JPEG. Throws for anything else.
    static Picture Decode(ByteView bytes);

    Bytes EncodePng() const;
    Bytes EncodeJpeg(int quality = 75) const;

    /// Throws outside the picture.
    Color32& At(int x, int y);
    const Color32& At(int x, int y) const { return const_cast<Picture&>(*this).At(x, y); }

    bool operator==(const Picture&) const = default;
};

}  // namespace zorb
