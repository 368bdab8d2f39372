#include <set>

#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "world/scene/FlockLandingSpots.h"

namespace zorb {
namespace {

/// Six spots along a rail 1.5 m up, with a small red bird on each but the last.
class FlockLandingSpotsTest : public EngineTest {
protected:
    static constexpr int spotCount = 6;
    static constexpr Vector3 seat{0, 0.1f, 0};

    Ref<FlockLandingSpots> flock = Spawn<FlockLandingSpots>();
    std::vector<Ref<Transform>> spots;
    std::vector<Ref<SceneObject>> birds;

    FlockLandingSpotsTest() {
        flock->GetSceneObject().SetName("Birds");
        const Ref<Material> feathers = New<Material>(*Shader::Find("Lit"));
        feathers->SetMainColor(Color(0.85f, 0.12f, 0.1f, 1));
        for (int i = 0; i < spotCount; ++i) {
            const auto spot = New<SceneObject>(fmt::format("spot{}", i));
            spot->GetTransform().SetParent(&flock->GetTransform(), false);
            spot->GetTransform().SetLocalPosition({static_cast<float>(i) - 2.5f, 1.5f, 0});
            spots.emplace_back(&spot->GetTransform());
            if (i == spotCount - 1) continue;
            const Ref<SceneObject> bird = Primitives::Create(PrimitiveType::Sphere);
            bird->SetName(fmt::format("bird{}", i));
            bird->GetTransform().SetParent(spots.back(), false);
            bird->GetTransform().SetLocalPosition(seat);
            bird->GetTransform().SetLocalScale({0.25f, 0.2f, 0.35f});
            bird->GetComponent<MeshRenderer>()->SetSharedMaterial(feathers);
            birds.push_back(bird);
        }
    }

    int Shown() const {
        return static_cast<int>(
            std::ranges::count_if(birds, [](auto& bird) { return bird && bird->ActiveSelf(); }));
    }

    /// Every landed bird sits on a spot of its own, at its seat.
    void ExpectSeated(int count) {
        std::set<Transform*> taken;
        for (const Ref<SceneObject>& bird : flock->LandedBirds()) {
            Transform& transform = bird->GetTransform();
            EXPECT_TRUE(taken.insert(transform.Parent()).second) << bird->Name() << " shares a spot";
            EXPECT_EQ(transform.Parent()->Parent(), &flock->GetTransform());
            EXPECT_TRUE(IsNear(transform.LocalPosition(), seat));
        }
        EXPECT_EQ(static_cast<int>(taken.size()), count);
    }
};

TEST_F(FlockLandingSpotsTest, ScaredBirdsClimbAwayFromTheCentreAndAreGone) {
    flock->returnDelay = -1;
    ExpectSeated(5);
    flock->ScareAll();
    EXPECT_TRUE(flock->LandedBirds().empty());

    StepFor(1.5f);
    for (size_t i = 0; i < birds.size(); ++i) {
        const Vector3 from = spots[i]->Position(), now = birds[i]->GetTransform().Position();
        EXPECT_GT(now.y, from.y + 3) << i;  // Most of the climb is done by half-way.
        EXPECT_GT(glm::length(Vector2(now.x, now.z)), glm::length(Vector2(from.x, from.z)) + 1) << i;
        EXPECT_TRUE(birds[i]->ActiveSelf());
    }
    StepFor(2);  // The slowest flight takes 3.3 s.
    EXPECT_EQ(Shown(), 0);
    StepFor(20);
    EXPECT_EQ(Shown(), 0);  // They stay away.
    EXPECT_TRUE(flock->LandedBirds().empty());
}

TEST_F(FlockLandingSpotsTest, BirdsComeBackToSpotsThatAreStillFree) {
    flock->returnDelay = 2;
    flock->ScareAll();
    StepFor(4);
    ASSERT_EQ(Shown(), 0);
    // Meanwhile a newcomer takes the first spot; the five that come back share the other five.
    const Ref<SceneObject> newcomer = New<SceneObject>("newcomer");
    newcomer->GetTransform().SetParent(spots[0], false);
    newcomer->GetTransform().SetLocalPosition(seat);
    StepFor(2);
    EXPECT_EQ(Shown(), 5);  // Coming in.
    EXPECT_EQ(flock->LandedBirds().size(), 1u);
    StepFor(4);
    ExpectSeated(6);
    for (const Ref<SceneObject>& bird : birds) EXPECT_NE(bird->GetTransform().Parent(), spots[0].Get());

    // Without flight time they vanish and come back in a blink; the flock may go while they are away.
    flock->flightTime = 0;
    flock->ScareAll();
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(newcomer->ActiveSelf());
    StepFor(2.2f);
    ExpectSeated(6);
    flock->ScareAll();
    SceneObject::DestroyImmediate(&flock->GetSceneObject());
    StepFor(3);
}

TEST_F(FlockLandingSpotsTest, ArrivingBirdsTurnAwayAndAFlockSwitchedOffSettles) {
    flock->returnDelay = 1;
    flock->ScareAll();
    StepFor(4.5f);  // Gone, and coming back for a while.
    ASSERT_EQ(Shown(), 5);
    ASSERT_TRUE(flock->LandedBirds().empty());
    std::vector<float> heights;
    for (const Ref<SceneObject>& bird : birds) heights.push_back(bird->GetTransform().Position().y);
    flock->ScareAll();
    StepFor(1);
    for (size_t i = 0; i < birds.size(); ++i) EXPECT_GT(birds[i]->GetTransform().Position().y, heights[i]);

    // Switched off in mid-air, every bird is back on a spot.
    flock->GetSceneObject().SetActive(false);
    flock->GetSceneObject().SetActive(true);
    ExpectSeated(5);
    StepFor(5);
    ExpectSeated(5);  // No flight goes on.

    // A flock that is off ignores a scare; a bird destroyed in flight ends only its own.
    flock->SetEnabled(false);
    flock->ScareAll();
    ExpectSeated(5);
    flock->SetEnabled(true);
    flock->returnDelay = -1;
    flock->ScareAll();
    Step();
    SceneObject::Destroy(birds[0]);
    StepFor(4);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(FlockLandingSpotsTest, OnCameraTheBirdsLeaveTheRail) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->GetTransform().SetPosition({0, 2.2f, -5.5f});
    camera->GetTransform().SetEulerAngles({-12, 0, 0});
    camera->clearMode = CameraClearMode::SolidColor;
    camera->backgroundColor = Color(0.55f, 0.7f, 0.85f, 1);
    camera->targetTexture = New<RenderTexture>(400, 250, 24);
    Spawn<Light>()->GetTransform().SetEulerAngles({40, 30, 0});
    const Ref<SceneObject> rail = Primitives::Create(PrimitiveType::Cube);
    rail->GetTransform().SetPosition({0, 1.45f, 0});
    rail->GetTransform().SetLocalScale({7, 0.06f, 0.06f});

    const auto red = [&](const std::string& name) {
        const Picture picture = camera->targetTexture->ReadPixels();
        File::WriteAllBytes(BuildPath("tests/flock-" + name + ".png"), picture.EncodePng());
        return std::ranges::count_if(picture.pixels,
                                     [](Color32 p) { return p.r > 120 && p.g < 70 && p.b < 70; });
    };
    Step();
    const auto seated = red("seated");
    EXPECT_GT(seated, 100);
    flock->ScareAll();
    StepFor(1);
    EXPECT_GT(red("leaving"), 10);
    StepFor(3);
    EXPECT_EQ(red("gone"), 0);
}

}  // namespace
}  // namespace zorb
