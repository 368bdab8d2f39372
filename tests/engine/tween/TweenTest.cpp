/*
 * Runs tweens against real scene objects, widgets and materials, and compares the values after a
 * counted number of frames. A default step is 1/30 s, so 15 steps are half of a one-second tween
 * and 30 are all of it. The tests start a tween through the factory functions, adjust it with
 * chained setters, step the engine and read the target back. They cover poses, easing, delays,
 * loops, callbacks, cancelling, colours, paths, time scale and rejected arguments.
 */
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/canvas/CanvasGroup.h"
#include "engine/widgets/canvas/RectTransform.h"
#include "engine/widgets/text/Text.h"
#include "engine/widgets/visuals/Image.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

class TweenTest : public EngineTest {
protected:
    Ref<SceneObject> box = New<SceneObject>("Box");
    // Bound to the box's transform, so it has to be declared after the box, which is initialised
    // first.
    Transform& pose = box->GetTransform();

    /// A rectangle with an image on it, and a text below.
    Ref<RectTransform> Panel() {
        const auto panel = New<SceneObject>("Panel");
        const auto rect = panel->AddComponent<RectTransform>();
        panel->AddComponent<Image>();
        const auto label = New<SceneObject>("Label");
        // The text hangs below the image's rectangle, so tweens on the panel have to search its
        // children to reach it.
        label->AddComponent<RectTransform>()->SetParent(rect, false);
        label->AddComponent<Text>();
        return rect;
    }
};

TEST_F(TweenTest, EveryPoseKindIsHalfwayAtHalfTimeAndExactAtTheEnd) {
    struct Case {
        const char* name;
        // Each start function asks for a duration of one second, which the frame counts in the
        // loop below depend on.
        std::function<Ref<Tween>(SceneObject&)> start;
        std::function<Vector3(Transform&)> read;
        Vector3 half, end;
    };
    // Shared by the cases that move a root object, where one coordinate changes and the others
    // stay at 0.
    const auto local = [](Transform& t) { return t.LocalPosition(); };
    const Case cases[] = {
        {"move",
         [](SceneObject& o) {
             return Tweens::Move(o, {2, 4, 6}, 1);
         },
         [](Transform& t) { return t.Position(); },
         {1, 2, 3},
         {2, 4, 6}},
        {"move y",
         [](SceneObject& o) { return Tweens::MoveOnAxis(o, 1, 4, 1); },
         local,
         {0, 2, 0},
         {0, 4, 0}},
        {"move local",
         [](SceneObject& o) {
             return Tweens::MoveLocal(o, {-2, 0, 2}, 1);
         },
         local,
         {-1, 0, 1},
         {-2, 0, 2}},
        {"move local z",
         [](SceneObject& o) { return Tweens::MoveLocalOnAxis(o, 2, 8, 1); },
         local,
         {0, 0, 4},
         {0, 0, 8}},
        {"scale",
         [](SceneObject& o) {
             return Tweens::Scale(o, {3, 3, 3}, 1);
         },
         [](Transform& t) { return t.LocalScale(); },
         {2, 2, 2},
         {3, 3, 3}},
        {"scale x",
         [](SceneObject& o) { return Tweens::ScaleOnAxis(o, 0, 0, 1); },
         [](Transform& t) { return t.LocalScale(); },
         {0.5f, 1, 1},
         {0, 1, 1}},
        {"rotate",
         [](SceneObject& o) {
             return Tweens::Rotate(o, {0, 90, 0}, 1);
         },
         [](Transform& t) { return t.EulerAngles(); },
         {0, 45, 0},
         {0, 90, 0}},
        {"rotate x",
         [](SceneObject& o) { return Tweens::RotateOnAxis(o, 0, 80, 1); },
         [](Transform& t) { return t.EulerAngles(); },
         {40, 0, 0},
         {80, 0, 0}},
        {"rotate local",
         [](SceneObject& o) {
             return Tweens::RotateLocal(o, {0, 0, 60}, 1);
         },
         [](Transform& t) { return t.LocalEulerAngles(); },
         {0, 0, 30},
         {0, 0, 60}},
    };
    for (const Case& c : cases) {
        // A new object for every case, so each starts from position 0, rotation 0 and scale 1.
        // "scale x" towards 0 is therefore at 0.5 halfway, with y and z still 1.
        const auto object = New<SceneObject>(c.name);
        c.start(*object);
        Step(15);  // The first step comes with the first frame, so 15 frames make half a second.
        EXPECT_TRUE(IsNear(c.read(object->GetTransform()), c.half, 0.01f)) << c.name;
        Step(15);
        // The end is held to a tighter tolerance than the middle, as the last step must land on
        // the target rather than near it.
        EXPECT_TRUE(IsNear(c.read(object->GetTransform()), c.end, 1e-4f)) << c.name;
        EXPECT_FALSE(Tweens::IsTweening(*object)) << c.name;
    }
}

TEST_F(TweenTest, EasesStartAtZeroEndAtOneAndMirrorEachOther) {
    // Relies on the order of the enum: Linear is 0, and after it come groups of three, each in the
    // order in, out, in-out. An ease inserted out of this order breaks the arithmetic below.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        // Compared exactly, not nearly: any residue here would leave a finished tween slightly off
        // its target.
        EXPECT_EQ(Eased(ease, 0), 0) << e;
        EXPECT_EQ(Eased(ease, 1), 1) << e;
        // Linear belongs to no group, and the remainder below would be negative for it.
        if (e == 0) continue;
        // Finds the first of the group: for e = 5, (5 - 1) % 3 is 1, so in is 4, out is 5 and
        // in-out is 6.
        const auto in = static_cast<Ease>(e - (e - 1) % 3), out = static_cast<Ease>(e - (e - 1) % 3 + 1);
        // An out ease is its in ease turned by half a turn about the middle, so the value at 0.3
        // matches one minus the value at 0.7.
        EXPECT_NEAR(Eased(out, 0.3f), 1 - Eased(in, 0.7f), 1e-5f) << e;
        EXPECT_NEAR(Eased(static_cast<Ease>(e - (e - 1) % 3 + 2), 0.5f), 0.5f, 1e-5f) << e;
    }
    // 0.5 squared is 0.25; for the cubic out ease below, 1 - 0.5 cubed is 0.875.
    EXPECT_FLOAT_EQ(Eased(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_LT(Eased(Ease::InBack, 0.3f), 0) << "back overshoots below the start";
    EXPECT_FLOAT_EQ(Eased(static_cast<Ease>(99), 0.4f), 0.4f) << "an unknown ease is linear";

    // The same curve seen through a running tween: half the time gives a quarter of the way.
    Tweens::MoveLocalOnAxis(*box, 0, 1, 1)->SetEase(Ease::InQuad);
    Step(15);
    EXPECT_NEAR(pose.LocalPosition().x, 0.25f, 0.01f);
}

TEST_F(TweenTest, ADelayWaitsAndTheStartValueIsReadWhenItEnds) {
    Tweens::MoveLocalOnAxis(*box, 0, 10, 1)->SetDelay(0.5f);
    Step(10);
    pose.SetLocalPosition({4, 0, 0});  // Moved during the delay: the tween starts from here.
    // Frame 15 ends the 0.5 s delay exactly, and the box has not left 4 yet.
    Step(5);
    EXPECT_FLOAT_EQ(pose.LocalPosition().x, 4);
    Step(15);
    // Half of the way from 4 to 10 is 7; a start value read when the tween was created would give
    // 5.
    EXPECT_NEAR(pose.LocalPosition().x, 7, 0.01f);

    const auto other = New<SceneObject>("Other");
    // The object stands at 0, but the tween runs from 6 to 10, so it is at 8 halfway.
    Tweens::MoveLocalOnAxis(*other, 0, 10, 1)->SetFrom(6.0f);
    Step(15);
    EXPECT_NEAR(other->GetTransform().LocalPosition().x, 8, 0.01f) << "a start value given beforehand holds";
}

TEST_F(TweenTest, LoopsRestartAndPingPongsComeBack) {
    int completions = 0;
    Tweens::MoveLocalOnAxis(*box, 0, 1, 1)->SetLoops(2)->SetOnComplete([&] { ++completions; });
    // 45 frames are 1.5 s: one full run and half of the second.
    Step(45);
    EXPECT_NEAR(pose.LocalPosition().x, 0.5f, 0.01f) << "halfway through the second run";
    EXPECT_EQ(completions, 0);
    Step(15);
    // The completion comes once after the last loop, not once per loop.
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(pose.LocalPosition().x, 1);

    // One ping-pong loop of a 0.08 s number: up for 0.08 s, back for 0.08 s, then done at the start.
    std::vector<float> seen;
    bool done = false;
    Tweens::Between(box, 0.5f, 0.7f, 0.08f)
        ->SetPingPong(1)
        ->SetOnNumber([&](float value) { seen.push_back(value); })
        ->SetOnComplete([&] { done = true; });
    // Steps of 0.04 s give 0.6, 0.7, 0.6 and 0.5: two steps up and two back.
    Step(1, 0.04f);
    Step(1, 0.04f);
    EXPECT_NEAR(seen.back(), 0.7f, 1e-4f);
    Step(1, 0.04f);
    EXPECT_NEAR(seen.back(), 0.6f, 1e-4f);
    // The way back belongs to the same loop, so reaching 0.7 and turning round does not complete
    // it.
    EXPECT_FALSE(done);
    Step(1, 0.04f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(seen.back(), 0.5f);

    const auto forever = Tweens::RotateOnAxis(*box, 1, 90, 0.5f)->SetPingPong();
    // Long enough for ten round trips of 1 s each.
    StepFor(10);
    EXPECT_TRUE(forever->IsRunning()) << "a ping-pong without a count never ends";
}

TEST_F(TweenTest, CallbacksReportEachStepInTheFormAsked) {
    Vector3 lastVector{-1};
    Color lastColor;
    int steps = 0;
    // With no object given, the tween drives nothing but its callbacks. Both forms are set on one
    // tween, and the number callback runs once per step even though the values are vectors.
    Tweens::Between(nullptr, Vector3(0), Vector3(2, 4, 6), 1)
        ->SetOnVector([&](Vector3 value) { lastVector = value; })
        ->SetOnNumber([&](float) { ++steps; });
    Tweens::Between(nullptr, Color(0, 0, 0, 0), Color(1, 1, 1, 1), 1)->SetOnColor([&](Color value) {
        lastColor = value;
    });
    Step(15);
    EXPECT_TRUE(IsNear(lastVector, {1, 2, 3}, 0.01f));
    EXPECT_TRUE(IsNear(lastColor, {0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(steps, 15);

    // A tween started by a completion takes its first step in the next frame.
    Ref<Tween> second;
    Tweens::DelayedCall(nullptr, 0.1f, [&] { second = Tweens::MoveLocalOnAxis(*box, 0, 1, 1); });
    // 0.1 s is three frames, so the call comes in the third, and the new tween must not move the
    // box in that same frame.
    Step(3);
    ASSERT_TRUE(second);
    EXPECT_FLOAT_EQ(pose.LocalPosition().x, 0);
    Step();
    EXPECT_GT(pose.LocalPosition().x, 0);
}

TEST_F(TweenTest, CancellingByObjectStopsEveryTweenOfItWithOrWithoutCompletions) {
    int completed = 0;
    const auto move = Tweens::MoveLocal(*box, {1, 1, 1}, 1)->SetOnComplete([&] { ++completed; });
    const auto spin = Tweens::Rotate(*box, {0, 90, 0}, 1)->SetOnComplete([&] { ++completed; });
    const auto other = New<SceneObject>("Other");
    // Belongs to another object and so has to survive the cancelling of the box's tweens.
    const auto kept = Tweens::Scale(*other, {2, 2, 2}, 1);
    Step(5);
    EXPECT_TRUE(Tweens::IsTweening(*box));
    // Looked up by id, which can still be asked for after the tween has ended, as is done with the
    // other one below.
    EXPECT_TRUE(Tweens::IsRunning(move->Id()));
    const Vector3 stopped = pose.LocalPosition();

    Tweens::Cancel(*box);
    Step(5);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(Tweens::IsRunning(spin->Id()));
    EXPECT_EQ(pose.LocalPosition(), stopped) << "a cancelled tween leaves the value where it is";
    EXPECT_TRUE(kept->IsRunning());

    Tweens::MoveLocal(*box, {1, 1, 1}, 1)->SetOnComplete([&] { ++completed; });
    Step();
    // Passing true runs the completion of the tween being cancelled. The count is 1 and not 3,
    // because the two cancelled earlier are gone for good.
    Tweens::Cancel(*box, true);
    EXPECT_EQ(completed, 1);

    EngineObject::Destroy(other);
    // Destruction is deferred, so steps are needed. The tween has had at most 13 of its 30 frames
    // by now, so it cannot have stopped by finishing.
    Step(2);
    EXPECT_FALSE(kept->IsRunning()) << "a tween ends with its object";
    Tweens::CancelAll();
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(TweenTest, ColoursAndAlphasReachGraphicsGroupsAndMaterials) {
    const auto panel = Panel();
    const auto image = panel->GetSceneObject().GetComponent<Image>();
    const auto text = panel->GetSceneObject().GetComponentInChildren<Text>();
    image->SetColor(Color::white);
    text->SetColor(Color::white);
    // Fades the image on the panel itself and the text on its child together.
    Tweens::FadeGraphics(*panel, 0, 1);
    Step(15);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 0.01f);
    EXPECT_NEAR(text->GetColor().a, 0.5f, 0.01f);
    // Lets the fade reach 0, so that the recolouring below starts from invisible text and has to
    // bring the alpha back as well.
    Step(15);
    Tweens::RecolorTexts(*panel, Color::red, 1);
    StepFor(1);
    EXPECT_TRUE(IsNear(text->GetColor(), Color::red));
    EXPECT_TRUE(IsNear(image->GetColor(), Color::white.WithAlpha(0))) << "only the texts change";

    const auto group = panel->GetSceneObject().AddComponent<CanvasGroup>();
    // A group has its own alpha, separate from the colours of the graphics under it, which the
    // steps above left changed.
    Tweens::FadeGroup(*group, 0.2f, 1);
    StepFor(1);
    EXPECT_NEAR(group->Alpha(), 0.2f, 1e-4f);

    const auto cube = Primitives::Create(PrimitiveType::Cube);
    const auto material = New<Material>(Shader::Get("Unlit/Color"));
    material->SetMainColor(Color::white);
    cube->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    Tweens::Fade(*cube, 0.25f, 1);
    StepFor(1);
    // Read back through the renderer, so the check sees the colour of the material the cube holds.
    EXPECT_NEAR(cube->GetComponent<MeshRenderer>()->GetMaterials()[0]->MainColor().a, 0.25f, 1e-4f);
    Tweens::Recolor(*cube, Color::green, 0.5f);
    StepFor(0.5f);
    EXPECT_TRUE(IsNear(cube->GetComponent<MeshRenderer>()->GetMaterials()[0]->MainColor(), Color::green));
}

TEST_F(TweenTest, AnchoredMovesAndPathsGetThere) {
    const auto panel = Panel();
    Tweens::MoveAnchored(*panel, {100, 50, 0}, 1);
    // The two targets disagree on z, 0 against 10; the expected 10 is that of the tween started
    // second.
    Tweens::MoveAnchoredOnAxis(*panel, 2, 10, 1);
    StepFor(1);
    EXPECT_TRUE(IsNear(panel->AnchoredPosition3D(), {100, 50, 10}));

    // One curve from the origin up and over to (4, 0, 0): halfway along it is at the top of the arch.
    Tweens::MoveLocalAlong(*box, {{0, 0, 0}, {0, 2, 0}, {4, 2, 0}, {4, 0, 0}}, 1);
    Step(15);
    // At the middle of a cubic curve the four points weigh 1, 3, 3 and 1 eighths: x is (3 * 4 + 4)
    // / 8 = 2 and y is (3 * 2 + 3 * 2) / 8 = 1.5.
    EXPECT_NEAR(pose.LocalPosition().x, 2, 0.05f);
    EXPECT_NEAR(pose.LocalPosition().y, 1.5f, 0.05f);
    Step(15);
    EXPECT_TRUE(IsNear(pose.LocalPosition(), {4, 0, 0}));
}

TEST_F(TweenTest, TimeScalePausesAndBadInput) {
    Time::SetTimeScale(0);
    const auto scaled = Tweens::MoveLocalOnAxis(*box, 0, 1, 1);
    const auto other = New<SceneObject>("Other");
    // Advances by real time, so it gets halfway in 0.5 s although the game's clock stands still.
    Tweens::MoveLocalOnAxis(*other, 0, 1, 1)->SetIgnoreTimeScale(true);
    StepFor(0.5f);
    EXPECT_FLOAT_EQ(pose.LocalPosition().x, 0);
    EXPECT_NEAR(other->GetTransform().LocalPosition().x, 0.5f, 0.01f);
    Time::SetTimeScale(1);
    // Paused as the clock starts again, so the box staying at 0 is now due to the pause and not to
    // the time scale.
    scaled->SetPaused(true);
    StepFor(0.5f);
    EXPECT_FLOAT_EQ(pose.LocalPosition().x, 0);

    // Bad arguments fail at the call itself, not in a later frame. The setters are tried on the
    // paused tween, which is still alive.
    EXPECT_TRUE(FailsWith([&] { Tweens::MoveLocal(*box, {NAN, 0, 0}, 1); }, "not finite"));
    EXPECT_TRUE(FailsWith([&] { Tweens::MoveLocalAlong(*box, {{0, 0, 0}, {1, 1, 1}}, 1); }, "four points"));
    EXPECT_TRUE(FailsWith([&] { Tweens::MoveOnAxis(*box, 3, 1, 1); }, "an axis is 0, 1 or 2"));
    EXPECT_TRUE(FailsWith([&] { Tweens::Scale(*box, {1, 1, 1}, NAN); }, "duration"));
    EXPECT_TRUE(FailsWith([&] { scaled->SetDelay(NAN); }, "delay"));
    EXPECT_TRUE(FailsWith([&] { scaled->SetFrom(INFINITY); }, "start"));
}

}  // namespace
}  // namespace zorb
