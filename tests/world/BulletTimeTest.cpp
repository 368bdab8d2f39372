/*
 * Drives a static playback clock frame by frame and checks what depends on it: the mapping from
 * playback time to source time, quantised times, noise, and the posing of animations. The clock
 * moves when Refresh is called after a Step, so the loops pair the two. Animated objects are first
 * collected, then sampled either at a given time or at the clock's own time.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/ModelInstance.h"
#include "engine/graphics/Graphics.h"
#include "support/EngineTest.h"
#include "support/TestCharacter.h"
#include "world/scene/BulletTime.h"

namespace zorb {
namespace {

using BulletTimeTest = EngineTest;

TEST_F(BulletTimeTest, AShotScriptReplaysRangesOfTheSource) {
    // Both ends of a range count: 0 to 29 and 60 to 89 are 30 frames each, 60 together, or 2
    // seconds at 30 frames a second.
    BulletTime::setPlaybackScript(std::vector<BulletTime::ScriptEntry>{{0, 29}, {60, 89}});
    EXPECT_NEAR(BulletTime::duration(), 2, 1e-6f);
    int restarts = 0;
    BulletTime::addRestartListener([&] { ++restarts; });
    bool jumped = false;
    for (int frame = 0; frame < 45; ++frame) {
        Step();
        BulletTime::Refresh();
        BulletTime::Refresh();  // Once a frame, however often asked.
        // The jump is read inside the loop because it is reported for the frame on which the
        // second range begins, not kept for later.
        if (BulletTime::timeJump() && BulletTime::activeScriptEntry() == 1) jumped = true;
    }
    EXPECT_TRUE(jumped);
    // 45 steps are 1.5 seconds. The first range uses up 1 second, and the remaining 15 frames lead
    // from 60 to 75, which is 2.5 seconds into the source.
    EXPECT_NEAR(BulletTime::playbackTime(), 1.5, 1e-3);
    EXPECT_NEAR(BulletTime::time(), 2.5f, 1e-3f);  // Frame 75 of the source.
    EXPECT_EQ(BulletTime::frame(), 75);
    // 18 more steps make 2.1 seconds, just past the end at 2, so playback wraps once and stands
    // near 0.1.
    for (int frame = 0; frame < 18; ++frame) {
        Step();
        BulletTime::Refresh();
    }
    EXPECT_EQ(restarts, 1);
    EXPECT_LT(BulletTime::playbackTime(), 0.2);
    EXPECT_GE(log.Count("RESTART script"), 1);
}

TEST_F(BulletTimeTest, QuantisingAndNoise) {
    // Halves go to the even frame: 0.05 × 30 = 1.5 gives 2, and 2.5 below gives 2 as well, not 3.
    EXPECT_NEAR(BulletTime::MakeDescreetTime(0.05f, 30), 2 / 30.0f, 1e-6f);
    EXPECT_NEAR(BulletTime::MakeDescreetTime(2.5f / 30, 30), 2 / 30.0f, 1e-6f);
    EXPECT_NEAR(BulletTime::MakeFrameTime(3, 30, 0.5f), 3.5f / 30, 1e-6f);
    // A duration of zero is not taken over; the clock keeps a positive one.
    BulletTime::setDuration(0);
    EXPECT_GT(BulletTime::duration(), 0);
    // Large inputs wrap instead of overflowing, and everything stays in [0, 1].
    for (const int x : {0, 1, -1, 46341, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        // 46341 is the smallest integer whose square exceeds the signed 32-bit range.
        const float r = BulletTime::R(x);
        EXPECT_GE(r, 0) << x;
        EXPECT_LE(r, 1) << x;
    }
    // The value depends on the input alone, not on a running random state.
    EXPECT_EQ(BulletTime::R(12345), BulletTime::R(12345));
    // At a whole number the interpolation returns that point's own value.
    EXPECT_NEAR(BulletTime::InterpolateNoise(3), BulletTime::R(3), 1e-6f);
    const float a = BulletTime::Noise1D(10.0f), b = BulletTime::Noise1D(10.001f);
    EXPECT_NEAR(a, b, 0.01f);  // Smooth.
    EXPECT_GE(a, 0);
    EXPECT_LE(a, 1);
}

TEST_F(BulletTimeTest, LegacyAnimationsArePosedAtTheClockTime) {
    RegisterGraphicsTypes();
    RegisterAnimationTypes();
    const ModelData model = ReadModel(AsBytes(TestCharacterGltf()), "character.gltf");
    const Ref<SceneObject> character = InstantiateModel(model, "character");
    const Ref<SceneObject> still = InstantiateModel(model, "still");  // Does not play by itself.
    const Ref<Animation> animation = character->GetComponent<Animation>();
    animation->clip = animation->GetState("Idle")->Clip();
    animation->playAutomatically = true;
    // Both objects now have the same clip, so the play flag is what keeps this one out of the
    // collection.
    still->GetComponent<Animation>()->clip = animation->clip;

    // Null searches the whole scene; passing an object, as below, limits the search to it.
    std::vector<BulletTime::AnimatedObject> objects = BulletTime::CollectAnimatedObjects(nullptr);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].animation, animation);
    EXPECT_EQ(objects[0].clipName, "Idle");
    EXPECT_EQ(BulletTime::CollectAnimatedObjects(still).size(), 0u);
    EXPECT_NEAR(BulletTime::GetAnimationLength(objects), 2, 1e-4f);  // Idle is the longest clip.

    const Ref<Transform> spine = character->GetTransform().Find("Character/Hips/Spine");
    BulletTime::SampleAnimation(objects[0], 1, true);  // The top of the sway, 10 degrees.
    EXPECT_NEAR(std::abs(DeltaAngle(0, spine->LocalEulerAngles().z)), 10, 0.5f);
    // The state is left disabled at the sampled time, so ordinary playback does not carry the pose
    // onward.
    EXPECT_FALSE(objects[0].cachedState->Enabled());
    EXPECT_NEAR(objects[0].cachedState->Time(), 1, 1e-6f);

    // At the clock's own time, read every frame for half a second.
    for (int frame = 0; frame < 15; ++frame) {
        Step();
        BulletTime::Refresh();
    }
    // Without a time argument the clock is used: 15 steps are 0.5 seconds, halfway to the 10
    // degrees reached at 1 second.
    BulletTime::SampleAnimation(objects, true);
    EXPECT_NEAR(std::abs(DeltaAngle(0, spine->LocalEulerAngles().z)), 5, 0.5f);

    // With no cached state the clip name is looked up; an unknown name ends in a log entry, not a
    // failure.
    BulletTime::AnimatedObject missing{animation, nullptr, "Nothing", false};
    BulletTime::SampleAnimation(missing, 0, true);
    EXPECT_EQ(log.Count("State is null (character (Animation) Nothing)"), 1);
    animation->clip = nullptr;
    BulletTime::SampleAnimation(missing, 0, true);
    EXPECT_EQ(log.Count("Missing default clip (character (Animation))"), 1);
}

TEST_F(BulletTimeTest, RandomElementsAndFlags) {
    Random::Seed(7);
    const std::vector<int> values{3, 5, 9};
    std::set<int> seen;
    // The seed makes the draws repeatable, and 60 of them are ample to meet three values. The
    // result is dereferenced, which needs a non-empty span.
    for (int i = 0; i < 60; ++i) seen.insert(*BulletTime::RandomFromArray(std::span<const int>(values)));
    EXPECT_EQ(seen, std::set<int>(values.begin(), values.end()));
    EXPECT_FALSE(BulletTime::RandomFromArray(std::span<const int>()));
    EXPECT_FALSE(BulletTime::paused());
    EXPECT_TRUE(BulletTime::allowCameraTriggers());
    EXPECT_FALSE(BulletTime::justFinishedPlaying());
}

}  // namespace
}  // namespace zorb
