#pragma once

#include <map>
#include <set>

#include "engine/base/Bytes.h"
#include "engine/base/Strings.h"
#include "engine/scene/EngineObject.h"

namespace zorb {

struct AssetImporter;
struct BuiltInFile;
class ZipReader;

/// A zip archive of assets. An asset is named by its path or its file name, with or without the extension
/// and in any letter case. Loading it again gives the same object. A bundle lives until it is unloaded.
class AssetBundle final : public EngineObject {
public:
    // These two log why and give none when the data is no bundle.
    static Ref<AssetBundle> LoadFromFile(const std::string& path, int64_t offset = 0);
    static Ref<AssetBundle> LoadFromMemory(Bytes bytes);

    /// Writes the folder's files as a bundle. With an offset, a copy of its first bytes goes in front.
    static void Pack(const std::string& folder, const std::string& path, int64_t offset = 0);

    /// Oldest first; the resources are not among them.
    static std::vector<Ref<AssetBundle>> AllLoaded();
    static void UnloadAll(bool destroyAssets);

    explicit AssetBundle(ZipReader archive);

    /// Serves the files of a folder as if they were packed.
    explicit AssetBundle(const std::string& folder);

    /// Serves the files that the program carries, without copying them until they are read.
    explicit AssetBundle(std::span<const BuiltInFile> files);
    ~AssetBundle() override;

    /// The paths of its files.
    const std::vector<std::string>& AssetNames() const { return paths_; }
    bool Contains(std::string_view name) const;

    /// None when no file of that name gives that class. A component class finds it on a template's root.
    /// A bad file is an error that names it.
    Ref<EngineObject> LoadAsset(std::string_view name, const TypeInfo& type = TypeOf<EngineObject>());

    template <class T>
    Ref<T> LoadAsset(std::string_view name) {
        return static_cast<T*>(LoadAsset(name, TypeOf<T>()).Get());
    }

    /// Every asset of that class, parts included: in the whole bundle, or in the files of that name.
    std::vector<Ref<EngineObject>> LoadAllAssets(const TypeInfo& type, std::string_view name = "");

    /// A file as it is stored; none when there is no such file.
    std::optional<Bytes> ReadFile(std::string_view name);

    /// Reads every file, and throws when one does not match its checksum.
    void Verify();

    /// Destroys the bundle, and perhaps every asset that it has given out.
    void Unload(bool destroyAssets);

    /// Forgets the assets that only this bundle still holds. False when there were none.
    bool ReleaseUnusedAssets();

    size_t MemorySize() const override { return memorySize_; }

private:
    using AssetKey = std::tuple<size_t, const AssetImporter*, std::string>;  ///< File, importer and part.

    static Ref<AssetBundle> Open(const std::function<Ref<AssetBundle>()>& make);

    void OnDestroyed() override;
    void BuildIndex();
    std::vector<size_t> FilesNamed(std::string_view name) const;
    Bytes Read(size_t file);
    Ref<EngineObject> Import(const AssetKey& key, const TypeInfo& type);

    std::unique_ptr<ZipReader> archive_;
    std::string folder_;
    std::vector<std::string> paths_;
    std::vector<size_t> archiveEntries_;  ///< Where each path lies in the archive.
    std::vector<ByteView> builtIn_;       ///< Each path's bytes, when they are the program's own.
    TextMap<std::vector<size_t>> index_;
    std::map<AssetKey, Ref<EngineObject>> assets_;
    std::set<AssetKey> importing_;
    size_t memorySize_ = 0;
};

}  // namespace zorb
