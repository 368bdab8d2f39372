#pragma once

#include <span>

#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

/// The layers that the game uses, and operations on sets of layers and trees of objects.
namespace zorb::LayerManager {

/// One of the layers the game uses. Converts to the layer's number, or to -1 when the application has no
/// such layer. The numbers of all of them are looked up by name once a run, on the first conversion.
struct NamedLayer {
    int slot;  ///< Its place among the game's layers below.
    std::string_view name;

    operator int() const;
};

inline constexpr NamedLayer Default{0, "Default"};
inline constexpr NamedLayer TransparentFX{1, "TransparentFX"};
inline constexpr NamedLayer IgnoreRaycast{2, "Ignore Raycast"};
inline constexpr NamedLayer Water{3, "Water"};
inline constexpr NamedLayer UI{4, "UI"};
inline constexpr NamedLayer HideUI{5, "HideUI"};
inline constexpr NamedLayer MainPlayer{6, "MainPlayer"};
inline constexpr NamedLayer Model{7, "Model"};
inline constexpr NamedLayer Element{8, "Element"};
inline constexpr NamedLayer Terrain{9, "Terrain"};
inline constexpr NamedLayer Door1{10, "Door1"};
inline constexpr NamedLayer Terrain_Door1{11, "Terrain_Door1"};
inline constexpr NamedLayer Door2{12, "Door2"};
inline constexpr NamedLayer Terrain_Door2{13, "Terrain_Door2"};
inline constexpr NamedLayer NETerrain{14, "NETerrain"};
inline constexpr NamedLayer Housetop{15, "Housetop"};
inline constexpr NamedLayer TestLayer{16, "TestLayer"};
inline constexpr NamedLayer Effect{17, "Effect"};

/// Every layer above, by slot.
inline constexpr NamedLayer gameLayers[] = {Default,  TransparentFX, IgnoreRaycast, Water,         UI,
                                            HideUI,   MainPlayer,    Model,         Element,       Terrain,
                                            Door1,    Terrain_Door1, Door2,         Terrain_Door2, NETerrain,
                                            Housetop, TestLayer,     Effect};

/// Sets bit (layer & 31) for each entry.
int GetLayerMask(const std::vector<int>& layers);
int GetLayerNoMask(const std::vector<int>& layers);

/// The whole tree, inactive objects included. Nothing for none.
void SetTransformLayers(const Ref<Transform>& transform, int layer);

}  // namespace zorb::LayerManager
