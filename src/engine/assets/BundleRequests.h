#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/scene/AsyncOperation.h"

namespace zorb {

/// A bundle that opens early in the next frame. `bundle` is none when the data was no bundle.
class BundleCreateRequest final : public AsyncOperation {
public:
    static Ref<BundleCreateRequest> LoadFromFile(std::string path, int64_t offset = 0);
    static Ref<BundleCreateRequest> LoadFromMemory(Bytes bytes);

    Ref<AssetBundle> bundle;
};

/// Assets of a bundle that load early in the next frame. A failure to load is logged and leaves none.
class BundleLoadRequest final : public AsyncOperation {
public:
    static Ref<BundleLoadRequest> LoadAsset(AssetBundle& bundle, std::string name, const TypeInfo& type);
    static Ref<BundleLoadRequest> LoadAllAssets(AssetBundle& bundle, const TypeInfo& type);

    /// The first of `allAssets`, or none.
    Ref<EngineObject> Asset() const { return allAssets.empty() ? nullptr : allAssets.front(); }

    std::vector<Ref<EngineObject>> allAssets;
};

/// How the entries of a bundle are packed: a deflate level from 0 (stored) to 9.
struct BundleCompression {
    int level = 6;

    static constexpr BundleCompression Uncompressed() { return {0}; }
    static constexpr BundleCompression Fast() { return {1}; }
    static constexpr BundleCompression Smallest() { return {9}; }
};

/// Writes a bundle again with another compression, early in the next frame. The output replaces its file
/// at once or not at all, so it may be the input itself.
class BundleRecompressOperation final : public AsyncOperation {
public:
    static Ref<BundleRecompressOperation> Start(std::string inputPath, std::string outputPath,
                                                BundleCompression compression);

    std::string inputPath;
    std::string outputPath;
    bool success = false;
    std::string result;  ///< "Success", or what went wrong.
};

}  // namespace zorb
