#pragma once

#include <unordered_map>

#include "engine/base/Delegate.h"
#include "engine/math/Rect.h"
#include "engine/scene/EngineObject.h"
#include "engine/widgets/text/FontFace.h"

namespace zorb {

class GlyphAtlas;
class Texture;

/// A glyph as it is drawn.
struct Glyph {
    Rect box;  ///< In pixels, from the pen on the base line.
    Rect uv;
};

/// A typeface, and a texture that holds its glyphs in the sizes that have been asked for. Sizes are in
/// pixels. Characters that it lacks come from the default font.
class Font final : public EngineObject {
public:
    static constexpr int defaultSize = 16;
    static constexpr int maxPixelSize = 256;

    /// Raised, before `TextureRebuilt`, for this font alone.
    Action<> textureRebuildCallback;

    explicit Font(FontFace face);
    ~Font() override;

    /// The resource "DefaultFont" if the game has one, otherwise the system's font for Latin and Chinese.
    static Ref<Font> Default();

    /// Raised once a frame for each font whose glyphs have moved in its texture.
    static Action<Ref<Font>>& TextureRebuilt();

    // For the frame: whether the glyphs of any font have moved since the last call; and the event above.
    static bool TakeGlyphsMoved();
    static void AnnounceRebuilds();

    bool HasCharacter(char32_t code) const { return face_.HasCharacter(code); }
    float Ascent(int size) const { return face_.Ascent(size); }
    float LineHeight(int size) const { return face_.Ascent(size) + face_.Descent(size); }
    float Advance(char32_t code, int size, FontStyle style) { return EntryOf(code, size, style).advance; }

    /// Puts the glyph into the texture if it is not there, which may move the others.
    /// One that is blank, or for which there is no room, shows nothing over the width of its advance.
    Glyph PlacedGlyph(char32_t code, int size, FontStyle style);

    /// Places the glyphs ahead of their first use.
    void RequestCharacters(std::string_view text, int size = defaultSize,
                           FontStyle style = FontStyle::Normal);

    Ref<Texture> GetTexture() const;

    /// Changes when the texture coordinates of placed glyphs do.
    uint32_t TextureVersion() const { return textureVersion_; }
    int PlacedGlyphCount() const;

private:
    struct Entry {
        float advance;
        bool placed = false;
        Rect box;
        Vector2 corner;  ///< Of the box in the texture, in pixels.
    };

    Entry& EntryOf(char32_t code, int size, FontStyle style);
    FontFace& FaceFor(char32_t code);
    void Place(Entry& entry, const FontFace::Bitmap& bitmap);
    void NoteGlyphsMoved();

    FontFace face_;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::unordered_map<uint64_t, Entry> entries_;
    uint32_t textureVersion_ = 0;
    int clearedInFrame_ = -1;
};

}  // namespace zorb
