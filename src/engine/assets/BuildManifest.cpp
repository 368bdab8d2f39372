/*
 * Reads a manifest's JSON into a list of bundles and answers questions about their hashes and
 * dependencies. The constructor fills entries_ in file order and places_ with each name's position
 * there; nothing changes them afterwards, so the pointers that Find returns last as long as the
 * manifest. It only reports names and loads no bundle itself.
 */
#include "engine/assets/BuildManifest.h"

#include "engine/assets/AssetImporter.h"
#include "engine/base/Json.h"

namespace zorb {

BuildManifest::BuildManifest(const Value& description) {
    const Value* bundles = description.Find("bundles");
    if (!bundles) throw Error(ErrorKind::Format, "a manifest needs \"bundles\"");
    for (const auto& [name, fields] : bundles->AsRecord()) {
        try {
            // The hash may be left out. It is then empty, which Hash also returns for a bundle
            // that is not listed.
            Entry entry{name, fields["hash"].IsNone() ? "" : fields["hash"].AsText(), {}};
            if (const Value* dependencies = fields.Find("dependencies")) {
                for (const Value& dependency : dependencies->AsList())
                    entry.dependencies.push_back(dependency.AsText());
            }
            // Taken before the push, so the size is the position that the new entry will get.
            places_[name] = entries_.size();
            entries_.push_back(std::move(entry));
        } catch (const Error& error) {
            throw error.In("bundles." + name);
        }
    }
}

std::vector<std::string> BuildManifest::AllBundles() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_) names.push_back(entry.name);
    return names;
}

const BuildManifest::Entry* BuildManifest::Find(std::string_view bundle) const {
    const auto place = places_.find(bundle);
    return place == places_.end() ? nullptr : &entries_[place->second];
}

std::string BuildManifest::Hash(std::string_view bundle) const {
    const Entry* entry = Find(bundle);
    return entry ? entry->hash : "";
}

std::vector<std::string> BuildManifest::DirectDependencies(std::string_view bundle) const {
    const Entry* entry = Find(bundle);
    return entry ? entry->dependencies : std::vector<std::string>();
}

std::vector<std::string> BuildManifest::AllDependencies(std::string_view bundle) const {
    std::vector<std::string> all;
    std::vector<const Entry*> path;
    if (const Entry* entry = Find(bundle)) Collect(*entry, all, path);
    std::erase(all, std::string(bundle));  // A cycle may lead back to the bundle itself.
    return all;
}

/// Depth first, so that what a bundle needs comes before it. A cycle is followed once around.
void BuildManifest::Collect(const Entry& entry, std::vector<std::string>& out,
                            std::vector<const Entry*>& path) const {
    path.push_back(&entry);
    for (const std::string& name : entry.dependencies) {
        // Null for a bundle that the manifest does not list. Its name still goes into the result,
        // but nothing can be followed from it.
        const Entry* dependency = Find(name);
        // out holds finished names and path the entries still being followed. If ui needs base and
        // fonts, and fonts needs base, the result is base, fonts. If a and b need each other,
        // starting from a gives just b.
        if (std::ranges::count(out, name) > 0 || std::ranges::count(path, dependency) > 0) continue;
        if (dependency) Collect(*dependency, out, path);
        out.push_back(name);
    }
    path.pop_back();
}

void BuildManifest::RegisterImporter() {
    AssetImporter::Add({{".manifest"}, TypeOf<BuildManifest>(), [](AssetFile& file) {
                            return New<BuildManifest>(Json::Parse(AsText(file.bytes)));
                        }});
}

}  // namespace zorb
