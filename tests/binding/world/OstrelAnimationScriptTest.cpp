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
    OstrelAnimationScriptTest() {
        RegisterGraphicsTypes();
        RegisterAnimationTypes();
        SceneObject::DestroyImmediate(character->GetComponent<Animation>());
        character->SetActive(false);
        animation = character->AddComponent<OstrelAnimation>();
        animation->m_CullingMode = AnimatorCullingMode::AlwaysAnimate;
        animation->m_clipABName = "hero";
        character->SetActive(true);
        SetGlobal("animation", animation);
        for (const Ref<AnimationClip>& clip : MakeModelClips(model)) SetGlobal(clip->Name(), clip);
    }

    ModelData model = ReadModel(AsBytes(TestCharacterGltf()), "character.gltf");
    Ref<SceneObject> character = InstantiateModel(model, "character");
    Ref<OstrelAnimation> animation;
};

TEST_F(OstrelAnimationScriptTest, MissingClipsAreFetchedThroughTheScriptsFunction) {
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

}  // namespace
}  // namespace zorb
