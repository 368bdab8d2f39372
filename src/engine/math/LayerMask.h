#pragma once

namespace zorb {

/// A set of the 32 object layers, one bit each.
struct LayerMask {
    int value = 0;

    constexpr LayerMask(int value = 0) : value(value) {}

    /// The set of one layer; empty for a number that is no layer.
    static constexpr LayerMask Of(int layer) { return layer >= 0 && layer < 32 ? 1 << layer : 0; }

    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const { return (value & Of(layer)) != 0; }
};

inline constexpr LayerMask allLayers = -1;

}  // namespace zorb
