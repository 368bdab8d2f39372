#pragma once

#include <array>

#include "engine/navigation/NavMesh.h"

namespace zorb {

enum class ObstacleAvoidanceType {
    NoObstacleAvoidance,
    LowQualityObstacleAvoidance,
    MedQualityObstacleAvoidance,
    GoodQualityObstacleAvoidance,
    HighQualityObstacleAvoidance
};

/// Walks its object over the nav mesh to a destination, along the corners of a path: it speeds up and
/// brakes by `acceleration`, turns by `angularSpeed`, stops `stoppingDistance` short, steers round other
/// agents and obstacles when it avoids them, and finds its way again when the mesh changes. Metres, seconds
/// and degrees. It moves in the frame's navigation phase.
class NavMeshAgent final : public Component {
public:
    float speed = 3.5f;
    float angularSpeed = 120;
    float acceleration = 8;
    float stoppingDistance = 0;
    float radius = 0.5f;
    float height = 2;
    float baseOffset = 0;  ///< The object stands this far above the mesh.
    bool autoBraking = true;
    bool autoTraverseOffMeshLink = true;
    bool updatePosition = true;
    bool updateRotation = true;
    int areaMask = NavMesh::AllAreas;
    int avoidancePriority = 50;
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;

    static void Describe(Type<NavMeshAgent>& type);

    /// Plans a path there. False, with a warning, for an agent that is not on the mesh.
    bool SetDestination(const Vector3& target);
    Vector3 Destination() const;
    void SetDestinationProperty(const Vector3& target) { SetDestination(target); }

    /// Takes the path's corners as its own.
    bool SetPath(const NavMeshPath& path);
    Ref<NavMeshPath> Path() const;
    bool HasPath() const { return !corners_.empty(); }
    bool PathPending() const { return false; }
    NavMeshPathStatus PathStatus() const { return status_; }
    void ResetPath();

    /// A path from where the agent is, on its areas.
    bool CalculatePath(const Vector3& target, NavMeshPath& path) const;

    /// Along the path; 0 without one.
    float RemainingDistance() const;

    bool IsStopped() const { return stopped_; }
    void SetStopped(bool stopped) { stopped_ = stopped; }
    void Stop() { SetStopped(true); }
    void Resume() { SetStopped(false); }

    bool IsOnNavMesh() const { return onMesh_; }

    /// At the start of an off-mesh link, or crossing one. Without `autoTraverseOffMeshLink` it waits at the
    /// start until told to go on, and is then put at the link's end.
    bool IsOnOffMeshLink() const { return onLink_; }
    void CompleteOffMeshLink();

    /// Puts it on the mesh at the nearest point to the position; false when there is none near.
    bool Warp(const Vector3& position);

    /// Moves it by the offset over the mesh, as far as the mesh goes.
    void Move(const Vector3& offset);

    Vector3 Velocity() const { return velocity_; }
    void SetVelocity(const Vector3& velocity);
    Vector3 DesiredVelocity() const { return desired_; }
    Vector3 NextPosition() const { return position_; }
    void SetNextPosition(const Vector3& position) { Warp(position); }
    Vector3 SteeringTarget() const;

    /// Its own cost of an area, which starts as the nav mesh's.
    float GetAreaCost(int area) const;
    void SetAreaCost(int area, float cost);

    /// One frame of walking. For the nav mesh.
    void Advance(float deltaTime);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// Throws for a setting that is not finite, which would lead the mesh's queries astray.
    void RequireSettings() const;
    bool Place(const Vector3& position, float reach);
    void Replan();
    Vector3 Avoid(const Vector3& desired) const;
    void Constrain(const Vector3& target);
    /// Crosses the link that starts at the corner it has reached; true while it does.
    bool Cross(float deltaTime);

    Vector3 position_;  ///< On the mesh.
    Vector3 velocity_;
    Vector3 desired_;
    std::optional<Vector3> destination_;
    std::vector<Vector3> corners_;
    std::vector<bool> linkStarts_;  ///< By corner.
    size_t corner_ = 0;             ///< The one it heads for.
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    uint64_t polygon_ = 0;
    uint32_t meshVersion_ = 0;
    uint32_t writtenVersion_ = 0;  ///< The transform's, after the agent last moved it.
    std::optional<std::array<float, NavMesh::areaCount>> costs_;
    bool onMesh_ = false;
    bool onLink_ = false;
    bool stopped_ = false;
};

}  // namespace zorb
