#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace re2 {
class RE2;
}

namespace zorb {

/// A part of the finished mesh that a tag marks. The boxes (one a line, in the text's local space) and the
/// colour come from the mesh once it is built.
struct TextRegion {
    int startIndex = 0;  ///< Vertex index of its first glyph.
    int endIndex = -1;   ///< Of its last vertex.
    std::string name;
    std::vector<Rect> boxes;
    Color32 color;
};

/// A picture that takes the place of some glyphs of the mesh text.
struct InlinePicture {
    int glyph = 0;       ///< Index of the first glyph of its placeholder.
    float x = 0, y = 0;  ///< Its corner in the atlas, in second texture coordinates.
    float size = 0;
    float inset = 0;  ///< Taken off each side of the atlas rectangle, against bleeding.
};

}  // namespace zorb

/// The tags that the game's texts add to rich text (links, underlines, emoji codes and inline sprites), read
/// over plain strings. Positions count glyphs: one code point of the stripped text is one quad of the mesh,
/// four vertices. Every function takes any bytes; invalid UTF-8 reads as U+FFFD, as the text generator reads
/// it.
namespace zorb::TextTags {

/// `<url=name>text</url>`: group 1 the name, group 2 the text.
const re2::RE2& LinkPattern();
/// `<u>text</u>`: group 1 "<u>", group 2 the text.
const re2::RE2& UnderlinePattern();
/// An emoji code such as `{abc}`.
const re2::RE2& EmojiPattern();
/// `<sprite=key>`: group 1 the key.
const re2::RE2& SpritePattern();

/// What a picture code or key names, when the table knows it.
using PictureLookup = std::function<std::optional<InlinePicture>(std::string_view key)>;

/// The visible glyphs of a text, as the generator sets it: without rich-text tags (when it reads them) and
/// without white space. Valid UTF-8.
std::string Strip(std::string_view text, bool richText = true);

/// The text with each match of the tag replaced by its group 2.
std::string ReplaceWithInner(std::string_view text, const re2::RE2& tag);

/// Replaces each match of the pattern by what `replace` gives for the whole match.
std::string ReplaceMatches(std::string_view text, const re2::RE2& pattern,
                           const std::function<std::string(std::string_view match)>& replace);

/// Number of code points.
int GlyphCount(std::string_view text);

/// The regions of a tag in a stripped text (whose tags of other kinds are gone). A known picture code
/// counts one glyph wherever it stands, as it is drawn; `isKnown` may be empty.
std::vector<TextRegion> ScanRegions(std::string_view stripped, const re2::RE2& tag,
                                    const std::function<bool(std::string_view code)>& isKnown = {});

/// The pictures of a stripped text, each at the glyph where its placeholder of `placeholderLength` glyphs
/// stands once every code is replaced. `replacesUnknown`: unknown codes are replaced too (and so take
/// that many glyphs); otherwise they stay as typed. The key is group 1 when the pattern has one.
std::vector<InlinePicture> FindPictures(std::string_view stripped, const re2::RE2& pattern,
                                        const PictureLookup& lookup, int placeholderLength,
                                        bool replacesUnknown);

}  // namespace zorb::TextTags
