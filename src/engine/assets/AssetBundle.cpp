/*
 * Finds, imports and caches named assets, whether their bytes lie in a zip archive, a folder or
 * the program itself. Each constructor fills paths_ and then calls BuildIndex; a file is known by
 * its position in paths_. A load turns the name into such positions, asks AssetImporter which
 * importers fit, and goes through Import, which reads the bytes and keeps the result in assets_.
 * Importers get the bundle itself and may load from it, so Import can be entered again before it
 * has returned.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/AssetImporter.h"
#include "engine/assets/BuiltInFiles.h"
#include "engine/base/File.h"
#include "engine/base/Path.h"
#include "engine/base/PerRun.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Zip.h"
#include "engine/scene/SceneObject.h"

namespace zorb {
namespace {

/// Bounds the recursion of assets that refer to assets.
constexpr size_t maxNestedImports = 32;

PerRun<std::vector<Ref<AssetBundle>>> loaded;

/// Whether the importer's assets may turn out to be of the wanted class.
bool MayGive(const AssetImporter& importer, const TypeInfo& wanted) {
    if (wanted.IsA(TypeOf<Component>())) return &importer.type == &TypeOf<SceneObject>();
    // Either direction counts, as an importer of a base class may return a derived object. Narrow
    // checks what really came out.
    return importer.type.IsA(wanted) || wanted.IsA(importer.type);
}

Ref<EngineObject> Narrow(const Ref<EngineObject>& asset, const TypeInfo& wanted) {
    if (!asset || asset->GetType().IsA(wanted)) return asset;
    const auto root = asset.As<SceneObject>();
    return root ? root->GetComponent(wanted) : nullptr;
}

/// Whether anything holds the asset but its bundle. A template's root is also held by each of its components.
bool IsUsed(const EngineObject& asset) {
    const auto* root = dynamic_cast<const SceneObject*>(&asset);
    if (!root) return asset.ReferenceCount() > 1;
    // The bundle holds one reference and each component another, so a root with three components
    // is in use from a count of five. The list must not be empty, since front() is called without
    // a test.
    const auto components = root->Components();
    return root->ReferenceCount() > 1 + std::ssize(components) || components.front()->ReferenceCount() > 2 ||
           std::ranges::any_of(components.subspan(1),
                               [](const auto& each) { return each->ReferenceCount() > 1; });
}

}  // namespace

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, int64_t offset) {
    return Open([&] {
        const auto bundle = New<AssetBundle>(ZipReader(path, offset));
        bundle->SetName(std::string(Path::FileName(path)));
        return bundle;
    });
}

Ref<AssetBundle> AssetBundle::LoadFromMemory(Bytes bytes) {
    return Open([&] {
        const size_t size = bytes.size();
        const auto bundle = New<AssetBundle>(ZipReader(std::move(bytes)));
        bundle->SetName("in memory");
        bundle->memorySize_ = size;
        return bundle;
    });
}

Ref<AssetBundle> AssetBundle::Open(const std::function<Ref<AssetBundle>()>& make) {
    try {
        // make() runs before anything is added, so a failed load leaves the list as it was.
        // Exceptions other than Error go on to the caller.
        return loaded->emplace_back(make());
    } catch (const Error& error) {
        Log::Error("The asset bundle cannot be loaded: {}", error.what());
        return nullptr;
    }
}

void AssetBundle::Pack(const std::string& folder, const std::string& path, int64_t offset) {
    if (offset < 0) throw Error(ErrorKind::Argument, "the offset cannot be negative");
    const std::vector<std::string> names = Directory::Files(folder, true);
    const std::string plainPath = offset == 0 ? path : path + ".plain";
    Directory::Create(std::string(Path::Parent(path)));

    ZipWriter writer(plainPath);
    for (const std::string& name : names) {
        const std::string source = Path::Combine(folder, name);
        if (!File::IsSame(source, path)) writer.AddFile(name, source);
    }
    writer.Commit();
    if (offset == 0) return;

    const Bytes plain = File::ReadAllBytes(plainPath);
    File::Delete(plainPath);
    // For a zip of 1000 bytes, offset 100 gives a file of 1100. Offset 1500 takes all 1000 bytes,
    // which resize then extends by 500, for a file of 2500.
    Bytes head(plain.begin(), plain.begin() + std::min(offset, std::ssize(plain)));
    head.resize(offset);
    AtomicFile file(path);
    file.Write(head);
    file.Write(plain);
    file.Commit();
}

std::vector<Ref<AssetBundle>> AssetBundle::AllLoaded() {
    // A copy, so callers can go through it while bundles are loaded or unloaded, which changes the
    // shared list.
    return *loaded;
}

void AssetBundle::UnloadAll(bool destroyAssets) {
    for (const auto& bundle : AllLoaded()) {
        if (bundle) bundle->Unload(destroyAssets);
    }
}

AssetBundle::AssetBundle(ZipReader archive) : archive_(std::make_unique<ZipReader>(std::move(archive))) {
    // By path, as a folder's files are, so that of two files that fit a name the same one always wins.
    const auto& entries = archive_->Entries();
    std::vector<std::pair<std::string, size_t>> files;
    for (size_t entry = 0; entry < entries.size(); ++entry) {
        if (!entries[entry].IsFolder()) files.emplace_back(entries[entry].name, entry);
    }
    // Sorted together with their archive positions: entries b.txt, a/ and a/c.txt give paths_
    // a/c.txt, b.txt and archiveEntries_ 2, 0. The two must stay in step.
    std::ranges::sort(files);
    for (auto& [path, entry] : files) {
        paths_.push_back(std::move(path));
        archiveEntries_.push_back(entry);
    }
    BuildIndex();
}

AssetBundle::AssetBundle(const std::string& folder)
    : folder_(folder), paths_(Directory::Files(folder, true)) {
    BuildIndex();
}

AssetBundle::AssetBundle(std::span<const BuiltInFile> files) {
    for (const BuiltInFile& file : files) {
        paths_.emplace_back(file.path);
        builtIn_.push_back(file.bytes);
    }
    BuildIndex();
}

AssetBundle::~AssetBundle() = default;

bool AssetBundle::Contains(std::string_view name) const {
    return !FilesNamed(name).empty();
}

Ref<EngineObject> AssetBundle::LoadAsset(std::string_view name, const TypeInfo& type) {
    // A file whose own name contains '#' wins over a part. Otherwise the name is split at the
    // first mark, and "hero#" gives an empty part, the same as "hero".
    const size_t mark = Contains(name) ? name.npos : name.find('#');
    const std::string part(mark == name.npos ? "" : name.substr(mark + 1));
    for (const size_t file : FilesNamed(name.substr(0, mark))) {
        for (const AssetImporter* importer : AssetImporter::For(paths_[file])) {
            if (!part.empty() && !importer->listParts) continue;
            if (auto asset = Import({file, importer, part}, type)) return asset;
        }
    }
    return nullptr;
}

std::vector<Ref<EngineObject>> AssetBundle::LoadAllAssets(const TypeInfo& type, std::string_view name) {
    const std::vector<size_t> named = FilesNamed(name);
    std::vector<Ref<EngineObject>> assets;
    for (size_t file = 0; file < paths_.size(); ++file) {
        if (!name.empty() && std::ranges::count(named, file) == 0) continue;
        for (const AssetImporter* importer : AssetImporter::For(paths_[file])) {
            if (!MayGive(*importer, type)) continue;
            std::vector<std::string> parts = {""};
            if (importer->listParts) {
                // Listing needs a read of its own, and Import reads the file again for each part
                // not yet in assets_: three new parts cost four reads.
                AssetFile source{*this, paths_[file], "", Read(file)};
                parts = importer->listParts(source);
            }
            for (const std::string& part : parts) {
                if (auto asset = Import({file, importer, part}, type)) assets.push_back(asset);
            }
        }
    }
    return assets;
}

std::optional<Bytes> AssetBundle::ReadFile(std::string_view name) {
    const std::vector<size_t> files = FilesNamed(name);
    return files.empty() ? std::nullopt : std::optional(Read(files.front()));
}

void AssetBundle::Verify() {
    for (size_t file = 0; file < paths_.size(); ++file) Read(file);
}

void AssetBundle::Unload(bool destroyAssets) {
    if (destroyAssets) {
        // The map is emptied before the first asset is destroyed, so that nothing this sets off
        // can change it under the loop.
        for (const auto& [key, asset] : std::exchange(assets_, {})) DestroyImmediate(asset);
    }
    DestroyImmediate(this);
}

bool AssetBundle::ReleaseUnusedAssets() {
    // An asset held by another cached one stays if its turn comes first, and can go on a later
    // call once the holder is gone. So after a true result, calling again may free more.
    return std::erase_if(assets_, [](const auto& entry) { return !entry.second || !IsUsed(*entry.second); }) >
           0;
}

void AssetBundle::OnDestroyed() {
    std::erase_if(*loaded, [this](const auto& bundle) { return bundle == this; });
    // With archive_ and builtIn_ gone, Read would take the bundle for a folder, so paths_ and
    // index_ have to be emptied too.
    archive_.reset();
    builtIn_.clear();
    assets_.clear();
    index_.clear();
    paths_.clear();
    memorySize_ = 0;
}

void AssetBundle::BuildIndex() {
    // The more exact a form of the name is, the earlier its files come.
    using Form = std::string_view (*)(std::string_view);
    const Form forms[] = {[](std::string_view path) { return path; }, Path::WithoutExtension, Path::FileName,
                          Path::Stem};
    for (const Form form : forms) {
        for (size_t file = 0; file < paths_.size(); ++file) {
            auto& files = index_[ToLower(form(paths_[file]))];
            // Several forms can agree for one file, as path and file name do for a.txt. Only
            // neighbouring repeats are dropped, so a list may still hold a file twice.
            if (files.empty() || files.back() != file) files.push_back(file);
        }
    }
}

std::vector<size_t> AssetBundle::FilesNamed(std::string_view name) const {
    const auto entry = index_.find(ToLower(name));
    return entry == index_.end() ? std::vector<size_t>() : entry->second;
}

Bytes AssetBundle::Read(size_t file) {
    if (archive_) return archive_->Read(archiveEntries_[file]);
    if (!builtIn_.empty()) return Bytes(builtIn_[file].begin(), builtIn_[file].end());
    return File::ReadAllBytes(Path::Combine(folder_, paths_[file]));
}

Ref<EngineObject> AssetBundle::Import(const AssetKey& key, const TypeInfo& type) {
    const auto& [file, importer, part] = key;
    if (!MayGive(*importer, type)) return nullptr;
    // The key leaves out the wanted class, so a template and its component come from one import.
    // An entry that tests false is imported again and replaced.
    if (const auto known = assets_.find(key); known != assets_.end() && known->second)
        return Narrow(known->second, type);

    const std::string path = paths_[file];
    try {
        // importing_ holds the imports under way, one inside the other. If a refers to b and b
        // back to a, the second insert of a fails. With 32 under way, the size test refuses
        // another before inserting it.
        if (importing_.size() == maxNestedImports || !importing_.insert(key).second) {
            throw Error(ErrorKind::Format, "its references form a cycle or are nested too deeply");
        }
        // Made only after a successful insert: a refused import must not erase the key that
        // belongs to the outer one.
        const ScopeExit done([&] { importing_.erase(key); });
        AssetFile source{*this, path, part, Read(file)};
        const Ref<EngineObject> asset = importer->import(source);
        if (!asset) return nullptr;
        if (asset->Name().empty()) asset->SetName(std::string(part.empty() ? Path::Stem(path) : part));
        // Kept before it is narrowed, so an asset of an unfitting class is not imported again next
        // time.
        return Narrow(assets_[key] = asset, type);
    } catch (const Error& error) {
        throw error.In(path);
    }
}

}  // namespace zorb
