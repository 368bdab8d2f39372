/*
 * Tests the nav mesh from building to walking. Most tests lay out boxes or bare triangles, build
 * the mesh, and then ask it for points, paths and edges, or step the game while agents, obstacles
 * and links act on it. The mesh is shared state reached through static calls, so a build must come
 * before the agents that use it, and a Step must pass before a change to an obstacle or link shows
 * in it. Expected numbers mostly follow from the shapes' edges and the agent radius of 0.5.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/assets/SceneLoader.h"
#include "engine/graphics/Primitives.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

// Sums the straight pieces between neighbouring corners. The loop starts at the second corner, so
// an empty path or a single corner gives 0.
float Length(const std::vector<Vector3>& corners) {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::length(corners[i] - corners[i - 1]);
    return length;
}

/// A flat square of ground at the height, as two triangles facing up.
NavMeshBuildSource Ground(const Vector3& min, const Vector3& max, int area = 0) {
    // The height is min.y, and max.y is not read. The corners run so that the cross product of
    // each triangle's edges points to +y; the reverse order would make the ground face down.
    return {{{min.x, min.y, min.z}, {min.x, min.y, max.z}, {max.x, min.y, max.z}, {max.x, min.y, min.z}},
            {0, 1, 2, 0, 2, 3},
            area};
}

class NavMeshTest : public EngineTest {
protected:
    // The position is the box's centre, so a top at height 0 needs a centre half the height below
    // it: the floor, 1 high, sits at -0.5.
    static Ref<BoxCollider> Box(std::string name, const Vector3& position, const Vector3& size) {
        const auto object = New<SceneObject>(std::move(name));
        object->GetTransform().SetPosition(position);
        const auto box = object->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }

    /// A 20 by 20 floor whose top is at 0, with a wall across its middle from z = -6 to 6.
    static void FloorWithWall() {
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        Box("Wall", {0, 1, 0}, {1, 2, 12});
        // The mesh holds what stands in the scene at this moment. A test that adds more boxes
        // afterwards has to build again, as the one with the island does.
        NavMesh::Build();
    }

    // The object is placed before the component is added, so the agent begins there and not at the
    // origin. Tests build the mesh first, since they ask the agent for paths without a step in
    // between.
    static Ref<NavMeshAgent> Agent(const Vector3& position) {
        const auto object = New<SceneObject>("Agent");
        object->GetTransform().SetPosition(position);
        return object->AddComponent<NavMeshAgent>();
    }
};

TEST_F(NavMeshTest, SamplesTheNearestPointOnItsAreas) {
    // With nothing built there is nothing to find, however wide the search.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 100, NavMesh::AllAreas));
    FloorWithWall();
    ASSERT_TRUE(NavMesh::HasData());

    // The point floats 0.5 above the floor, so the hit lies straight below it at that distance.
    // The mask has one bit for the area found: area 0 gives 1 << 0, which is 1.
    const auto hit = NavMesh::SamplePosition({3, 0.5f, 3}, 1, NavMesh::AllAreas);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(IsNear(hit->position, {3, 0, 3}, 0.2f));
    EXPECT_NEAR(hit->distance, 0.5f, 0.2f);
    EXPECT_EQ(hit->mask, 1);
    // The floor is 5 below, out of reach of a search of 1. The next search is near enough but
    // admits area 3 alone, and the floor is area 0.
    EXPECT_FALSE(NavMesh::SamplePosition({3, 5, 3}, 1, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 3}, 1, 1 << 3));
    // The wall's top is too narrow for the agent, and its sides too steep; its foot is kept a radius away.
    const auto beside = NavMesh::SamplePosition({0, 0, 0}, 5, NavMesh::AllAreas);
    ASSERT_TRUE(beside);
    // The wall's face is at 0.5 and the radius adds 0.5, so the nearest free point is 1 from the
    // middle, on either side.
    EXPECT_NEAR(std::abs(beside->position.x), 1, 0.2f);
    EXPECT_NEAR(beside->position.y, 0, 0.2f);
}

TEST_F(NavMeshTest, BuildsFromDrawnMeshesByLayerAndArea) {
    const auto ground = Primitives::Create(PrimitiveType::Plane);
    const auto hidden = Primitives::Create(PrimitiveType::Plane);
    hidden->GetTransform().SetPosition({20, 0, 0});
    hidden->SetLayer(9);
    const auto marsh = Primitives::Create(PrimitiveType::Plane);
    marsh->GetTransform().SetPosition({-20, 0, 0});
    marsh->AddComponent<NavMeshArea>()->area = 4;
    Box("Crate", {0, 0.5f, 0}, Vector3(1));  // a collider, which drawn meshes leave out
    // The crate stands on the origin. Were colliders collected, the mesh would keep clear of it
    // and the search within 0.3 below would find nothing.
    NavMesh::Build({}, ~LayerMask::Of(9), NavMeshCollectGeometry::RenderMeshes);

    const auto hit = NavMesh::SamplePosition({0, 0, 0}, 0.3f, NavMesh::AllAreas);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->mask, 1);
    EXPECT_FALSE(NavMesh::SamplePosition({20, 0, 0}, 1, NavMesh::AllAreas));
    EXPECT_EQ(NavMesh::SamplePosition({-20, 0, 0}, 1, NavMesh::AllAreas)->mask, 1 << 4);
}

TEST_F(NavMeshTest, AScenesSurfaceBuildsItsMeshWhenItStarts) {
    // The scene names its components by type, so the types have to be registered before it is
    // loaded.
    RegisterPhysicsTypes();
    RegisterNavigationTypes();
    // The layer mask -17 is ~(1 << 4), every layer but the pond's. The pond would otherwise stand
    // in the middle of the ground and block the origin.
    game.Write("Resources/Yard.scene", R"({"objects": [
        {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
        {"name": "Pond", "layer": 4, "components": [{"type": "BoxCollider", "size": [4, 1, 4]}]},
        {"name": "Surface", "components": [{"type": "NavMeshSurface", "agentRadius": 0.25, "layerMask": -17}]},
        {"name": "Walker", "position": [-4, 0, -4], "components": [{"type": "NavMeshAgent", "speed": 20}]}
    ]})");
    SceneLoader::LoadSceneNow("Yard");
    Step();
    ASSERT_TRUE(NavMesh::HasData());
    // The ground ends at x = 5, and the surface's own radius of 0.25 lets the mesh reach 4.75, so
    // 4.6 is on it.
    EXPECT_NEAR(NavMesh::SamplePosition({4.6f, 0, 0}, 0.2f, NavMesh::AllAreas)->position.x, 4.6f, 0.1f);
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 0.2f, NavMesh::AllAreas));  // the pond's layer is left out
    const auto walker = SceneObject::Find("Walker")->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(walker->SetDestination({4, 0, 4}));
    EXPECT_TRUE(StepUntil([&] { return walker->RemainingDistance() < 0.05f; }, 200));

    // The mesh belongs to the surface and goes away with it.
    EngineObject::DestroyImmediate(SceneObject::Find("Surface"));
    EXPECT_FALSE(NavMesh::HasData());
}

TEST_F(NavMeshTest, PathsGoRoundWallsAndEndPartWayWhenCutOff) {
    FloorWithWall();
    Box("Island", {40, -0.5f, 0}, {6, 1, 6});
    // The mesh from FloorWithWall does not know the island, so it is built again.
    NavMesh::Build();

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_TRUE(IsNear(path.corners.front(), {-5, 0, 0}, 0.2f));
    EXPECT_TRUE(IsNear(path.corners.back(), {5, 0, 0}, 0.2f));
    // The shortest way passes an end of the wall, 6 along z plus the radius of 0.5. Each half is
    // then about hypot(5, 6.5) = 8.2, or 16.4 in all, where a straight line would be 10.
    EXPECT_GT(Length(path.corners), 2 * std::hypot(5.0f, 6.5f) - 0.5f);
    // The wall grown by the radius reaches 1 in x and 6.5 in z; the limits are 0.1 inside that to
    // allow for the mesh's coarseness.
    for (const Vector3& corner : path.corners)
        EXPECT_FALSE(std::abs(corner.x) < 0.9f && std::abs(corner.z) < 6.4f);

    // A partial path still counts as found, so the call returns true and the status has to be
    // read. The path stops on the floor, whose edge is at x = 10.
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {40, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners.back().x, 10.1f);

    // The start is 30 above the floor and finds no mesh. The corners left from the path before
    // must be cleared, so that the caller cannot follow them.
    EXPECT_FALSE(NavMesh::CalculatePath({-5, 30, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());

    NavMeshHit hit;
    // True means the ray was blocked: it stops a radius before the wall, at x = -1, with the
    // normal facing back to the start. A clear ray gives false, and the hit then holds its end
    // point.
    EXPECT_TRUE(NavMesh::Raycast({-5, 0, 0}, {5, 0, 0}, hit, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, -1, 0.2f);
    EXPECT_TRUE(IsNear(hit.normal, {-1, 0, 0}, 0.05f));
    EXPECT_FALSE(NavMesh::Raycast({-5, 0, 0}, {-5, 0, 8}, hit, NavMesh::AllAreas));
    EXPECT_TRUE(IsNear(hit.position, {-5, 0, 8}, 0.2f));
    const auto edge = NavMesh::FindClosestEdge({-2, 0, 0}, NavMesh::AllAreas);
    ASSERT_TRUE(edge);
    // The nearest edge is the border kept round the wall at x = -1, and the point is at -2.
    EXPECT_NEAR(edge->distance, 1, 0.2f);
}

TEST_F(NavMeshTest, AreasAndCostsSteerPaths) {
    // Three strips from x = -5 to 5; the middle one, from z = -1 to 1, is area 3.
    NavMesh::Build({}, {Ground({-5, 0, -5}, {5, 0, -1}), Ground({-5, 0, -1}, {5, 0, 1}, 3),
                        Ground({-5, 0, 1}, {5, 0, 5}), Ground({-5, 0, 5}, {-3, 0, 9}, 1)});
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -4}, {0, 0, 4}, NavMesh::AllAreas, path));
    // Area 3 costs 1 by default, so the path goes straight across, from z = -4 to 4.
    EXPECT_NEAR(Length(path.corners), 8, 0.1f);
    EXPECT_EQ(NavMesh::SamplePosition({0, 0, 0}, 0.5f, NavMesh::AllAreas)->mask, 1 << 3);
    EXPECT_FALSE(NavMesh::SamplePosition({-4, 0, 8}, 0.5f, NavMesh::AllAreas));  // "Not Walkable"

    // Without area 3 the way is cut.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -4}, {0, 0, 4}, ~(1 << 3), path));
    // The middle strip spans the whole width, so with its area masked out there is no way round
    // it.
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);

    EXPECT_EQ(NavMesh::GetAreaCost(3), 1);
    NavMesh::SetAreaCost(3, 50);
    const auto agent = Agent({0, 0, -4});
    agent->SetAreaCost(3, 1);
    NavMeshPath own;
    ASSERT_TRUE(agent->CalculatePath({0, 0, 4}, own));
    EXPECT_NEAR(Length(own.corners), 8, 0.1f);
    EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), 2);
    EXPECT_TRUE(FailsWith([] { NavMesh::SetAreaCost(16, 2); }, "16 is not a nav mesh area"));
    EXPECT_TRUE(FailsWith([] { NavMesh::SetAreaCost(3, 0.5f); }, "at least 1"));
}

TEST_F(NavMeshTest, AgentWalksAroundACarvedObstacleToItsDestination) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    NavMesh::Build();
    const auto agent = Agent({-6, 0, 0});
    agent->speed = 3;
    ASSERT_TRUE(agent->IsOnNavMesh());

    const auto block = New<SceneObject>("Block");
    block->GetTransform().SetPosition({0, 1, 0});
    const auto obstacle = block->AddComponent<NavMeshObstacle>();
    obstacle->size = {2, 2, 6};
    obstacle->carving = true;
    // The obstacle cuts its hole during the step. A destination set before that would be planned
    // over whole ground.
    Step();
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    // Straight across would be 12. Round the block, with corners near x = 1.5 and z = 3.5, the way
    // is about 5.7 + 3 + 5.7 = 14.4.
    EXPECT_GT(agent->RemainingDistance(), 12.5f);

    float widest = 0;
    // The position is tested inside the condition, so the whole walk is covered and not just its
    // end. The block is 1 by 3 from its centre, and the radius makes that 1.5 by 3.5, less 0.1 of
    // slack.
    ASSERT_TRUE(StepUntil(
        [&] {
            const Vector3 at = agent->GetTransform().Position();
            widest = std::max(widest, std::abs(at.z));
            EXPECT_FALSE(std::abs(at.x) < 1.4f && std::abs(at.z) < 3.4f) << at.x << " " << at.z;
            return agent->RemainingDistance() < 0.05f;
        },
        300));
    EXPECT_GT(widest, 3.4f);
    Step(10);
    EXPECT_TRUE(IsNear(agent->GetTransform().Position(), {6, 0, 0}, 0.1f));
    EXPECT_LT(glm::length(agent->Velocity()), 0.01f);

    // Without the obstacle the way back is straight.
    block->SetActive(false);
    // The hole closes in this step, before the new path is asked for.
    Step();
    ASSERT_TRUE(agent->SetDestination({-6, 0, 0}));
    EXPECT_NEAR(agent->RemainingDistance(), 12, 0.1f);
}

TEST_F(NavMeshTest, AMovingObstacleCarvesWhereItComesToRest) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    NavMesh::Build();
    const auto block = New<SceneObject>("Block");
    block->GetTransform().SetPosition({-4, 1, 0});
    const auto obstacle = block->AddComponent<NavMeshObstacle>();
    obstacle->carving = true;
    Step();
    // True when there is mesh within 0.3 of the point on the x axis, which is too near to reach
    // past a hole's edge from its middle.
    const auto open = [](float x) {
        return NavMesh::SamplePosition({x, 0, 0}, 0.3f, NavMesh::AllAreas).has_value();
    };
    EXPECT_FALSE(open(-4));
    // The version goes up with each change to the mesh, so the counts below show how often it was
    // carved, which sampling alone could not.
    const uint32_t carved = NavMesh::Version();

    // Sixteen moves of 0.5 take the block from x = -4 to 4. It never rests between them, so
    // neither the old place nor the current one may be carved.
    for (int i = 0; i < 16; ++i) {
        block->GetTransform().Translate({0.5f, 0, 0});
        Step();
        EXPECT_TRUE(open(-4));
        EXPECT_TRUE(open(block->GetTransform().Position().x));
    }
    // Moving, it carved nothing: the hole went once, and came back once it had rested.
    EXPECT_EQ(NavMesh::Version(), carved + 1);
    // Long enough for the block to count as resting, after which the hole appears at its new
    // place.
    StepFor(0.6f);
    EXPECT_FALSE(open(4));
    EXPECT_EQ(NavMesh::Version(), carved + 2);

    // One that carves on the move follows each step larger than its threshold.
    obstacle->carveOnlyStationary = false;
    block->GetTransform().Translate({-2, 0, 0});
    Step();
    // The block went from 4 to 2, and one step both cuts the new hole and closes the old one.
    EXPECT_FALSE(open(2));
    EXPECT_TRUE(open(4));
}

TEST_F(NavMeshTest, ALargeMeshIsCarvedTileByTile) {
    NavMesh::Build({}, {Ground({-50, 0, -50}, {50, 0, 50})});
    const auto block = New<SceneObject>("Block");
    block->GetTransform().SetPosition({30, 1, 30});
    block->AddComponent<NavMeshObstacle>()->carving = true;
    Step();
    EXPECT_FALSE(NavMesh::SamplePosition({30, 0, 30}, 0.3f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({-30, 0, -30}, 0.3f, NavMesh::AllAreas));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-45, 0, -45}, {45, 0, 45}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // The block stands on the diagonal between the two ends, so the path has to bend, yet the
    // detour adds less than 1 to its length of about 127.3.
    EXPECT_GT(path.corners.size(), 2u);
    EXPECT_NEAR(Length(path.corners), std::hypot(90.0f, 90.0f), 1);

    block->SetActive(false);
    Step();
    EXPECT_TRUE(NavMesh::SamplePosition({30, 0, 30}, 0.3f, NavMesh::AllAreas));
    ASSERT_TRUE(NavMesh::CalculatePath({-45, 0, -45}, {45, 0, 45}, NavMesh::AllAreas, path));
    // With the hole closed only the start and the end remain; the tiles crossed on the way must
    // leave no corners of their own.
    EXPECT_EQ(path.corners.size(), 2u);
}

TEST_F(NavMeshTest, AgentsKeepTheirSettings) {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    NavMesh::Build();
    // It is put 1.5 up, and the first step settles it at the mesh's height plus baseOffset, which
    // is 1.
    const auto agent = Agent({0, 1.5f, 0});
    agent->baseOffset = 1;
    agent->speed = 2;
    agent->acceleration = 100;
    agent->angularSpeed = 90;
    agent->stoppingDistance = 1;
    agent->autoBraking = false;
    Step();
    EXPECT_NEAR(agent->GetTransform().Position().y, 1, 0.1f);

    agent->SetDestination({10, 0, 0});
    StepFor(1);
    // At an acceleration of 100 it reaches its speed of 2 in 0.02 seconds, so one second brings it
    // about 2 along.
    EXPECT_NEAR(agent->GetTransform().Position().x, 2, 0.15f);
    EXPECT_NEAR(agent->GetTransform().Position().y, 1, 0.1f);
    // It turns from +z to +x at 90 degrees a second.
    EXPECT_NEAR(agent->GetTransform().EulerAngles().y, 90, 3);

    agent->SetStopped(true);
    StepFor(1);
    // The first second lets it slow down, and only then is its place noted and compared.
    const float stoppedAt = agent->GetTransform().Position().x;
    StepFor(1);
    EXPECT_NEAR(agent->GetTransform().Position().x, stoppedAt, 1e-3f);
    // Stopping keeps the destination, so it goes on without being given a new one. The 7 left to x
    // = 9 take 3.5 seconds at speed 2, and it halts there, the stopping distance of 1 short of 10.
    agent->SetStopped(false);
    StepFor(6);
    EXPECT_NEAR(agent->GetTransform().Position().x, 9, 0.15f);
    EXPECT_LE(agent->RemainingDistance(), 1.01f);

    // Warp takes a point on the mesh, and baseOffset is added for the object: y = 0 becomes 1. It
    // drops the path, and it returns false when no mesh is near the point.
    EXPECT_TRUE(agent->Warp({-5, 0, 5}));
    EXPECT_FALSE(agent->HasPath());
    EXPECT_TRUE(IsNear(agent->GetTransform().Position(), {-5, 1, 5}, 0.1f));
    EXPECT_FALSE(agent->Warp({-5, 30, 5}));

    // The agent now moves on its own while the object stays behind. In a second NextPosition goes
    // from z = 5 to about 3.
    agent->updatePosition = false;
    agent->SetDestination({-5, 0, -5});
    StepFor(1);
    EXPECT_TRUE(IsNear(agent->GetTransform().Position(), {-5, 1, 5}, 0.1f));
    EXPECT_LT(agent->NextPosition().z, 4);

    agent->Move({0, 0, -100});
    // A move cannot leave the mesh: the floor ends at -20, and the radius keeps the agent 0.5
    // inside.
    EXPECT_NEAR(agent->NextPosition().z, -20 + 0.5f, 0.2f);
}

TEST_F(NavMeshTest, AgentsCrossGapsOverOffMeshLinks) {
    NavMesh::Build({}, {Ground({-10, 0, -5}, {-1, 0, 5}), Ground({1, 0, -5}, {10, 0, 5})});
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);

    const auto from = New<SceneObject>("From"), to = New<SceneObject>("To");
    // Each end stands 0.8 in from the gap's edge, which leaves room for the radius; an end at the
    // very edge would lie off the mesh.
    from->GetTransform().SetPosition({-1.8f, 0, 0});
    to->GetTransform().SetPosition({1.8f, 0, 0});
    const auto link = New<SceneObject>("Jump")->AddComponent<OffMeshLink>();
    link->startTransform = &from->GetTransform();
    link->endTransform = &to->GetTransform();
    // The link joins the mesh in this step, and the same query that was partial is then complete.
    Step();
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);

    const auto agent = Agent({-5, 0, 0});
    agent->autoTraverseOffMeshLink = false;
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    ASSERT_TRUE(StepUntil([&] { return agent->IsOnOffMeshLink(); }, 200));
    // Without automatic crossing the agent waits at the near end for as long as it takes.
    // CompleteOffMeshLink then puts it on the far side, and it walks on to its old destination.
    Step(10);
    EXPECT_LT(agent->NextPosition().x, -1);
    agent->CompleteOffMeshLink();
    EXPECT_GT(agent->NextPosition().x, 1);
    EXPECT_TRUE(StepUntil([&] { return agent->RemainingDistance() < 0.05f; }, 200));

    // Going back it crosses by itself.
    agent->autoTraverseOffMeshLink = true;
    ASSERT_TRUE(agent->SetDestination({-5, 0, 0}));
    EXPECT_TRUE(StepUntil([&] { return agent->RemainingDistance() < 0.05f; }, 300));
    EXPECT_TRUE(IsNear(agent->GetTransform().Position(), {-5, 0, 0}, 0.1f));
}

TEST_F(NavMeshTest, AFastAgentKeepsToItsCorners) {
    FloorWithWall();
    const auto agent = Agent({-5, 0, 0});
    agent->obstacleAvoidanceType = ObstacleAvoidanceType::NoObstacleAvoidance;
    agent->speed = 100;
    // Full speed comes within the first frame, so each frame after it is a long one.
    agent->acceleration = 100000;
    agent->angularSpeed = 100000;
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    // Over 3 metres a frame, it still goes round the wall's end rather than through the wall.
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        const Vector3 at = agent->NextPosition();
        EXPECT_FALSE(std::abs(at.x) < 0.9f && std::abs(at.z) < 6.4f) << at.x << " " << at.z;
    }
    // The way round is about 7.6 + 2 + 7.6 = 17.3 long, and six frames at 100 a second cover about
    // 20, so it has arrived.
    EXPECT_TRUE(IsNear(agent->NextPosition(), {5, 0, 0}, 0.15f));
    Step();
    EXPECT_EQ(agent->Velocity(), Vector3());
}

TEST_F(NavMeshTest, AvoidingAgentsPassEachOther) {
    Box("Floor", {0, -0.5f, 0}, {30, 1, 30});
    NavMesh::Build();
    const auto left = Agent({-6, 0, 0});
    const auto right = Agent({6, 0, 0});
    left->SetDestination({6, 0, 0});
    right->SetDestination({-6, 0, 0});
    // Starts above the 12 that lie between them at first, so the first reading replaces it.
    float nearest = 100;
    ASSERT_TRUE(StepUntil(
        [&] {
            nearest = std::min(nearest, glm::length(left->NextPosition() - right->NextPosition()));
            return left->RemainingDistance() < 0.1f && right->RemainingDistance() < 0.1f;
        },
        600));
    // They walk the same line towards each other and would meet at distance 0 if neither gave way.
    // Two radii make 1, and the limit allows some overlap.
    EXPECT_GT(nearest, 0.7f);
}

TEST_F(NavMeshTest, BadInputIsAnError) {
    const float nan = NAN;
    NavMeshPath path;
    // A mask of -1 has every bit set, so the area cannot be why a query fails and the message must
    // be about the number.
    EXPECT_TRUE(FailsWith([&] { NavMesh::SamplePosition({nan, 0, 0}, 1, -1); }, "not finite"));
    EXPECT_TRUE(FailsWith([&] { NavMesh::SamplePosition({0, 0, 0}, nan, -1); }, "not a number"));
    EXPECT_TRUE(FailsWith(
        [&] {
            NavMesh::CalculatePath({0, 0, 0}, {0, infinity, 0}, -1, path);
        },
        "not finite"));
    EXPECT_TRUE(FailsWith([&] { NavMesh::Build({.agentRadius = nan}, std::vector<NavMeshBuildSource>{}); },
                          "settings"));
    NavMeshBuildSource broken = Ground({-5, 0, -5}, {5, 0, 5});
    broken.triangles.push_back(9);
    // Two more indices make the count a multiple of three again, so the error is about index 9,
    // with just vertices 0 to 3 there.
    broken.triangles.insert(broken.triangles.end(), {0, 1});
    EXPECT_TRUE(FailsWith([&] { NavMesh::Build({}, {broken}); }, "9"));
    // Made afresh, so that the vertex is the one thing wrong with it.
    broken = Ground({-5, 0, -5}, {5, 0, 5});
    broken.vertices[1].x = nan;
    EXPECT_TRUE(FailsWith([&] { NavMesh::Build({}, {broken}); }, "not finite"));
    EXPECT_TRUE(FailsWith([&] { NavMesh::Build({}, {Ground({-5, 0, -5}, {5, 0, 5}, 40)}); }, "40"));

    // A mesh of slivers builds nothing, and a good one given later works.
    NavMesh::Build({}, {{{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0, 1, 2}, 0}});
    EXPECT_FALSE(NavMesh::HasData());
    NavMesh::Build({}, {Ground({-5, 0, -5}, {5, 0, 5})});
    EXPECT_TRUE(NavMesh::HasData());

    const auto agent = Agent({0, 0, 0});
    EXPECT_TRUE(FailsWith([&] { agent->SetDestination({nan, 0, 0}); }, "not finite"));
    EXPECT_TRUE(FailsWith([&] { agent->Warp({0, nan, 0}); }, "not finite"));
    // Settings that are not numbers stop the agent or the obstacle with an error, each frame, until mended.
    agent->speed = nan;
    Step();
    EXPECT_EQ(log.TakeErrors("setting that is not finite"), 1);
    // Mended before the next step, so that the obstacle's error is the one logged there.
    agent->speed = 3;
    const auto block = New<SceneObject>("Block")->AddComponent<NavMeshObstacle>();
    block->carving = true;
    block->size.x = infinity;
    Step();
    EXPECT_EQ(log.TakeErrors("size that is not finite"), 1);
    // Left in place, the block would log its error again in each step that follows.
    EngineObject::DestroyImmediate(&block->GetSceneObject());
    Step();

    const auto stray = Agent({0, 50, 0});
    EXPECT_FALSE(stray->IsOnNavMesh());
    EXPECT_FALSE(stray->SetDestination({1, 0, 1}));
    EngineObject::DestroyImmediate(&agent->GetSceneObject());
    // The reference outlives the object it names, and a call through it has to fail as an error.
    EXPECT_TRUE(FailsWith([&] { agent->SetDestination({1, 0, 1}); }, ""));
    NavMesh::RemoveAllNavMeshData();
    // The stray agent is still alive, so these steps run it with no mesh at all; nothing may bring
    // the mesh back.
    Step(3);
    EXPECT_FALSE(NavMesh::HasData());
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 10, -1));
}

}  // namespace
}  // namespace zorb
