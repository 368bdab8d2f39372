/*
 * Binds navigation to scripts: the NavMesh queries, the agents that move on the mesh, obstacles,
 * off-mesh links and the value types passed between them. Small local functions reshape engine
 * results first, so position queries return a flag and a hit instead of an optional or an output
 * argument. Path queries differ: the script creates a NavMeshPath, passes it in, and the query
 * fills that object and returns only a success flag. The Register functions then attach these
 * functions and the engine's own members to script names.
 */
#include "binding/Wrappers.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/OffMeshLink.h"

namespace zorb {
namespace {

/// Queries give a flag and the hit, as scripts expect of them.
std::pair<bool, NavMeshHit> Flagged(const std::optional<NavMeshHit>& hit) {
    // On a miss value_or supplies a default-constructed hit, so the second result is a NavMeshHit
    // in either case. Scripts must test the flag first, since the fields of an empty hit describe
    // no place on the mesh.
    return {hit.has_value(), hit.value_or(NavMeshHit{})};
}

// The optional from the engine is turned into the pair by Flagged, as in the other queries that
// return one.
std::pair<bool, NavMeshHit> SamplePosition(const Vector3& source, float maxDistance, int areaMask) {
    return Flagged(NavMesh::SamplePosition(source, maxDistance, areaMask));
}

std::pair<bool, NavMeshHit> SampleWithFilter(const Vector3& source, float maxDistance,
                                             const NavMeshQueryFilter& filter) {
    // Hands over the filter's areaMask alone, so this ends in the same kind of engine query as
    // SamplePosition above.
    return Flagged(NavMesh::SamplePosition(source, maxDistance, filter.areaMask));
}

std::pair<bool, NavMeshHit> FindClosestEdge(const Vector3& source, int areaMask) {
    return Flagged(NavMesh::FindClosestEdge(source, areaMask));
}

// Does not go through Flagged, because this engine call returns a bool and writes the hit through
// a reference.
std::pair<bool, NavMeshHit> Raycast(const Vector3& source, const Vector3& target, int areaMask) {
    NavMeshHit hit;
    // The flag means that something stopped the ray, so true is the obstructed case and false a
    // clear line to the target. The hit is returned both times, holding whatever the engine wrote
    // into it.
    const bool blocked = NavMesh::Raycast(source, target, hit, areaMask);
    return {blocked, hit};
}

// The result is written into the caller's path, which is why it is a non-const reference; the
// return value carries only the flag.
bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    return NavMesh::CalculatePath(source, target, areaMask, path);
}

// Has a name of its own, as does SampleWithFilter, because a function passed as a template
// argument in Register must be a single one and not an overload set.
bool CalculateWithFilter(const Vector3& source, const Vector3& target, const NavMeshQueryFilter& filter,
                         NavMeshPath& path) {
    // Unlike the sampling variant, this passes the whole filter on, so the engine receives its
    // area costs and agent type as well as its mask.
    return NavMesh::CalculatePath(source, target, filter, path);
}

}  // namespace

void NavMeshWrap::Register(State& state) {
    // SamplePosition and CalculatePath are each registered twice under one script name. Both forms
    // take the same number of arguments, so only the type in the mask position, an integer or a
    // NavMeshQueryFilter, tells them apart. The onPreUpdate accessor returns a reference so that
    // scripts subscribe to the engine's own event; returning by value would attach them to a copy.
    state.Library("NavMesh")
        .Method<&SamplePosition>("SamplePosition")
        .Describe({"source", "maxDistance", "areaMask"})
        .Method<&SampleWithFilter>("SamplePosition")
        .Describe({"source", "maxDistance", "filter"})
        .Method<&CalculatePath>("CalculatePath")
        .Describe({"source", "target", "areaMask", "path"})
        .Method<&CalculateWithFilter>("CalculatePath")
        .Describe({"source", "target", "filter", "path"})
        .Method<&Raycast>("Raycast")
        .Describe({"source", "target", "areaMask"})
        .Method<&FindClosestEdge>("FindClosestEdge")
        .Describe({"source", "areaMask"})
        .Method<&NavMesh::GetAreaCost>("GetAreaCost")
        .Describe({"area"})
        .Method<&NavMesh::SetAreaCost>("SetAreaCost")
        .Describe({"area", "cost"})
        .Method<&NavMesh::GetAreaFromName>("GetAreaFromName")
        .Describe({"name"})
        .Method<&NavMesh::RemoveAllNavMeshData>("RemoveAllNavMeshData")
        .Constant("AllAreas", NavMesh::AllAreas)
        .Event(
            "onPreUpdate", []() -> auto& { return NavMesh::OnPreUpdate(); });
    // Names the values found in the status of a path and in an agent's pathStatus.
    state.Enum<NavMeshPathStatus>("NavMeshPathStatus");
}

void NavMeshAgentWrap::Register(State& state) {
    // Variables with two functions can be read and assigned, and an assignment runs the setter
    // instead of storing a field. Where only a getter is given, as for path, the change goes
    // through a method: SetPath or ResetPath. Assigning destination runs SetDestinationProperty,
    // whereas the SetDestination method is a separate engine function, so a change in behaviour
    // has to consider both.
    state.Class<NavMeshAgent, Component>("NavMeshAgent")
        .Method<&NavMeshAgent::SetDestination>("SetDestination")
        .Describe({"target"})
        .Method<&NavMeshAgent::SetPath>("SetPath")
        .Describe({"path"})
        .Method<&NavMeshAgent::ResetPath>("ResetPath")
        .Method<&NavMeshAgent::CalculatePath>("CalculatePath")
        .Describe({"target", "path"})
        .Method<&NavMeshAgent::Warp>("Warp")
        .Describe({"position"})
        .Method<&NavMeshAgent::Move>("Move")
        .Describe({"offset"})
        .Method<&NavMeshAgent::Stop>("Stop")
        .Method<&NavMeshAgent::Resume>("Resume")
        .Method<&NavMeshAgent::CompleteOffMeshLink>("CompleteOffMeshLink")
        .Method<&NavMeshAgent::GetAreaCost>("GetAreaCost")
        .Describe({"area"})
        .Method<&NavMeshAgent::SetAreaCost>("SetAreaCost")
        .Describe({"area", "cost"})
        .Variable<&NavMeshAgent::Destination, &NavMeshAgent::SetDestinationProperty>("destination")
        .Variable<&NavMeshAgent::Path>("path")
        .Variable<&NavMeshAgent::HasPath>("hasPath")
        .Variable<&NavMeshAgent::PathPending>("pathPending")
        .Variable<&NavMeshAgent::PathStatus>("pathStatus")
        .Variable<&NavMeshAgent::RemainingDistance>("remainingDistance")
        .Variable<&NavMeshAgent::IsStopped, &NavMeshAgent::SetStopped>("isStopped")
        .Variable<&NavMeshAgent::IsOnNavMesh>("isOnNavMesh")
        .Variable<&NavMeshAgent::IsOnOffMeshLink>("isOnOffMeshLink")
        .Variable<&NavMeshAgent::Velocity, &NavMeshAgent::SetVelocity>("velocity")
        .Variable<&NavMeshAgent::DesiredVelocity>("desiredVelocity")
        .Variable<&NavMeshAgent::NextPosition, &NavMeshAgent::SetNextPosition>("nextPosition")
        .Variable<&NavMeshAgent::SteeringTarget>("steeringTarget")
        .Variable<&NavMeshAgent::speed>("speed")
        .Variable<&NavMeshAgent::angularSpeed>("angularSpeed")
        .Variable<&NavMeshAgent::acceleration>("acceleration")
        .Variable<&NavMeshAgent::stoppingDistance>("stoppingDistance")
        .Variable<&NavMeshAgent::radius>("radius")
        .Variable<&NavMeshAgent::height>("height")
        .Variable<&NavMeshAgent::baseOffset>("baseOffset")
        .Variable<&NavMeshAgent::autoBraking>("autoBraking")
        .Variable<&NavMeshAgent::autoTraverseOffMeshLink>("autoTraverseOffMeshLink")
        .Variable<&NavMeshAgent::updatePosition>("updatePosition")
        .Variable<&NavMeshAgent::updateRotation>("updateRotation")
        .Variable<&NavMeshAgent::areaMask>("areaMask")
        .Variable<&NavMeshAgent::avoidancePriority>("avoidancePriority")
        .Variable<&NavMeshAgent::obstacleAvoidanceType>("obstacleAvoidanceType");
    // Names the values of an agent's obstacleAvoidanceType.
    state.Enum<ObstacleAvoidanceType>("ObstacleAvoidanceType");
}

void NavMeshHitWrap::Register(State& state) {
    // The second result of the NavMesh position queries. Its own hit field is separate from the
    // flag returned beside it.
    state.Class<NavMeshHit>("NavMeshHit")
        .Constructor<>()
        .Variable<&NavMeshHit::position>("position")
        .Variable<&NavMeshHit::normal>("normal")
        .Variable<&NavMeshHit::distance>("distance")
        .Variable<&NavMeshHit::mask>("mask")
        .Variable<&NavMeshHit::hit>("hit");
}

void NavMeshPathWrap::Register(State& state) {
    // The constructor matters because CalculatePath fills an existing path and does not create
    // one. A script can keep one object and pass it to several calls.
    state.Class<NavMeshPath>("NavMeshPath")
        .Constructor<>()
        .Method<&NavMeshPath::ClearCorners>("ClearCorners")
        .Variable<&NavMeshPath::corners>("corners")
        .Variable<&NavMeshPath::status>("status");
}

void NavMeshQueryFilterWrap::Register(State& state) {
    // Scripts create one, set its mask and costs, and pass it in place of areaMask to
    // SamplePosition or CalculatePath.
    state.Class<NavMeshQueryFilter>("NavMeshQueryFilter")
        .Constructor<>()
        .Method<&NavMeshQueryFilter::GetAreaCost>("GetAreaCost")
        .Describe({"area"})
        .Method<&NavMeshQueryFilter::SetAreaCost>("SetAreaCost")
        .Describe({"area", "cost"})
        .Variable<&NavMeshQueryFilter::areaMask>("areaMask")
        .Variable<&NavMeshQueryFilter::agentTypeID>("agentTypeID");
}

void NavMeshObstacleWrap::Register(State& state) {
    // No constructor is registered here; the type is bound as a Component.
    state.Class<NavMeshObstacle, Component>("NavMeshObstacle")
        .Variable<&NavMeshObstacle::shape>("shape")
        .Variable<&NavMeshObstacle::center>("center")
        .Variable<&NavMeshObstacle::size>("size")
        .Variable<&NavMeshObstacle::radius>("radius")
        .Variable<&NavMeshObstacle::height>("height")
        .Variable<&NavMeshObstacle::carving>("carving")
        .Variable<&NavMeshObstacle::carveOnlyStationary>("carveOnlyStationary")
        .Variable<&NavMeshObstacle::carvingMoveThreshold>("carvingMoveThreshold")
        .Variable<&NavMeshObstacle::carvingTimeToStationary>("carvingTimeToStationary");
    state.Enum<NavMeshObstacleShape>("NavMeshObstacleShape");
}

void OffMeshLinkWrap::Register(State& state) {
    // Both ends are transforms, not fixed points, and all five values are bound without extra
    // logic.
    state.Class<OffMeshLink, Component>("OffMeshLink")
        .Variable<&OffMeshLink::startTransform>("startTransform")
        .Variable<&OffMeshLink::endTransform>("endTransform")
        .Variable<&OffMeshLink::biDirectional>("biDirectional")
        .Variable<&OffMeshLink::activated>("activated")
        .Variable<&OffMeshLink::area>("area");
}

}  // namespace zorb
