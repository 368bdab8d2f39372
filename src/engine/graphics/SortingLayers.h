#pragma once

#include <string_view>

/// The names of the sorting layers, which are drawn in the order of their numbers. 0 is "Default"; the list
/// "sortingLayers" of application.json names those from 1 up.
namespace zorb::SortingLayers {

/// 0 when no layer has that name.
int NameToLayer(std::string_view name);

/// Empty for a layer without a name.
std::string_view LayerToName(int layer);

}  // namespace zorb::SortingLayers
