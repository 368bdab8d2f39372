#pragma once

#include "engine/scene/SceneObject.h"

namespace zorb {

enum class NavMeshObstacleShape { Capsule, Box };

/// Something in the way of nav mesh agents. A carving one cuts a hole into the nav mesh, widened by the
/// agents' radius, so that paths go round it; one that does not is steered around by agents that avoid
/// obstacles. A carving obstacle that moves carves where it comes to rest, unless told to carve while moving.
/// Sizes are metres in its object's space.
class NavMeshObstacle final : public Component {
public:
    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    Vector3 center;
    Vector3 size{1};      ///< Box.
    float radius = 0.5f;  ///< Capsule.
    float height = 2;     ///< Capsule.
    bool carving = false;
    bool carveOnlyStationary = true;
    float carvingMoveThreshold = 0.1f;     ///< Metres it may move before it carves anew.
    float carvingTimeToStationary = 0.5f;  ///< Seconds still before it counts as resting.

    static void Describe(Type<NavMeshObstacle>& type);

    /// The footprint on the ground, for carving and avoidance: corners in the world, about the centre.
    std::vector<Vector3> Footprint(float widen) const;
    Vector3 WorldCenter() const;

    /// The extent of the footprint from its centre, for avoidance.
    float Reach() const;

    /// Where it last carved, when it has. For the nav mesh.
    std::optional<Vector3> carvedAt;
    std::vector<Vector3> carvedFootprint;
    float carvedBottom = 0, carvedTop = 0;

    /// Called once a frame: whether the mesh must be carved anew.
    bool NeedsCarving(float deltaTime);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Vector3 lastPosition_;
    float stillFor_ = 0;
    bool fresh_ = true;  ///< Just enabled: it carves at once.
};

}  // namespace zorb
