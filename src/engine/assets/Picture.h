#pragma once

#include "engine/base/Bytes.h"
#include "engine/math/Color.h"

namespace zorb {

/// Pixels in main memory, row by row from the bottom one up, as textures and screen space count them.
struct Picture {
    static constexpr int maxSide = 16384;
    /// The most pixels that a file may decode to: 256 MiB of them, a square of 8192. A file declares its size
    /// in a few bytes, and a phone's memory bears no more.
    static constexpr int64_t maxDecodedPixels = int64_t{8192} * 8192;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Picture() = default;

    /// Throws unless both sides are from 1 to `maxSide`.
    Picture(int width, int height, Color32 fill = {});

    /// From PNG or JPEG. Throws for anything else, and for a picture larger than `maxSide` or
    /// `maxDecodedPixels`, before it decodes.
    static Picture Decode(ByteView bytes);

    Bytes EncodePng() const;
    Bytes EncodeJpeg(int quality = 75) const;

    /// Throws outside the picture.
    Color32& At(int x, int y);
    const Color32& At(int x, int y) const { return const_cast<Picture&>(*this).At(x, y); }

    bool operator==(const Picture&) const = default;
};

}  // namespace zorb
