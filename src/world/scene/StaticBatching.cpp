/*
 * Checks at creation whether a level's planned batches are complete and meant for this device,
 * then joins them a frame later. One missing object cancels the whole batch.
 */
#include "world/scene/StaticBatching.h"

#include "engine/base/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SystemInfo.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

void StaticBatching::Describe(Type<StaticBatching>& type) {
    type.Field("highQuality", &StaticBatching::highQuality)
        .Field("combineAll", &StaticBatching::combineAll)
        .Field("gos", &StaticBatching::gos)
        .Field("root", &StaticBatching::root);
}

bool StaticBatching::SuitsDevice(bool highQuality, int memoryMegabytes) {
    // The threshold itself counts as high: 2248 suits the high-quality set and 2247 the other. For
    // a given device exactly one of the two values of highQuality suits.
    return highQuality == (memoryMegabytes >= highQualityMemory);
}

void StaticBatching::OnCreated() {
    if (gos.empty()) return;
    if (std::ranges::any_of(gos, [](const Ref<SceneObject>& object) { return !object; })) {
        // An object the batches were planned with is gone: the level's batching is out of date.
        Log::Info("该场景要重新合批");
        return;
    }
    if (!combineAll && !SuitsDevice(highQuality, SystemInfo::SystemMemorySize())) return;
    StartTask(Combine());
}

Task StaticBatching::Combine() {
    co_await NextFrame();
    MeshRenderer::CombineStatic(gos, root);
}

}  // namespace zorb
