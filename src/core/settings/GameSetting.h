#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/JsonNode.h"
#include "core/shims/LanguageEnum.h"

namespace zorb {

enum class GameDevelop { None, Dev, Publish };

/// The client's configuration: "gamesetting.json", read on first use and never written back. Main thread
/// only. A key is read by calling it, as in `GameSetting::channel()`.
namespace GameSetting {

/// The settings object; none while the file is missing or empty. Throws while it is malformed.
Ref<JsonNode> Data();
void LoadConfig();

/// A key of the file. A missing one reads as the empty text, none, 0 or false. A flag is on only for the
/// integer 1. Reading a missing number or flag adds it to the object.
template <class T>
struct Key {
    std::string_view name;

    T operator()() const;
};

/// A key that the client may change, in memory only.
template <class T>
struct WritableKey : Key<T> {
    void Set(const T& value) const;
};

using MaybeText = std::optional<std::string>;

inline constexpr Key<int> engineCode{"engineCode"};
inline constexpr Key<bool> isConfuse{"isConfuse"};
inline constexpr Key<std::string> ResVersion{"ResVersion"};
inline constexpr Key<std::string> lua_core{"lua_core"};
inline constexpr WritableKey<bool> LoadByResource{{"LoadByResource"}};
inline constexpr WritableKey<bool> UILoadByResource{{"UILoadByResource"}};
inline constexpr WritableKey<bool> HasDebug{{"HasDebug"}};
inline constexpr WritableKey<GameDevelop> Develop{{"Develop"}};
inline constexpr WritableKey<bool> OpenVsCodeDebug{{"OpenVsCodeDebug"}};
inline constexpr WritableKey<bool> isShowClientSelect{{"isShowClientSelect"}};
inline constexpr WritableKey<std::string> channel{{"channel"}};
inline constexpr WritableKey<bool> LockTestCdn{{"LockTestCdn"}};
inline constexpr WritableKey<bool> useFabuCdn{{"useFabuCdn"}};
inline constexpr WritableKey<bool> isShowAssetCheckView{{"isShowAssetCheckView"}};
inline constexpr WritableKey<std::string> CrashReporterId{{"CrashReporterId"}};
inline constexpr Key<MaybeText> LuaOuterDir{"LuaOuterDir"};
inline constexpr Key<MaybeText> MiniGameLevels{"MiniGameLevels"};

// For the publisher's SDK.
inline constexpr Key<std::string> app_id{"app_id"};
inline constexpr Key<std::string> app_secret{"app_secret"};

// Only the scripts act on these.
inline constexpr WritableKey<std::string> Name{{"Name"}};
inline constexpr WritableKey<std::string> initUrl{{"initUrl"}};
inline constexpr WritableKey<int> UseSdk{{"UseSdk"}};
inline constexpr WritableKey<int> WebSdk{{"WebSdk"}};
inline constexpr WritableKey<std::string> Icon{{"Icon"}};
inline constexpr WritableKey<bool> IsQm{{"IsQm"}};
inline constexpr WritableKey<std::string> bundleId{{"bundleId"}};
inline constexpr WritableKey<bool> ignoreChangeWindowName{{"ignoreChangeWindowName"}};
inline constexpr Key<int> OverSeaVersion{"OverSeaVersion"};
inline constexpr Key<std::string> versionName{"versionName"};
inline constexpr Key<std::string> web_id{"web_id"};
inline constexpr Key<std::string> web_key{"web_key"};
inline constexpr Key<std::string> web_ad{"web_ad"};
inline constexpr Key<std::string> web_adv{"web_adv"};
inline constexpr Key<bool> web_confuse{"web_confuse"};
inline constexpr Key<bool> web_encrypt{"web_encrypt"};
inline constexpr Key<std::string> webShenhe_tavro{"webShenhe_tavro"};
inline constexpr Key<std::string> webShenhe_combine{"webShenhe_combine"};
inline constexpr Key<std::string> ios_offline{"ios_offline"};
inline constexpr Key<std::string> loading_path{"loading_path"};
inline constexpr Key<std::string> loginlogo_path{"loginlogo_path"};
inline constexpr Key<std::string> BaseUrlToStreamingAssets{"BaseUrlToStreamingAssets"};
inline constexpr Key<std::string> ManifestName{"ManifestName"};
inline constexpr Key<std::string> shenhe_date{"shenhe_date"};

/// The keys whose values are emptied in log lines.
inline constexpr std::string_view secretKeys[] = {"web_key", "ZipMima", "app_secret", "authKey"};

/// What follows a sub archive's name in its password.
std::string ZipMima();
bool isMiniGame();

// Fixed by the build, and never read from the file.
inline constexpr int AB_Offset = 1024;
inline constexpr int versionCode = 1033;
inline constexpr bool isEncrypt = false;
inline constexpr std::string_view originalName = "gamesetting.json";
inline constexpr std::string_view realJsonName = originalName;
inline constexpr std::string_view sdkManagerName = "PlatformSdkManager";
inline constexpr std::string_view persistentPathName = "persistentPathName";
inline constexpr std::string_view LanguageType = LanguageEnum::EN;

// Fixed by application.json: "mainArchive", "subArchives" and "storeReview".
std::string iosZipFileName();
std::vector<std::string> subZipFiles();
bool isShenheBuild();

/// Whether the resources have to be unpacked on the first run.
bool isNotResInPackage();

/// Store-review mode.
bool isShenheOpen();

}  // namespace GameSetting
}  // namespace zorb
