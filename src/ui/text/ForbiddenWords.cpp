/*
 * Loads a list of words and looks for them in a text from left to right. GetInstance reads and
 * parses the file, and the constructor files the words by first character, which has to happen
 * before any search. At each place GetWordsText needs one lookup by character and then tries only
 * the words in that list, longest first.
 */
#include "ui/text/ForbiddenWords.h"

#include <pugixml.hpp>

#include "core/common/CommonTools.h"
#include "engine/base/Error.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/scene/Application.h"

namespace zorb {
namespace {

PerRun<std::unique_ptr<ForbiddenWords>> instance;

std::string ConfigPath() {
    const std::string& assets = Application::StreamingAssetsPath();
    if (assets.empty()) return "StreamingAssets/Forbidden.xml";
    return assets + "/Forbidden.xml";
}

// Returns a view into the caller's characters, so it must not outlive them. Spaces and line feeds
// stay part of the word.
std::string_view TrimCarriageReturns(std::string_view word) {
    while (word.starts_with('\r')) word.remove_prefix(1);
    while (word.ends_with('\r')) word.remove_suffix(1);
    return word;
}

}  // namespace

ForbiddenLoader ForbiddenLoader::Read(std::string_view xml, std::string_view fileName) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        throw Error(ErrorKind::Format, "{}: not XML at byte {}: {}", fileName, parsed.offset,
                    parsed.description());
    }
    ForbiddenLoader loader;
    for (const pugi::xml_node shield : document.document_element().children("shield")) {
        // An element with neither form still adds an entry, with an empty word that Initialize
        // leaves out.
        ForbiddenConfig& config = loader.shield.emplace_back();
        // An attribute that is present but empty still counts, and the child element is then not
        // read.
        if (const pugi::xml_attribute words = shield.attribute("words")) {
            config.words = words.value();
        } else if (const pugi::xml_node words = shield.child("words")) {
            config.words = words.text().get();
        }
    }
    return loader;
}

void ForbiddenLoader::Initialize() {
    // Starting empty lets a second call rebuild the lists without doubling the words.
    dicForbidden.clear();
    for (const ForbiddenConfig& config : shield) {
        const std::string_view word = TrimCarriageReturns(config.words);
        if (word.empty()) continue;
        // TakeCharacter moves the view it is given past the character, so it gets a copy and
        // `word` stays whole.
        std::string_view rest = word;
        dicForbidden[TakeCharacter(rest)].emplace_back(word);
    }
    // Only a word and its prefixes can both match at one place: the longest must be tried first.
    for (auto& [first, words] : dicForbidden) {
        // Lengths are in bytes: "a", "abc", "ab" become "abc", "ab", "a". Words of equal length
        // keep their order in the file.
        std::ranges::stable_sort(words, std::greater<>(), &std::string::size);
    }
}

// The pointer holds until Initialize runs again, which clears the lists.
const std::vector<std::string>* ForbiddenLoader::WordsStartingWith(char32_t first) const {
    const auto words = dicForbidden.find(first);
    return words == dicForbidden.end() ? nullptr : &words->second;
}

ForbiddenWords& ForbiddenWords::GetInstance() {
    if (!*instance) {
        const std::string path = ConfigPath();
        const std::optional<std::string> xml = CommonTools::ReadAllText(path);
        if (!xml) throw Error(ErrorKind::FileNotFound, "Forbidden.xml: no such file: {}", path);
        *instance = std::make_unique<ForbiddenWords>(ForbiddenLoader::Read(*xml, "Forbidden.xml"));
        (*instance)->configPath = path;
    }
    return **instance;
}

ForbiddenWords::ForbiddenWords(ForbiddenLoader loader) : loader(std::move(loader)) {
    // The parameter hides the member of the same name and has been moved from; without `this->`
    // the member's words would never be filed.
    this->loader.Initialize();
}

// With the words "ab", "abc" and "cd", the text "xabcd" gives "xabcd(abc)": the match uses up the
// c, so "cd" is not found. A word that occurs twice is listed twice.
std::string ForbiddenWords::GetWordsText(std::string_view content) const {
    if (content.empty()) return "";
    std::string found;
    for (std::string_view rest = content; !rest.empty();) {
        std::string_view next = rest;
        const std::vector<std::string>* words = loader.WordsStartingWith(TakeCharacter(next));
        const auto match = words
                               ? std::ranges::find_if(
                                     *words, [&](const std::string& word) { return rest.starts_with(word); })
                               : std::vector<std::string>::const_iterator();
        if (!words || match == words->end()) {
            // Moves on by a whole character, not a byte, so a search never starts inside one.
            rest = next;
            continue;
        }
        found += found.empty() ? "" : ",";
        found += *match;
        rest.remove_prefix(match->size());
    }
    if (found.empty()) return std::string(content);
    return fmt::format("{}({})", content, found);
}

}  // namespace zorb
