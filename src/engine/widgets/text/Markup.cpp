/*
 * Recognises rich text tags at the start of a text and turns their colour values into colours.
 * ReadTag looks at one position only, so callers walk the text themselves: they skip the tag's
 * length when there is one, and otherwise take one character and try again. Strip is such a walk.
 * A tag's value is a view into the text it was read from and must not outlive it.
 */
#include "engine/widgets/text/Markup.h"

#include <charconv>

#include "engine/base/Strings.h"

namespace zorb::Markup {
namespace {

// A tag whose end bracket is not among this many bytes is ordinary text.
constexpr size_t longestTag = 48;

constexpr std::pair<std::string_view, Color32> colorNames[] = {
    {"black", {0, 0, 0}},        {"blue", {0, 0, 255}},      {"brown", {165, 42, 42}},
    {"cyan", {0, 255, 255}},     {"gray", {128, 128, 128}},  {"green", {0, 128, 0}},
    {"grey", {128, 128, 128}},   {"lime", {0, 255, 0}},      {"magenta", {255, 0, 255}},
    {"orange", {255, 165, 0}},   {"purple", {128, 0, 128}},  {"red", {255, 0, 0}},
    {"silver", {192, 192, 192}}, {"white", {255, 255, 255}}, {"yellow", {255, 255, 0}},
};

// True for an empty text, which the closing size tag relies on.
bool IsNumber(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<Color32> ParseHexColor(std::string_view digits) {
    // Three or four digits give one per channel. Five give width 2 and then fail the length check.
    const size_t width = digits.size() > 4 ? 2 : 1;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < digits.size() / width; ++i) {
        const char* first = digits.data() + i * width;
        if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) return std::nullopt;
        // One digit stands for two equal ones: f gives 15 * 17 = 255 and 8 gives 136.
        if (width == 1) channels[i] *= 17;
    }
    return Color32(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

std::optional<Tag> ReadTag(std::string_view text) {
    if (!text.starts_with('<')) return std::nullopt;
    const size_t end = text.substr(0, longestTag).find_first_of(">\n");
    if (end == std::string_view::npos || text[end] != '>') return std::nullopt;

    const bool closes = text[1] == '/';
    // For an opening tag with color=red, the name is color, the value is red and the length is 11.
    const std::string_view body = text.substr(0, end).substr(closes ? 2 : 1);
    const size_t equals = std::min(body.find('='), body.size());
    const std::string_view name = body.substr(0, equals),
                           value = body.substr(std::min(equals + 1, body.size()));
    const bool bare = equals == body.size(), wellValued = closes ? bare : !value.empty();
    const auto tag = [&](Tag::Kind kind) { return Tag{kind, closes, value, end + 1}; };
    if (name == "b" && bare) return tag(Tag::Kind::Bold);
    if (name == "i" && bare) return tag(Tag::Kind::Italic);
    if (name == "color" && wellValued) return tag(Tag::Kind::Color);
    if (name == "size" && wellValued && IsNumber(value)) return tag(Tag::Kind::Size);
    return std::nullopt;
}

std::optional<Color32> ParseColor(std::string_view text) {
    // Quotes are dropped only as a pair around something.
    if (text.size() > 2 && text.starts_with('"') && text.ends_with('"'))
        text = text.substr(1, text.size() - 2);
    if (text.starts_with('#')) return ParseHexColor(text.substr(1));
    for (const auto& [name, color] : colorNames) {
        if (EqualsIgnoringCase(name, text)) return color;
    }
    return std::nullopt;
}

std::string Strip(std::string_view text) {
    const std::string valid = ToValidUtf8(text);
    std::string visible;
    for (std::string_view rest = valid; !rest.empty();) {
        const auto tag = ReadTag(rest);
        // Single bytes can be tested, since those of a longer UTF-8 character match neither a
        // bracket nor a blank.
        if (!tag && !IsWhiteSpace(rest.front())) visible += rest.front();
        rest.remove_prefix(tag ? tag->length : 1);
    }
    return visible;
}

}  // namespace zorb::Markup
