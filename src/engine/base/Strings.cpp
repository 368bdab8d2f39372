/*
 * Stateless text helpers: ASCII trimming and case folding, splitting, number parsing, ranking of
 * names by edit distance, and conversion between the UTF forms. The suggestion functions all rest
 * on the edit distance, which works on bytes, not characters. Conversions out of UTF-8 first
 * replace whatever is invalid, because the checked conversions of the utf8 library throw on it;
 * those into UTF-8 end in the UTF-32 overload, which does the replacing there.
 */
#include "engine/base/Strings.h"

#include <fmt/ranges.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>

namespace zorb {
namespace {

constexpr char32_t replacement = 0xFFFD;

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus sign but no plus, so one plus is removed here. "+-5" keeps its
    // plus and fails, where it would otherwise read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Empty text and a number out of range set the error; "12abc" parses as 12 but stops short of
    // the end. Both give nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator is found at 0 every time and would never shorten the text, so it is ruled
    // out first and the whole text comes back as one piece. "a,,b" split at "," gives "a", "" and
    // "b".
    for (size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match in the source, so inserted text is not searched again:
    // replacing "a" by "aa" in "aa" ends with "aaaa".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

size_t EditDistance(std::string_view a, std::string_view b) {
    // One row of the distance table is enough. After round i, `row[j]` is the distance between the
    // first i bytes of `a` and the first j of `b`; before the first round it is j, the insertions
    // that make them from nothing.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // `row[j]` still holds the previous round's value here, while `row[j - 1]` is already
            // this round's. The previous value of `row[j - 1]` survives only in `diagonal`, so
            // `above` must be saved before the write.
            const size_t above = row[j];
            const size_t replace = diagonal + (Lower(a[i - 1]) != Lower(b[j - 1]));
            row[j] = std::min({above + 1, row[j - 1] + 1, replace});
            diagonal = above;
        }
    }
    return row[b.size()];
}

namespace {

/// Names are compared by their first characters only: a script may look up a name of a megabyte, and every
/// comparison costs the product of the two lengths.
std::string_view Compared(std::string_view word) {
    constexpr size_t longest = 64;
    return word.substr(0, longest);
}

}  // namespace

std::vector<std::string> NearestFirst(std::string_view word, std::vector<std::string> candidates) {
    word = Compared(word);
    std::vector<std::pair<size_t, std::string>> ranked;
    ranked.reserve(candidates.size());
    // The move is a mere cast until the pair is built, and by then the distance has been computed
    // from the intact candidate.
    for (std::string& candidate : candidates)
        ranked.emplace_back(EditDistance(word, candidate), std::move(candidate));
    std::ranges::stable_sort(ranked, {}, &std::pair<size_t, std::string>::first);
    std::vector<std::string> result;
    result.reserve(ranked.size());
    for (auto& [distance, candidate] : ranked) result.push_back(std::move(candidate));
    return result;
}

std::optional<std::string> Suggestion(std::string_view word, const std::vector<std::string>& candidates) {
    word = Compared(word);
    std::optional<std::string> best;
    size_t bestDistance = 0;
    for (const std::string& candidate : candidates) {
        const size_t distance = EditDistance(word, candidate);
        // Strictly less, so the first of several equally near candidates wins, as in
        // `NearestFirst`.
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    // Up to half of the longer name may differ, as "clearFlags" from "clearMode".
    if (!best || bestDistance * 2 > std::max(word.size(), best->size()) || bestDistance >= word.size()) {
        // The second limit matters for short words: "ab" and "abcd" are 2 apart, within half of 4,
        // but 2 edits are as many as "ab" has letters. An empty word never gets a suggestion.
        return std::nullopt;
    }
    return best;
}

std::string SuggestionText(std::string_view word, const std::vector<std::string>& candidates,
                           std::string_view what, size_t most) {
    std::string text;
    if (const auto suggestion = Suggestion(word, candidates))
        text = fmt::format("; did you mean \"{}\"?", *suggestion);
    if (candidates.empty()) return text + fmt::format("; there are no {}", what);
    // Distances and tie rule are those of `Suggestion`, so a suggested name also heads this list.
    std::vector<std::string> nearest = NearestFirst(word, candidates);
    std::string more;
    if (nearest.size() > most) {
        more = fmt::format(" and {} more", nearest.size() - most);
        nearest.resize(most);
    }
    return text + fmt::format(" (its {}, nearest first: {}{})", what, fmt::join(nearest, ", "), more);
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    return Parse<double>(text);
}

std::string ToValidUtf8(std::string_view text) {
    std::string valid;
    for (auto at = text.begin(); at != text.end();) {
        const auto bad = utf8::find_invalid(at, text.end());
        valid.append(at, bad);
        if (bad == text.end()) break;
        utf8::append(replacement, std::back_inserter(valid));
        // One U+FFFD stands for the bad byte and the continuation bytes (10xxxxxx) behind it: E2
        // 82 41, a cut-off sequence before "A", becomes U+FFFD and "A".
        at = std::find_if(bad + 1, text.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
    }
    return valid;
}

char32_t TakeCharacter(std::string_view& text) {
    auto next = text.begin();
    char32_t character = replacement;
    // No UTF-8 character is longer than 4 bytes, so the cost does not grow with the text.
    const std::string_view longest = text.substr(0, 4);
    // Only an error at the very start counts. The window may cut a later character in two, as in
    // "ab€", where the error is found at 2 and "a" is still good. The unchecked read relies on
    // this test.
    if (utf8::find_invalid(longest.begin(), longest.end()) != longest.begin()) {
        character = utf8::unchecked::next(next);
    } else {
        next = std::find_if(next + 1, text.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
    }
    text = {next, text.end()};
    return character;
}

std::u16string ToUtf16(std::string_view text) {
    return utf8::utf8to16(ToValidUtf8(text));
}

std::u32string ToUtf32(std::string_view text) {
    return utf8::utf8to32(ToValidUtf8(text));
}

std::string ToUtf8(std::u16string_view text) {
    std::u32string points;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        const bool pair =
            (point & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00;
        // Each half carries 10 bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The
        // increment skips the second half; a half without its partner goes on unchanged and is
        // replaced by the overload below.
        if (pair) point = 0x10000 + ((point & 0x3FF) << 10) + (text[++i] & 0x3FF);
        points += point;
    }
    return ToUtf8(points);
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t point : text) {
        // Surrogates and values past U+10FFFF have no UTF-8 form, and `utf8::append` would throw
        // on them.
        const bool valid = point < 0xD800 || (point > 0xDFFF && point <= 0x10FFFF);
        utf8::append(valid ? point : replacement, std::back_inserter(result));
    }
    return result;
}

}  // namespace zorb
