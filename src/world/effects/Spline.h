#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector.h"

namespace zorb {

class Spline;

/// A control point of a spline: where it lies and which way the ribbon's width runs there.
class SplineControlPoint {
public:
    Vector3 Position{0};
    Vector3 Normal{0};  ///< The width direction; not necessarily of unit length.
    int ControlPointIndex = -1;
    int SegmentIndex = -1;  ///< -1 when the point starts no segment.
    float Dist = 0;         ///< Chord length from the first segment point.

    /// True when the point has a next control point.
    bool IsValid() const;

    Vector3 NextPosition() const;
    Vector3 PreviousPosition() const;
    Vector3 NextNormal() const;
    Vector3 PreviousNormal() const;
    Vector3 NextNextPosition() const;
    Vector3 NextNextNormal() const;

    Vector3 Interpolate(float u) const;
    Vector3 InterpolateNormal(float u) const;

private:
    friend class Spline;

    const SplineControlPoint* Next() const;
    const SplineControlPoint* Previous() const;

    Spline* mSpline = nullptr;
};

/// A Catmull-Rom spline through control points, sampled by normalised path length. Its owner keeps at least
/// two control points, since a length query needs a segment point.
class Spline {
public:
    int Granularity = 20;  ///< The owner's column count; the spline's operations do not read it.

    Spline() = default;
    Spline(const Spline&) = delete;
    Spline& operator=(const Spline&) = delete;

    SplineControlPoint& AddControlPoint(const Vector3& position, const Vector3& up);
    /// Empties the control points only.
    void Clear() { mControlPoints.clear(); }
    /// Rebuilds the segment points and their distances.
    void RefreshSpline();

    Vector3 InterpolateByLen(float t) const;
    Vector3 InterpolateNormalByLen(float t) const;

    /// Segment point i, or null outside the segments.
    SplineControlPoint* operator[](int index) const;
    SplineControlPoint& ControlPoint(int index) { return *mControlPoints.at(index); }
    int ControlPointCount() const { return static_cast<int>(mControlPoints.size()); }
    const std::vector<SplineControlPoint*>& Segments() const { return mSegments; }

private:
    friend class SplineControlPoint;

    /// The segment point that holds that fraction of the length, and the parameter within it.
    const SplineControlPoint& LenToSegment(float t, float& local) const;

    std::vector<std::unique_ptr<SplineControlPoint>> mControlPoints;
    std::vector<SplineControlPoint*> mSegments;
};

}  // namespace zorb
