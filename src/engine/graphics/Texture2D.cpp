/*
 * Keeps a texture's pixels in main memory and passes changed rows to the driver in steps. Writes
 * alter picture_ and widen changed_, Apply merges that range into applied_, and Bind uploads
 * applied_ and empties it, so many writes can share one upload. Access to the pixels needs
 * readable_, which Apply(false) and destruction clear and SetPicture sets again. Written colours
 * pass through InFormat first, so picture_ already holds the channels as the format presents them.
 */
#include "engine/graphics/Texture2D.h"

#include <bit>

#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/gpu/Gl.h"
#include "engine/graphics/gpu/GpuContext.h"

namespace zorb {
namespace {

PerRun<TextMap<Ref<Texture2D>>> plainTextures;

// Brings a coordinate into 0 to size - 1. The second % is needed because C++ gives a negative
// remainder for a negative coordinate. With size 4, coordinate -1 becomes 0 when clamped, 3 when
// repeated and 0 when mirrored (place 7 of period 8, then 8 - 1 - 7); coordinate 5 mirrored
// becomes 2.
int Wrapped(int coordinate, int size, TextureWrapMode mode) {
    switch (mode) {
        case TextureWrapMode::Clamp: return Clamp(coordinate, 0, size - 1);
        case TextureWrapMode::Mirror: {
            const int period = size * 2;
            const int place = ((coordinate % period) + period) % period;
            return place < size ? place : period - 1 - place;
        }
        default: return ((coordinate % size) + size) % size;
    }
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : Texture(width, height), format_(format), mipmaps_(mipmaps) {
    picture_ = Picture(width, height, InFormat(Color32(255, 255, 255, 255)));
    changed_ = {0, height};
}

Texture2D::Texture2D(Picture picture, bool mipmaps)
    : Texture(picture.width, picture.height), mipmaps_(mipmaps) {
    // Later index arithmetic relies on exactly one pixel for each place, so a picture that is too
    // short or too long is refused here.
    if (picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height) {
        throw Error(ErrorKind::Argument, "the picture has {} pixels for {} by {}", picture.pixels.size(),
                    picture.width, picture.height);
    }
    picture_ = std::move(picture);
    changed_ = {0, Height()};
    Apply();
}

Texture2D& Texture2D::Plain(std::string_view name) {
    auto& textures = *plainTextures;
    // An entry whose reference has become empty is made anew below.
    if (const auto found = textures.find(name); found != textures.end() && found->second)
        return *found->second;
    Color32 color;
    if (name == "white") {
        color = {255, 255, 255, 255};
    } else if (name == "black") {
        color = {0, 0, 0, 255};
    } else if (name == "gray") {
        color = {128, 128, 128, 255};
    } else if (name == "clear") {
        color = {0, 0, 0, 0};
    } else if (name == "bump") {
        color = {128, 128, 255, 255};
    } else {
        throw Error(ErrorKind::Argument, "there is no plain texture \"{}\"", name);
    }
    const Ref<Texture2D> texture = New<Texture2D>(Picture(1, 1, color));
    texture->SetName(std::string(name));
    textures[std::string(name)] = texture;
    return *texture;
}

int Texture2D::MipmapCount() const {
    // Counts the levels down to 1 by 1 from the longer side: 256 by 64 has 9, and 100 by 60 has 7.
    return mipmaps_ ? std::bit_width(static_cast<unsigned>(std::max(Width(), Height()))) : 1;
}

const Picture& Texture2D::Pixels() const {
    RequireReadable();
    return picture_;
}

Color Texture2D::GetPixel(int x, int y) const {
    RequireReadable();
    return picture_.At(Wrapped(x, Width(), wrapMode), Wrapped(y, Height(), wrapMode));
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    RequireReadable();
    if (!IsFinite(u) || !IsFinite(v))
        throw Error(ErrorKind::Argument, "a texture coordinate is not a number");
    // Texel centres lie at halves. With width 4, u = 0.5 gives x = 1.5, an even mix of texels 1
    // and 2; u = 0 gives x = -0.5, so texel -1 takes part, and GetPixel resolves it by the wrap
    // mode.
    const float x = u * Width() - 0.5f, y = v * Height() - 0.5f;
    const int left = FloorToInt(x), bottom = FloorToInt(y);
    const float across = x - left, up = y - bottom;
    const Color low = LerpUnclamped(GetPixel(left, bottom), GetPixel(left + 1, bottom), across);
    const Color high = LerpUnclamped(GetPixel(left, bottom + 1), GetPixel(left + 1, bottom + 1), across);
    return LerpUnclamped(low, high, up);
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    RequireReadable();
    picture_.At(x, y) = InFormat(color);
    changed_.Include({y, y + 1});
}

std::vector<Color> Texture2D::GetPixels() const {
    RequireReadable();
    return {picture_.pixels.begin(), picture_.pixels.end()};
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    RequireReadable();
    if (colors.size() != picture_.pixels.size()) {
        throw Error(ErrorKind::Argument, "texture \"{}\" has {} pixels, not {}", Name(),
                    picture_.pixels.size(), colors.size());
    }
    std::ranges::transform(colors, picture_.pixels.begin(),
                           [&](const Color& color) { return InFormat(color); });
    changed_ = {0, Height()};
}

void Texture2D::SetPixels32(int x, int y, int width, int height, std::span<const Color32> colors) {
    RequireReadable();
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > Width() || y + height > Height()) {
        throw Error(ErrorKind::OutOfRange,
                    "a block of {} by {} at ({}, {}) does not fit texture \"{}\" of {} by {}", width, height,
                    x, y, Name(), Width(), Height());
    }
    if (colors.size() != static_cast<size_t>(width) * height) {
        throw Error(ErrorKind::Argument, "a block of {} by {} needs {} colours, not {}", width, height,
                    static_cast<size_t>(width) * height, colors.size());
    }
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // In a texture 4 wide, a block at (1, 2) starts at index 2 * 4 + 1 = 9, while its own
            // colours are packed without gaps.
            picture_.pixels[static_cast<size_t>(y + row) * Width() + x + column] =
                InFormat(colors[static_cast<size_t>(row) * width + column]);
        }
    }
    changed_.Include({y, y + height});
}

void Texture2D::SetPicture(Picture picture) {
    if (picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height) {
        throw Error(ErrorKind::Argument, "the picture has {} pixels for {} by {}", picture.pixels.size(),
                    picture.width, picture.height);
    }
    const bool resized = picture.width != Width() || picture.height != Height();
    SetSize(picture.width, picture.height);
    picture_ = std::move(picture);
    for (Color32& pixel : picture_.pixels) pixel = InFormat(pixel);
    // New pixels make the texture readable again even after Apply(false); without this, the Apply
    // below would throw.
    readable_ = true;
    // The driver's storage is made with a fixed size, so another size needs new storage, which the
    // next Upload makes.
    if (resized) storage_ = {};
    changed_ = {0, Height()};
    Apply();
}

void Texture2D::ReadPixels(const Rect& source, int x, int y) {
    RequireReadable();
    const int left = Truncate(source.x), bottom = Truncate(source.y);
    const int width = Truncate(source.width), height = Truncate(source.height);
    RenderTexture& target = Graphics::ActiveTexture();
    if (width <= 0 || height <= 0 || left < 0 || bottom < 0 || left + width > target.Width() ||
        bottom + height > target.Height()) {
        throw Error(ErrorKind::OutOfRange, "the block ({}, {}, {}, {}) lies outside the {} by {} target",
                    left, bottom, width, height, target.Width(), target.Height());
    }
    if (x < 0 || y < 0 || x + width > Width() || y + height > Height()) {
        throw Error(ErrorKind::OutOfRange, "a block of {} by {} at ({}, {}) does not fit texture \"{}\"",
                    width, height, x, y, Name());
    }
    if (!target.HasColor())
        throw Error(ErrorKind::InvalidOperation, "the active target has no colour to read");
    std::vector<Color32> block(static_cast<size_t>(width) * height);
    // The rows arrive bottom first, as picture_ keeps them, and four bytes a pixel leave no
    // padding at the default row alignment.
    glReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, block.data());
    // This applies the format and marks the rows as changed; Apply is still left to the caller.
    SetPixels32(x, y, width, height, block);
}

// Merges instead of replacing, so that two calls before one upload lose nothing: row 2 and then
// row 7 become the range from 2 up to 8, and the rows between are sent too. An empty range, with
// first at maxSide and end at 0, leaves the other unchanged in a merge. With keepReadable off,
// GetPixel, SetPixel and a second Apply throw from now on, though the pixels stay until Upload has
// sent them.
void Texture2D::Apply(bool keepReadable) {
    RequireReadable();
    applied_.Include(changed_);
    changed_ = {};
    readable_ = keepReadable;
}

void Texture2D::Bind(int unit) {
    // The unit is chosen first because binding acts on the active one, and Upload may bind as
    // well.
    glActiveTexture(GL_TEXTURE0 + unit);
    Upload();
    // Upload returns without binding when no rows wait, and ApplySampling needs this texture
    // bound.
    glBindTexture(GL_TEXTURE_2D, storage_.Name());
    ApplySampling(filterMode, MipmapCount());
}

void Texture2D::Upload() {
    if (!storage_) {
        storage_ = MakeStorage(GL_RGBA8, MipmapCount(), false);
        // Until the first apply, the driver's copy is the texture's first state.
        if (applied_.first >= applied_.end) applied_ = {0, Height()};
    } else if (applied_.first >= applied_.end) {
        return;
    } else {
        glBindTexture(GL_TEXTURE_2D, storage_.Name());
    }
    // The pixels are gone after destruction, or once a texture that is not readable has been
    // uploaded.
    if (!picture_.pixels.empty()) {
        const int rows = applied_.end - applied_.first;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, applied_.first, Width(), rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        &picture_.pixels[static_cast<size_t>(applied_.first) * Width()]);
        GpuContext::Counters().uploadedBytes += static_cast<int64_t>(rows) * Width() * 4;
        // The smaller levels are all rebuilt from level 0, even for a single changed row; the byte
        // count above covers level 0 only.
        if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
    }
    applied_ = {};
    if (!readable_) picture_.pixels = {};
}

size_t Texture2D::MemorySize() const {
    // Counts level 0 at four bytes a pixel, whatever the format: 256 by 256 is 262144.
    return static_cast<size_t>(Width()) * Height() * 4;
}

Ref<EngineObject> Texture2D::Duplicate() const {
    RequireReadable();
    // The copy takes picture_ as it stands, including edits not yet applied here. Its pixels
    // already fit the format, so format_ can be set afterwards.
    const Ref<Texture2D> copy = New<Texture2D>(picture_, mipmaps_);
    copy->format_ = format_;
    copy->filterMode = filterMode;
    copy->wrapMode = wrapMode;
    copy->SetName(Name());
    return copy;
}

void Texture2D::OnDestroyed() {
    storage_ = {};
    picture_.pixels = {};
    readable_ = false;
}

void Texture2D::RequireReadable() const {
    if (!readable_) throw Error(ErrorKind::InvalidOperation, "texture \"{}\" is not readable", Name());
}

Color32 Texture2D::InFormat(Color32 color) const {
    // A channel the format does not keep is forced to 255, which reads as 1.
    switch (format_) {
        case TextureFormat::RGB24: color.a = 255; break;
        case TextureFormat::Alpha8: color.r = color.g = color.b = 255; break;
        default: break;
    }
    return color;
}

}  // namespace zorb
