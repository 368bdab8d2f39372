/*
 * Reads a font through FreeType, from bytes in memory or a mapped file, and supplies its metrics
 * and glyph bitmaps. Both constructors start a library for this face alone, open the first face in
 * the data and refuse one without outlines. `Advance` and `Render` go through `Load`, which leaves
 * the glyph in the face's slot until the next load replaces it.
 */
#include "engine/widgets/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <utility>

#include "engine/base/Error.h"

namespace zorb {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int subpixels = 64;

/// A damaged font may claim any size for a glyph.
constexpr int maxGlyphEms = 4;

bool Has(FontStyle style, FontStyle part) {
    return (static_cast<int>(style) & static_cast<int>(part)) != 0;
}

// Bold widens a glyph by a 24th of its size, 2 pixels at size 48. The advance and the drawn
// outline both use this value, so spacing keeps up with the shape.
float Thickening(int size, FontStyle style) {
    return Has(style, FontStyle::Bold) ? size / 24.0f : 0;
}

}  // namespace

FontFace::FontFace(Bytes bytes) : bytes_(std::move(bytes)) {
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes_.data());
    // FreeType reads from this memory without copying it, so the bytes must stay in place as long
    // as the face is used. The same goes for the mapping in the other constructor.
    RequireOutlines(FT_New_Memory_Face(OpenLibrary(), data, std::ssize(bytes_), 0, &face_));
}

FontFace::FontFace(const std::string& path) : mapping_(MappedFile::Open(path)) {
    const ByteView bytes = mapping_->Bytes();
    RequireOutlines(FT_New_Memory_Face(OpenLibrary(), bytes.data(), std::ssize(bytes), 0, &face_));
}

bool FontFace::HasCharacter(char32_t code) const {
    return FT_Get_Char_Index(face_, code) != 0;
}

float FontFace::Ascent(int size) const {
    return std::round(static_cast<float>(face_->ascender) * size / face_->units_per_EM);
}

float FontFace::Descent(int size) const {
    // FreeType counts the descender upwards from the base line, usually negative; the changed sign
    // lets ascent and descent add up to a line height.
    return std::round(static_cast<float>(-face_->descender) * size / face_->units_per_EM);
}

float FontFace::Advance(char32_t code, int size, FontStyle style) {
    if (!Load(code, size)) return 0;
    // An advance of 1280 is 20 pixels; bold at size 24 adds 1, which makes 21.
    return std::round(static_cast<float>(face_->glyph->advance.x) / subpixels + Thickening(size, style));
}

FontFace::Bitmap FontFace::Render(char32_t code, int size, FontStyle style) {
    if (!Load(code, size)) return {};
    FT_GlyphSlotRec& slot = *face_->glyph;
    if (Has(style, FontStyle::Bold))
        FT_Outline_EmboldenXY(&slot.outline, RoundToInt(Thickening(size, style) * subpixels), 0);
    // The matrix is in 16.16 fixed point: 0x10000 is 1 and 0x3600 about 0.21, so a point 100 units
    // above the base line moves 21 to the right.
    const FT_Matrix slant{0x10000, 0x3600, 0, 0x10000};
    if (Has(style, FontStyle::Italic)) FT_Outline_Transform(&slot.outline, &slant);

    FT_BBox box;
    FT_Outline_Get_CBox(&slot.outline, &box);
    // Tested before rendering, so that no bitmap is made for an outsized outline. At size 16 the
    // limit is 4 * 16 * 64 = 4096 units, or 64 pixels.
    if (std::max(box.xMax - box.xMin, box.yMax - box.yMin) > maxGlyphEms * size * subpixels) return {};
    if (FT_Render_Glyph(&slot, FT_RENDER_MODE_NORMAL) != 0 || slot.bitmap.width == 0 || slot.bitmap.rows == 0)
        return {};

    const int width = slot.bitmap.width, height = slot.bitmap.rows;
    // The pixels are white and carry the coverage in alpha. The corner is the bottom left one: a
    // top of 12 and a height of 15 put it at -3, below the base line.
    Bitmap bitmap{Picture(width, height, {255, 255, 255, 0}), {slot.bitmap_left, slot.bitmap_top - height}};
    for (int y = 0; y < height; ++y) {
        // FreeType's rows run from the top down and the picture's from the bottom up. Rows are
        // `pitch` bytes apart, which may be more than the width.
        const uint8_t* row = slot.bitmap.buffer + (height - 1 - y) * slot.bitmap.pitch;
        for (int x = 0; x < width; ++x) bitmap.picture.pixels[y * width + x].a = row[x];
    }
    return bitmap;
}

void FontFace::Closer::operator()(FT_LibraryRec_* library) const {
    // This also releases the faces opened from the library, so `face_` needs no release of its
    // own.
    FT_Done_FreeType(library);
}

FT_LibraryRec_* FontFace::OpenLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw Error(ErrorKind::InvalidOperation, "FreeType could not be started");
    // Handed to its owner before the face is opened, so the library is closed if the constructor
    // then throws.
    library_.reset(library);
    return library;
}

void FontFace::RequireOutlines(int openError) const {
    if (openError != 0)
        throw Error(ErrorKind::Format, "not a font that can be read (FreeType error {})", openError);
    // A font of bitmaps alone is refused, and so is a zero em, by which the metrics divide.
    if (!FT_IS_SCALABLE(face_) || face_->units_per_EM == 0)
        throw Error(ErrorKind::Format, "the font has no outlines");
}

bool FontFace::Load(char32_t code, int size) {
    // The face keeps its pixel size between loads, so it is set again only when the size differs
    // from the last one.
    if (std::exchange(size_, size) != size) FT_Set_Pixel_Sizes(face_, 0, size);
    // Embedded bitmaps are turned off because `Render` needs an outline to thicken and slant.
    return FT_Load_Char(face_, code, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) == 0 &&
           face_->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
}

}  // namespace zorb
