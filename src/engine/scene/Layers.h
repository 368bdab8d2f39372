#pragma once

#include <string_view>

/// The names of the object layers: the application's own, or else the built-in ones.
namespace zorb::Layers {

inline constexpr int count = 32;

/// -1 when no layer has that name.
int NameToLayer(std::string_view name);

/// Empty for a layer without a name.
std::string_view LayerToName(int layer);

}  // namespace zorb::Layers
