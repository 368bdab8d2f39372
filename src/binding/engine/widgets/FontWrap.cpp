/*
 * Gives scripts the font class and the text mesh classes. Fonts are the default one or are loaded
 * from a file, and they answer which characters they have and how tall a line is. Sizes that come
 * from scripts pass a range check before they reach the font.
 */
#include "binding/Wrappers.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Texture.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/TextMeshLabel.h"

namespace zorb {
namespace {

/// Whether the font itself draws every character of the text, without the default font's help.
bool HasCharacters(const Font& font, std::string_view text) {
    // The text is decoded first, so that a character of several bytes is looked up once, as a
    // whole. An empty text gives true.
    return std::ranges::all_of(ToUtf32(text), [&](char32_t code) { return font.HasCharacter(code); });
}

/// Sizes in pixels, as the text components give them.
int CheckedSize(int size) {
    // The largest size itself is allowed; 0 and negative sizes are not. The size is returned
    // unchanged, so that the check can wrap an argument in place.
    if (size <= 0 || size > Font::maxPixelSize)
        throw Error(ErrorKind::Argument, "a font size is from 1 to {} pixels, not {}", Font::maxPixelSize,
                    size);
    return size;
}

// Each call loads the file into a new font; nothing here shares fonts between calls with the same
// path.
Ref<Font> FromFile(const std::string& path) {
    return New<Font>(FontFace(path));
}

}  // namespace

void FontWrap::Register(State& state) {
    // `HasCharacter` takes a whole text, despite its singular name. `textureRebuildCallback`
    // belongs to one font, while the `textureRebuilt` event is reached without a font and serves
    // them all.
    state.Class<Font, EngineObject>("Font")
        .Method<&Font::Default>("GetDefault")
        .Method<&FromFile>("CreateFromFile")
        .Describe({"path"})
        .Method<&HasCharacters>("HasCharacter")
        .Describe({"text"})
        .Method("RequestCharacters",
                [](Font& self, std::string_view text, int size, FontStyle style) {
                    // Size and style may be left out and are then the default size and `Normal`.
                    // Line height and ascent have no such default.
                    self.RequestCharacters(text, CheckedSize(size), style);
                },
                {Font::defaultSize, FontStyle::Normal})
        .Describe({"text", "size", "style"})
        .Method("GetLineHeight",
                [](const Font& self, int size) { return self.LineHeight(CheckedSize(size)); })
        .Describe({"size"})
        .Method("GetAscent", [](const Font& self, int size) { return self.Ascent(CheckedSize(size)); })
        .Describe({"size"})
        .Variable<&Font::GetTexture>("texture")
        .Variable<&Font::PlacedGlyphCount>("placedGlyphCount")
        .Variable<&Font::textureRebuildCallback>("textureRebuildCallback")
        .Event(
            "textureRebuilt", []() -> auto& { return Font::TextureRebuilt(); });
}

void TextMeshLabelWrap::Register(State& state) {
    // Adds no members of its own; scripts use those inherited from TextMeshBase and Text.
    state.Class<TextMeshLabel, TextMeshBase>("TextMeshLabel");
}

void TextMeshBaseWrap::Register(State& state) {
    // The limit on visible characters can be written, while `characterCount` has a getter alone.
    state.Class<TextMeshBase, Text>("TextMeshBase")
        .Variable<&TextMeshBase::MaxVisibleCharacters, &TextMeshBase::SetMaxVisibleCharacters>(
            "maxVisibleCharacters")
        .Variable<&TextMeshBase::CharacterCount>("characterCount");
}

}  // namespace zorb
