/*
 * Builds a smooth curve through control points and samples it by distance. Adding a point empties
 * the segment list, and a refresh rebuilds it and measures the distances, so a refresh is needed
 * after adding or moving points and before sampling by length. A sample first finds the segment
 * that holds the wanted length, then evaluates a Catmull-Rom span from that point and its
 * neighbours. Points find their neighbours by index through the spline that owns them.
 */
#include "world/effects/Spline.h"

#include "engine/base/Error.h"
#include "engine/base/Prefetch.h"
#include "engine/math/Scalar.h"

namespace zorb {

// Turns four control values into a cubic that equals the second at 0 and the third at 1. Values 0,
// 0, 1, 1 give a1 = 0.5, a2 = 1.5 and a3 = -1, so At(0.25) is about 0.203.
CatmullRomSpan::CatmullRomSpan(const Vector3& p0, const Vector3& p1v, const Vector3& p2, const Vector3& p3) {
    for (int i = 0; i < 3; ++i) {
        const double b0 = p0[i], b1 = p1v[i], b2 = p2[i], b3 = p3[i];
        p1[i] = b1;
        a1[i] = 0.5 * (b2 - b0);
        a2[i] = b0 - 2.5 * b1 + 2 * b2 - 0.5 * b3;
        a3[i] = -0.5 * b0 + 1.5 * b1 - 1.5 * b2 + 0.5 * b3;
    }
}

Vector3 CatmullRomSpan::At(float t) const {
    const double u = Clamp01(t);
    Vector3 result;
    for (int i = 0; i < 3; ++i) result[i] = static_cast<float>(p1[i] + u * (a1[i] + u * (a2[i] + u * a3[i])));
    return result;
}

void Spline::Prefetch() const {
    zorb::Prefetch(mControlPoints.data(), mControlPoints.size() * sizeof(SplineControlPoint));
    zorb::Prefetch(mSegments.data(), mSegments.size() * sizeof(SplineControlPoint*));
}

const SplineControlPoint* SplineControlPoint::Next() const {
    const auto& points = mSpline->mControlPoints;
    const size_t next = static_cast<size_t>(ControlPointIndex + 1);
    return next < points.size() ? &points[next] : nullptr;
}

const SplineControlPoint* SplineControlPoint::Previous() const {
    return ControlPointIndex > 0 ? &mSpline->mControlPoints[ControlPointIndex - 1] : nullptr;
}

// Valid means that a segment starts here, which is true of every point but the last.
bool SplineControlPoint::IsValid() const {
    return Next() != nullptr;
}

// At the ends of the spline a point stands in for its missing neighbour, so the first and last
// spans still have four control values.
Vector3 SplineControlPoint::NextPosition() const {
    const SplineControlPoint* next = Next();
    return next ? next->Position : Position;
}

Vector3 SplineControlPoint::PreviousPosition() const {
    const SplineControlPoint* previous = Previous();
    return previous ? previous->Position : Position;
}

Vector3 SplineControlPoint::NextNormal() const {
    const SplineControlPoint* next = Next();
    return next ? next->Normal : Normal;
}

Vector3 SplineControlPoint::PreviousNormal() const {
    const SplineControlPoint* previous = Previous();
    return previous ? previous->Normal : Normal;
}

Vector3 SplineControlPoint::NextNextPosition() const {
    const SplineControlPoint* next = Next();
    return (next ? next : this)->NextPosition();
}

Vector3 SplineControlPoint::NextNextNormal() const {
    const SplineControlPoint* next = Next();
    return next ? next->NextNormal() : Normal;
}

Vector3 SplineControlPoint::Interpolate(float u) const {
    return CatmullRomSpan(PreviousPosition(), Position, NextPosition(), NextNextPosition()).At(u);
}

Vector3 SplineControlPoint::InterpolateNormal(float u) const {
    return CatmullRomSpan(PreviousNormal(), Normal, NextNormal(), NextNextNormal()).At(u);
}

// The returned reference holds only until a later add moves the points to a bigger block;
// reserving enough room first avoids that.
SplineControlPoint& Spline::AddControlPoint(const Vector3& position, const Vector3& up) {
    // The segment points may point into the block that this add moves.
    mSegments.clear();
    SplineControlPoint& point = mControlPoints.emplace_back();
    point.Position = position;
    point.Normal = up;
    point.mSpline = this;
    point.ControlPointIndex = static_cast<int>(mControlPoints.size()) - 1;
    mSegmentsStale = true;
    return point;
}

// The count must not be negative, as the cast would turn it into a huge size.
void Spline::Reserve(int count) {
    mControlPoints.reserve(static_cast<size_t>(count));
    mSegments.reserve(static_cast<size_t>(count));
}

void Spline::RefreshSpline() {
    if (mSegmentsStale) {
        mSegments.clear();
        for (SplineControlPoint& point : mControlPoints) {
            // The last point starts no segment and keeps -1.
            point.SegmentIndex = -1;
            if (!point.IsValid()) continue;
            point.SegmentIndex = static_cast<int>(mSegments.size());
            mSegments.push_back(&point);
        }
        mSegmentsStale = false;
    }
    // Run every frame by a trail, whose points all move: only the distances are written.
    float dist = 0;
    for (size_t i = 0; i < mSegments.size(); ++i) {
        // Distances are straight lines between control points, not lengths along the curve. Points
        // at x = 0, 1, 3 and 6 give three segments, with distances 0, 1 and 3.
        if (i > 0) dist += glm::distance(mSegments[i - 1]->Position, mSegments[i]->Position);
        mSegments[i]->Dist = dist;
    }
}

// Gives null outside the list, and so for any index after an add until the next refresh.
SplineControlPoint* Spline::operator[](int index) const {
    return index >= 0 && index < static_cast<int>(mSegments.size()) ? mSegments[index] : nullptr;
}

const SplineControlPoint& Spline::LenToSegment(float t, float& local) const {
    size_t found = 0;
    return LenToSegmentFrom(t, found, local);
}

// The search only moves forward from `found`, so a caller sampling with rising t can pass the same
// variable again and skip what it has passed; a smaller t needs a restart from 0. With segment
// distances 0, 1 and 3, t = 0.5 means length 1.5: the search stops at index 2, and the result is
// segment 1 with local (1.5 - 1) / 2 = 0.25.
const SplineControlPoint& Spline::LenToSegmentFrom(float t, size_t& found, float& local) const {
    if (mSegments.empty())
        throw Error(ErrorKind::InvalidOperation, "The spline has fewer than two control points");
    const float length = Clamp01(t) * mSegments.back()->Dist;
    while (found + 1 < mSegments.size() && mSegments[found]->Dist < length) ++found;
    local = 0;
    if (found == 0) return *mSegments[0];
    const SplineControlPoint& before = *mSegments[found - 1];
    const float span = mSegments[found]->Dist - before.Dist;
    // Two control points in the same place give a span of 0, which must not be divided by.
    local = span > 0 ? (length - before.Dist) / span : 0;
    return before;
}

Vector3 Spline::InterpolateByLen(float t) const {
    float local = 0;
    return LenToSegment(t, local).Interpolate(local);
}

Vector3 Spline::InterpolateNormalByLen(float t) const {
    float local = 0;
    return LenToSegment(t, local).InterpolateNormal(local);
}

}  // namespace zorb
