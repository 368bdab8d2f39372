#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace zorb {

/// A chain of cubic Bézier curves that can be travelled at an even pace.
class BezierPath {
public:
    /// Four points for each curve: start, two controls, end. Throws for another count or a point that is not
    /// finite.
    explicit BezierPath(std::span<const Vector3> points);

    /// `share` is of the whole length, from 0 to 1.
    Vector3 PointAt(float share) const;

private:
    std::vector<Vector3> samples_;
    std::vector<float> distances_;  ///< Of each sample from the start.
};

}  // namespace zorb
