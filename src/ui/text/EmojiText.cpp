/*
 * Builds the mesh of a text whose emoji codes become pictures. Each known code is replaced by a
 * short run of ordinary characters, the glyphs are generated from that text, and the pictures are
 * then laid over the runs. BuildMesh first makes sure that the table is loaded, since the scans,
 * the replacement and the picture lookup all ask Find. The table is shared by all texts, and until
 * one draws with a loader no code is known.
 */
#include "ui/text/EmojiText.h"

#include <re2/re2.h>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "ui/text/GlyphWalk.h"

namespace zorb {
namespace {

using Table = std::unordered_map<std::string, EmojiText::EmojiInfo>;

/// None until a text draws with a table.
PerRun<std::optional<Table>> emojiIndex;

// Must equal the length of the "111" that ReplaceStr returns: LayPictures skips this many glyphs,
// 3 * 4 = 12 vertices, for each picture.
constexpr int placeholderLength = 3;

}  // namespace

void EmojiData::Describe(Type<EmojiData>& type) {
    type.Field("name", &EmojiData::name)
        .Field("key", &EmojiData::key)
        .Field("frames", &EmojiData::frames)
        .Field("x", &EmojiData::x)
        .Field("y", &EmojiData::y)
        .Field("size", &EmojiData::size);
}

void EmojiInfoLoader::Describe(Type<EmojiInfoLoader>& type) {
    type.Field("emojiInfoList", &EmojiInfoLoader::emojiInfoList);
}

void EmojiText::Describe(Type<EmojiText>& type) {
    type.Field("emojiInfoLoader", &EmojiText::emojiInfoLoader)
        .Field("underLine", &EmojiText::underLine)
        .Field("faceAtlasSize", &EmojiText::faceAtlasSize);
}

// None both for an unknown code and before a table is loaded. The pointer leads into the shared
// table, which LoadTable fills once and then leaves alone.
const EmojiText::EmojiInfo* EmojiText::Find(std::string_view code) {
    if (!*emojiIndex) return nullptr;
    const auto found = (*emojiIndex)->find(std::string(code));
    return found == (*emojiIndex)->end() ? nullptr : &found->second;
}

std::string EmojiText::ReplaceStr(std::string_view match) {
    return Find(match) ? "111" : std::string(match);
}

std::string EmojiText::ReplaceEmojiSizeStr(std::string_view match) {
    return Find(match) ? fmt::format("<size=35>{}</size>", match) : std::string(match);
}

void EmojiText::LoadTable() const {
    if (*emojiIndex || !emojiInfoLoader) return;
    // The table counts as loaded from here on, even if the list is empty or breaks off below, so a
    // later text with another loader does not replace it.
    Table& table = emojiIndex->emplace();
    for (const EmojiData& data : emojiInfoLoader->emojiInfoList) {
        // Keys a, b, a, c leave a and b in the table; c is never reached.
        if (!table.try_emplace(data.key, EmojiInfo{data.x, data.y, data.size}).second) {
            Log::Error(
                "EmojiText: the emoji table repeats the key {}; the entries from there on are left out",
                data.key);
            return;
        }
    }
}

std::string EmojiText::GetRealText(bool isRepaire, bool replaceEmoji) const {
    std::string real = TextTags::ReplaceWithInner(ToValidUtf8(GetText()), TextTags::LinkPattern());
    real = TextTags::ReplaceWithInner(real, TextTags::UnderlinePattern());
    if (isRepaire && real.ends_with('}')) {
        // A code at the very end measures as its first character.
        const size_t open = real.rfind('{');
        // Without an opening brace the view starts at 0, because substr would throw for npos; the
        // test of `open` below then rejects it. For "hi {abc}" with a known code, `open` is 3 and
        // the text is cut to "hi {".
        const std::string_view code = std::string_view(real).substr(open == std::string::npos ? 0 : open);
        if (open != std::string::npos &&
            RE2::FullMatch(re2::StringPiece(code.data(), code.size()), TextTags::EmojiPattern()) &&
            Find(code))
            real.resize(open + 1);
    }
    if (replaceEmoji) real = TextTags::ReplaceMatches(real, TextTags::EmojiPattern(), ReplaceStr);
    return real;
}

void EmojiText::BuildMesh(VertexBuilder& mesh) {
    LoadTable();
    const std::string text = ToValidUtf8(GetText());
    const std::string stripped = TextTags::Strip(text, SupportRichText());
    const auto isKnown = [](std::string_view code) { return Find(code) != nullptr; };
    // Links and underlines are each scanned in a text already rid of the other's tags, so that
    // those tags do not count towards a region's place.
    mHrefInfos = TextTags::ScanRegions(TextTags::ReplaceWithInner(stripped, TextTags::UnderlinePattern()),
                                       TextTags::LinkPattern(), isKnown);
    mUnderLineInfos = TextTags::ScanRegions(TextTags::ReplaceWithInner(stripped, TextTags::LinkPattern()),
                                            TextTags::UnderlinePattern(), isKnown);
    for (TextRegion& underline : mUnderLineInfos) underline.name = "<u>";

    // Cleared even without rich text, or the pictures of an earlier build would be laid over the
    // new glyphs.
    mEmojiDic.clear();
    if (SupportRichText()) {
        const auto lookup = [](std::string_view code) -> std::optional<InlinePicture> {
            const EmojiInfo* info = Find(code);
            if (!info) return std::nullopt;
            // The inset is a sixteenth of the square: for a size of 0.16 it is 0.01 on each side,
            // which keeps neighbouring pictures of the atlas out of the edges.
            return InlinePicture{
                .x = info->x, .y = info->y, .size = info->size, .inset = info->size * 0.0625f};
        };
        // Searched with the codes still in place, yet a picture's glyph must count each earlier
        // code as three: in "a{abc}b{abc}" the pictures sit at glyphs 1 and 5.
        mEmojiDic = TextTags::FindPictures(TextTags::Strip(GetRealText(false, false)),
                                           TextTags::EmojiPattern(), lookup, placeholderLength, false);
    }

    const std::span<const WidgetVertex> glyphs = Generate(GetRealText(false, true));
    const Vector2 offset = RoundingOffset();
    const GlyphWalk::Placement placement{1 / PixelsPerUnit(), offset};
    if (offset != Vector2(0)) {
        GlyphWalk::CopyGlyphs(mesh, glyphs, placement);
    } else {
        GlyphWalk::LayPictures(mesh, glyphs, mEmojiDic, placeholderLength, placement);
    }
    Underline(mesh, mHrefInfos, mUnderLineInfos);
}

}  // namespace zorb
