#pragma once

#include "engine/base/Strings.h"
#include "engine/base/Value.h"
#include "engine/scene/EngineObject.h"

namespace zorb {

/// What a build says of its bundles: each one's content hash and the bundles that it needs loaded first.
/// It is the JSON of a ".manifest" file:
///
///     {"bundles": {"ui.bundle": {"hash": "9f2c...", "dependencies": ["base.bundle"]}}}
class BuildManifest final : public EngineObject {
public:
    /// Throws for a bad description, naming the field.
    explicit BuildManifest(const Value& description);

    /// In the order of the file.
    std::vector<std::string> AllBundles() const;

    /// Empty for a bundle that the manifest does not list.
    std::string Hash(std::string_view bundle) const;
    std::vector<std::string> DirectDependencies(std::string_view bundle) const;

    /// The bundles that it needs, directly or through others, each once, those needed first in front.
    std::vector<std::string> AllDependencies(std::string_view bundle) const;

    /// Lets bundles load ".manifest" files as manifests. For this run.
    static void RegisterImporter();

private:
    struct Entry {
        std::string name;
        std::string hash;
        std::vector<std::string> dependencies;
    };

    const Entry* Find(std::string_view bundle) const;
    void Collect(const Entry& entry, std::vector<std::string>& out, std::vector<const Entry*>& path) const;

    std::vector<Entry> entries_;
    TextMap<size_t> places_;
};

}  // namespace zorb
