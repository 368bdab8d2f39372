/*
 * Drives the legacy animation, the animator and the tweens from scripts, with C++ advancing the
 * frames in between. A first script sets things up in Lua globals, `Step` or `StepFor` lets time
 * pass, and a second script checks the outcome. The expected values rest on a fixed frame of a
 * thirtieth of a second.
 */
#include "binding/BindingTest.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace zorb {
namespace {

class AnimationScriptTest : public BindingTest {
protected:
    // Both component types are registered here, ahead of the first script that adds one.
    AnimationScriptTest() {
        TypeOf<Animation>().Register();
        TypeOf<Animator>().Register();
    }
};

TEST_F(AnimationScriptTest, ScriptsPlayCrossFadeAndQueueLegacyStates) {
    for (const auto& [name, x] : {std::pair{"Idle", 0.0f}, {"Run", 4.0f}}) {
        auto clip = New<AnimationClip>();
        clip->SetName(name);
        clip->wrapMode = WrapMode::Loop;
        // The curve has the same value at 0 and at 1, so the hips stay put, yet the clip gets its
        // length of one second.
        clip->SetCurve("Hips", "Transform", "localPosition.x", AnimationCurve::Linear(0, x, 1, x));
        // `name` is a `const char*`, and a plain `==` against a literal would compare addresses.
        SetGlobal(name == std::string("Idle") ? "idle" : "run", clip);
    }
    ASSERT_TRUE(Runs(R"lua(
        local body = Engine.SceneObject.New("Body")
        hips = Engine.SceneObject.New("Hips")
        hips.transform:SetParent(body.transform)
        animation = body:AddComponent(Engine.Animation)
        animation:AddClip(idle, "Idle")
        animation:AddClip(run, "Run")
        assert(run.length == 1 and run.isLooping and not run.empty)
        assert(animation:GetClipCount() == 2)
        assert(animation:Play("Idle"))
        animation:CrossFade("Run", 0.4)
        animation:GetState("Run").speed = 2
        queued = animation:PlayQueued("Idle", Engine.QueueMode.CompleteOthers)
    )lua"));
    // Six frames are 0.2 seconds, and at speed 2 the state "Run" reaches 0.4. "Run" loops, so the
    // queued "Idle" is still waiting.
    Step(6);
    EXPECT_TRUE(Runs(R"lua(
        assert(animation:IsPlaying("Run") and animation.isPlaying)
        assert(queued.name == "Idle - Queued Clone" and not queued.enabled)
        assert(math.abs(animation:GetState("Run").time - 0.4) < 1e-3)
        -- A state is a tracked reference: two lookups name the one state.
        local run, again = animation:GetState("Run"), animation:GetState("Run")
        assert(run:Equals(again) and run:GetHashCode() == again:GetHashCode())
        assert(not run:Equals(animation:GetState("Idle")) and not run:Equals(nil))
        animation:Stop()
        assert(not animation.isPlaying)
    )lua"));
    EXPECT_TRUE(Raises("animation:GetState('Run').weight = -1", "cannot be negative"));
    EXPECT_TRUE(Raises("animation:AddClip(nil, 'x')", "clip"));
}

// No controller is assigned and no frame passes, so `Play` fails, a parameter never set reads as
// false and the root has not moved.
TEST_F(AnimationScriptTest, ScriptsDriveTheAnimatorAndReadItsRootMotion) {
    ASSERT_TRUE(Runs(R"lua(
        local walker = Engine.SceneObject.New("Walker")
        animator = walker:AddComponent(Engine.Animator)
        animator.applyRootMotion = true
        animator:SetFloat("speed", 1.5)
        assert(animator:GetFloat("speed") == 1.5 and not animator:GetBool("grounded"))
        assert(not animator:Play("Walk"))
        animator:Rebind()
        assert(animator.deltaPosition == Vector3.zero)
        assert(animator.cullingMode == Engine.AnimatorCullingMode.AlwaysAnimate)
    )lua"));
}

TEST_F(AnimationScriptTest, ScriptsStartChainAndCancelTweens) {
    ASSERT_TRUE(Runs(R"lua(
        box = Engine.SceneObject.New("Box")
        done, steps = 0, 0
        local tween = Veltra.moveLocalX(box, 3, 1)
        tween:setEase(VeltraEase.InQuad):setDelay(0):setOnComplete(function() done = done + 1 end)
        Veltra.value(box, 0, 10, 0.5):setOnUpdate(function(v) steps = steps + 1 end)
        spin = Veltra.rotateY(box, 90, 0.2):setLoopPingPong()
        id = tween.uniqueId
        assert(Veltra.isTweening(box) and Veltra.isTweening(id))
        Veltra.delayedCall(0.1, function() late = true end)
    )lua"));
    // The half-second value tween updates in 15 frames of this second. The move ends just in time,
    // while the ping-pong spin goes on until it is cancelled.
    StepFor(1);
    EXPECT_TRUE(Runs(R"lua(
        assert(done == 1 and steps == 15 and late)
        assert(math.abs(box.transform.localPosition.x - 3) < 1e-4)
        assert(spin.isRunning)
        Veltra.cancel(box)
        assert(not Veltra.isTweening(box))
    )lua"));
    // In Lua 0 / 0 is NaN, which must be refused before it gets into a transform.
    EXPECT_TRUE(Raises("Veltra.moveLocal(box, Vector3.New(0 / 0, 0, 0), 1)", "not finite"));
}

}  // namespace
}  // namespace zorb
