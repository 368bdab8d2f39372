#include "ui/text/ForbiddenWords.h"

#include <pugixml.hpp>

#include "core/common/CommonTools.h"
#include "engine/base/Error.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Application.h"

namespace zorb {
namespace {

PerRun<std::unique_ptr<ForbiddenWords>> instance;

std::string ConfigPath() {
    const std::string& assets = Application::StreamingAssetsPath();
    if (assets.empty()) return "StreamingAssets/Forbidden.xml";
    return assets + "/Forbidden.xml";
}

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
        ForbiddenConfig& config = loader.shield.emplace_back();
        if (const pugi::xml_attribute words = shield.attribute("words")) {
            config.words = words.value();
        } else if (const pugi::xml_node words = shield.child("words")) {
            config.words = words.text().get();
        }
    }
    return loader;
}

void ForbiddenLoader::Initialize() {
    for (auto& words : dicForbidden) words.clear();
    for (const ForbiddenConfig& config : shield) {
        const std::string_view word = TrimCarriageReturns(config.words);
        if (!word.empty()) dicForbidden[static_cast<unsigned char>(word.front())].emplace_back(word);
    }
    // Only a word and its prefixes can both match at one place: the longest must be tried first.
    for (auto& words : dicForbidden) {
        std::ranges::stable_sort(words, std::greater<>(), &std::string::size);
    }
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
    this->loader.Initialize();
}

std::string ForbiddenWords::GetWordsText(std::string_view content) const {
    if (content.empty()) return "";
    std::string found;
    for (size_t at = 0; at < content.size();) {
        const std::string_view rest = content.substr(at);
        const auto& words = loader.WordsStartingWith(rest.front());
        const auto match =
            std::ranges::find_if(words, [&](const std::string& word) { return rest.starts_with(word); });
        if (match == words.end()) {
            ++at;
            continue;
        }
        found += found.empty() ? "" : ",";
        found += *match;
        at += match->size();
    }
    if (found.empty()) return std::string(content);
    return fmt::format("{}({})", content, found);
}

}  // namespace zorb
