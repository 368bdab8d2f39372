/*
 * Keeps settings in memory as Values and stores them in a file as one JSON record. Open comes
 * first: it sets the path and loads what is there. The getters and setters then touch only the
 * map, and a flag tells Save whether there is anything to write. Keys and texts pass through
 * Escape on their way to the file and through Unescape on their way back.
 */
#include "engine/base/Preferences.h"

#include <map>

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Path.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"

namespace zorb::Preferences {
namespace {

struct Store {
    std::string path;
    std::map<std::string, Value, std::less<>> entries;
    bool changed = false;
};

PerRun<Store> store;

// Scripts store raw bytes too, which JSON cannot hold. Those follow this mark, one character a byte.
constexpr char bytesMark = '\x01';

std::string Escape(const std::string& text) {
    // Text that already starts with the mark is escaped too, or Unescape would take it for bytes.
    // A lone byte FF becomes the mark and the character U+00FF.
    if (!text.starts_with(bytesMark) && ToValidUtf8(text) == text) return text;
    const ByteView bytes = AsBytes(text);
    return bytesMark + ToUtf8(std::u32string(bytes.begin(), bytes.end()));
}

std::string Unescape(const std::string& text) {
    if (!text.starts_with(bytesMark)) return text;
    const std::u32string characters = ToUtf32(text);
    // Skips the mark and narrows each character back to the byte it came from.
    return {characters.begin() + 1, characters.end()};
}

template <class T>
const T* Find(std::string_view key) {
    const auto entry = store->entries.find(key);
    // Null when the key is missing and also when `If` finds no T in the entry, so the getters fall
    // back in both cases.
    return entry == store->entries.end() ? nullptr : entry->second.If<T>();
}

void Set(std::string_view key, Value value) {
    Value& entry = store->entries[std::string(key)];
    // Storing an equal value again does not cause a save, and a change noted earlier stays noted.
    store->changed |= entry != value;
    entry = std::move(value);
}

}  // namespace

// Starts over with an empty store, so entries of an earlier Open that were not saved are gone.
void Open(const std::string& path) {
    *store = {path};
    // A run killed in the middle of a save leaves its unfinished copy beside the store.
    if (const std::string folder(Path::Parent(path)); !folder.empty()) AtomicFile::DeleteAbandoned(folder);
    if (!File::Exists(path)) return;
    // Outside the `try`: a file that cannot be read is an error for the caller and is not set
    // aside as damaged.
    const std::string text = File::ReadAllText(path);
    try {
        const Value document = Json::Parse(text);
        for (const auto& [key, value] : document.AsRecord()) {
            // Written straight into the map and not through Set, so loading does not count as a
            // change.
            store->entries[Unescape(key)] = value.If<std::string>() ? Unescape(value.AsText()) : value;
        }
    } catch (const Error& error) {
        Log::Warning("The preferences are damaged and are set aside as {}.damaged: {}", path, error.what());
        // Moved away so that the next Save cannot overwrite it. An earlier .damaged file is
        // replaced.
        File::Move(path, path + ".damaged");
    }
}

void Save() {
    // The path is empty until Open has run, and then there is nowhere to save to.
    if (!store->changed || store->path.empty()) return;
    Value::Record record;
    for (const auto& [key, value] : store->entries) {
        record.emplace_back(Escape(key), value.If<std::string>() ? Escape(value.AsText()) : value);
    }
    // WriteAllText needs the folder to exist.
    Directory::Create(std::string(Path::Parent(store->path)));
    // The library writes a whole double such as 2 as 2.0, so it is read back as a double and
    // GetFloat still finds it.
    File::WriteAllText(store->path, Json::Write(std::move(record), 2) + "\n");
    // Cleared only after the write, so a save that threw is tried again by the next one.
    store->changed = false;
}

int GetInt(std::string_view key, int fallback) {
    const auto* value = Find<int64_t>(key);
    return value ? static_cast<int>(*value) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

bool HasKey(std::string_view key) {
    return store->entries.contains(key);
}

void DeleteKey(std::string_view key) {
    // Deleting a key that is not there causes no save.
    store->changed |= store->entries.erase(std::string(key)) > 0;
}

void DeleteAll() {
    store->entries.clear();
    store->changed = true;
}

}  // namespace zorb::Preferences
