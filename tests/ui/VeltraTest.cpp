/*
 * Checks tweens started in three ways: as items of a VeltraComponent, through the VeltraAgent
 * functions with Lua callbacks, and directly through Tweens. The component and the object it
 * animates are separate, so a test can tell which of the two a call affects. Tweens advance as
 * frames are stepped, and values are read at the start, partway or after the end.
 */
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/visuals/Image.h"
#include "support/ScriptTest.h"
#include "ui/tween/VeltraAgent.h"
#include "ui/tween/VeltraComponent.h"

namespace zorb {
namespace {

using Item = VeltraComponent::VeltraItem;

class VeltraTest : public ScriptTest {
public:
    Ref<VeltraComponent> tweens = Spawn<VeltraComponent>();
    Ref<SceneObject> target = New<SceneObject>("Target");

    // Items are addressed later by the order in which they were added, starting at 0. The
    // component shares the returned item, so a test can still set its mode and start value before
    // the tween runs.
    Ref<Item> AddItem(VeltraComponent::VeTweenType type, float time) {
        const Ref<Item> item = New<Item>();
        item->_gameobject = target;
        item->_veType = type;
        item->_fTime = time;
        tweens->AddTweenItem(item);
        return item;
    }
};

TEST_F(VeltraTest, RunAllReportsTheFirstOfTheLongestTweens) {
    target->GetTransform().SetLocalPosition({10, 0, 0});
    const Ref<Item> move = AddItem(VeltraComponent::VeTweenType::Move, 0.5f);
    move->_vtMode = VeltraComponent::VeVector3Mode::X;
    // For a move the start value is an offset from the resting place: 10 - 100 = -90. The scale
    // below takes its start value as it is.
    move->_vtFromValue = {-100, 0, 0};
    const Ref<Item> first = AddItem(VeltraComponent::VeTweenType::Scale, 0.8f);
    first->_vtMode = VeltraComponent::VeVector3Mode::XYZ;
    first->_vtFromValue = Vector3(0.5f);
    AddItem(VeltraComponent::VeTweenType::Rotate, 0.8f);
    std::vector<Ref<Item>> completed;
    tweens->_OnComplete->AddListener([&](Ref<Item> item) { completed.push_back(item); });

    tweens->RunAllTween();
    EXPECT_EQ(target->GetTransform().LocalPosition().x, -90) << "100 left of where it rests";
    EXPECT_EQ(target->GetTransform().LocalScale(), Vector3(0.5f));
    EXPECT_FALSE(tweens->RunTween(0)) << "it is running";
    EXPECT_TRUE(tweens->IsTweening());
    StepFor(1);
    EXPECT_NEAR(target->GetTransform().LocalPosition().x, 10, 1e-3f);
    EXPECT_EQ(target->GetTransform().LocalScale(), Vector3(1)) << "back to the scale it had";
    // Two tweens last 0.8 s, and the completion event fires once, for the one added first. The
    // shorter move reports nothing.
    EXPECT_EQ(completed, (std::vector{first}));
    EXPECT_FALSE(tweens->IsTweening());
    EXPECT_FALSE(tweens->RunTween(7));
}

TEST_F(VeltraTest, CancellingStopsEveryTweenOfTheTarget) {
    AddItem(VeltraComponent::VeTweenType::Move, 1);
    // This tween is started outside the component, yet cancelling item 0 must stop it too, because
    // both have the same target.
    Tweens::MoveLocal(*target, {0, 5, 0}, 1);
    tweens->CancelTween(0, false);
    StepFor(0.5f);
    EXPECT_EQ(target->GetTransform().LocalPosition(), Vector3(0));

    // Disabling puts the resting scale back at once.
    tweens->GetTransform().SetLocalScale(Vector3(3));
    tweens->SetEnabled(false);
    EXPECT_EQ(tweens->GetTransform().LocalScale(), Vector3(1));
}

TEST_F(VeltraTest, TheAgentCallsBackOnlyWhenAsked) {
    ASSERT_TRUE(Runs(
        "done, steps = 0, 0 function finish() done = done + 1 end function step(v) steps = steps + 1 end"));
    const LuaFunction finish = state->Globals().Get<LuaFunction>("finish");
    const LuaFunction step = state->Globals().Get<LuaFunction>("step");
    VeltraAgent::moveLocalX(*target, 4, 0.2f, finish, step);
    // Null callbacks are allowed: the scale still runs to its end.
    VeltraAgent::scale(*target, Vector3(2), 0.2f, nullptr, nullptr, 0, 0);
    StepFor(0.4f);
    EXPECT_EQ(Eval<int>("done"), 1);
    // The number of steps depends on the frame length, so only a lower bound is checked.
    EXPECT_GT(Eval<int>("steps"), 3);
    EXPECT_EQ(target->GetTransform().LocalScale(), Vector3(2));

    VeltraAgent::moveLocalY(*target, 4, 0.2f, finish, nullptr);
    VeltraAgent::cancel(*target);
    StepFor(0.4f);
    // The 1 comes from the first move; the cancelled one adds nothing even after its 0.2 s have
    // passed.
    EXPECT_EQ(Eval<int>("done"), 1) << "cancelling calls no completion";

    // Only the graphics shown when it starts are painted.
    const Ref<Canvas> canvas = Spawn<Canvas>();
    const Ref<Image> shown = Spawn<Image>(&canvas->GetTransform()),
                     hidden = Spawn<Image>(&canvas->GetTransform());
    hidden->GetSceneObject().SetActive(false);
    VeltraAgent::colorAll(canvas->GetSceneObject(), Color::red, Color::blue, 0.1f, nullptr, nullptr);
    // Showing the image after the call proves that the graphics are chosen once at the start and
    // not on each frame.
    hidden->GetSceneObject().SetActive(true);
    StepFor(0.3f);
    EXPECT_EQ(shown->GetColor(), Color::blue);
    EXPECT_EQ(hidden->GetColor(), Color::white);
}

}  // namespace
}  // namespace zorb
