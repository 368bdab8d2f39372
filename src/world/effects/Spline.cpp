#include "world/effects/Spline.h"

#include "engine/base/Error.h"
#include "engine/math/Scalar.h"

namespace zorb {

namespace {

Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const double u = Clamp01(t);
    Vector3 result;
    for (int i = 0; i < 3; ++i) {
        const double a0 = p0[i], a1v = p1[i], a2v = p2[i], a3v = p3[i];
        const double a1 = 0.5 * (a2v - a0);
        const double a2 = a0 - 2.5 * a1v + 2 * a2v - 0.5 * a3v;
        const double a3 = -0.5 * a0 + 1.5 * a1v - 1.5 * a2v + 0.5 * a3v;
        result[i] = static_cast<float>(a1v + u * (a1 + u * (a2 + u * a3)));
    }
    return result;
}

}  // namespace

const SplineControlPoint* SplineControlPoint::Next() const {
    const auto& points = mSpline->mControlPoints;
    const size_t next = static_cast<size_t>(ControlPointIndex + 1);
    return next < points.size() ? points[next].get() : nullptr;
}

const SplineControlPoint* SplineControlPoint::Previous() const {
    return ControlPointIndex > 0 ? mSpline->mControlPoints[ControlPointIndex - 1].get() : nullptr;
}

bool SplineControlPoint::IsValid() const {
    return Next() != nullptr;
}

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
    return CatmullRom(PreviousPosition(), Position, NextPosition(), NextNextPosition(), u);
}

Vector3 SplineControlPoint::InterpolateNormal(float u) const {
    return CatmullRom(PreviousNormal(), Normal, NextNormal(), NextNextNormal(), u);
}

SplineControlPoint& Spline::AddControlPoint(const Vector3& position, const Vector3& up) {
    auto& point = *mControlPoints.emplace_back(std::make_unique<SplineControlPoint>());
    point.Position = position;
    point.Normal = up;
    point.mSpline = this;
    point.ControlPointIndex = static_cast<int>(mControlPoints.size()) - 1;
    return point;
}

void Spline::RefreshSpline() {
    mSegments.clear();
    for (const auto& point : mControlPoints) {
        point->SegmentIndex = -1;
        if (!point->IsValid()) continue;
        point->SegmentIndex = static_cast<int>(mSegments.size());
        mSegments.push_back(point.get());
    }
    for (size_t i = 0; i < mSegments.size(); ++i) {
        mSegments[i]->Dist = i == 0 ? 0
                                    : mSegments[i - 1]->Dist +
                                          glm::distance(mSegments[i - 1]->Position, mSegments[i]->Position);
    }
}

SplineControlPoint* Spline::operator[](int index) const {
    return index >= 0 && index < static_cast<int>(mSegments.size()) ? mSegments[index] : nullptr;
}

const SplineControlPoint& Spline::LenToSegment(float t, float& local) const {
    if (mSegments.empty())
        throw Error(ErrorKind::InvalidOperation, "The spline has fewer than two control points");
    const float length = Clamp01(t) * mSegments.back()->Dist;
    size_t found = 0;
    while (found + 1 < mSegments.size() && mSegments[found]->Dist < length) ++found;
    local = 0;
    if (found == 0) return *mSegments[0];
    const SplineControlPoint& before = *mSegments[found - 1];
    const float span = mSegments[found]->Dist - before.Dist;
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
