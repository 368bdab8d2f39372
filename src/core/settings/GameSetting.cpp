#include "core/settings/GameSetting.h"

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

/// Where the value that starts there ends: after its closing quote or bracket, or else at the next separator.
size_t EndOfValue(std::string_view text, size_t start) {
    const char first = text[start];
    if (first != '"' && first != '\'') {
        return std::min(text.find_first_of(first == '['   ? "]"
                                           : first == '{' ? "}"
                                                          : ",}\n",
                                           start),
                        text.size());
    }
    size_t at = start + 1;
    while (at < text.size() && text[at] != first) at += text[at] == '\\' ? 2 : 1;
    return std::min(at + 1, text.size());
}

/// Works on the text rather than on a tree, because a file that does not parse is logged too.
std::string WithoutSecrets(std::string text) {
    for (const std::string_view key : secretKeys) {
        for (size_t at = text.find(key); at != text.npos; at = text.find(key, at)) {
            at += key.size();
            const bool wholeKey = at < text.size() && Contains("\"' \t\r\n:=", text.substr(at, 1));
            const size_t start = wholeKey ? text.find_first_not_of(" \t\r\n:=", at + 1) : text.npos;
            if (start == text.npos || text[start] == ',' || text[start] == '}') continue;
            text.replace(start, EndOfValue(text, start) - start, "\"\"");
        }
    }
    return text;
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
    Log::Info("GameSetting after ResetData:\n{}", WithoutSecrets(node->ToText()));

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

    Log::Info("GameSettingJsonStr:{}\n{}", realJsonName, WithoutSecrets(text));
    try {
        const Ref<JsonNode> node = JsonNode::Parse(text);
        if (node && !node.As<JsonObject>())
            throw Error(ErrorKind::Format, "the settings are not a JSON object");
        ResetData(node);
    } catch (const Error& error) {
        Log::Error("parse gamesetting.json failed:{}\n{}", realJsonName, WithoutSecrets(text));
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
