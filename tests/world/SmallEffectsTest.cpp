/*
 * Runs small effect components frame by frame and compares their fields, transforms and targets
 * with values worked out by hand. Prepared() builds a component on an inactive object; the test
 * sets its fields and then activates the object, which starts the effect. Switching the object off
 * and on again stands for reuse from a pool and must start the effect afresh. The template test
 * instead creates its components by name from JSON.
 */
#include "engine/assets/SceneReader.h"
#include "engine/base/Json.h"
#include "engine/graphics/TrailRenderer.h"
#include "support/EngineTest.h"
#include "world/effects/EffectDelay.h"
#include "world/effects/EffectMoveThis.h"
#include "world/effects/EffectTrailAdapt.h"
#include "world/effects/EffectTypes.h"
#include "world/effects/GhostTrail.h"
#include "world/effects/ModelEffect.h"

namespace zorb {
namespace {

using SmallEffects = EngineTest;

/// A T on an inactive object, so that its fields can be set before it first runs.
template <class T>
Ref<T> Prepared() {
    const auto object = New<SceneObject>("effect");
    object->SetActive(false);
    return object->AddComponent<T>();
}

TEST_F(SmallEffects, TemplatesNameTheEffectComponents) {
    // The type names have to be registered before ReadTemplate meets them.
    RegisterEffectTypes();
    game.Write("gamesetting.json", "{}");
    const auto bundle = New<AssetBundle>(game.Root());
    const Ref<SceneObject> skill = ReadTemplate(Json::Parse(R"json({
        "name": "skill",
        "components": [
            {"type": "EffectRotateThis", "rotationSpeed": [0, 90, 0], "delayTime": 0.25},
            {"type": "GhostTrail", "intervalTime": 0.1},
            {"type": "ModelEffect", "effect": [{"type": "仅场景常驻_UI不显示_4"}, {"type": 3}]}
        ]
    })json"),
                                                *bundle);
    ASSERT_TRUE(skill);
    const Ref<EffectRotateThis> spin = skill->GetComponent<EffectRotateThis>();
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->rotationSpeed, Vector3(0, 90, 0));
    EXPECT_EQ(spin->delayTime, 0.25f);
    EXPECT_FLOAT_EQ(skill->GetComponent<GhostTrail>()->intervalTime, 0.1f);
    const Ref<ModelEffect> effects = skill->GetComponent<ModelEffect>();
    ASSERT_TRUE(effects);
    ASSERT_EQ(effects->effect.size(), 2u);
    // An enum field can be given in JSON by name or by number: the first entry uses the name, the
    // second the number 3.
    EXPECT_EQ(effects->effect[0].type, ModelEffectNodeType::仅场景常驻_UI不显示_4);
    EXPECT_EQ(effects->effect[1].type, ModelEffectNodeType::showup_出场_3);
}

TEST_F(SmallEffects, DelayedTargetsShowForTheirLifeTimeAndReplayOnEnable) {
    const Ref<EffectDelay> delay = Prepared<EffectDelay>();
    const auto brief = New<SceneObject>("brief");
    const auto lasting = New<SceneObject>("lasting");
    // Both targets appear after 0.5 s. A life time of 1 hides brief again at 1.5 s, while 0 leaves
    // lasting on. The checks fall at about 0.4, 0.6 and 1.6 s, on either side of these moments.
    delay->targetList = {{brief, true, 0.5f, 1}, {lasting, true, 0.5f, 0}};
    delay->GetSceneObject().SetActive(true);
    EXPECT_FALSE(brief->ActiveSelf());
    StepFor(0.4f);
    EXPECT_FALSE(brief->ActiveSelf());
    StepFor(0.2f);
    EXPECT_TRUE(brief->ActiveSelf());
    EXPECT_TRUE(lasting->ActiveSelf());
    StepFor(1.0f);
    EXPECT_FALSE(brief->ActiveSelf());
    EXPECT_TRUE(lasting->ActiveSelf());

    // A pooled effect hides its targets again and replays.
    delay->GetSceneObject().SetActive(false);
    delay->GetSceneObject().SetActive(true);
    EXPECT_FALSE(lasting->ActiveSelf());
    StepFor(0.6f);
    EXPECT_TRUE(brief->ActiveSelf());

    // A destroyed target is skipped.
    SceneObject::Destroy(brief, 0);
    delay->GetSceneObject().SetActive(false);
    delay->GetSceneObject().SetActive(true);
    // Nothing is compared here: the run passes 0.5 s and 1.5 s, when the destroyed target would
    // have been shown and hidden, and has to get through both.
    StepFor(2);
}

TEST_F(SmallEffects, BuffStackShowsAsManyMarkersAsTheStack) {
    const Ref<EffectBuffStack> stack = Spawn<EffectBuffStack>();
    stack->SetStack(2);  // Without markers: nothing.
    for (int i = 0; i < 3; ++i) stack->objList.push_back(New<SceneObject>("marker"));
    const auto shown = [&] {
        std::vector<bool> flags;
        for (const auto& marker : stack->objList) flags.push_back(marker->ActiveSelf());
        return flags;
    };
    stack->SetStack(2);
    EXPECT_EQ(shown(), (std::vector{true, true, false}));
    stack->SetStack(0);
    EXPECT_EQ(shown(), (std::vector{false, false, false}));
    // A stack larger than the list is limited to the markers there are, so 7 shows three.
    stack->SetStack(7);
    EXPECT_EQ(shown(), (std::vector{true, true, true}));
}

TEST_F(SmallEffects, WayPointsAreVisitedBackAndForth) {
    const Ref<EffectMoveThis> move = Prepared<EffectMoveThis>();
    move->wayPoints = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    move->GraphTimeMultiplier = 30;  // One unit a frame.
    move->GetSceneObject().SetActive(true);
    std::vector<int> visits;
    // A leg is 10 units long and takes about 10 frames, so six visits need some 50 frames and the
    // limit of 200 only ends a stuck run. An index is recorded when it changes; at the last point
    // the order reverses instead of wrapping to 0.
    for (int frame = 0; frame < 200 && visits.size() < 6; ++frame) {
        Step();
        if (visits.empty() || visits.back() != move->wayIndex) visits.push_back(move->wayIndex);
    }
    // It starts on way point 0, so it turns at once toward 1.
    EXPECT_EQ(visits, (std::vector{1, 2, 1, 0, 1, 2}));
}

TEST_F(SmallEffects, ASingleWayPointKeepsTheObjectOnIt) {
    const Ref<EffectMoveThis> move = Prepared<EffectMoveThis>();
    move->wayPoints = {{3, 0, 4}};
    move->GetSceneObject().SetActive(true);
    Step(10);
    EXPECT_EQ(move->wayIndex, 0);
    EXPECT_TRUE(IsNear(move->GetTransform().Position(), {3, 0, 4}, 0.1f));
}

TEST_F(SmallEffects, CurveMoveAndSpinRestartFromTheFirstPose) {
    const Ref<EffectMoveThis> move = Prepared<EffectMoveThis>();
    move->PosCurve = AnimationCurve::Linear(0, 0, 1, 1);
    move->moveY = 2;
    move->GraphTimeMultiplier = 1;
    move->delayTime = 0.1f;
    move->rotationSpeed = {0, 90, 0};
    move->GetTransform().SetLocalPosition({1, 0, 0});
    move->GetSceneObject().SetActive(true);
    StepFor(0.1f);
    EXPECT_TRUE(IsNear(move->GetTransform().LocalPosition(), {1, 0, 0}));
    StepFor(0.5f);
    // Half a second after the delay the curve stands at 0.5, so y is 0.5 * 2 = 1, added to the
    // starting position, and the yaw is 0.5 * 90 = 45. At 30 frames a second one frame turns 3
    // degrees, so the yaw tolerance is half a frame.
    EXPECT_TRUE(IsNear(move->GetTransform().LocalPosition(), {1, 1, 0}, 0.05f));
    EXPECT_NEAR(move->GetTransform().LocalEulerAngles().y, 45, 1.5f);

    move->GetSceneObject().SetActive(false);
    move->GetTransform().SetLocalPosition({1, 0, 0});
    move->GetSceneObject().SetActive(true);
    // The test put back the position but not the rotation, so a yaw of 0 must come from enabling
    // the effect.
    EXPECT_NEAR(move->GetTransform().LocalEulerAngles().y, 0, 1e-3f);
}

TEST_F(SmallEffects, RotateThisWaitsForItsDelay) {
    const Ref<EffectRotateThis> rotate = Prepared<EffectRotateThis>();
    rotate->rotationSpeed = {0, 0, 30};
    rotate->delayTime = 0.5f;
    rotate->GetSceneObject().SetActive(true);
    StepFor(0.5f);
    EXPECT_NEAR(rotate->GetTransform().LocalEulerAngles().z, 0, 1e-3f);
    StepFor(1);
    // Turning counts from the end of the delay: 1 s gives 30 degrees, where the full 1.5 s would
    // give 45.
    EXPECT_NEAR(rotate->GetTransform().LocalEulerAngles().z, 30, 1.5f);
}

TEST_F(SmallEffects, TrailTimeShrinksWithSpeed) {
    struct Case {
        float speedFactor;
        float expected;
    };
    // The expected times lie on a line from 1 at normal speed to 0.1 at twice that speed: a factor
    // of 1.5 gives 1 - 0.5 * 0.9 = 0.55. Slower movement leaves the time alone, and faster
    // movement stays at 0.1.
    for (const Case& test : {Case{0.5f, 1}, Case{1.5f, 0.55f}, Case{2, 0.1f}, Case{3, 0.1f}}) {
        const Ref<EffectTrailAdapt> adapt = Prepared<EffectTrailAdapt>();
        const Ref<TrailRenderer> trail = adapt->GetSceneObject().AddComponent<TrailRenderer>();
        trail->time = 1;
        adapt->GetSceneObject().SetActive(true);
        const float perFrame = adapt->ownerNormalSpeed * test.speedFactor * frameTime;
        for (int frame = 0; frame < 10; ++frame) {
            adapt->GetTransform().Translate({perFrame, 3, 0});  // Height does not count.
            Step();
        }
        EXPECT_NEAR(trail->time, test.expected, 0.02f) << test.speedFactor;
    }
}

}  // namespace
}  // namespace zorb
