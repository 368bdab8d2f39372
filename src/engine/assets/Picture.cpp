/*
 * Turns PNG and JPEG bytes into bottom-up pixels and back through the stb libraries. Decode checks
 * the signature and the declared sides before the library unpacks anything, then flips the rows.
 * Both encoders share one path that checks the sides, flips the rows back and gathers the output
 * in a byte list.
 */
#include "engine/assets/Picture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <memory>

#include "engine/base/Error.h"

namespace zorb {
namespace {

constexpr int channels = 4;

/// Files store their top row first.
std::vector<Color32> Flipped(const Color32* pixels, int width, int height) {
    std::vector<Color32> flipped;
    flipped.reserve(static_cast<size_t>(width) * height);
    // The index is signed so that it can drop below zero and end the loop. For 2 by 3 pixels this
    // copies entries 4 and 5, then 2 and 3, then 0 and 1.
    for (ptrdiff_t row = height - 1; row >= 0; --row) {
        flipped.insert(flipped.end(), pixels + row * width, pixels + (row + 1) * width);
    }
    return flipped;
}

void RequireSize(int width, int height) {
    if (std::min(width, height) >= 1 && std::max(width, height) <= Picture::maxSide) return;
    throw Error(ErrorKind::Argument, "a picture cannot be {} by {} pixels", width, height);
}

// The library may deliver a file in several pieces, so each goes at the end of the list behind
// `file`.
void Append(void* file, void* data, int size) {
    auto& bytes = *static_cast<Bytes*>(file);
    bytes.insert(bytes.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

Bytes Encode(const Picture& picture, const auto& write) {
    RequireSize(picture.width, picture.height);
    Bytes file;
    // The flipped copy is a temporary that lives until this condition has been evaluated, so
    // `write` must be done with the rows when it returns.
    if (!write(&file, Flipped(picture.pixels.data(), picture.width, picture.height).data())) {
        throw Error(ErrorKind::IO, "the picture cannot be encoded");
    }
    return file;
}

}  // namespace

Picture::Picture(int width, int height, Color32 fill) : width(width), height(height) {
    RequireSize(width, height);
    pixels.assign(static_cast<size_t>(width) * height, fill);
}

Picture Picture::Decode(ByteView bytes) {
    // The library knows further formats, whose decoders should not see downloaded bytes.
    if (!AsText(bytes).starts_with("\x89PNG") && !AsText(bytes).starts_with("\xFF\xD8")) {
        throw Error(ErrorKind::Format, "the picture is neither PNG nor JPEG");
    }
    const int size = Truncate(bytes.size());
    Picture picture;
    int stored = 0;
    if (stbi_info_from_memory(bytes.data(), size, &picture.width, &picture.height, &stored)) {
        RequireSize(picture.width, picture.height);
        const int64_t pixels = int64_t{picture.width} * picture.height;
        // 16384 by 8192 passes the side check, but its 134217728 pixels exceed the 67108864
        // allowed, and the message gives 512 MiB against 256.
        if (pixels > maxDecodedPixels) {
            throw Error(
                ErrorKind::Argument,
                "the picture is {} by {} pixels, {} MiB decoded, and may take at most {} MiB (8192 by "
                "8192): scale it down",
                picture.width, picture.height, pixels * channels >> 20, maxDecodedPixels * channels >> 20);
        }
    }
    // Asking for four channels gives every pixel the layout of a Color32, whatever the file
    // stores. The pointer frees the library's buffer even if the flip throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(bytes.data(), size, &picture.width, &picture.height, &stored, channels),
        stbi_image_free);
    if (!data) throw Error(ErrorKind::Format, "the picture is damaged");
    picture.pixels = Flipped(reinterpret_cast<const Color32*>(data.get()), picture.width, picture.height);
    return picture;
}

Bytes Picture::EncodePng() const {
    return Encode(*this, [this](Bytes* file, const Color32* rows) {
        return stbi_write_png_to_func(Append, file, width, height, channels, rows, width * channels);
    });
}

Bytes Picture::EncodeJpeg(int quality) const {
    return Encode(*this, [&](Bytes* file, const Color32* rows) {
        return stbi_write_jpg_to_func(Append, file, width, height, channels, rows, Clamp(quality, 1, 100));
    });
}

Color32& Picture::At(int x, int y) {
    if (x < 0 || x >= width || y < 0 || y >= height) {
        throw Error(ErrorKind::OutOfRange, "({}, {}) is outside the picture of {} by {}", x, y, width,
                    height);
    }
    // In a picture 4 wide, (1, 2) is entry 9, in the third row from the bottom.
    return pixels[static_cast<size_t>(y) * width + x];
}

}  // namespace zorb
