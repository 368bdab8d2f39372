/*
 * Lets callers steer nav-mesh agents through integer ids, and cuts a flat polygon into triangles.
 * An agent enters through AddObj, which puts it in a pool and notes its id by address; the getters
 * and setters then look it up afresh for each call through ReadOr0 or WriteIf, so a missing agent
 * is handled in one place. The pool, the address map and a reusable path object sit in one shared
 * registry. The triangulator keeps no state: ToVector2 flattens the points, and Triangulate
 * returns indices in that same order of points.
 */
#include "world/navigation/CustomNavMeshAgent.h"

#include <limits>
#include <map>

#include "core/containers/CustomObjectPool.h"
#include "engine/base/PerRun.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/SceneObject.h"

namespace zorb::CustomLuaObjectInterface::CustomNavMeshAgent {

namespace {

// objmaps runs the opposite way to the pool, from agent to id, so that adding an agent again can
// find its first id. Its key is a bare address, which does not keep the agent alive, so an entry
// can outlast its agent.
struct Registry {
    CustomObjectPool<NavMeshAgent> objpools;
    std::map<const NavMeshAgent*, int> objmaps;
    Ref<NavMeshPath> _navmeshPath = New<NavMeshPath>();
};

PerRun<Registry> registry;

Ref<NavMeshAgent> AgentOf(int id) {
    return registry->objpools.TryGetValue(id);
}

// The result type is whatever the reader returns, and a missing agent yields that type's
// value-initialised form: 0 for an int, 0.0f for a float.
template <class Read>
auto ReadOr0(int id, Read read) -> decltype(read(std::declval<NavMeshAgent&>())) {
    const Ref<NavMeshAgent> agent = AgentOf(id);
    return agent ? read(*agent) : decltype(read(*agent))();
}

template <class Write>
void WriteIf(int id, Write write) {
    if (const Ref<NavMeshAgent> agent = AgentOf(id)) write(*agent);
}

}  // namespace

int AddNavMeshAgent(const Ref<SceneObject>& object) {
    if (!object) return 0;
    Ref<NavMeshAgent> agent = object->GetComponent<NavMeshAgent>();
    // Reusing the component that is there makes a second call for the same object end in the same
    // id.
    if (!agent) agent = object->AddComponent<NavMeshAgent>();
    return AddObj(agent);
}

int AddObj(const Ref<NavMeshAgent>& agent) {
    if (!agent) return 0;
    Registry& state = *registry;
    if (const auto found = state.objmaps.find(agent.Get()); found != state.objmaps.end()) {
        // A new agent can be given the address of one that is gone, so a hit counts only if the id
        // still leads to this very agent. Otherwise the entry is stale and is dropped before a new
        // id is made.
        if (AgentOf(found->second) == agent) return found->second;
        state.objmaps.erase(found);
    }
    const int id = state.objpools.Add(agent);
    state.objmaps[agent.Get()] = id;
    return id;
}

bool ContiansId(int id) {
    return AgentOf(id) != nullptr;
}

bool IsNull(int id) {
    return !AgentOf(id);
}

// The map is keyed by agent, so finding an id in it means a walk over all entries. Leaving the
// entry would let AddObj look up an id that may since have been reused.
void Remove(int id) {
    Registry& state = *registry;
    // The pool ignores a free or reserved slot; a slot whose agent was destroyed is freed all the same.
    std::erase_if(state.objmaps, [&](const auto& entry) { return entry.second == id; });
    state.objpools.Remove(id);
}

void Move(int id, float x, float y, float z) {
    MoveV(id, {x, y, z});
}

void MoveV(int id, const Vector3& offset) {
    WriteIf(id, [&](NavMeshAgent& agent) { agent.Move(offset); });
}

void Stop(int id) {
    WriteIf(id, [](NavMeshAgent& agent) { agent.Stop(); });
}

PathResult CalculatePath(int id, float x, float y, float z) {
    PathResult result;
    const Ref<NavMeshAgent> agent = AgentOf(id);
    // Without an agent the caller gets the defaults: not found, status 2, no corners.
    if (!agent) return result;
    NavMeshPath& path = *registry->_navmeshPath;
    result.found = agent->CalculatePath({x, y, z}, path);
    // Every query writes into the same path object, so the corners are copied out before the next
    // query replaces them.
    result.corners = path.corners;
    result.status = static_cast<int>(path.status);
    return result;
}

float GetAreaCost(int id, int area) {
    return ReadOr0(id, [&](NavMeshAgent& agent) { return agent.GetAreaCost(area); });
}

float GetBaseOffset(int id) {
    return ReadOr0(id, [](NavMeshAgent& agent) { return agent.baseOffset; });
}

void SetBaseOffset(int id, float value) {
    WriteIf(id, [&](NavMeshAgent& agent) { agent.baseOffset = value; });
}

int GetWalkableMask(int id) {
    return ReadOr0(id, [](NavMeshAgent& agent) { return agent.areaMask; });
}

void SetWalkableMask(int id, int mask) {
    WriteIf(id, [&](NavMeshAgent& agent) { agent.areaMask = mask; });
}

float GetSpeed(int id) {
    return ReadOr0(id, [](NavMeshAgent& agent) { return agent.speed; });
}

void SetSpeed(int id, float value) {
    WriteIf(id, [&](NavMeshAgent& agent) { agent.speed = value; });
}

float GetAngularSpeed(int id) {
    return ReadOr0(id, [](NavMeshAgent& agent) { return agent.angularSpeed; });
}

void SetAngularSpeed(int id, float value) {
    WriteIf(id, [&](NavMeshAgent& agent) { agent.angularSpeed = value; });
}

float GetAcceleration(int id) {
    return ReadOr0(id, [](NavMeshAgent& agent) { return agent.acceleration; });
}

void SetAcceleration(int id, float value) {
    WriteIf(id, [&](NavMeshAgent& agent) { agent.acceleration = value; });
}

int GetObstacleAvoidanceType(int id) {
    return ReadOr0(id, [](NavMeshAgent& agent) { return static_cast<int>(agent.obstacleAvoidanceType); });
}

void SetObstacleAvoidanceType(int id, int type) {
    // A number outside the enumeration is ignored and the agent keeps its setting, so the cast
    // below only sees values in range.
    if (type < 0 || type > static_cast<int>(ObstacleAvoidanceType::HighQualityObstacleAvoidance)) return;
    WriteIf(id, [&](NavMeshAgent& agent) {
        agent.obstacleAvoidanceType = static_cast<ObstacleAvoidanceType>(type);
    });
}

float GetHeight(int id) {
    return ReadOr0(id, [](NavMeshAgent& agent) { return agent.height; });
}

}  // namespace zorb::CustomLuaObjectInterface::CustomNavMeshAgent

namespace zorb::NavTriangulator {

std::vector<Vector2> ToVector2(const std::vector<Vector3>& points) {
    std::vector<Vector2> flat;
    flat.reserve(points.size());
    for (const Vector3& point : points) flat.emplace_back(point.x, point.z);
    return flat;
}

namespace {

float Cross(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

// Expects a, b, c counter-clockwise, where a point inside lies to the left of all three edges. A
// point on an edge counts as inside.
bool InsideTriangle(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& p) {
    return Cross(c - b, p - b) >= 0 && Cross(b - a, p - a) >= 0 && Cross(a - c, p - c) >= 0;
}

// Tells whether corner v, between u and w, can be cut off as an ear. These are positions in the
// ring, not point indices.
bool Snip(const std::vector<Vector2>& points, const std::vector<int>& ring, int u, int v, int w, int count) {
    const Vector2 a = points[ring[u]], b = points[ring[v]], c = points[ring[w]];
    // This is twice the signed area of the triangle. Anything below the smallest positive float,
    // so zero or negative, means a straight or inward corner, which is no ear.
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < std::numeric_limits<float>::denorm_min()) {
        return false;
    }
    for (int p = 0; p < count; ++p) {
        if (p == u || p == v || p == w) continue;
        if (InsideTriangle(a, b, c, points[ring[p]])) return false;
    }
    return true;
}

}  // namespace

std::vector<int> Triangulate(const std::vector<Vector2>& points, const Vector3& cameraPosition) {
    std::vector<int> indices;
    const int n = static_cast<int>(points.size());
    if (n < 3) return indices;
    float area = 0;
    for (int p = n - 1, q = 0; q < n; p = q++) area += Cross(points[p], points[q]);
    std::vector<int> ring(n);
    // The ear test needs a counter-clockwise ring, so a polygon with negative area is walked
    // backwards. The square (0,0), (1,0), (1,1), (0,1) sums to 2, half of which is positive, and
    // keeps its order 0, 1, 2, 3.
    for (int i = 0; i < n; ++i) ring[i] = area * 0.5f > 0 ? i : n - 1 - i;
    int nv = n;
    int attempts = 2 * nv;
    for (int v = nv - 1; nv > 2;) {
        // Two rounds of the ring without an ear end the search, as with a polygon that crosses
        // itself; the triangles found so far are still returned.
        if (attempts-- <= 0) break;
        int u = v;
        if (u >= nv) u = 0;
        v = u + 1;
        if (v >= nv) v = 0;
        int w = v + 1;
        if (w >= nv) w = 0;
        if (!Snip(points, ring, u, v, w, nv)) continue;
        indices.insert(indices.end(), {ring[u], ring[v], ring[w]});
        // With v's corner gone, v already stands at the next one, and the shorter ring gets a
        // fresh count of attempts.
        ring.erase(ring.begin() + v);
        --nv;
        attempts = 2 * nv;
    }
    if (indices.empty()) return indices;
    const auto lift = [&](int index) { return Vector3(points[index].x, 0, points[index].y); };
    const Vector3 a = lift(indices[0]), b = lift(indices[1]), c = lift(indices[2]);
    // Reversing the whole list also reverses each triple, so every triangle turns over at once.
    // The square above gives 3, 0, 1, 1, 2, 3 with its normal along -y; a camera at positive y
    // turns that into 3, 2, 1, 1, 0, 3.
    if (glm::dot(cameraPosition, glm::cross(b - a, c - b)) <= 0) std::ranges::reverse(indices);
    return indices;
}

}  // namespace zorb::NavTriangulator
