/*
 * Lua chunks drive effect and face components through the script binding, and the C++ side then
 * checks what they did. SetGlobal hands C++ objects to the scripts, and globals that a chunk
 * leaves behind can be read by later calls. Frames pass in between with Step and StepFor, so an
 * effect that takes time is started in a chunk and judged after the steps.
 */
#include "binding/BindingTest.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "world/character/FaceController.h"
#include "world/character/FollowBoneUpdate.h"
#include "world/effects/ChangeMaterial.h"
#include "world/effects/EffectDelay.h"
#include "world/effects/EffectQuarnTrail.h"
#include "world/effects/GhostTrail.h"

namespace zorb {
namespace {

using EffectScriptTest = BindingTest;

TEST_F(EffectScriptTest, ScriptsDriveStacksTrailsAndGhosts) {
    ASSERT_TRUE(Runs(R"lua(
        local holder = Engine.SceneObject.New("buffs")
        stack = holder:AddComponent(EffectBuffStack)
        stack:SetStack(3)  -- no markers yet
        markers = {}
        for i = 1, 3 do markers[i] = Engine.SceneObject.New("marker" .. i) end
        stack.objList = markers
        stack:SetStack(1)
        assert(markers[1].activeSelf and not markers[2].activeSelf and not markers[3].activeSelf)

        local character = Engine.SceneObject.New("character")
        ghost = character:AddComponent(GhostTrail)
        ghost:SetTimeParams(0.1, 1, 0.5)
        ghost:SetIsShow(true)
        assert(ghost.openGhostTrail and math.abs(ghost.lifeTime - 1) < 1e-6)
        assert(math.abs(ghost.tintColor.a - 0.5) < 1e-6)

        EffectQuarnTrail.SetQuality(false, 2)
        EffectQuarnTrail.Version = "1.2.1"
        assert(EffectQuarnTrail.Version == "1.2.1")
    )lua"));
    EXPECT_EQ(EffectQuarnTrail::Version, "1.2.1");
    // Version and the quality settings are static, so what the script wrote outlives its objects;
    // they are set again here and by the SetQuality call below.
    EffectQuarnTrail::Version = "1.2.0";
    EXPECT_FALSE(EffectQuarnTrail::isHighLevel);
    EXPECT_EQ(EffectQuarnTrail::granularityRate, 2);
    EffectQuarnTrail::SetQuality(true, 1);

    const auto blade = New<SceneObject>("blade");
    // The object stays inactive until both points are assigned, so the trail doesn't become active
    // with empty ends.
    blade->SetActive(false);
    const Ref<EffectQuarnTrail> trail = blade->AddComponent<EffectQuarnTrail>();
    for (const char* name : {"start", "end"}) {
        const auto end = New<SceneObject>(name);
        end->GetTransform().SetParent(&blade->GetTransform(), false);
        // The ends lie at y 0 and y 2, which gives the width of 2 and the head position at y 1
        // that the script expects.
        end->GetTransform().SetLocalPosition({0, name[0] == 's' ? 0.0f : 2.0f, 0});
        (name[0] == 's' ? trail->PointStart : trail->PointEnd) = &end->GetTransform();
    }
    blade->SetActive(true);
    SetGlobal("trail", trail);
    SetGlobal("material", New<Material>(*Shader::Find("Effects/Trail")));
    ASSERT_TRUE(Runs(R"lua(
        assert(math.abs(trail.TrailWidth - 2) < 1e-5)
        assert(math.abs(trail.CurHeadPos.y - 1) < 1e-5)
        assert(trail:SetSharedMaterial(material))
        assert(not trail:SetSharedMaterial(material))
        assert(trail:GetMaterialColorName(material) == "_TintColor")
        assert(trail.MyMaterial == material)
        trail:StopSmoothly(0.2)
    )lua"));
    Step(10);
    EXPECT_FALSE(blade->ActiveSelf());
    // The ended fade logs this message once, so the error is expected here.
    EXPECT_EQ(log.TakeErrors("mFadeT < 0f"), 1);
    // Scripts can read the property, as above, but assigning to it raises an error that names it.
    EXPECT_TRUE(Raises("trail.CurHeadPos = Vector3.zero", "CurHeadPos"));
}

TEST_F(EffectScriptTest, FaceSlidersFromScripts) {
    const Ref<FaceController> face = Spawn<FaceController>();
    const auto nose = New<SceneObject>("nose");
    ModifyBoneNode node;
    node.transform = &nose->GetTransform();
    // With maxAdd 1, a slider value of 1 puts the nose at local x 1.
    node.maxAdd = 1;
    face->bones = {{"nose", "", 0.5f, {node}}};
    SetGlobal("face", face);
    ASSERT_TRUE(Runs(R"lua(
        assert(face:GetBoneLength() == 1 and face:GetBoneName(0) == "nose")
        face:SetBoneValue(0, 1)
        assert(face._Material == nil)
    )lua"));
    EXPECT_NEAR(nose->GetTransform().LocalPosition().x, 1, 1e-5f);
    EXPECT_TRUE(Raises("face:SetBoneValue(3, 1)", "outside"));
    EXPECT_TRUE(Raises("face._Material = nil", "_Material"));
}

TEST_F(EffectScriptTest, DissolvesAndLostBonesCallBackOnce) {
    ASSERT_TRUE(Runs(R"lua(
        local holder = Engine.SceneObject.New("dissolving")
        fade = holder:AddComponent(ChangeMaterial)
        calls = 0
        fade:DissolveImage(0.2, function() calls = calls + 1 end)

        local bone = Engine.SceneObject.New("bone")
        local follower = Engine.SceneObject.New("follower"):AddComponent(FollowBoneUpdate)
        follower.target = bone.transform
        lost = 0
        follower.targetDestory = function() lost = lost + 1 end
        Engine.SceneObject.Destroy(bone)
    )lua"));
    // Half a second covers the 0.2 second dissolve with time to spare, so a second callback would
    // raise the count above 1.
    StepFor(0.5f);
    EXPECT_EQ(Eval<int>("calls"), 1);
    EXPECT_EQ(Eval<int>("lost"), 1);
}

}  // namespace
}  // namespace zorb
