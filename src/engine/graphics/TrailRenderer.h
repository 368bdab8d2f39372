#pragma once

#include <deque>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Ribbon.h"

namespace zorb {

/// Leaves a strip behind its object as it moves, whose points go after `time` seconds. It lays them whenever
/// the cameras look for it.
class TrailRenderer final : public Renderer {
public:
    float time = 5;                  ///< Seconds a point lasts.
    float minVertexDistance = 0.1f;  ///< Metres the object moves before a new point is laid.
    float startWidth = 1;            ///< At the object.
    float endWidth = 0;              ///< At the oldest point.
    Gradient colorGradient;          ///< From the object to the oldest point; white without keys.
    bool emitting = true;

    static void Describe(Type<TrailRenderer>& type);

    /// Forgets the points laid so far.
    void Clear() { points_.clear(); }
    int PositionCount() const { return static_cast<int>(points_.size()); }

    Bounds GetBounds() override;
    void Submit(const Camera& camera, DrawList& list) override;

private:
    struct Point {
        Vector3 position;
        float laidAt;
    };

    void OnEnabled() override;
    void OnDestroyed() override;
    void Follow();

    std::deque<Point> points_;  ///< Oldest first.
    Ribbon ribbon_;
    std::vector<Vector3> line_;  ///< Kept for its memory.
    Ref<Mesh> mesh_;
};

}  // namespace zorb
