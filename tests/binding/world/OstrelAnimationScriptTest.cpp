/*
 * Plays, fades, queues and layers animation clips on OstrelAnimation from scripts, then steps
 * frames and checks states and bone rotations. The fixture swaps the model's own Animation for the
 * tested component and publishes the model's clips as globals under their names. Clips that a
 * component lacks come from GetClipFunc, which is shared between components, so a test installs it
 * before its first Play by name. Errors about the lacking default state are expected and counted
 * where they arise.
 */
#include "binding/BindingTest.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/ModelInstance.h"
#include "engine/graphics/Graphics.h"
#include "support/TestCharacter.h"
#include "world/character/OstrelAnimation.h"

namespace zorb {
namespace {

class OstrelAnimationScriptTest : public BindingTest {
protected:
    // Members are built before this body runs, so model and character already exist here;
    // character is made from model and must stay declared after it.
    OstrelAnimationScriptTest() {
        RegisterGraphicsTypes();
        RegisterAnimationTypes();
        SceneObject::DestroyImmediate(character->GetComponent<Animation>());
        // Fields are set while the object is inactive, so they are in place when activation starts
        // the component.
        character->SetActive(false);
        animation = character->AddComponent<OstrelAnimation>();
        // Bones keep moving whether or not the character is visible, which the rotation checks
        // rely on.
        animation->m_CullingMode = AnimatorCullingMode::AlwaysAnimate;
        // This name is the first argument of the fetch function, so asking for Fly is recorded as
        // hero/Fly.
        animation->m_clipABName = "hero";
        character->SetActive(true);
        // Without a default clip, creating and enabling it each play a default state it lacks.
        EXPECT_EQ(log.TakeErrors(noDefault), 2);
        SetGlobal("animation", animation);
        for (const Ref<AnimationClip>& clip : MakeModelClips(model)) SetGlobal(clip->Name(), clip);
    }

    ModelData model = ReadModel(AsBytes(TestCharacterGltf()), "character.gltf");
    Ref<SceneObject> character = InstantiateModel(model, "character");
    Ref<OstrelAnimation> animation;
    static constexpr std::string_view noDefault =
        "Cannot play state with name Default because there is no state with that name";
};

TEST_F(OstrelAnimationScriptTest, MissingClipsAreFetchedThroughTheScriptsFunction) {
    // The function returns nothing for Fly, so Play gives false and adds no clip; Walk is fetched,
    // added and played, which leaves a clip count of 1.
    ASSERT_TRUE(Runs(R"lua(
        asked = {}
        OstrelAnimation.GetClipFunc = function(bundle, name)
            table.insert(asked, bundle .. "/" .. name)
            if name == "Walk" then return Walk end
        end
        assert(not animation:Play("Fly"))
        assert(animation:Play("Walk"))
        assert(animation:IsPlaying(0, "Walk"))
        assert(table.concat(asked, " ") == "hero/Fly hero/Walk")
        assert(animation:GetClipCount(0) == 1)
        assert(animation:GetState("Walk").clip == Walk)
        assert(animation:get_Item("Walk").weight == 1)
        animation:AddClip(Wave, "Wave")
        animation:CrossFade("Wave", 0.2)
    )lua"));
    const Quaternion before = character->GetTransform().Find("Character/Hips/LegL")->LocalRotation();
    StepFor(0.1f);
    EXPECT_GT(Angle(before, character->GetTransform().Find("Character/Hips/LegL")->LocalRotation()), 1);
    // The fade lasts 0.2 seconds: the rotation check at 0.1 falls inside it, and by 0.4 Walk has
    // stopped.
    StepFor(0.3f);
    EXPECT_TRUE(Runs(R"lua(
        assert(not animation:IsPlaying(0, "Walk"))
        assert(animation:IsPlaying(0, "Wave"))
        animation.speed = 2
        assert(animation.speed == 2)
        animation:Stop()
        assert(not animation.isPlaying)
    )lua"));
    EXPECT_TRUE(Raises("animation:Play(true)", "invalid arguments to method: OstrelAnimation.Play"));
    EXPECT_TRUE(Raises("animation:Stop('Walk')", "invalid arguments to method: OstrelAnimation.Stop"));
    EXPECT_TRUE(Raises("animation:Play('Walk', 3)", "layer"));
    EXPECT_TRUE(Raises("animation:RemoveClip(nil)", "clip"));
}

TEST_F(OstrelAnimationScriptTest, ScriptsQueueAndLayerClips) {
    // A second character with two layers, the upper one masked to the arm.
    const Ref<SceneObject> second = InstantiateModel(model, "second");
    SceneObject::DestroyImmediate(second->GetComponent<Animation>());
    second->SetActive(false);
    const Ref<OstrelAnimation> layered = second->AddComponent<OstrelAnimation>();
    layered->m_CullingMode = AnimatorCullingMode::AlwaysAnimate;
    layered->m_Layers = 2;
    const auto arm = New<AvatarMask>();
    arm->AddTransformPath("Hips/Spine/ArmL");
    // The list is indexed by layer: no mask on layer 0, the arm mask on layer 1, so Wave moves the
    // arm while Walk plays on layer 0.
    layered->m_AvatarMask = {nullptr, arm};
    second->SetActive(true);
    EXPECT_EQ(log.TakeErrors(noDefault), 2);
    SetGlobal("layered", layered);
    ASSERT_TRUE(Runs(R"lua(
        local QueueMode = (Engine.Animation and Engine).QueueMode  -- The animation module holds them.
        OstrelAnimation.GetClipFunc = function(bundle, name) return _G[name] end
        -- The fetcher is shared: this component fetches through the one installed above.
        assert(layered:Play("Walk"))
        assert(layered:IsPlaying(0, "Walk"))
        assert(layered:IsStateExist("Walk") and not layered:IsStateExist("Walk", 1))
        layered:AddClip(Wave, "Wave", 1)
        assert(layered:Play("Wave", 1, 0.5))
        assert(layered:IsPlaying(1, "Wave") and layered:IsPlaying(0, "Walk"))
        assert(layered.this["Walk"].weight == 1)
        assert(#layered:GetStates(1) == 1)
        layered:Rewind("Wave", 1)
        assert(layered:GetState("Wave", 1).time == 0)
        assert(layered:Play(0) == false)  -- Layer 0 has no default state.
        layered:PlayQueued("Idle", QueueMode.CompleteOthers)
    )lua"));
    // This one error comes from Play(0) in the script.
    EXPECT_EQ(log.TakeErrors(noDefault), 1);
    const Ref<Transform> armBone = second->GetTransform().Find("Character/Hips/Spine/ArmL");
    StepFor(0.5f);
    // DeltaAngle wraps the angle, so a z of 270 becomes -90 with an absolute value of 90, and
    // either direction of the swing passes.
    EXPECT_NEAR(std::abs(DeltaAngle(0, armBone->LocalEulerAngles().z)), 90, 2);  // The wave's last step.
    EXPECT_TRUE(Runs(R"lua(
        -- Walk loops, so the queued idle waits; played now, it fades in at once.
        assert(not layered:IsPlaying(0, "Idle"))
        layered:CrossFadeQueued(0, "Idle", 0.2, Engine.QueueMode.PlayNow)
        assert(layered:IsPlaying(0, "Idle"))
        assert(layered:IsPlaying(0, "Walk"))  -- Fading out.
    )lua"));
    // The 0.2 second fade is over after 0.3 seconds, so Walk has ended by the next check.
    StepFor(0.3f);
    EXPECT_TRUE(Runs(R"lua(
        assert(not layered:IsPlaying(0, "Walk"))
        layered:SetLayerWeight(1, 0)
        layered:Stop(0, "Idle")
        assert(layered:IsPlaying(0, "Idle"))  -- Its clone plays on.
        layered:Stop()
        assert(not layered:IsPlaying(0, "Idle") and not layered.isPlaying)
    )lua"));
    // This component has layers 0 and 1, so 2 is the first index out of range.
    EXPECT_TRUE(Raises("layered:Play('Wave', 2)", "layer"));
}

}  // namespace
}  // namespace zorb
