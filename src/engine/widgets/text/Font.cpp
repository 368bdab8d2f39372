/*
 * Caches glyphs by character, size and style, and puts their bitmaps into an atlas when they are
 * first needed. `PlacedGlyph` finds or makes the entry, has `Place` fill it if it has no place
 * yet, and converts its pixels to texture coordinates. When the atlas grows or is cleared,
 * `NoteGlyphsMoved` raises the font's version and records the font in state shared between fonts,
 * which `TakeGlyphsMoved` and `AnnounceRebuilds` read and reset.
 */
#include "engine/widgets/text/Font.h"

#include "engine/assets/Resources.h"
#include "engine/base/File.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "engine/widgets/text/GlyphAtlas.h"

namespace zorb {
namespace {

constexpr const char* systemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct Fonts {
    Ref<Font> standard;
    Action<Ref<Font>> textureRebuilt;
    std::vector<Ref<Font>> unannounced;
    bool glyphsMoved = false;
};

PerRun<Fonts> fonts;

Ref<Font> LoadDefault() {
    if (const auto own = Resources::Load<Font>("DefaultFont")) return own;
    if (!File::Exists(systemFont)) {
        throw Error(ErrorKind::FileNotFound,
                    "there is no font: install fonts-wqy-microhei, or add Resources/DefaultFont.ttf");
    }
    const auto font = New<Font>(FontFace(std::string(systemFont)));
    font->SetName("Default");
    return font;
}

}  // namespace

Font::Font(FontFace face) : face_(std::move(face)), atlas_(std::make_unique<GlyphAtlas>()) {}

Font::~Font() = default;

Ref<Font> Font::Default() {
    // Loaded at first use. If loading throws, nothing is stored and the next call tries again.
    if (!fonts->standard) fonts->standard = LoadDefault();
    return fonts->standard;
}

Action<Ref<Font>>& Font::TextureRebuilt() {
    return fonts->textureRebuilt;
}

bool Font::TakeGlyphsMoved() {
    return std::exchange(fonts->glyphsMoved, false);
}

void Font::AnnounceRebuilds() {
    // The list is taken out before anyone is told, so a listener that makes glyphs move queues its
    // font for the next announcement instead of changing the list being walked.
    for (const auto& font : std::exchange(fonts->unannounced, {})) {
        font->textureRebuildCallback.Notify();
        fonts->textureRebuilt.Notify(font);
    }
}

Glyph Font::PlacedGlyph(char32_t code, int size, FontStyle style) {
    Entry& entry = EntryOf(code, size, style);
    if (!entry.placed) Place(entry, FaceFor(code).Render(code, Clamp(size, 1, maxPixelSize), style));
    // The texture's corner is always clear.
    if (entry.box.width == 0) return {{0, 0, entry.advance, 0}, {}};
    // Read after placing, which may have enlarged the texture; an older side would give wrong
    // coordinates.
    const float side = atlas_->GetTexture()->Size().x;
    return {entry.box, Rect::FromCorners(entry.corner / side, (entry.corner + entry.box.Size()) / side)};
}

void Font::RequestCharacters(std::string_view text, int size, FontStyle style) {
    while (!text.empty()) PlacedGlyph(TakeCharacter(text), size, style);
}

Ref<Texture> Font::GetTexture() const {
    return atlas_->GetTexture();
}

int Font::PlacedGlyphCount() const {
    return static_cast<int>(
        std::ranges::count_if(entries_, [](const auto& each) { return each.second.placed; }));
}

Font::Entry& Font::EntryOf(char32_t code, int size, FontStyle style) {
    size = Clamp(size, 1, maxPixelSize);
    // The character fills the low 32 bits, the size starts at bit 32 and the style at bit 48. The
    // clamp to 256 keeps the size within its 16 bits.
    const uint64_t key = code | static_cast<uint64_t>(size) << 32 | static_cast<uint64_t>(style) << 48;
    const auto known = entries_.find(key);
    // A new entry holds just its advance and is not placed, so measuring text leaves the texture
    // alone.
    return known != entries_.end() ? known->second
                                   : entries_[key] = {FaceFor(code).Advance(code, size, style)};
}

FontFace& Font::FaceFor(char32_t code) {
    // There is one step of fallback: the default font's face is used even if it lacks the
    // character too.
    return face_.HasCharacter(code) ? face_ : Default()->face_;
}

void Font::Place(Entry& entry, const FontFace::Bitmap& bitmap) {
    const Picture& picture = bitmap.picture;
    // Kept for comparison below: if `Add` changes the width, coordinates worked out from the old
    // one no longer hold.
    const int side = atlas_->GetTexture()->Width();
    auto corner = picture.pixels.empty() ? std::nullopt : atlas_->Add(picture);
    // A frame that needs more glyphs than fit goes without some, rather than clear the texture again and
    // again.
    if (!corner && !picture.pixels.empty() && clearedInFrame_ != Time::FrameCount()) {
        clearedInFrame_ = Time::FrameCount();
        // The entries stay, with their advances, and each glyph is rendered again when it is next
        // asked for.
        for (auto& [key, each] : entries_) each.placed = false;
        atlas_->Clear();
        NoteGlyphsMoved();
        corner = atlas_->Add(picture);
    }
    if (side != atlas_->GetTexture()->Width()) NoteGlyphsMoved();

    // Marked as placed even without a corner, so that a blank glyph, or one that did not fit, is
    // not rendered anew at each use. It gets another chance after the atlas is cleared.
    entry = {entry.advance, true};
    if (!corner) return;
    // One clear pixel all round lets a magnified glyph fade out.
    entry.box =
        Rect::FromCorners(bitmap.corner - 1, bitmap.corner + glm::ivec2(picture.width, picture.height) + 1);
    // The box starts one pixel before the picture on both axes, so its corner in the texture moves
    // by the same amount.
    entry.corner = *corner - 1;
}

void Font::NoteGlyphsMoved() {
    ++textureVersion_;
    fonts->glyphsMoved = true;
    if (fonts->unannounced.empty() || fonts->unannounced.back() != this)
        fonts->unannounced.emplace_back(this);
}

}  // namespace zorb
