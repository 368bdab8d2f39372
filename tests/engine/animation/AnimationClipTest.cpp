/*
 * Tests how animation clips hold curves and write their values into a tree of objects. A curve
 * names an object path, a component type and a property, and sampling evaluates it at a time and
 * sets the property. Most tests sample straight onto the shared skeleton. The last two use
 * AnimationBindings and a Pose, where sampling fills the pose and Apply writes it, to show what is
 * kept between samples.
 */
#include "Skeleton.h"
#include "engine/animation/AnimationBindings.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Color.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

/// Has values of each kind that a clip can animate through the class description.
class Lamp : public Component {
public:
    float intensity = 1;
    Color tint{1, 1, 1, 1};
    Vector3 offset{0};

    // The names given here are those a curve uses. Parts of a colour or vector are reached by a
    // suffix such as "tint.a", without being described one by one.
    static void Describe(Type<Lamp>& type) {
        type.Field("intensity", &Lamp::intensity).Field("tint", &Lamp::tint).Field("offset", &Lamp::offset);
    }
};

/// Keeps numbered weights by name, as a renderer keeps those of its blend shapes.
class Face : public Component {
public:
    std::vector<std::pair<std::string, float>> weights{{"Smile", 0}, {"Blink", 0}};
};

class AnimationClipTest : public EngineTest {
protected:
    // A curve can name "Lamp" only once the type is registered.
    AnimationClipTest() { TypeOf<Lamp>().Register(); }

    Skeleton rig;
};

TEST_F(AnimationClipTest, SamplesEveryPosePropertyAtTheGivenTime) {
    auto clip = New<AnimationClip>();
    clip->SetCurve("Hips", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 2, 4));
    clip->SetCurve("Hips/Spine", "Transform", "localEulerAngles.y", AnimationCurve::Linear(0, 0, 2, 90));
    clip->SetCurve("Hips/Leg", "Transform", "localScale.z", AnimationCurve::Linear(0, 1, 2, 3));
    // Only two parts of a quaternion: the others keep their resting values, and the whole is normalised.
    clip->SetCurve("Hips/Spine/Head", "Transform", "localRotation.z", AnimationCurve::Constant(1));
    clip->SetCurve("Hips/Spine/Head", "Transform", "localRotation.w", AnimationCurve::Constant(1));
    EXPECT_FLOAT_EQ(clip->Length(), 2);

    // Halfway through two seconds: x runs from 0 to 4 and gives 2, the angle gives 45, and the
    // scale from 1 to 3 gives 2. The y of 1 on the hips is their resting value.
    clip->SampleAnimation(*rig.body, 1);
    EXPECT_TRUE(IsNear(rig.hips->LocalPosition(), {2, 1, 0}));
    EXPECT_TRUE(IsNear(rig.spine->LocalEulerAngles(), {0, 45, 0}));
    EXPECT_TRUE(IsNear(rig.leg->LocalScale(), {1, 1, 2}));
    // The parts z = 1 and w = 1 normalise to about 0.707 each, which is a turn of 90 degrees about
    // z.
    EXPECT_TRUE(IsNear(rig.head->LocalEulerAngles(), {0, 0, 90}));
    EXPECT_TRUE(IsNear(rig.leg->LocalPosition(), {0, 1, 0})) << "what no curve moves stays";
}

TEST_F(AnimationClipTest, AnimatesDescribedValuesAndTheirParts) {
    const auto lamp = rig.head->GetSceneObject().AddComponent<Lamp>();
    auto clip = New<AnimationClip>();
    clip->SetCurve("Hips/Spine/Head", "Lamp", "intensity", AnimationCurve::Linear(0, 0, 1, 10));
    clip->SetCurve("Hips/Spine/Head", "Lamp", "tint.a", AnimationCurve::Linear(0, 1, 1, 0));
    clip->SetCurve("Hips/Spine/Head", "Lamp", "offset.y", AnimationCurve::Constant(7));

    // A quarter of the way, 0 to 10 gives 2.5, and 1 to 0 gives 0.75. The parts of the colour and
    // vector without a curve keep their values.
    clip->SampleAnimation(*rig.body, 0.25f);
    EXPECT_FLOAT_EQ(lamp->intensity, 2.5f);
    EXPECT_TRUE(IsNear(lamp->tint, {1, 1, 1, 0.75f}));
    EXPECT_TRUE(IsNear(lamp->offset, {0, 7, 0}));
}

TEST_F(AnimationClipTest, IndexedFamiliesAnimateByName) {
    TypeOf<Face>().Register();
    // A family is a prefix with three functions: one turns the rest of the property's name into an
    // index, the others read and write by that index. They do not check the index, so it must come
    // from the first.
    IndexedProperty::Add(
        {"Face", "weight.",
         [](Component& owner, std::string_view name) {
             const auto& weights = static_cast<Face&>(owner).weights;
             for (size_t i = 0; i < weights.size(); ++i) {
                 if (weights[i].first == name) return static_cast<int>(i);
             }
             // -1 says that the family has no such name. The curve is then skipped and reported,
             // and the other curves of the clip still play.
             return -1;
         },
         [](Component& owner, int index) { return static_cast<Face&>(owner).weights[index].second; },
         [](Component& owner, int index, float value) {
             static_cast<Face&>(owner).weights[index].second = value;
         }});
    const auto face = rig.head->GetSceneObject().AddComponent<Face>();
    auto clip = New<AnimationClip>();
    clip->SetName("grin");
    clip->SetCurve("Hips/Spine/Head", "Face", "weight.Blink", AnimationCurve::Linear(0, 0, 1, 100));
    clip->SetCurve("Hips/Spine/Head", "Face", "weight.Frown", AnimationCurve::Constant(1));
    clip->SampleAnimation(*rig.body, 0.5f);
    EXPECT_FLOAT_EQ(face->weights[1].second, 50);
    EXPECT_FLOAT_EQ(face->weights[0].second, 0);
    EXPECT_EQ(log.Count("Face.weight.Frown"), 1) << "a name the family lacks is reported";
}

TEST_F(AnimationClipTest, WrapModesPlaceThePlayhead) {
    struct Case {
        WrapMode wrap;
        float time;
        float x;
    };
    // The clip moves x from 0 to 2 in one second. At 1.25, Loop is at 0.25 and gives 0.5, PingPong
    // is on its way back at 0.75 and gives 1.5, and Once stays at the end. A time of -1 is clamped
    // to the start.
    for (const Case& c : {Case{WrapMode::Loop, 1.25f, 0.5f}, Case{WrapMode::PingPong, 1.25f, 1.5f},
                          Case{WrapMode::Once, 1.25f, 2}, Case{WrapMode::ClampForever, -1, 0}}) {
        const auto clip = SlideX("slide", "Hips", 0, 2, 1, c.wrap);
        clip->SampleAnimation(*rig.body, c.time);
        EXPECT_NEAR(rig.hips->LocalPosition().x, c.x, 1e-4f) << static_cast<int>(c.wrap);
    }
}

TEST_F(AnimationClipTest, RefusesCurvesThatCannotBePlayed) {
    auto clip = New<AnimationClip>();
    clip->SetName("broken");
    // The property must be one of those known for a Transform, such as "localPosition.x". The
    // refusal comes when the curve is set, not when the clip is played.
    EXPECT_TRUE(
        FailsWith([&] { clip->SetCurve("Hips", "Transform", "position.x", AnimationCurve::Constant(1)); },
                  "no animated property \"position.x\""));
    const AnimationCurve notANumber({{0, std::nanf("")}, {1, 0}});
    EXPECT_TRUE(FailsWith([&] { clip->SetCurve("Hips", "Transform", "localPosition.x", notANumber); },
                          "is not a number"));
    // A refused curve leaves nothing behind in the clip.
    EXPECT_TRUE(clip->Empty());
}

TEST_F(AnimationClipTest, MissingBonesAndValuesAreReportedOnceAndSkipped) {
    // One curve for an object that is not there, one for a component that is not there, and one
    // that can play.
    auto clip = SlideX("walk", "Hips/Tail", 0, 1);
    clip->SetCurve("Hips", "Lamp", "intensity", AnimationCurve::Constant(3));
    clip->SetCurve("Hips", "Transform", "localPosition.y", AnimationCurve::Constant(5));

    AnimationBindings bindings(rig.body->GetTransform());
    Pose pose;
    // The same bindings serve the three samples, so each missing target is reported on the first
    // alone.
    for (int i = 0; i < 3; ++i) bindings.Sample(*clip, 0.5f, pose);
    bindings.Apply(pose, false);
    EXPECT_EQ(log.Count("\"Hips/Tail\", which Body does not have"), 1);
    EXPECT_EQ(log.Count("Lamp.intensity on \"Hips\""), 1);
    EXPECT_FLOAT_EQ(rig.hips->LocalPosition().y, 5);
}

TEST_F(AnimationClipTest, RebindFindsObjectsThatCameLater) {
    const auto clip = SlideX("tail", "Hips/Tail", 0, 1);
    AnimationBindings bindings(rig.body->GetTransform());
    Pose pose;
    // This first sample binds the path while Tail does not exist, and that result is kept.
    bindings.Sample(*clip, 1, pose);
    const auto tail = Skeleton::Add(*rig.hips, "Tail");
    bindings.Sample(*clip, 1, pose);
    bindings.Apply(pose, false);
    EXPECT_FLOAT_EQ(tail->LocalPosition().x, 0) << "bindings are kept until asked to rebind";

    // Dropping the kept bindings makes the next sample look the paths up again and find Tail. At
    // the end of the clip, x is 1.
    bindings.Rebind();
    bindings.Sample(*clip, 1, pose);
    bindings.Apply(pose, false);
    EXPECT_FLOAT_EQ(tail->LocalPosition().x, 1);
}

}  // namespace
}  // namespace zorb
