/*
 * Lays out text in three steps over shared buffers: Parse turns the bytes into characters with
 * their look and advance, BreakLines groups these into lines by index, and Populate places the
 * lines and emits quads. Measure stops after the second step, so it replaces the characters and
 * lines but leaves the vertices alone. Both need a font in the settings. Sizes and positions are
 * in pixels from Parse onwards, which is why the extent is multiplied by pixelsPerUnit wherever it
 * is used.
 */
#include "engine/widgets/text/TextGenerator.h"

#include "engine/base/Strings.h"
#include "engine/widgets/text/Markup.h"

namespace zorb {
namespace {

constexpr int blanksPerTab = 4;

/// A text as wide or as high as its own preferred size must fit, whatever rounding has done to that.
constexpr float slack = 0.01f;

// Size 14 at 1.5 pixels per unit gives 21. Zero and negative sizes end up as 1.
int PixelSize(double size, const TextSettings& settings) {
    return Clamp(RoundToInt(size * settings.pixelsPerUnit), 1, Font::maxPixelSize);
}

/// The look that the open tags give to the next character.
class OpenTags {
public:
    explicit OpenTags(const TextSettings& settings) : settings_(settings) {}

    void Apply(const Markup::Tag& tag) {
        using enum Markup::Tag::Kind;
        switch (tag.kind) {
            case Bold: return Count(bold_, tag);
            case Italic: return Count(italic_, tag);
            case Color: return Nest(colors_, tag, TagColor(tag.value));
            case Size: return Nest(sizes_, tag, PixelSize(ParseNumber(tag.value).value_or(0), settings_));
        }
    }

    Color32 CurrentColor() const { return colors_.empty() ? Color32(settings_.color) : colors_.back(); }
    int CurrentSize() const {
        return sizes_.empty() ? PixelSize(settings_.fontSize, settings_) : sizes_.back();
    }

    FontStyle CurrentStyle() const {
        // Relies on the order of FontStyle, where bold is bit 0 and italic bit 1: an italic text
        // with an open bold tag gives 2 | 1 = 3, both. Closing tags cannot take away the style
        // that the settings ask for.
        return static_cast<FontStyle>((static_cast<int>(settings_.style) & 3) | (bold_ > 0) |
                                      (italic_ > 0) << 1);
    }

private:
    static void Count(int& depth, const Markup::Tag& tag) {
        // Stopping at zero keeps a stray closing tag from cancelling an opening one that comes
        // later.
        depth = std::max(depth + (tag.closes ? -1 : 1), 0);
    }

    template <class T>
    static void Nest(std::vector<T>& stack, const Markup::Tag& tag, T value) {
        // The value of a closing tag is ignored. It ends the innermost open tag, or nothing when
        // none is open.
        if (!tag.closes) return stack.push_back(value);
        if (!stack.empty()) stack.pop_back();
    }

    /// Tagged words fade with the rest of the text.
    Color32 TagColor(std::string_view value) const {
        const auto parsed = Markup::ParseColor(value);
        // An unknown colour repeats the current one instead of being skipped, so that its closing
        // tag removes its own entry and not an outer one. The current colour has been faded
        // already and must not be multiplied again.
        return parsed ? Color32(zorb::Color(*parsed) * zorb::Color(1, 1, 1, settings_.color.a))
                      : CurrentColor();
    }

    const TextSettings& settings_;
    int bold_ = 0;
    int italic_ = 0;
    std::vector<Color32> colors_;
    std::vector<int> sizes_;
};

/// Chinese and Japanese writing, which has no blanks and may be broken almost anywhere.
bool IsIdeographic(char32_t code) {
    // Hangul syllables lie outside these ranges, so Korean words are broken at blanks like Latin
    // ones.
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (Markup::IsWhiteSpace(before)) return true;
    // One ideographic neighbour is enough, so a line may also break between a Latin word and an
    // ideograph.
    if (!IsIdeographic(before) && !IsIdeographic(after)) return false;
    constexpr std::u32string_view opening = U"([（《「『【“‘",
                                  closing = U",.!?:;)]，。、！？：；）》」』】”’…";
    // An opening mark may not end a line, nor a closing mark begin one.
    return opening.find(before) == opening.npos && closing.find(after) == closing.npos;
}

}  // namespace

std::span<const WidgetVertex> TextGenerator::Populate(std::string_view text, const TextSettings& settings) {
    Parse(text, settings);
    BreakLines(settings);
    // Must come before the height is taken below, since dropped lines must not count in the
    // alignment.
    if (settings.truncate) Truncate(settings);

    const Vector2 size = settings.extent * settings.pixelsPerUnit, share = SpareShare(settings.alignment);
    // Starts at the rectangle's top edge as seen from the pivot, then moves down by a share of the
    // spare height. With a height of 100, pivot 0.5, lines of 40 and share 0.5, that is 50 - 60 *
    // 0.5 = 20, so the text reaches from 20 to -20.
    float top = size.y * (1 - settings.pivot.y) - (size.y - HeightOfLines(settings)) * share.y;
    for (Line& line : lines_) {
        line.left = std::round((size.x - line.width) * share.x - size.x * settings.pivot.x);
        // Only the stored value is rounded. The running one stays exact, so rounding errors do not
        // add up over the lines.
        line.top = std::round(top);
        top -= line.height * settings.lineSpacing;
    }

    // Making room for a glyph moves those that are in the texture already, so the second try finds them all.
    Font& font = *settings.font;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Read before any glyph is placed: a change by the end means that quads made earlier in
        // this pass may hold outdated texture coordinates.
        const uint32_t version = font.TextureVersion();
        vertices_.clear();
        for (const Line& line : lines_) {
            float x = line.left;
            for (Character& character : std::span(characters_).subspan(line.begin, line.end - line.begin)) {
                character.x = std::exchange(x, x + character.advance);
                if (!Markup::IsWhiteSpace(character.code)) AddQuad(character, line.top - line.ascent, font);
            }
        }
        if (version == font.TextureVersion()) break;
    }
    return vertices_;
}

Vector2 TextGenerator::Measure(std::string_view text, const TextSettings& settings) {
    Parse(text, settings);
    BreakLines(settings);
    // Taking the maximum needs at least one line, which BreakLines provides even for an empty
    // text.
    return {std::ranges::max(lines_, {}, &Line::width).width, HeightOfLines(settings)};
}

void TextGenerator::Parse(std::string_view text, const TextSettings& settings) {
    characters_.clear();
    OpenTags tags(settings);
    Font& font = *settings.font;
    while (!text.empty()) {
        if (const auto tag = settings.richText ? Markup::ReadTag(text) : std::nullopt) {
            tags.Apply(*tag);
            text.remove_prefix(tag->length);
            continue;
        }
        // Advance starts at zero and stays so for line breaks and carriage returns.
        Character next{TakeCharacter(text), tags.CurrentSize(), tags.CurrentStyle(), tags.CurrentColor()};
        if (next.code == '\t') {
            next.advance = blanksPerTab * font.Advance(' ', next.size, next.style);
        } else if (next.code != '\n' && next.code != '\r') {
            next.advance = font.Advance(next.code, next.size, next.style);
        }
        characters_.push_back(next);
    }
}

void TextGenerator::BreakLines(const TextSettings& settings) {
    lines_.clear();
    const float room = settings.wrap ? settings.extent.x * settings.pixelsPerUnit + slack : infinity;
    size_t begin = 0;
    while (begin < characters_.size()) {
        const size_t end = EndOfLine(begin, room);
        AddLine(std::exchange(begin, end), end, settings);
    }
    // A text that is empty or ends in a line break gets a last line without characters, so "a\n"
    // has two lines.
    if (characters_.empty() || characters_.back().code == '\n') AddLine(begin, begin, settings);
}

// Returns the index after the line's last character, which is always beyond begin, or BreakLines
// would not finish. Say each character of "ab cd" is 10 wide and the room is 45: the break before
// c is noted at index 3, d brings the width to 50, and the line ends at 3, keeping its blank.
size_t TextGenerator::EndOfLine(size_t begin, float room) const {
    float width = 0;
    size_t lastBreak = begin;
    for (size_t i = begin; i < characters_.size(); ++i) {
        const Character& character = characters_[i];
        if (character.code == '\n') return i + 1;
        width += character.advance;
        // The first character stays however wide it is, and blanks may hang over the edge.
        if (i == begin || Markup::IsWhiteSpace(character.code)) continue;
        if (MayBreakBetween(characters_[i - 1].code, character.code)) lastBreak = i;
        // A word too long for a whole line is cut at the character that no longer fits.
        if (width > room) return lastBreak > begin ? lastBreak : i;
    }
    return characters_.size();
}

void TextGenerator::AddLine(size_t begin, size_t end, const TextSettings& settings) {
    // Only a line without characters falls back to the settings' size. Otherwise the largest
    // character decides, a line break included.
    int size = begin == end ? PixelSize(settings.fontSize, settings) : 0;
    float pen = 0, width = 0;
    for (size_t i = begin; i < end; ++i) {
        size = std::max(size, characters_[i].size);
        pen += characters_[i].advance;
        if (!Markup::IsWhiteSpace(characters_[i].code)) width = pen;
    }
    // The blanks at which a line was wrapped take no room.
    const bool wrapped = end < characters_.size() && characters_[end - 1].code != '\n';
    lines_.push_back(
        {begin, end, wrapped ? width : pen, settings.font->Ascent(size), settings.font->LineHeight(size)});
}

float TextGenerator::HeightOfLines(const TextSettings& settings) const {
    float height = 0;
    // Spacing does not stretch the last line: three lines of 20 at spacing 1.5 take 30 + 30 + 20 =
    // 80.
    for (const Line& line : lines_)
        height += line.height * (&line == &lines_.back() ? 1 : settings.lineSpacing);
    return height;
}

void TextGenerator::Truncate(const TextSettings& settings) {
    float room = settings.extent.y * settings.pixelsPerUnit + slack;
    size_t count = 0;
    // Each line needs its full height, but uses up its spaced one. With lines of 20, spacing 1.5
    // and a height of 50, the second finds 20 left and just fits, while the third is dropped.
    while (count < lines_.size() && (count == 0 || lines_[count].height <= room)) {
        room -= lines_[count++].height * settings.lineSpacing;
    }
    lines_.resize(count);
}

// Adds four vertices even for a glyph with an empty box, so that the number of quads depends on
// the characters alone. The box is relative to the pen on the baseline.
void TextGenerator::AddQuad(const Character& character, float baseline, Font& font) {
    const Glyph& glyph = font.PlacedGlyph(character.code, character.size, character.style);
    const Vector2 pen(character.x, baseline);
    const Vector2 min = pen + glyph.box.Min(), max = pen + glyph.box.Max(), uvMin = glyph.uv.Min(),
                  uvMax = glyph.uv.Max();
    vertices_.push_back({{min.x, max.y, 0}, character.color, {uvMin.x, uvMax.y}});
    vertices_.push_back({{max, 0}, character.color, uvMax});
    vertices_.push_back({{max.x, min.y, 0}, character.color, {uvMax.x, uvMin.y}});
    vertices_.push_back({{min, 0}, character.color, uvMin});
}

}  // namespace zorb
