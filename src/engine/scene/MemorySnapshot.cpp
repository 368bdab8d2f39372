/*
 * Lists the live engine objects with the bytes they report and writes them to a file as one JSON
 * record. Each object has a single kind, whose number is also the flag bit that selects it. The
 * work is done before `Take` returns, and a failed write is logged and told to the callback
 * instead of thrown.
 */
#include "engine/scene/MemorySnapshot.h"

#include "engine/base/File.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Profiler.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace zorb::MemorySnapshot {
namespace {

uint32_t KindOf(const EngineObject& object) {
    if (dynamic_cast<const SceneObject*>(&object)) return 1;
    if (dynamic_cast<const Component*>(&object)) return 2;
    // Only the reported bytes tell the last two kinds apart, so an asset that reports 0 is listed
    // under 8.
    return object.MemorySize() > 0 ? 4 : 8;
}

std::string KindName(uint32_t kind) {
    switch (kind) {
        case 1: return "SceneObject";
        case 2: return "Component";
        case 4: return "Asset";
        default: return "Object";
    }
}

}  // namespace

void Take(const std::string& path, uint32_t flags,
          const std::function<void(const std::string&, bool)>& done) {
    Value::List objects;
    int64_t total = 0;
    for (const Ref<EngineObject>& object : EngineObject::All(TypeOf<EngineObject>())) {
        const uint32_t kind = KindOf(*object);
        // Flags of 5 list scene objects (1) and assets (4), while a component gives 5 & 2 = 0 and
        // is skipped. What is skipped does not count towards the total either.
        if ((flags & kind) == 0) continue;
        const auto bytes = static_cast<int64_t>(object->MemorySize());
        total += bytes;
        Value::Record entry;
        entry.emplace_back("type", Value(object->GetType().Name()));
        entry.emplace_back("kind", Value(KindName(kind)));
        entry.emplace_back("name", Value(object->Name()));
        entry.emplace_back("bytes", Value(bytes));
        objects.emplace_back(std::move(entry));
    }
    Value::Record listing;
    listing.emplace_back("objectCount", Value(static_cast<int64_t>(objects.size())));
    listing.emplace_back("totalBytes", Value(total));
    if (flags & 16) listing.emplace_back("heapBytes", Value(Profiler::GetTotalAllocatedMemoryLong()));
    listing.emplace_back("objects", Value(std::move(objects)));
    bool written = true;
    try {
        File::WriteAllText(path, Json::Write(Value(std::move(listing))));
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        written = false;
    }
    if (done) done(path, written);
}

}  // namespace zorb::MemorySnapshot
