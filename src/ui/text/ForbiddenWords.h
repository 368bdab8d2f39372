#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorb {

/// One forbidden word of the list.
struct ForbiddenConfig {
    std::string words;
};

/// The list as the file gives it, and the words by their first character, longest first.
class ForbiddenLoader {
public:
    std::vector<ForbiddenConfig> shield;

    /// Reads the document: a root element of any name holding one "shield" element a word, given as its
    /// attribute "words" or, failing that, as the text of its child element "words". Throws a format error
    /// for text that is not XML.
    static ForbiddenLoader Read(std::string_view xml, std::string_view fileName);

    /// Files the words by their first character, carriage returns trimmed from both ends; empty ones are
    /// left out.
    void Initialize();

    /// Longest first; none when no word starts with the character.
    const std::vector<std::string>* WordsStartingWith(char32_t first) const;

private:
    // By character rather than by byte: the words of a script whose characters share their first bytes
    // (every common Chinese one starts with one of six) would otherwise crowd into a few lists.
    std::unordered_map<char32_t, std::vector<std::string>> dicForbidden;
};

/// Finds forbidden words in players' texts. It masks nothing: a text with forbidden words comes back with the
/// words it holds appended in parentheses. The list is the file "Forbidden.xml" of the streaming assets, read
/// once (through the package on Android). Main thread only.
class ForbiddenWords {
public:
    std::string configPath;

    /// Reads the list on first use; a missing or unreadable file, or one that is not XML, throws, and the
    /// next call tries again.
    static ForbiddenWords& GetInstance();

    explicit ForbiddenWords(ForbiddenLoader loader);

    /// The text itself when it holds no forbidden word, otherwise the text and "(word,word...)" with each
    /// word found, in the order found. Matching is exact and takes the longest word at each place.
    std::string GetWordsText(std::string_view content) const;

private:
    ForbiddenLoader loader;
};

}  // namespace zorb
