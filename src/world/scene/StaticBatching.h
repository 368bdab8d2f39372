#pragma once

#include "engine/scene/Component.h"

namespace zorb {

/// Joins a level's static objects into static batches under one root, once, a frame after it is created.
/// Levels carry two of them, one for phones with more memory and one for the others, unless one combines
/// everything on every phone.
class StaticBatching : public Component {
public:
    /// Devices with at least this much memory, in mebibytes, take the high-quality batches.
    static constexpr int highQualityMemory = 2248;

    bool highQuality = false;
    bool combineAll = false;
    std::vector<Ref<SceneObject>> gos;  ///< What is joined.
    Ref<SceneObject> root;              ///< The batches move with it; none: with nothing.

    static void Describe(Type<StaticBatching>& type);

    /// Whether a level batched for this quality is batched on a device with that much memory.
    static bool SuitsDevice(bool highQuality, int memoryMegabytes);

    void OnCreated() override;

private:
    Task Combine();
};

}  // namespace zorb
