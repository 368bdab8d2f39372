#include "core/resources/BundleManifest.h"

#include <unordered_set>

namespace zorb {

void BundleData::Describe(Type<BundleData>& type) {
    type.Field("name", &BundleData::name).Field("dependencies", &BundleData::dependencies);
}

void BundleManifest::Describe(Type<BundleManifest>& type) {
    type.Field("data", &BundleManifest::data);
}

std::optional<std::vector<std::string>> BundleManifest::GetDirectDependencies(
    std::string_view assetBundleName) const {
    const auto record = std::ranges::find(data, assetBundleName, &BundleData::name);
    return record == data.end() ? std::nullopt : std::optional(record->dependencies);
}

std::vector<std::string> BundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const BundleData& record : data) names.push_back(record.name);
    return names;
}

std::vector<std::string> BundleManifest::GetDependencies(std::string_view assetBundleName) const {
    std::vector<std::string> ordered;
    std::unordered_set<std::string> seen;
    for (std::vector pending = {std::string(assetBundleName)}; !pending.empty();) {
        const std::string name = std::move(pending.back());
        pending.pop_back();
        if (!seen.insert(name).second) continue;
        ordered.push_back(name);
        if (const auto needed = GetDirectDependencies(name))
            pending.insert(pending.end(), needed->rbegin(), needed->rend());
    }
    return ordered;
}

}  // namespace zorb
