#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorb {

/// Lets a map with text keys be searched by a view, without making a string.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

template <class T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

/// "True" or "False", as log lines print flags.
constexpr std::string_view BoolText(bool flag) {
    return flag ? "True" : "False";
}

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// White space and letter case are those of ASCII.
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Keeps empty pieces, so there is always one piece more than separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The edits (insertions, deletions, replacements) that turn one text into the other, ignoring letter case.
size_t EditDistance(std::string_view a, std::string_view b);

/// The candidates ordered nearest to `word` first; of two equally near, the one listed first stays first.
std::vector<std::string> NearestFirst(std::string_view word, std::vector<std::string> candidates);

/// The nearest candidate when it is near enough to be a slip of the keyboard, or else nothing.
std::optional<std::string> Suggestion(std::string_view word, const std::vector<std::string>& candidates);

/// What follows the failure to find a word: `; did you mean "near"? (its <what>, nearest first: near, ...)`.
/// Past `most` candidates the list ends with how many more there are.
std::string SuggestionText(std::string_view word, const std::vector<std::string>& candidates,
                           std::string_view what, size_t most = SIZE_MAX);

// The whole text, but for white space at its ends, must be the number.
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

// Whatever is not valid in the source becomes U+FFFD.
std::string ToValidUtf8(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);

/// Takes the first character off a text that is not empty, as `ToUtf32` would read it.
char32_t TakeCharacter(std::string_view& text);

}  // namespace zorb
