/*
 * Resolves the game's layer names to numbers through one table, and builds masks and relabels
 * object trees from plain layer numbers. A NamedLayer converts itself by reading the table at its
 * slot, so slots must be unique and lie within the size of gameLayers.
 */
#include "world/LayerManager.h"

#include <array>

#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"

namespace zorb::LayerManager {
namespace {

/// The number of every game layer, by slot.
struct LayerNumbers {
    std::array<int, std::size(gameLayers)> numbers{};

    LayerNumbers() {
        for (const NamedLayer& layer : gameLayers) numbers[layer.slot] = Layers::NameToLayer(layer.name);
    }
};

PerRun<LayerNumbers> layerNumbers;

}  // namespace

NamedLayer::operator int() const {
    return layerNumbers->numbers[slot];
}

int GetLayerMask(const std::vector<int>& layers) {
    int mask = 0;
    // A missing layer's -1 becomes bit 31, and 33 becomes bit 1; layers 8 and 9 together give 768.
    for (const int layer : layers) mask |= LayerMask::Of(layer & 31);
    return mask;
}

int GetLayerNoMask(const std::vector<int>& layers) {
    // An empty list gives a mask with every bit set.
    return ~GetLayerMask(layers);
}

void SetTransformLayers(const Ref<Transform>& transform, int layer) {
    if (!transform) return;
    transform->GetSceneObject().SetLayer(layer);
    for (Transform* child : transform->Children()) SetTransformLayers(child, layer);
}

}  // namespace zorb::LayerManager
