/*
 * Scripts use physics and navigation, with C++ stepping the simulation between the Lua chunks. In
 * both tests a floor is built first, its box 1 high and centred at y = -0.5 so that its top lies
 * at 0, and the expected distances follow from that. Bodies and agents move only while time is
 * stepped, so each test first checks the starting state and then what is left after three seconds.
 * Globals such as crate, body and agent carry the objects from one chunk to the next.
 */
#include "binding/BindingTest.h"
#include "engine/navigation/NavMesh.h"

namespace zorb {
namespace {

using PhysicsScriptTest = BindingTest;

TEST_F(PhysicsScriptTest, ScriptsDropABoxAndCastRays) {
    // The crate is a unit box centred at y = 3, so its top is at 3.5 and a ray falling from 10
    // meets it after 6.5. The ray at (5, 5) passes it and lands on the floor at 0, and one only 1
    // long reaches nothing. The sphere cast runs at x = 0.9, which is 0.4 beside the crate's face
    // at 0.5: a ray would miss, but a radius of 0.5 touches.
    ASSERT_TRUE(Runs(R"lua(
        local BoxCollider = require "Engine.BoxCollider"
        local RigidBody = require "Engine.RigidBody"
        local floor = Engine.SceneObject.New("Floor")
        floor.transform.position = Vector3.New(0, -0.5, 0)
        floor:AddComponent(BoxCollider).size = Vector3.New(20, 1, 20)
        crate = Engine.SceneObject.New("Crate")
        crate.transform.position = Vector3.New(0, 3, 0)
        crate:AddComponent(BoxCollider)
        body = crate:AddComponent(RigidBody)
        body.mass = 2

        local down = Ray.New(Vector3.New(0, 10, 0), Vector3.New(0, -1, 0))
        local hit, info = Engine.Physics.Raycast(down, 100, -1)
        assert(hit and info.collider.sceneObject == crate and info.rigidbody == body)
        assert(math.abs(info.distance - 6.5) < 1e-3 and info.normal == Vector3.up)
        hit, info = Engine.Physics.Raycast(Vector3.New(5, 10, 5), Vector3.New(0, -1, 0), 100)
        assert(hit and info.transform == floor.transform and math.abs(info.point.y) < 1e-3)
        hit, info = Engine.Physics.Raycast(down, 1, -1)
        assert(not hit and info.collider == nil)
        assert(#Engine.Physics.RaycastAll(down) == 2)
        assert(#Engine.Physics.OverlapSphere(Vector3.New(0, 3, 0), 0.2) == 1)
        assert(#Engine.Physics.OverlapCapsule(Vector3.New(0, 3, 0), Vector3.New(0, -3, 0), 0.2) == 2)
        hit, info = Engine.Physics.SphereCast(Ray.New(Vector3.New(0.9, 10, 0), Vector3.New(0, -1, 0)), 0.5)
        assert(hit and info.collider.sceneObject == crate)
    )lua"));
    StepFor(3);
    // At rest the unit box stands on the floor at 0, so its centre is half its height above.
    EXPECT_TRUE(
        Runs("assert(math.abs(crate.transform.position.y - 0.5) < 0.05, crate.transform.position.y)"));
    // The walker stands at (5, 5), clear of the crate, so only the floor can stop the move down
    // and Below is the whole of the flags. The rock's mesh collider is given no mesh, which leads
    // to the error taken below.
    EXPECT_TRUE(Runs(R"lua(
        local Controller = require "Engine.CharacterController"
        local walker = Engine.SceneObject.New("Walker")
        walker.transform.position = Vector3.New(5, 1.2, 5)
        local controller = walker:AddComponent(Controller)
        local flags = controller:Move(Vector3.New(0, -1, 0))
        assert(flags == Engine.CollisionFlags.Below and controller.isGrounded)
        local MeshCollider = require "Engine.MeshCollider"
        assert(Engine.SceneObject.New("Rock"):AddComponent(MeshCollider).convex == false)
    )lua"));
    Step();
    EXPECT_EQ(log.TakeErrors("has no triangle with an area"), 1);
    // In Lua 0 / 0 is NaN, which is refused at the binding, before it can spread through the
    // simulation.
    EXPECT_TRUE(Raises("body.mass = 0 / 0", "mass"));
    EXPECT_TRUE(Raises("Engine.Physics.Raycast(Vector3.New(0 / 0, 0, 0), Vector3.up)", "not finite"));
}

TEST_F(PhysicsScriptTest, ScriptsWalkAnAgentToItsDestination) {
    ASSERT_TRUE(Runs(R"lua(
        local BoxCollider = require "Engine.BoxCollider"
        local floor = Engine.SceneObject.New("Floor")
        floor.transform.position = Vector3.New(0, -0.5, 0)
        floor:AddComponent(BoxCollider).size = Vector3.New(20, 1, 20)
    )lua"));
    // The walkable surface comes from the scene's colliders, so the floor must exist by now, and
    // the agent is added only afterwards to find itself on the mesh.
    NavMesh::Build();
    // The sample point is 1 above the floor, hence a hit distance near 1. CalculatePath fills the
    // path object it is given; across the open floor that is a straight line with just its two
    // ends as corners. The callback is added with +, which keeps other listeners in place.
    ASSERT_TRUE(Runs(R"lua(
        local Navigation = Engine.Navigation
        local found, hit = Navigation.NavMesh.SamplePosition(Vector3.New(2, 1, 2), 2, Navigation.NavMesh.AllAreas)
        assert(found and math.abs(hit.position.x - 2) < 0.2 and hit.distance > 0.8)
        local path = Navigation.NavMeshPath.New()
        assert(Navigation.NavMesh.CalculatePath(Vector3.New(-5, 0, 0), Vector3.New(5, 0, 0), -1, path))
        assert(path.status == Navigation.NavMeshPathStatus.PathComplete and path.corners.Length == 2)

        walker = Engine.SceneObject.New("Walker")
        walker.transform.position = Vector3.New(-5, 0, 0)
        agent = walker:AddComponent(Navigation.NavMeshAgent)
        agent.speed = 5
        assert(agent.isOnNavMesh and agent:SetDestination(Vector3.New(5, 0, 0)))
        updates = 0
        Navigation.NavMesh.onPreUpdate = Navigation.NavMesh.onPreUpdate + function() updates = updates + 1 end
    )lua"));
    // The way is 10 long at a speed of 5, so 2 seconds plus some time for starting and stopping; 3
    // seconds are enough. They are stepped as 90 frames, 30 a second, and onPreUpdate must fire
    // once in each.
    StepFor(3);
    EXPECT_TRUE(Runs(R"lua(
        assert(agent.remainingDistance < 0.05 and math.abs(walker.transform.position.x - 5) < 0.1)
        assert(updates == 90, updates)
    )lua"));
    EXPECT_TRUE(Raises("agent:SetDestination(Vector3.New(0 / 0, 0, 0))", "not finite"));
}

}  // namespace
}  // namespace zorb
