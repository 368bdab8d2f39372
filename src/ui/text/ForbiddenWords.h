#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zorb {

/// One forbidden word of the list.
struct ForbiddenConfig {
    std::string words;
};

/// The list as the file gives it, and the words by their first byte, longest first.
class ForbiddenLoader {
public:
    std::vector<ForbiddenConfig> shield;

    /// Reads the document: a root element of any name holding one "shield" element a word, given as its
    /// attribute "words" or, failing that, as the text of its child element "words". Throws a format error
    /// for text that is not XML.
    static ForbiddenLoader Read(std::string_view xml, std::string_view fileName);

    /// Files the words by their first byte, carriage returns trimmed from both ends; empty ones are left out.
    void Initialize();

    const std::vector<std::string>& WordsStartingWith(char first) const {
        return dicForbidden[static_cast<unsigned char>(first)];
    }

private:
    std::array<std::vector<std::string>, 256> dicForbidden;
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
