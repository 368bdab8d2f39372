#include "core/resources/AssetLoaderManager.h"

#include <fmt/chrono.h>

#include "core/common/AESEncryptScript.h"
#include "core/common/CommonTools.h"
#include "core/settings/GameSetting.h"
#include "core/shims/PlayerPrefs.h"
#include "engine/base/File.h"
#include "engine/base/Path.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Application.h"

namespace zorb::AssetLoaderManager {
namespace {

struct Status {
    bool isNewApp = false;
    std::string resVersionMd5;
    std::string webBasePath;
    std::optional<std::string> streamingFolder;
};

PerRun<Status> status;

const std::string& StreamingBundleFolder() {
    if (!status->streamingFolder) {
        status->streamingFolder =
            GameSetting::isConfuse()
                ? GetStreamingAssetsPath()
                : fmt::format("{}AssetBundles/{}/", GetStreamingAssetsPath(), GetPlatformName().value_or(""));
    }
    return *status->streamingFolder;
}

std::string_view BareName(std::string_view path) {
    const std::string_view name = Path::FileName(path);
    return name.substr(0, name.find('.'));
}

/// Gives the description of a failure.
std::optional<std::string> Rewrite(const std::string& filePath, const std::string& writePath, int offset,
                                   void (*write)(AtomicFile& target, ByteView content, size_t offset)) {
    try {
        const Bytes content = CommonTools::RequireAllBytes(filePath);
        if (offset < 0 || offset > std::ssize(content)) {
            throw Error(ErrorKind::OutOfRange, "the offset {} lies outside the {} bytes of {}", offset,
                        content.size(), filePath);
        }
        AtomicFile target(writePath);
        write(target, content, offset);
        target.Commit();
        return std::nullopt;
    } catch (const std::exception& failure) {
        return FullText(failure);
    }
}

}  // namespace

bool IsNewApp() {
    return status->isNewApp;
}

void SetIsNewApp(bool isNew) {
    status->isNewApp = isNew;
}

const std::string& ResVersionMd5() {
    return status->resVersionMd5;
}

void SetResVersionMd5(std::string version) {
    status->resVersionMd5 = std::move(version);
}

void SetWebAssetbundleBasePath(std::string address) {
    status->webBasePath = std::move(address);
}

std::string GetStreamingAssetsPath() {
    return GameSetting::isNotResInPackage() ? Application::PersistentDataPath() + "/InApps/"
                                            : Application::StreamingAssetsPath() + "/";
}

std::string GetBasePath(AssetSource source) {
    switch (source) {
        case AssetSource::Online: return status->webBasePath;
        case AssetSource::StreamingAssets: return StreamingBundleFolder();
        case AssetSource::Cache: return Application::PersistentDataPath() + "/AssetBundles/Android/";
    }
    return "";
}

std::optional<std::string> GetPlatformName() {
    switch (Application::GetPlatform()) {
        case Platform::Windows: return "Windows";
        case Platform::MacOS:
        case Platform::IOS: return "IOS";
        case Platform::Android: return "Android";
    }
    return std::nullopt;
}

std::string DescribeMainArchive(std::string_view separator) {
    const std::string path = Application::StreamingAssetsPath() + "/" + GameSetting::iosZipFileName();

    // In universal time: a change of the time zone does not make the application new.
    return fmt::format("{1}{0}{2:%F %T}{0}{3}", separator, Path::FileName(path),
                       fmt::gmtime(File::CreationTime(path)), File::Size(path));
}

void CheckIsNewApp() {
    std::string digest;
    if (GameSetting::isNotResInPackage()) {
        digest = CommonTools::GetMd5(DescribeMainArchive(",,"));
    } else {
        const std::string versionFile = StreamingBundleFolder() + GameSetting::ResVersion();
        const std::optional<Bytes> version = CommonTools::ReadAllBytes(versionFile);
        if (!version) {
            throw Error(
                ErrorKind::FileNotFound,
                "there is no resource version file \"{}\". It is the file that the setting ResVersion of "
                "gamesetting.json names, beside the core script bundle; put one there (any text: a "
                "release changes it with each version of its resources), or run with --loose",
                versionFile);
        }
        digest = CommonTools::GetMd5(*version);
    }
    SetResVersionMd5(digest + Application::Settings().version);

    const std::string stored = PlayerPrefs::GetString(PlayerPrefs_ResVersionMd5, "null");
    if (ResVersionMd5() != stored) SetIsNewApp(true);
    Log::Info("CheckIsNewApp:{},PlayerPrefs_ResVersionMd5:{},ResVersionMd5:{}", BoolText(IsNewApp()), stored,
              ResVersionMd5());
}

void WriteResVersionMd5() {
    if (ResVersionMd5().empty()) throw Error(ErrorKind::InvalidOperation, "ResVersionMd5 is null");
    PlayerPrefs::SetString(PlayerPrefs_ResVersionMd5, ResVersionMd5());
    PlayerPrefs::Save();
}

void ResetResVersionMd5(bool isRepair) {
    Log::Info("ResetResVersionMd5:{}", BoolText(isRepair));
    PlayerPrefs::DeleteKey(PlayerPrefs_ResVersionMd5);
    if (isRepair) PlayerPrefs::SetInt(PlayerPrefs_RepairResources, 1);
    PlayerPrefs::Save();
}

Ref<AssetBundle> LoadFromMemory(const std::string& path, int offset, const std::optional<std::string>& key) {
    auto bytes = AESEncryptScript::DecryptFileToByte(path, key.value_or(std::string(BareName(path))), false);
    if (!bytes || std::ssize(*bytes) < offset) return nullptr;
    bytes->erase(bytes->begin(), bytes->begin() + std::max(offset, 0));
    return AssetBundle::LoadFromMemory(std::move(*bytes));
}

std::string AddOffsetAssetBunlde(const std::string& filePath, const std::string& writePath, int offset) {
    const auto write = [](AtomicFile& target, ByteView content, size_t head) {
        target.Write(content.first(head));
        target.Write(content);
    };
    return Rewrite(filePath, writePath, offset, write).value_or("");
}

std::optional<std::string> RemoveOffsetAssetBundle(const std::string& filePath, const std::string& writePath,
                                                   int offset) {
    return Rewrite(filePath, writePath, offset, [](AtomicFile& target, ByteView content, size_t head) {
        target.Write(content.subspan(head));
    });
}

}  // namespace zorb::AssetLoaderManager
