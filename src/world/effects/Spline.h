#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace zorb {

class Spline;

/// The cubic of one Catmull-Rom span, in double precision, through p1 (u = 0) toward p2 (u = 1).
struct CatmullRomSpan {
    double p1[3]{}, a1[3]{}, a2[3]{}, a3[3]{};

    CatmullRomSpan() = default;
    CatmullRomSpan(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3);
    /// u is clamped to [0, 1]; the result is rounded to single precision.
    Vector3 At(float u) const;
};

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

    /// Room for that many control points, which then lie side by side in one block that adding within it
    /// never moves.
    void Reserve(int count);
    /// The point holds until the next add beyond the room reserved. The segment points are known again at
    /// the next RefreshSpline.
    SplineControlPoint& AddControlPoint(const Vector3& position, const Vector3& up);
    /// Empties the control points, keeping their room; the segment points, which were among them, go too.
    void Clear() {
        mControlPoints.clear();
        mSegments.clear();
        mSegmentsStale = true;
    }
    /// Brings the segment points' distances up to date with the control points' positions, and the segment
    /// points themselves, which change only when control points are added or cleared.
    void RefreshSpline();

    Vector3 InterpolateByLen(float t) const;
    Vector3 InterpolateNormalByLen(float t) const;

    /// Position and normal at each of `count` lengths t(c) = scale * c / count, c = 0 .. count - 1, the same
    /// values as InterpolateByLen and InterpolateNormalByLen give, found in one walk along the segments,
    /// since the lengths only grow. Calls sample(c, position, normal).
    template <typename Sample>
    void SampleEvenly(int count, float scale, Sample&& sample) const;

    /// Segment point i, or null outside the segments.
    SplineControlPoint* operator[](int index) const;
    SplineControlPoint& ControlPoint(int index) { return mControlPoints.at(index); }
    int ControlPointCount() const { return static_cast<int>(mControlPoints.size()); }
    const std::vector<SplineControlPoint*>& Segments() const { return mSegments; }

    /// Asks for the control and segment points, which a refresh and a walk read. Only timing changes.
    void Prefetch() const;

private:
    friend class SplineControlPoint;

    /// The segment point that holds that fraction of the length, and the parameter within it.
    const SplineControlPoint& LenToSegment(float t, float& local) const;
    /// The same, searching on from segment point `found`, which the answer is never before.
    const SplineControlPoint& LenToSegmentFrom(float t, size_t& found, float& local) const;

    std::vector<SplineControlPoint> mControlPoints;
    std::vector<SplineControlPoint*> mSegments;
    bool mSegmentsStale = true;
};

template <typename Sample>
void Spline::SampleEvenly(int count, float scale, Sample&& sample) const {
    size_t found = 0;
    const SplineControlPoint* span = nullptr;
    CatmullRomSpan position, normal;
    for (int c = 0; c < count; ++c) {
        const float u = static_cast<float>(c) / count;
        float local = 0;
        const SplineControlPoint& point = LenToSegmentFrom(scale * u, found, local);
        if (&point != span) {
            span = &point;
            position = {point.PreviousPosition(), point.Position, point.NextPosition(),
                        point.NextNextPosition()};
            normal = {point.PreviousNormal(), point.Normal, point.NextNormal(), point.NextNextNormal()};
        }
        sample(c, position.At(local), normal.At(local));
    }
}

}  // namespace zorb
