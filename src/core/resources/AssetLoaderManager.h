#pragma once

#include <optional>

#include "engine/assets/AssetBundle.h"

namespace zorb {

enum class AssetSource { Online = 1, StreamingAssets, Cache };

/// Where bundles live, whether the installed application is new, and the two special forms of a bundle:
/// with a head in front, and encrypted.
namespace AssetLoaderManager {

inline constexpr std::string_view NeedOffSetFile = "_nosf";
inline constexpr std::string_view UpdateAssetPath = "config/lua_core.asset";
inline constexpr std::string_view PlayerPrefs_ResVersionMd5 = "PlayerPrefs_ResVersionMd5";
inline constexpr std::string_view PlayerPrefs_RepairResources = "PlayerPrefs_RepairResources";

/// Whether the resource version differs from that of the last completed update.
bool IsNewApp();
void SetIsNewApp(bool isNew);
const std::string& ResVersionMd5();
void SetResVersionMd5(std::string version);
void SetWebAssetbundleBasePath(std::string address);

// Folders end in a slash.
std::string GetStreamingAssetsPath();
std::string GetBasePath(AssetSource source);
std::optional<std::string> GetPlatformName();

/// The main archive's name, creation time and length, joined by the separator. Throws when it is missing.
std::string DescribeMainArchive(std::string_view separator);

/// Throws when the version file cannot be read.
void CheckIsNewApp();
void WriteResVersionMd5();
void ResetResVersionMd5(bool isRepair = false);

/// Loads an encrypted bundle; none when that fails. Without a key, the file's bare name is the key.
Ref<AssetBundle> LoadFromMemory(const std::string& path, int offset,
                                const std::optional<std::string>& key = {});

// These give a failure's description. The target may be the source, and stays as it was on failure.
std::string AddOffsetAssetBunlde(const std::string& filePath, const std::string& writePath, int offset);
std::optional<std::string> RemoveOffsetAssetBundle(const std::string& filePath, const std::string& writePath,
                                                   int offset);

}  // namespace AssetLoaderManager
}  // namespace zorb
