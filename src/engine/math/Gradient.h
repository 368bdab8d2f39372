#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace zorb {

struct GradientKey {
    float time = 0;  ///< From 0 to 1.
    Color color = Color::white;

    bool operator==(const GradientKey&) const = default;
};

/// Colours blended over a position from 0 to 1. White when it has no keys.
class Gradient {
public:
    Gradient() = default;
    explicit Gradient(std::vector<GradientKey> keys);

    Color Evaluate(float time) const;
    const std::vector<GradientKey>& Keys() const { return keys_; }

    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientKey> keys_;
};

}  // namespace zorb
