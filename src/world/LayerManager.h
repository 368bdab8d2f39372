#pragma once

#include <span>

#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

/// The layers that the game uses, and operations on sets of layers and trees of objects.
namespace zorb::LayerManager {

/// Converts to the layer's number, or to -1 when the application has no such layer.
struct NamedLayer {
    std::string_view name;

    operator int() const { return Layers::NameToLayer(name); }
};

inline constexpr NamedLayer Default{"Default"};
inline constexpr NamedLayer TransparentFX{"TransparentFX"};
inline constexpr NamedLayer IgnoreRaycast{"Ignore Raycast"};
inline constexpr NamedLayer Water{"Water"};
inline constexpr NamedLayer UI{"UI"};
inline constexpr NamedLayer HideUI{"HideUI"};
inline constexpr NamedLayer MainPlayer{"MainPlayer"};
inline constexpr NamedLayer Model{"Model"};
inline constexpr NamedLayer Element{"Element"};
inline constexpr NamedLayer Terrain{"Terrain"};
inline constexpr NamedLayer Door1{"Door1"};
inline constexpr NamedLayer Terrain_Door1{"Terrain_Door1"};
inline constexpr NamedLayer Door2{"Door2"};
inline constexpr NamedLayer Terrain_Door2{"Terrain_Door2"};
inline constexpr NamedLayer NETerrain{"NETerrain"};
inline constexpr NamedLayer Housetop{"Housetop"};
inline constexpr NamedLayer TestLayer{"TestLayer"};
inline constexpr NamedLayer Effect{"Effect"};

/// Sets bit (layer & 31) for each entry.
int GetLayerMask(const std::vector<int>& layers);
int GetLayerNoMask(const std::vector<int>& layers);

/// The whole tree, inactive objects included. Nothing for none.
void SetTransformLayers(const Ref<Transform>& transform, int layer);

}  // namespace zorb::LayerManager
