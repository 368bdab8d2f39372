#pragma once

#include "engine/scene/EngineObject.h"

namespace zorb {

struct BundleData {
    std::string name;
    std::vector<std::string> dependencies;

    static void Describe(Type<BundleData>& type);
};

/// A data asset that says which bundles need which.
class BundleManifest : public DataAsset {
public:
    std::vector<BundleData> data;

    static void Describe(Type<BundleManifest>& type);

    /// None for a bundle without a record.
    std::optional<std::vector<std::string>> GetDirectDependencies(std::string_view assetBundleName) const;
    std::vector<std::string> GetAllAssetBundles() const;

    /// The bundle itself and all that it needs, depth first and each once. Cycles are harmless.
    std::vector<std::string> GetDependencies(std::string_view assetBundleName) const;
};

}  // namespace zorb
