#pragma once

#include <functional>

#include "engine/base/Bytes.h"
#include "engine/scene/EngineObject.h"

namespace zorb {

class AssetBundle;

/// A file of a bundle on its way to becoming an asset.
struct AssetFile {
    AssetBundle& bundle;
    std::string path;  ///< Within the bundle.
    std::string part;  ///< What follows '#' in a name such as "hero.glb#Run"; mostly empty.
    Bytes bytes;
};

/// Turns files into assets of one class. Several importers may serve one extension: a load that does not
/// name a class takes the one added first.
struct AssetImporter {
    std::vector<std::string> extensions;  ///< In lower case, with the dot.
    const TypeInfo& type;

    /// Throws for a bad file; the bundle adds the file's name. None means that the file holds no such asset.
    /// An asset that is left without a name gets the part's, or else the file's.
    std::function<Ref<EngineObject>(AssetFile& file)> import;

    /// For files that hold several assets: the names of the parts.
    std::function<std::vector<std::string>(AssetFile& file)> listParts;

    /// For this run.
    static void Add(AssetImporter importer);
    static std::vector<const AssetImporter*> For(std::string_view path);
};

/// Resolves the references in an asset's or a scene's JSON. A text names an asset: first in the file's own
/// bundle, then in the other loaded bundles, then in the resources, and last through the finders.
class AssetResolver : public Resolver {
public:
    using Finder = std::function<Ref<EngineObject>(std::string_view name)>;

    explicit AssetResolver(AssetBundle& bundle) : bundle_(bundle) {}

    /// For this run: lets files refer to assets of that class which go by a name that is no file's.
    static void AddFinder(const TypeInfo& type, Finder finder);

    Ref<Object> Resolve(const Value& value, const TypeInfo& wanted) override;

    /// Throws when there is no such asset.
    Ref<EngineObject> FindAsset(std::string_view name, const TypeInfo& wanted) const;

private:
    AssetBundle& bundle_;
};

/// Makes an asset from a JSON file of its described fields. An entry "type" may name a derived class.
Ref<EngineObject> ImportDescribed(AssetFile& file, const TypeInfo& type);

/// Adds the importers of templates and data assets.
void RegisterAssetTypes();

}  // namespace zorb
