#include "core/settings/GameSetting.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/common/CommonTools.h"
#include "core/host/LuaConst.h"
#include "core/resources/AssetLoaderManager.h"
#include "core/shims/PlayerPrefs.h"
#include "engine/base/PerRun.h"
#include "engine/base/Type.h"
#include "engine/scene/Application.h"

namespace zorb::GameSetting {
namespace {

PerRun<Ref<JsonNode>> data;

bool IsSecret(std::string_view key) {
    return std::ranges::find(secretKeys, key) != std::end(secretKeys);
}

/// Empties every secret member, at any depth, of a tree that nothing else holds.
void EmptySecrets(JsonNode& node) {
    if (const auto object = dynamic_cast<JsonObject*>(&node)) {
        for (const std::string& key : object->Keys()) {
            if (IsSecret(key)) object->SetChildText(key, "");
        }
    }
    for (int index = 0; index < node.Count(); ++index) {
        if (const Ref<JsonNode> child = node.ChildAt(index)) EmptySecrets(*child);
    }
}

/// Reads the JSON string that opens at `start` with its escapes decoded, and where it ends. Only what a
/// key may spell matters here, so a \u escape outside ASCII decodes to a mark that matches no key.
std::pair<std::string, size_t> ReadQuoted(std::string_view text, size_t start) {
    const char quote = text[start];
    std::string decoded;
    size_t at = start + 1;
    while (at < text.size() && text[at] != quote) {
        if (text[at] != '\\' || at + 1 >= text.size()) {
            decoded += text[at++];
            continue;
        }
        const char escape = text[at + 1];
        if (escape == 'u' && at + 6 <= text.size()) {
            unsigned code = 0;
            const auto [end, failure] = std::from_chars(text.data() + at + 2, text.data() + at + 6, code, 16);
            decoded +=
                failure == std::errc() && end == text.data() + at + 6 && code < 0x80 ? char(code) : '?';
            at += 6;
        } else {
            decoded += escape;
            at += 2;
        }
    }
    return {decoded, std::min(at + 1, text.size())};
}

/// Where the value that starts there ends: after its closing quote or bracket, or else at the next separator.
size_t EndOfValue(std::string_view text, size_t start) {
    const char first = text[start];
    if (first == '"' || first == '\'') return ReadQuoted(text, start).second;
    return std::min(text.find_first_of(first == '[' ? "]" : first == '{' ? "}" : ",}\n", start), text.size());
}

/// For a text that does not parse: every quoted key is read with its escapes decoded, so that a key spelt
/// with escapes is still found, and a bare word (as a hand-edited file may write a key) is read whole.
std::string TextWithoutSecrets(std::string text) {
    const auto emptyValueAfter = [&text](size_t at) {
        const size_t colon = text.find_first_not_of(" \t\r\n", at);
        if (colon == text.npos || (text[colon] != ':' && text[colon] != '=')) return;
        const size_t start = text.find_first_not_of(" \t\r\n", colon + 1);
        if (start == text.npos || text[start] == ',' || text[start] == '}') return;
        text.replace(start, EndOfValue(text, start) - start, "\"\"");
    };
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"' || text[at] == '\'') {
            const auto [decoded, end] = ReadQuoted(text, at);
            if (IsSecret(decoded)) emptyValueAfter(end);
            at = end - 1;
        } else if (std::isalpha(static_cast<unsigned char>(text[at]))) {
            size_t end = at;
            while (end < text.size() &&
                   (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
                ++end;
            if (IsSecret(std::string_view(text).substr(at, end - at))) emptyValueAfter(end);
            at = end - 1;
        }
    }
    return text;
}

/// The settings as a log may show them: the parsed tree with its secrets emptied, so that no spelling of
/// a key in the file can smuggle its value past, or the text itself when it does not parse.
std::string LogText(std::string_view text) {
    try {
        if (const Ref<JsonNode> tree = JsonNode::Parse(text)) {
            EmptySecrets(*tree);
            return tree->ToText();
        }
    } catch (const Error&) {
        // Malformed: fall back to the text.
    }
    return TextWithoutSecrets(std::string(text));
}

void ResetData(const Ref<JsonNode>& node) {
    *data = node;
    if (!node) return;
    node->SetChildText("versionCode", std::to_string(versionCode));
    node->SetChildText("realJsonName", std::string(realJsonName));
    node->SetChildText("sdkManagerName", std::string(sdkManagerName));
    node->SetChildText("persistentPathName", std::string(persistentPathName));
    node->SetChildText("AB_Offset", std::to_string(AB_Offset));
    node->SetChildText("isNotResInPackage", std::to_string(isNotResInPackage()));
    node->SetChildText("iosZipFileName", iosZipFileName());
    node->SetChildText("isEncrypt", std::to_string(isEncrypt));
    node->SetChildText("LanguageType", std::string(LanguageType));
    Log::Info("GameSetting after ResetData:\n{}", LogText(node->ToText()));

    if (const std::string folder = LuaOuterDir().value_or(""); !folder.empty()) {
        Log::Info("GameSetting LuaOuterDir:{}", folder);
        LuaConst::Get().ChangeLuaDir(folder);
    }
}

std::string ReadFile(const std::string& path) {
    try {
        return CommonTools::ReadAllText(path).value_or("");
    } catch (const std::exception& failure) {
        Log::Error("load gamesetting.json failed:{}\n{}", path, FullText(failure));
        return "";
    }
}

template <class T>
T FromManifest(std::string_view key) {
    const Value* value = Application::Settings().manifest.Find(key);
    return value ? FromValue<T>(*value) : T();
}

}  // namespace

Ref<JsonNode> Data() {
    if (!*data) LoadConfig();
    return *data;
}

void LoadConfig() {
    const std::string path = AssetLoaderManager::GetStreamingAssetsPath() + std::string(realJsonName);
    const std::string text = ReadFile(path);
    if (text.empty()) return Log::Error("can not find gamesetting.json:{}\n{}", realJsonName, path);

    Log::Info("GameSettingJsonStr:{}\n{}", realJsonName, LogText(text));
    try {
        const Ref<JsonNode> node = JsonNode::Parse(text);
        if (node && !node.As<JsonObject>())
            throw Error(ErrorKind::Format, "the settings are not a JSON object");
        ResetData(node);
    } catch (const Error& error) {
        Log::Error("parse gamesetting.json failed:{}\n{}", realJsonName, TextWithoutSecrets(text));
        throw error.In(realJsonName);
    }
}

template <class T>
T Key<T>::operator()() const {
    const auto object = Data().As<JsonObject>();
    const Ref<JsonNode> node = object ? object->Child(name) : nullptr;
    if (!node) return T();
    if constexpr (std::same_as<T, MaybeText>) {
        return object->Contains(name) ? T(node->GetText()) : std::nullopt;
    } else if constexpr (std::same_as<T, std::string>) {
        return node->GetText();
    } else if constexpr (std::same_as<T, bool>) {
        return node->AsInt() == 1;
    } else {
        return static_cast<T>(node->AsInt());
    }
}

template <class T>
void WritableKey<T>::Set(const T& value) const {
    const Ref<JsonNode> object = Data();
    if (!object) return;
    if constexpr (std::same_as<T, std::string>) {
        object->SetChildText(this->name, value);
    } else {
        object->SetChildText(this->name, std::to_string(static_cast<int>(value)));
    }
}

template struct Key<bool>;
template struct Key<int>;
template struct Key<GameDevelop>;
template struct Key<std::string>;
template struct Key<MaybeText>;
template struct WritableKey<bool>;
template struct WritableKey<int>;
template struct WritableKey<GameDevelop>;
template struct WritableKey<std::string>;

std::string ZipMima() {
    return Key<MaybeText>{"ZipMima"}().value_or("_lont");
}

bool isMiniGame() {
    return !MiniGameLevels().value_or("").empty();
}

std::string iosZipFileName() {
    return FromManifest<std::string>("mainArchive");
}

std::vector<std::string> subZipFiles() {
    return FromManifest<std::vector<std::string>>("subArchives");
}

bool isShenheBuild() {
    return FromManifest<bool>("storeReview");
}

bool isNotResInPackage() {
    return !iosZipFileName().empty();
}

bool isShenheOpen() {
    return isShenheBuild() && PlayerPrefs::GetInt("shenhe_close", 0) == 0;
}

}  // namespace zorb::GameSetting
