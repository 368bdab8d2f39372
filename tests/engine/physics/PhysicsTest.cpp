/*
 * Runs the physics world through bodies, queries, triggers, layers, mesh colliders and character
 * controllers, with a fixture that builds scenes from a few boxes. Moved transforms and edited
 * fields or meshes are picked up by the next step or query, so a test sets them, steps or asks,
 * and then reads positions, recorded events and logged errors. ContactProbe and Crusher listen on
 * an object, to show which reports arrive and that a listener may destroy things in the middle of
 * one. TriangleCollider hands in raw triangles with a version, which has to rise when the lists
 * change.
 */
#include "engine/physics/Physics.h"

#include "engine/graphics/Primitives.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Hull.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

/// Counts what its object's colliders report.
class ContactProbe : public Component, public TriggerListener, public CollisionListener {
public:
    std::vector<std::string> events;

    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.Name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnCollisionEnter(const Collision& collision) override {
        events.push_back("hit " + collision.collider->Name());
        // A hit may come without contact points, and the normal is then zero. Each hit overwrites
        // the one before.
        normal = collision.contacts.empty() ? Vector3() : collision.contacts[0].normal;
    }

    int stays = 0;
    Vector3 normal;
};

/// A test stand-in for a mesh collider: the triangles are given as plain lists.
class TriangleCollider final : public Collider {
public:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    // Has to change along with the lists: a mesh is looked at again by its version, not by its
    // content.
    uint32_t version = 1;

    // The shape points at this collider's own lists and does not copy them, so they must stay
    // alive while it is in use.
    ColliderShape Shape() const override {
        return {.kind = ColliderShape::Kind::Mesh,
                .vertices = &vertices,
                .triangles = &triangles,
                .meshIdentity = this,
                .meshVersion = version};
    }
};

/// Destroys what enters its trigger, and itself when a body hits it.
class Crusher : public Component, public TriggerListener, public CollisionListener {
public:
    void OnTriggerEnter(Collider& other) override { EngineObject::DestroyImmediate(&other.GetSceneObject()); }
    // Ends the object this call runs on, so nothing after it may touch a member.
    void OnCollisionEnter(const Collision&) override { EngineObject::DestroyImmediate(&GetSceneObject()); }
};

class PhysicsTest : public EngineTest {
protected:
    static Ref<BoxCollider> Box(std::string name, const Vector3& position, const Vector3& size,
                                int layer = 0) {
        const auto object = New<SceneObject>(std::move(name));
        object->SetLayer(layer);
        object->GetTransform().SetPosition(position);
        const auto box = object->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }

    // Centre at -0.5 and one high, so its top is at y 0 and a unit box rests on it at 0.5.
    static Ref<BoxCollider> Floor() { return Box("Floor", {0, -0.5f, 0}, {20, 1, 20}); }

    static Ref<RigidBody> FallingBox(const Vector3& position, int layer = 0) {
        const auto box = Box("Crate", position, Vector3(1));
        box->GetSceneObject().SetLayer(layer);
        return box->GetSceneObject().AddComponent<RigidBody>();
    }
};

TEST_F(PhysicsTest, BoxFallsRestsAndSleeps) {
    Floor();
    const auto body = FallingBox({0, 3, 0});
    const auto probe = body->GetSceneObject().AddComponent<ContactProbe>();
    StepFor(0.5f);
    EXPECT_LT(body->Position().y, 3);
    EXPECT_LT(body->Velocity().y, -1);

    StepFor(2.5f);
    EXPECT_NEAR(body->Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(glm::length(body->Velocity()), 0, 0.05f);
    // One entry for the whole rest: a contact that goes on is not reported as a new hit.
    EXPECT_EQ(probe->events, (std::vector<std::string>{"hit Floor"}));
    EXPECT_TRUE(IsNear(probe->normal, Axis::up, 0.05f));

    EXPECT_TRUE(StepUntil([&] { return body->IsSleeping(); }, 200));
    // Pushing a sleeping body wakes it at once, before the next step.
    body->AddForce(Axis::up * 10.0f, ForceMode::VelocityChange);
    EXPECT_FALSE(body->IsSleeping());
    Step();
    EXPECT_GT(body->Position().y, 0.6f);
}

TEST_F(PhysicsTest, ForcesKinematicBodiesAndGravity) {
    Physics::SetGravity({});
    const auto body = FallingBox({0, 0, 0});
    body->SetMass(2);
    body->AddForce({0, 0, 4}, ForceMode::Impulse);
    // An impulse is divided by the mass, 4 / 2 = 2, and shows in the velocity without a step.
    EXPECT_TRUE(IsNear(body->Velocity(), {0, 0, 2}));
    body->AddForce({3, 0, 0}, ForceMode::VelocityChange);
    // VelocityChange ignores the mass, so the velocity is (3, 0, 2), and 30 steps are one second
    // of it.
    Step(30);
    EXPECT_TRUE(IsNear(body->Position(), {3, 0, 2}, 0.05f));

    // A unit cube turns about its middle as its mass and size say: a sixth of the mass about each axis.
    const auto spinner = FallingBox({0, 10, 0});
    spinner->SetMass(10);
    spinner->AddTorque({0, 1, 0}, ForceMode::Impulse);
    // The inertia is 10 / 6 = 1.67, and 1 / 1.67 = 0.6. The velocity change after it adds its 2
    // whatever the inertia.
    EXPECT_NEAR(spinner->AngularVelocity().y, 0.6f, 0.1f);
    spinner->AddTorque({0, 2, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(spinner->AngularVelocity().y, 2.6f, 0.1f);

    // A kinematic body is moved by its transform alone, and pushes the dynamic one out of its way.
    Physics::SetGravity({0, -9.81f, 0});
    const auto pusher = FallingBox({-3, 0.5f, 0});
    pusher->SetKinematic(true);
    const auto crate = FallingBox({0, 0.5f, 0});
    Floor();
    for (int i = 0; i < 60; ++i) {
        pusher->MovePosition(pusher->Position() + Vector3(0.05f, 0, 0));
        Step();
    }
    EXPECT_NEAR(pusher->Position().y, 0.5f, 1e-4f);
    // The pusher ends at about 0 after 60 moves of 0.05. Two unit boxes touch with their centres 1
    // apart; 0.85 leaves room for some overlap.
    EXPECT_GT(crate->Position().x, pusher->Position().x + 0.85f);
}

TEST_F(PhysicsTest, RaycastsHonourLayersDistanceAndTriggers) {
    const auto near = Box("Near", {0, 0, 5}, Vector3(1), 8);
    const auto far = Box("Far", {0, 0, 10}, Vector3(2), 9);
    const auto zone = Box("Zone", {0, 0, 2}, Vector3(1), 9);
    zone->isTrigger = true;
    const Ray ray{{0, 0, 0}, {0, 0, 1}};

    const auto nearest = Physics::Raycast(ray);
    ASSERT_TRUE(nearest);
    // Triggers count for queries unless told otherwise, and the zone is nearest with its face at
    // 1.5, which is also why a length of 1 finds nothing.
    EXPECT_EQ(nearest->collider, zone);
    EXPECT_FALSE(Physics::Raycast(ray, 1));

    const auto solid = Physics::Raycast(ray, infinity, allLayers, QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->collider, near);
    EXPECT_NEAR(solid->distance, 4.5f, 1e-3f);
    EXPECT_TRUE(IsNear(solid->point, {0, 0, 4.5f}));
    EXPECT_TRUE(IsNear(solid->normal, {0, 0, -1}));

    const auto masked = Physics::Raycast(ray, 100, LayerMask::Of(9), QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(masked);
    // Layer 9 holds the zone and the far box; with triggers ignored only the far one is left, its
    // face at 10 - 1 = 9.
    EXPECT_EQ(masked->collider, far);
    EXPECT_NEAR(masked->distance, 9, 1e-3f);

    std::vector<std::string> names;
    for (const RaycastHit& hit : Physics::RaycastAll(ray)) names.push_back(hit.collider->Name());
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Far", "Near", "Zone"}));

    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics::Raycast(ray)->collider, near);
    // Asking a collider directly tests it alone, so the near box in front does not matter.
    EXPECT_EQ(far->Raycast(ray, 100)->collider, far);

    // From inside a collider the ray does not meet it.
    const auto inside =
        Physics::Raycast({{0, 0, 5}, {0, 0, 1}}, 100, allLayers, QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->collider, far);
    const auto swept =
        Physics::SphereCast({{0, 0, 5}, {0, 0, 1}}, 0.2f, 100, allLayers, QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(swept);
    EXPECT_EQ(swept->collider, far);

    // Moving a collider is seen by the next query, without a step.
    near->GetTransform().SetPosition({5, 0, 5});
    EXPECT_EQ(Physics::Raycast(ray)->collider, far);
    // The far box's face is at 9: a line ending at 9.5 reaches it, one ending at 8.5 does not.
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 9.5f}));
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 8.5f}));
}

TEST_F(PhysicsTest, SweepsAndOverlaps) {
    const auto ball = New<SceneObject>("Ball")->AddComponent<SphereCollider>();
    ball->GetTransform().SetPosition({0, 0, 6});
    const auto post = New<SceneObject>("Post")->AddComponent<CapsuleCollider>();
    post->GetTransform().SetPosition({3, 0, 0});

    // A ball swept along z grazes the sphere a unit off the axis: a ray would pass it.
    const Ray ray{{0.8f, 0, 0}, {0, 0, 1}};
    EXPECT_FALSE(Physics::Raycast(ray));
    const auto swept = Physics::SphereCast(ray, 0.5f);
    ASSERT_TRUE(swept);
    EXPECT_EQ(swept->collider, ball);
    // The radii add up to 1 and the path is 0.8 off the centre, so the ball stops sqrt(1 - 0.64) =
    // 0.6 short of 6, at 5.4.
    EXPECT_NEAR(swept->distance, 6 - std::sqrt(1 - 0.8f * 0.8f), 0.02f);

    const auto capsule = Physics::CapsuleCast({0, -0.5f, 0}, {0, 0.5f, 0}, 0.5f, Axis::right);
    ASSERT_TRUE(capsule);
    EXPECT_EQ(capsule->collider, post);
    EXPECT_NEAR(capsule->distance, 2, 0.02f);
    // The diagonal passes the post at 3 * 0.707 = 2.12, within 2 + 0.5, and the ball at 6 * 0.707
    // = 4.24, outside it. With radius 5 the reach is 5.5, enough for both, but the post is only 3
    // away at the start.
    const auto narrow = Physics::SphereCastAll({{0, 0, 0}, {1, 0, 1}}, 2, 10);
    ASSERT_EQ(narrow.size(), 1u);
    EXPECT_EQ(narrow[0].collider, post);
    // A ball that already overlaps the post where it starts meets only the other.
    const auto wide = Physics::SphereCastAll({{0, 0, 0}, {1, 0, 1}}, 5, 10);
    ASSERT_EQ(wide.size(), 1u);
    EXPECT_EQ(wide[0].collider, ball);

    // The first ball reaches down to 0.9 and touches the post, the second only to 1.55 and clears
    // its top.
    EXPECT_EQ(Physics::OverlapSphere({3, 1.2f, 0}, 0.3f), (std::vector<Ref<Collider>>{post}));
    EXPECT_TRUE(Physics::OverlapSphere({3, 1.6f, 0}, 0.05f).empty());
    // The vector gives half extents: the box reaches to 5.6 and so meets the ball, which begins at
    // 5.5.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 5}, Vector3(0.6f)).size(), 1u);
    EXPECT_EQ(Physics::OverlapCapsule({0, 0, 6}, {3, 0, 0}, 0.1f).size(), 2u);
    EXPECT_FALSE(Physics::CheckSphere({0, 5, 0}, 1));
}

TEST_F(PhysicsTest, TriggersReportEnterStayAndExit) {
    const auto zone = Box("Zone", {0, 0, 0}, Vector3(2));
    zone->isTrigger = true;
    const auto probe = zone->GetSceneObject().AddComponent<ContactProbe>();

    // A kinematic body walked through the zone by its transform.
    const auto walker = FallingBox({-3, 0, 0});
    walker->SetKinematic(true);
    const auto walkerProbe = walker->GetSceneObject().AddComponent<ContactProbe>();
    for (int i = 0; i < 60; ++i) {
        walker->GetTransform().Translate({0.1f, 0, 0});
        Step();
    }
    EXPECT_EQ(probe->events, (std::vector<std::string>{"enter Crate", "exit Crate"}));
    EXPECT_EQ(walkerProbe->events, (std::vector<std::string>{"enter Zone", "exit Zone"}));
    // The two overlap while the walker's centre is between -1.5 and 1.5, about 30 of the 60 steps.
    EXPECT_GT(probe->stays, 10);

    // A falling body passes through a trigger.
    const auto body = FallingBox({0, 3, 0});
    StepFor(1.5f);
    EXPECT_LT(body->Position().y, -2);
    EXPECT_EQ(probe->events.size(), 4u);
}

TEST_F(PhysicsTest, CallbacksMayDestroyWhatTheyHear) {
    const auto zone = Box("Zone", {0, 1, 0}, Vector3(2));
    zone->isTrigger = true;
    zone->GetSceneObject().AddComponent<Crusher>();
    const auto victim = FallingBox({0, 4, 0});
    const auto floor = Floor();
    floor->GetSceneObject().AddComponent<Crusher>();
    const auto survivor = FallingBox({5, 2, 0});
    StepFor(2);
    // A reference to a destroyed object tests false, even though it is still held here.
    EXPECT_FALSE(victim);
    EXPECT_FALSE(floor);
    EXPECT_LT(survivor->Position().y, -5);
    // Neither the floor nor the victim may leave a shape behind for queries to find.
    EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, {0, -1, 0}}, 10, allLayers, QueryTriggerInteraction::Ignore));
}

TEST_F(PhysicsTest, LayerMatrixLetsLayersPassThrough) {
    const auto floor = Floor();
    floor->GetSceneObject().SetLayer(9);
    const auto ghost = FallingBox({0, 1, 0}, 8);
    const auto solid = FallingBox({3, 1, 0}, 10);
    Physics::IgnoreLayerCollision(8, 9);
    // Asked the other way round, since a pair has no order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    StepFor(1);
    EXPECT_LT(ghost->Position().y, -1);
    EXPECT_NEAR(solid->Position().y, 0.5f, 0.05f);

    // Turning the pair back on stops the next one.
    Physics::IgnoreLayerCollision(8, 9, false);
    const auto caught = FallingBox({-3, 1, 0}, 8);
    StepFor(1);
    EXPECT_NEAR(caught->Position().y, 0.5f, 0.05f);
    EXPECT_TRUE(FailsWith([] { Physics::IgnoreLayerCollision(8, 32); }, "32 is not a layer"));
}

TEST_F(PhysicsTest, BodyMovesTheCollidersBelowIt) {
    Floor();
    const auto body = FallingBox({0, 3, 0});
    const auto arm = New<SceneObject>("Arm");
    arm->GetTransform().SetParent(&body->GetTransform(), false);
    arm->GetTransform().SetLocalPosition({2, 0, 0});
    arm->AddComponent<SphereCollider>();
    // The arm has no body of its own, so its collider belongs to the one above it in the
    // hierarchy.
    EXPECT_EQ(arm->GetComponent<SphereCollider>()->AttachedRigidBody(), body);
    StepFor(3);
    // It lands on the box and the ball, which now rest on the floor together.
    EXPECT_NEAR(arm->GetTransform().Position().y, 0.5f, 0.1f);
    EXPECT_NEAR(body->Position().y, 0.5f, 0.1f);
    // The landed pair may have shifted along z, so the ray follows the body.
    const auto hit = Physics::Raycast({{2, 5, body->Position().z}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), "Arm");
    EXPECT_EQ(hit->RigidBodyOf(), body);
}

TEST_F(PhysicsTest, MeshCollidersHitTrianglesAndRefuseDegenerateMeshes) {
    const auto ramp = New<SceneObject>("Ramp")->AddComponent<TriangleCollider>();
    ramp->vertices = {{0, 0, 0}, {0, 0, 4}, {4, 0, 0}, {4, 0, 4}};
    ramp->triangles = {0, 1, 2, 2, 1, 3};
    ramp->version = 2;
    const auto hit = Physics::Raycast({{3, 2, 3}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    // The square is split along x + z = 4; the ray comes down at 3 + 3 = 6, in the second
    // triangle.
    EXPECT_EQ(hit->triangleIndex, 1);
    EXPECT_NEAR(hit->distance, 2, 1e-3f);

    const auto flat = New<SceneObject>("Flat")->AddComponent<TriangleCollider>();
    flat->vertices = {{0, 5, 0}, {1, 5, 1}, {2, 5, 2}};
    flat->triangles = {0, 1, 2};
    Physics::SyncTransforms();
    EXPECT_EQ(log.TakeErrors("has no triangle with an area"), 1);
    Physics::SyncTransforms();
    // The refusal is logged once per version: syncing again without a change says nothing.
    EXPECT_EQ(log.TakeErrors(), 0);
    flat->vertices[0] = {NAN, 0, 0};
    flat->version = 3;
    Physics::SyncTransforms();
    EXPECT_EQ(log.TakeErrors("not finite"), 1);
    EXPECT_EQ(Physics::Raycast({{3, 2, 3}, {0, -1, 0}})->collider, ramp);

    // A mesh that goes bad leaves the world until it is mended.
    const auto good = ramp->vertices;
    ramp->vertices = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    ramp->version = 4;
    // No sync is called here; the query itself picks up the new version.
    EXPECT_FALSE(Physics::Raycast({{3, 2, 3}, {0, -1, 0}}));
    EXPECT_EQ(log.TakeErrors("has no triangle with an area"), 1);
    ramp->vertices = good;
    ramp->version = 5;
    EXPECT_TRUE(Physics::Raycast({{3, 2, 3}, {0, -1, 0}}));
}

TEST_F(PhysicsTest, BadInputIsAnError) {
    const auto box = Floor();
    const float nan = NAN;
    EXPECT_TRUE(FailsWith(
        [&] {
            Physics::Raycast({{nan, 0, 0}, {0, 1, 0}});
        },
        "origin of a physics query is not finite"));
    EXPECT_TRUE(FailsWith([&] { Physics::Raycast({{0, 0, 0}, {0, infinity, 0}}); }, "not finite"));
    // An infinite length is accepted below; one that is not a number is an error.
    EXPECT_TRUE(FailsWith([&] { Physics::Raycast({{0, 5, 0}, {0, -1, 0}}, nan); }, "not a number"));
    EXPECT_TRUE(FailsWith([&] { Physics::OverlapSphere({}, -1); }, "radius"));
    EXPECT_TRUE(FailsWith([&] { Physics::SetGravity({0, nan, 0}); }, "gravity"));
    // A direction of zero length is not an error; the ray just meets nothing.
    EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, {0, 0, 0}}));
    EXPECT_TRUE(Physics::Raycast({{0, 5, 0}, {0, -1, 0}}, infinity));

    const auto body = FallingBox({0, 3, 0});
    EXPECT_TRUE(FailsWith([&] { body->SetMass(nan); }, "mass"));
    EXPECT_TRUE(FailsWith([&] { body->SetMass(0); }, "mass"));
    EXPECT_TRUE(FailsWith([&] { body->AddForce({nan, 0, 0}); }, "force"));
    EXPECT_TRUE(FailsWith([&] { body->SetVelocity({0, infinity, 0}); }, "velocity"));
    // size is a plain field and takes any value, so the check comes with the step, as a logged
    // error instead of a throw.
    box->size = {nan, 1, 1};
    Step();
    EXPECT_EQ(log.TakeErrors("size that is not finite"), 1);

    // A destroyed collider is none: queries pass it by and using it throws.
    const auto hit = Physics::Raycast({{0, 5, 0}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    // The ray met the crate. The floor, with its bad size, is out of the world, so nothing is left
    // for the ray after this.
    EngineObject::DestroyImmediate(&hit->collider->GetSceneObject());
    EXPECT_FALSE(hit->collider);
    EXPECT_TRUE(FailsWith([&] { hit->collider->Raycast({}, 1); }, ""));
    EXPECT_FALSE(hit->RigidBodyOf());
    EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, {0, -1, 0}}));
    Step(30);
}

class ControllerTest : public PhysicsTest {
protected:
    Ref<CharacterController> Walker(const Vector3& feet) {
        const auto object = New<SceneObject>("Walker");
        // The centre of a controller at rest is 1.08 above the ground it stands on.
        object->GetTransform().SetPosition(feet + Vector3(0, 1.08f, 0));
        return object->AddComponent<CharacterController>();
    }

    /// Walks at the speed for the time, as a game would each frame.
    void Walk(CharacterController& walker, const Vector3& speed, float seconds) {
        for (int i = 0; i < CeilToInt(seconds / frameTime); ++i) {
            walker.SimpleMove(speed);
            Step();
        }
    }
};

TEST_F(ControllerTest, ClimbsAStepAndStopsAtAWall) {
    Floor();
    Box("Step", {0, 0.125f, 3}, {4, 0.25f, 2});
    Box("Wall", {0, 2, 7}, {4, 4, 1});
    const auto walker = Walker({0, 0, 0});

    Walk(*walker, {0, 0, 0}, 0.2f);
    EXPECT_TRUE(walker->IsGrounded());
    EXPECT_EQ(walker->Move({}), CollisionFlags::Below);
    EXPECT_NEAR(walker->GetTransform().Position().y, 1.08f, 0.02f);

    Walk(*walker, {0, 0, 2}, 1.6f);
    EXPECT_TRUE(walker->IsGrounded());
    // 2 * 1.6 = 3.2 along z, which is on the step between 2 and 4; its top is at 0.25, and 1.08 +
    // 0.25 = 1.33.
    EXPECT_NEAR(walker->GetTransform().Position().y, 1.33f, 0.03f);

    Walk(*walker, {0, 0, 2}, 2);
    const Vector3 stopped = walker->GetTransform().Position();
    // Unhindered it would get to about 7.2. The wall's face is at 6.5, less the radius of 0.5 and
    // the skin of 0.08.
    EXPECT_NEAR(stopped.z, 6.5f - 0.5f - 0.08f, 0.05f);
    EXPECT_TRUE(HasFlag(walker->Move({0, 0, 0.1f}), CollisionFlags::Sides));
    EXPECT_NEAR(walker->GetTransform().Position().z, stopped.z, 0.01f);

    // Against the wall at an angle it slides along it.
    walker->Move({1, 0, 1});
    EXPECT_NEAR(walker->GetTransform().Position().x, 1, 0.05f);
    EXPECT_NEAR(walker->GetTransform().Position().z, stopped.z, 0.03f);
}

TEST_F(ControllerTest, StepsTooHighAndSteepSlopesStopIt) {
    Floor();
    Box("Ledge", {0, 0.25f, 3}, {4, 0.5f, 2});
    const auto walker = Walker({0, 0, 0});
    Walk(*walker, {0, 0, 2}, 2);
    // The ledge is 0.5 high, twice the step climbed in the test before, and stops the walker at
    // its face at 2 instead of letting it reach 4.
    EXPECT_NEAR(walker->GetTransform().Position().z, 2 - 0.5f - 0.08f, 0.05f);
    EXPECT_NEAR(walker->GetTransform().Position().y, 1.08f, 0.03f);

    // A gentle slope is walked up; jumping into a ceiling reports it.
    const auto ramp = Box("Ramp", {-5, 0, 0}, {2, 0.2f, 8});
    ramp->GetTransform().SetEulerAngles({-20, 0, 0});
    const auto climber = Walker({-5, 0.2f, 0});
    Walk(*climber, {0, 0, 1.5f}, 2);
    EXPECT_NEAR(climber->GetTransform().Position().z, 3, 0.1f);
    // At z 3 the ramp's top is 3 * tan(20°) + 0.1 / cos(20°), about 1.2 high.
    EXPECT_GT(climber->GetTransform().Position().y, 1.08f + 1.1f);
    EXPECT_TRUE(climber->IsGrounded());

    // One too steep is not, however long it tries.
    const auto cliff = Box("Cliff", {-10, 0, 3}, {2, 0.2f, 8});
    cliff->GetTransform().SetEulerAngles({-60, 0, 0});
    const auto stuck = Walker({-10, 0, 0});
    Walk(*stuck, {0, 0, 1.5f}, 2);
    EXPECT_LT(stuck->GetTransform().Position().y, 1.08f + 0.35f);

    Box("Ceiling", {5, 2.5f, 0}, {2, 0.2f, 2});
    const auto jumper = Walker({5, 0, 0});
    EXPECT_TRUE(HasFlag(jumper->Move({0, 1, 0}), CollisionFlags::Above));
    EXPECT_LT(jumper->GetTransform().Position().y, 1.08f + 0.4f);
    EXPECT_TRUE(FailsWith([&] { jumper->Move({0, NAN, 0}); }, "not finite"));
    jumper->skinWidth = NAN;
    EXPECT_TRUE(FailsWith([&] { jumper->Move({0, 1, 0}); }, "setting that is not finite"));
    jumper->SetEnabled(false);
    // The skin width is still bad here, so this check comes before the one on settings.
    EXPECT_TRUE(FailsWith([&] { jumper->Move({0, 1, 0}); }, "not running"));
}

TEST_F(ControllerTest, PassesThroughLayersTheMatrixKeepsApart) {
    Floor();
    Box("Curtain", {0, 1, 3}, {4, 2, 0.2f}, 9);
    const auto ghost = Walker({0, 0, 0});
    ghost->GetSceneObject().SetLayer(8);
    Physics::IgnoreLayerCollision(8, 9);
    Walk(*ghost, {0, 0, 3}, 2);
    // 3 * 2 = 6 along z, past the curtain, whose faces are at 2.9 and 3.1.
    EXPECT_GT(ghost->GetTransform().Position().z, 5);
    Physics::IgnoreLayerCollision(8, 9, false);
    Walk(*ghost, {0, 0, -3}, 2);
    // The way back is blocked at the far face: 3.1 plus radius and skin is 3.68.
    EXPECT_NEAR(ghost->GetTransform().Position().z, 3.1f + 0.5f + 0.08f, 0.05f);
}

TEST_F(ControllerTest, WalksIntoTriggers) {
    Floor();
    const auto zone = Box("Zone", {0, 1, 3}, Vector3(2));
    zone->isTrigger = true;
    const auto probe = zone->GetSceneObject().AddComponent<ContactProbe>();
    const auto walker = Walker({0, 0, 0});
    Walk(*walker, {0, 0, 3}, 3);
    // The zone covers z 2 to 4 and the walk is 9 long, so a trigger does not hold the walker up.
    EXPECT_EQ(probe->events, (std::vector<std::string>{"enter Walker", "exit Walker"}));
}

}  // namespace
}  // namespace zorb

namespace zorb {
namespace {

class MeshColliderTest : public PhysicsTest {};

TEST_F(MeshColliderTest, MeshesStandStillOrFallAsHulls) {
    // The plane of the filter beside it, scaled to 20 by 20.
    const auto ground = Primitives::Create(PrimitiveType::Plane);
    ground->GetTransform().SetLocalScale({2, 1, 2});
    const auto plane = ground->AddComponent<MeshCollider>();
    // With no mesh given, the collider takes the one the object is drawn with.
    EXPECT_EQ(plane->sharedMesh, Primitives::GetMesh(PrimitiveType::Plane));
    // At 9 the ray only meets the ground if the scale of 2 is applied; the mesh itself reaches to
    // 5.
    const auto hit = Physics::Raycast({{9, 3, -9}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, plane);
    EXPECT_NEAR(hit->distance, 3, 1e-3f);
    EXPECT_GE(hit->triangleIndex, 0);

    // Below a body a mesh is its hull: a sphere's rests a radius above the ground.
    const auto ball = Primitives::Create(PrimitiveType::Sphere);
    ball->GetTransform().SetPosition({0, 3, 0});
    // Set before the body is added, so the collider is already a hull when it starts to move.
    ball->AddComponent<MeshCollider>()->convex = true;
    const auto body = ball->AddComponent<RigidBody>();
    StepFor(3);
    EXPECT_NEAR(body->Position().y, 0.5f, 0.05f);

    // A mesh with no area is refused once, and leaves the others working.
    const auto flat = New<Mesh>();
    flat->SetVertices({{0, 1, 0}, {1, 1, 0}, {2, 1, 0}});
    flat->SetTriangles({0, 1, 2});
    New<SceneObject>("Sliver")->AddComponent<MeshCollider>()->sharedMesh = flat;
    Step();
    EXPECT_EQ(log.TakeErrors("has no triangle with an area"), 1);
    New<SceneObject>("Empty")->AddComponent<MeshCollider>();
    Step();
    // A collider without a mesh is refused in the same words. The count of 1 also shows that the
    // sliver was not reported again.
    EXPECT_EQ(log.TakeErrors("has no triangle with an area"), 1);
    EXPECT_EQ(Physics::Raycast({{9, 3, -9}, {0, -1, 0}})->collider, plane);
}

TEST_F(MeshColliderTest, HullsComeFromMeshesAndBecomeMeshes) {
    const Hull cube = Hull::FromMesh(*Primitives::GetMesh(PrimitiveType::Cube));
    ASSERT_TRUE(IsClosed(cube.Geometry()));
    const auto [above, below] =
        cube.Split({0, 0.1f, 0}, {0.3f, 1, 0.2f}, true,
                   [](const Vector3& point, const Vector3&) { return Vector2(point.x, point.z); });
    const Ref<Mesh> piece = above.ToMesh();
    EXPECT_EQ(piece->VertexCount(), static_cast<int>(above.Geometry().vertices.size()));
    EXPECT_EQ(piece->Normals().size(), above.Geometry().vertices.size());
    // The plane cuts below the top, so the upper piece still ends at the cube's top of 0.5.
    EXPECT_LE(piece->GetBounds().Max().y, 0.5f + 1e-5f);
    EXPECT_NEAR(Volume(above.Geometry()) + Volume(below.Geometry()), 1, 1e-4f);
}

}  // namespace
}  // namespace zorb
