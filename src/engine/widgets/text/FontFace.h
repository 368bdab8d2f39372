#pragma once

#include <memory>
#include <string>

#include "engine/assets/Picture.h"
#include "engine/base/MappedFile.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace zorb {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// The outlines of one font file, through FreeType. Sizes are in pixels; bold and italic are derived.
class FontFace {
public:
    /// A glyph in white, with its coverage as opacity. It has no pixels when the glyph is blank.
    struct Bitmap {
        Picture picture;
        glm::ivec2 corner;  ///< The bottom left one, from the pen.
    };

    // These throw for anything but a scalable font.
    explicit FontFace(Bytes bytes);
    /// Reads the file through the process's one mapping of it.
    explicit FontFace(const std::string& path);

    bool HasCharacter(char32_t code) const;
    float Ascent(int size) const;
    float Descent(int size) const;
    float Advance(char32_t code, int size, FontStyle style);
    Bitmap Render(char32_t code, int size, FontStyle style);

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
    };

    FT_LibraryRec_* OpenLibrary();
    void RequireOutlines(int openError) const;
    bool Load(char32_t code, int size);

    Bytes bytes_;
    std::shared_ptr<const MappedFile> mapping_;
    std::unique_ptr<FT_LibraryRec_, Closer> library_;
    FT_FaceRec_* face_ = nullptr;  ///< Owned by the library.
    int size_ = 0;
};

}  // namespace zorb
