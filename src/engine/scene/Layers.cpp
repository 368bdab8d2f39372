/*
 * Finds layer names in the application's own list if it has one, else in the built-in table; the
 * two are not merged, so a short list leaves the higher layers unnamed.
 */
#include "engine/scene/Layers.h"

#include "engine/base/Error.h"
#include "engine/scene/Application.h"

namespace zorb::Layers {
namespace {

constexpr std::array<std::string_view, count> builtIn = {
    "Default",    "TransparentFX", "Ignore Raycast", "Water",    "UI",        "HideUI",
    "MainPlayer", "Model",         "Element",        "Terrain",  "Door1",     "Terrain_Door1",
    "Door2",      "Terrain_Door2", "NETerrain",      "Housetop", "TestLayer", "Effect"};

}  // namespace

int NameToLayer(std::string_view name) {
    // An empty name finds nothing; otherwise it would match the first unnamed layer.
    for (int layer = 0; layer < count && !name.empty(); ++layer) {
        if (LayerToName(layer) == name) return layer;
    }
    return -1;
}

std::string_view LayerToName(int layer) {
    const auto& own = Application::Settings().layers;
    if (!own.empty()) return HasIndex(own, layer) ? std::string_view(own[layer]) : "";
    return HasIndex(builtIn, layer) ? builtIn[layer] : "";
}

}  // namespace zorb::Layers
