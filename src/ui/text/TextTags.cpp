/*
 * Finds tags and picture codes in a text and turns their byte positions into glyph and vertex
 * positions of the mesh. Replacing and scanning both rest on ForEachMatch, which hands each
 * match's start and groups to a visitor. The scans keep a running glyph count, adding only the
 * stretch since the last match, and correct it for codes that are drawn with a different number of
 * glyphs than they are typed with.
 */
#include "ui/text/TextTags.h"

#include <re2/re2.h>

#include "engine/base/Strings.h"
#include "engine/widgets/text/Markup.h"

namespace zorb::TextTags {
namespace {

/// Dot matches line breaks, as a link may span lines.
RE2::Options SingleLine() {
    RE2::Options options;
    options.set_dot_nl(true);
    options.set_log_errors(false);
    return options;
}

// Continuation bytes have the form 10xxxxxx. Counting the other bytes counts code points: "é" is
// 0xC3 0xA9 and counts once.
bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Walks the matches of a pattern over a text, left to right, in linear time.
template <class Visit>
void ForEachMatch(std::string_view text, const RE2& pattern, Visit&& visit) {
    // Room for the whole match and three groups, as many as the link and underline patterns have;
    // further groups would not be passed on.
    constexpr int maxGroups = 4;
    re2::StringPiece groups[maxGroups];
    const int count = std::min(pattern.NumberOfCapturingGroups() + 1, maxGroups);
    size_t at = 0;
    // The end of the text is still a valid start, since a pattern may match empty there.
    while (at <= text.size() && pattern.Match(re2::StringPiece(text.data(), text.size()), at, text.size(),
                                              RE2::UNANCHORED, groups, count)) {
        const size_t begin = groups[0].data() - text.data(), end = begin + groups[0].size();
        std::string_view parts[maxGroups];
        for (int i = 0; i < count; ++i) parts[i] = {groups[i].data(), groups[i].size()};
        visit(begin, std::span<const std::string_view>(parts, count));
        at = end > begin ? end : end + 1;  // An empty match must not stall the walk.
    }
}

template <class Replace>
std::string ReplaceEach(std::string_view text, const RE2& pattern, Replace&& replace) {
    std::string result;
    result.reserve(text.size());
    size_t copied = 0;
    ForEachMatch(text, pattern, [&](size_t begin, std::span<const std::string_view> groups) {
        // Text between two matches is copied unchanged; `copied` is the byte just after the last
        // match.
        result.append(text.substr(copied, begin - copied));
        result += replace(groups);
        copied = begin + groups[0].size();
    });
    result.append(text.substr(std::min(copied, text.size())));
    return result;
}

}  // namespace

const RE2& LinkPattern() {
    static const RE2 pattern(R"(<url=([^>\n\s]+)>(.*?)(</url>))", SingleLine());
    return pattern;
}

const RE2& UnderlinePattern() {
    static const RE2 pattern("(<u>)(.*?)(</u>)", SingleLine());
    return pattern;
}

const RE2& EmojiPattern() {
    static const RE2 pattern(R"(\{[a-z0-9A-Z]+\})");
    return pattern;
}

const RE2& SpritePattern() {
    static const RE2 pattern("<sprite=([^>]+)>");
    return pattern;
}

std::string Strip(std::string_view text, bool richText) {
    if (richText) return Markup::Strip(text);
    std::string visible;
    for (const char byte : ToValidUtf8(text)) {
        if (!Markup::IsWhiteSpace(byte)) visible += byte;
    }
    return visible;
}

std::string ReplaceWithInner(std::string_view text, const RE2& tag) {
    // The tag pattern needs at least two groups, or this index runs past the span.
    return ReplaceEach(text, tag, [](std::span<const std::string_view> groups) { return groups[2]; });
}

std::string ReplaceMatches(std::string_view text, const RE2& pattern,
                           const std::function<std::string(std::string_view match)>& replace) {
    return ReplaceEach(text, pattern,
                       [&](std::span<const std::string_view> groups) { return replace(groups[0]); });
}

int GlyphCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !IsContinuation(byte); }));
}

std::vector<TextRegion> ScanRegions(std::string_view stripped, const RE2& tag,
                                    const std::function<bool(std::string_view code)>& isKnown) {
    // The text as drawn, tags replaced by their texts, and where each region lies in it, in glyphs.
    std::string drawn;
    struct Span {
        int begin, end;
    };
    std::vector<Span> spans;
    std::vector<TextRegion> regions;
    size_t copied = 0;
    int glyphs = 0;
    // In "ab<url=x>cd</url>e" the link spans glyphs 2 to 4, which gives vertices 8 to 15. Text
    // after the last match is not needed, as no region lies there.
    ForEachMatch(stripped, tag, [&](size_t begin, std::span<const std::string_view> groups) {
        const std::string_view before = stripped.substr(copied, begin - copied), inner = groups[2];
        drawn.append(before).append(inner);
        glyphs += GlyphCount(before);
        spans.push_back({glyphs, glyphs + GlyphCount(inner)});
        glyphs = spans.back().end;
        regions.push_back({.name = std::string(groups[1])});
        copied = begin + groups[0].size();
    });

    // Each known code is one glyph in the mesh: (end of the code, glyphs it saves), in order.
    std::vector<std::pair<int, int>> savings;
    if (isKnown) {
        int position = 0;
        size_t counted = 0;
        // Codes are sought in the drawn text, not the stripped one, so that a code inside a link's
        // name is not counted.
        ForEachMatch(drawn, EmojiPattern(), [&](size_t begin, std::span<const std::string_view> groups) {
            position += GlyphCount(std::string_view(drawn).substr(counted, begin - counted));
            const int length = GlyphCount(groups[0]);
            position += length;
            counted = begin + groups[0].size();
            if (isKnown(groups[0])) savings.emplace_back(position, length - 1);
        });
    }
    size_t next = 0;
    int saved = 0;
    // Moves forward only and keeps its sum, so it must be asked with positions that never
    // decrease. The spans are in text order, and each begin is asked before its end.
    const auto savedUpTo = [&](int glyph) {
        for (; next < savings.size() && savings[next].first <= glyph; ++next) saved += savings[next].second;
        return saved;
    };
    for (size_t i = 0; i < regions.size(); ++i) {
        // In "{abc}<url=n>hi</url>" with a known code, the link spans 5 to 7 and the code saves 4,
        // so it gets vertices 4 to 11. A link without text ends one vertex before it starts.
        regions[i].startIndex = 4 * (spans[i].begin - savedUpTo(spans[i].begin));
        regions[i].endIndex = 4 * (spans[i].end - savedUpTo(spans[i].end)) - 1;
    }
    return regions;
}

std::vector<InlinePicture> FindPictures(std::string_view stripped, const RE2& pattern,
                                        const PictureLookup& lookup, int placeholderLength,
                                        bool replacesUnknown) {
    std::vector<InlinePicture> pictures;
    int position = 0, shrink = 0;
    size_t counted = 0;
    // With a placeholder of 3, "a<sprite=k>b<sprite=k>" puts the pictures at glyphs 1 and 5: the
    // second tag stands at 12, and the first, 10 glyphs long, shrank by 7.
    ForEachMatch(stripped, pattern, [&](size_t begin, std::span<const std::string_view> groups) {
        position += GlyphCount(stripped.substr(counted, begin - counted));
        counted = begin + groups[0].size();
        const int length = GlyphCount(groups[0]);
        const std::optional<InlinePicture> picture = lookup(groups.size() > 1 ? groups[1] : groups[0]);
        if (picture) {
            pictures.push_back(*picture);
            // Set before `shrink` takes in this code, because only earlier replacements move its
            // start. Whatever glyph the lookup gave is overwritten.
            pictures.back().glyph = position - shrink;
        }
        // Turns negative when codes are shorter than the placeholder, which moves later pictures
        // right. An unknown code that stays as typed shifts nothing.
        if (picture || replacesUnknown) shrink += length - placeholderLength;
        position += length;
    });
    return pictures;
}

}  // namespace zorb::TextTags
