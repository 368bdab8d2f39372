#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zorb::StoryEditor {

/// The base of the paths that clips move actors along, with the arithmetic that paths are made of.
class StoryEditorPath : public Component {
public:
    /// In world units.
    virtual float length() = 0;
    /// The world point at fraction `t` of the path's length.
    virtual Vector3 GetPointAt(float t) = 0;

    static Vector3 GetLinearPoint(const Vector3& p1, const Vector3& p2, float t);
    /// t is clamped to 0 ... 1.
    static Vector3 GetQuadraticCurvePoint(const Vector3& p1, const Vector3& p2, const Vector3& p3, float t);
    static Vector3 GetCubicCurvePoint(const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                      const Vector3& p4, float t);
    /// The sum of the distances between consecutive points.
    static float GetLength(std::span<const Vector3> points);
    /// The point at fraction `t` of the polyline's length. A polyline of zero length gives its first point,
    /// and a `t` that rounding carries past the last segment gives the last one.
    static Vector3 GetPoint(float t, std::span<const Vector3> points);
};

/// One point of a Bezier path, on its own child object, with its two handles in its local space.
class BezierPoint : public Component {
public:
    Vector3 handle1{-1, 0, 0};
    Vector3 handle2{1, 0, 0};

    static void Describe(Type<BezierPoint>& type);

    Vector3 Position() const;
    Vector3 GlobalHandle1() const;
    Vector3 GlobalHandle2() const;
};

/// A path of cubic Bezier segments through the `BezierPoint`s of its children, in child order. It is measured
/// as a polyline of `resolution` samples a segment.
class BezierPath : public StoryEditorPath {
public:
    int resolution = 30;
    bool closed = false;

    static void Describe(Type<BezierPath>& type);

    float length() override;
    Vector3 GetPointAt(float t) override;

    /// The sampled polyline, in world space.
    std::span<const Vector3> Samples();

private:
    std::vector<Vector3> samples_;
    std::vector<Ref<BezierPoint>> points_;
};

}  // namespace zorb::StoryEditor
