/*
 * Drives the world functions of ZorbUtils from scripts: ray casts, navigation, character
 * colouring, bone following, sector meshes, shattering and quality levels. Each test builds its
 * scene in C++ or in the script and hands objects across as globals. Results that are Lua values
 * are asserted inside the script, while components, materials and logged errors are read from C++
 * afterwards. Much of the checking concerns the shape of an answer, since a miss may give no
 * value, a nil or an empty table depending on the function.
 */
#include "binding/BindingTest.h"
#include "engine/animation/ModelInstance.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "support/TestCharacter.h"
#include "support/TestRoof.h"
#include "world/LayerManager.h"
#include "world/character/FollowBoneUpdate.h"
#include "world/effects/ShatterTool.h"
#include "world/scene/GameQualitySetting.h"

namespace zorb {
namespace {

using ZorbUtilsWorldScriptTest = BindingTest;

// The crate's box is one unit high around the origin, so a ray falling from y = 10 meets it at y =
// 0.5 after 9.5 units; a length of 1 stops short. Only Raycast answers a miss with values, false
// and a table without a collider; the other two return nothing. The mask 2.9 is cut to 2, which is
// bit 1, and the crate is on layer 0.
TEST_F(ZorbUtilsWorldScriptTest, SingleRayCastsCountTheirArgumentsAndAnswerInTheirOwnShapes) {
    ASSERT_TRUE(Runs(R"lua(
        local BoxCollider = require "Engine.BoxCollider"
        crate = Engine.SceneObject.New("Crate")
        crate:AddComponent(BoxCollider)
        local down = Ray.New(Vector3.New(0, 10, 0), Vector3.New(0, -1, 0))

        local hit, info = ZorbUtils.Raycast(down, 100, -1)
        assert(hit == true and info.collider.sceneObject == crate and math.abs(info.point.y - 0.5) < 1e-3)
        local go, point = ZorbUtils.RaycastSimple(down, 100, -1)
        assert(go == crate and math.abs(point.y - 0.5) < 1e-3)
        assert(math.abs(ZorbUtils.RaycastPos(down, 100, -1).y - 0.5) < 1e-3)

        -- Too short, or on no layer of the mask.
        hit, info = ZorbUtils.Raycast(down, 1, -1)
        assert(hit == false and type(info) == "table" and info.collider == nil)
        assert(select("#", ZorbUtils.RaycastSimple(down, 1, -1)) == 0)
        assert(select("#", ZorbUtils.RaycastPos(down, 100, 0)) == 0)
        assert(select("#", ZorbUtils.RaycastPos(down, 100, 2.9)) == 0, "2.9 is the mask of layer 1 alone")
    )lua"));
    // These casts take exactly three arguments. The count is checked with its own message, while a
    // wrong type in a call of the right length is reported by position, as "#2" below.
    EXPECT_TRUE(Raises("ZorbUtils.Raycast(Ray.New(Vector3.zero, Vector3.up), 1)",
                       "no overload for method takes '2' arguments"));
    EXPECT_TRUE(Raises("ZorbUtils.RaycastPos(Ray.New(Vector3.zero, Vector3.up), 1, -1, 0)",
                       "no overload for method takes '4' arguments"));
    EXPECT_TRUE(Raises("ZorbUtils.RaycastSimple(Ray.New(Vector3.zero, Vector3.up), 'far', -1)", "#2"));
}

// The two show types answer differently: the transparent roof adds its renderer and its object to
// the lists, while the occlusion roof only sets the flag to 1. A segment that meets no roof gives
// two empty tables and 0. A segment of zero length also gives three values, but the first two are
// nil, so a script must check for nil before it walks the lists.
TEST_F(ZorbUtilsWorldScriptTest, RoofsOnASegmentComeBackAsTwoListsAndAFlag) {
    const Ref<HouseTop> clear = TestRoof(3, HouseTop::ShowType::Transparent);
    TestRoof(6, HouseTop::ShowType::Occlusion);
    // The wall has a collider but no HouseTop, and it stands at z = -3 so that only the segment
    // towards negative z crosses it.
    New<SceneObject>("wall")->AddComponent<BoxCollider>()->GetTransform().SetPosition({0, 0, -3});
    SetGlobal("clearRenderer", clear->rendererList[0]);
    SetGlobal("clearRoof", Ref<SceneObject>(&clear->GetSceneObject()));
    Step();
    EXPECT_TRUE(Runs(R"lua(
        local renderers, objects, occluded = ZorbUtils.RaycastAllHouseTop(Vector3.zero, Vector3.New(0, 0, 10), -1)
        assert(#renderers == 1 and renderers[1] == clearRenderer)
        assert(#objects == 1 and objects[1] == clearRoof)
        assert(occluded == 1)

        renderers, objects, occluded = ZorbUtils.RaycastAllHouseTop(Vector3.zero, Vector3.New(0, 0, -10), -1)
        assert(next(renderers) == nil and next(objects) == nil and occluded == 0, "a wall is no roof")

        local p = Vector3.New(1, 1, 1)
        local n = select("#", ZorbUtils.RaycastAllHouseTop(p, p, -1))
        renderers, objects, occluded = ZorbUtils.RaycastAllHouseTop(p, p, -1)
        assert(n == 3 and renderers == nil and objects == nil and occluded == 0)
    )lua"));
}

TEST_F(ZorbUtilsWorldScriptTest, NavigationSamplesAndAgents) {
    const auto ground = New<SceneObject>("ground");
    ground->SetLayer(LayerManager::Terrain);
    // The box is one unit high, so its centre at -0.5 puts the walkable top at y = 0; with a size
    // of 20 it reaches 10 units each way, which leaves x = 40 far outside.
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {20, 1, 20};
    // The ground must have its layer, place and size by now, because the mesh is built from the
    // scene as it stands.
    NavMesh::Build();
    Step();
    // The search distance of FindClosestEdge loses its fraction: from a height of 1.5, 2.9 becomes
    // 2 and reaches the ground, while 0.5 becomes 0 and finds nothing. AddNavMeshAgent gives a new
    // agent a speed of 100. On an object that already has one it returns the same agent and
    // replaces only the area mask, so a speed set by a script survives. For a nil object it
    // returns one nil, not an empty result.
    EXPECT_TRUE(Runs(R"lua(
        local position, distance = ZorbUtils.SamplePositionXZ(2, 3, -1)
        assert(math.abs(position.x - 2) < 0.2 and math.abs(position.z - 3) < 0.2 and distance < 0.2)
        assert(select("#", ZorbUtils.SamplePositionXZ(40, 0, -1)) == 0)

        position, distance = ZorbUtils.SamplePosition(Vector3.New(1, 0.5, 1), -1)
        assert(math.abs(position.y) < 0.2 and distance > 0.3)
        assert(select("#", ZorbUtils.SamplePosition(Vector3.New(1, 5, 1), -1)) == 0)

        assert(select("#", ZorbUtils.FindClosestEdge(Vector3.New(0, 1.5, 0), -1, 2.9)) == 2)
        assert(select("#", ZorbUtils.FindClosestEdge(Vector3.New(0, 1.5, 0), -1, 0.5)) == 0, "within 0")
        assert(ZorbUtils.GetAgentLayer(Vector3.New(0, 0.2, 0), 2.9, -1) == 1)
        assert(select("#", ZorbUtils.GetAgentLayer(Vector3.New(0, 5, 0), 2.9, -1)) == 0)

        local n = select("#", ZorbUtils.AddNavMeshAgent(nil, 1))
        assert(n == 1 and ZorbUtils.AddNavMeshAgent(nil, 1) == nil)
        walker = Engine.SceneObject.New("Walker")
        agent = ZorbUtils.AddNavMeshAgent(walker, 5)
        assert(agent.speed == 100 and agent.areaMask == 5)
        agent.speed = 3
        assert(ZorbUtils.AddNavMeshAgent(walker, 9) == agent and agent.speed == 3 and agent.areaMask == 9)
    )lua"));
    EXPECT_TRUE(Raises("ZorbUtils.AddNavMeshAgent(nil)", "#2"));
    // The agent function wants the scene object itself; a transform is not resolved to its object.
    EXPECT_TRUE(Raises("ZorbUtils.AddNavMeshAgent(walker.transform, 1)", "SceneObject"));
    EXPECT_TRUE(Raises("ZorbUtils.SamplePosition(12, 1)", "#1"));
}

TEST_F(ZorbUtilsWorldScriptTest, CharacterAndComponentFunctionsReadTheirArgumentForms) {
    // AddFollowBone moves the sword to the bone within the call, so the position can be asserted
    // before any frame runs. The globals sword and sector are left for the C++ checks below.
    EXPECT_TRUE(Runs(R"lua(
        local bone = Engine.SceneObject.New("Bone")
        bone.transform.position = Vector3.New(2, 3, 4)
        sword = Engine.SceneObject.New("Sword")
        ZorbUtils.AddFollowBone(sword.transform, bone.transform, true)
        assert(sword.transform.position == Vector3.New(2, 3, 4))

        -- Nothing to colour, rebind or attach is no failure.
        local bare = Engine.SceneObject.New("Bare")
        ZorbUtils.ChangeHairColor(bare, Color.New(1, 1, 1, 1))
        ZorbUtils.ChangeClothColor(bare, Color.red, Color.green, Color.blue, Color.white, 1, 0.5)
        ZorbUtils.AnimatorReBind(bare)

        sector = ZorbUtils.DrawSector("range", Vector3.forward, Vector3.zero, 90, 5)
        assert(sector.name == "range")
        assert(ZorbUtils.GetAudioClipLength(bare:AddComponent(Engine.AudioSource)) == 0)
    )lua"));
    // The same call with the object builds a new sector on it.
    const Ref<SceneObject> sector = Eval<Ref<SceneObject>>("sector");
    const Ref<MeshFilter> filter = sector->GetComponent<MeshFilter>();
    ASSERT_TRUE(filter && filter->sharedMesh);
    // Kept to show that the second DrawSector call installs another mesh and does not refill this
    // one.
    const Ref<Mesh> first = filter->sharedMesh;
    EXPECT_TRUE(Runs("assert(ZorbUtils.DrawSector(sector, Vector3.forward, Vector3.zero, 45, 2) == sector)"));
    EXPECT_NE(filter->sharedMesh, first);
    const Ref<FollowBoneUpdate> follower = Eval<Ref<SceneObject>>("sword")->GetComponent<FollowBoneUpdate>();
    ASSERT_TRUE(follower);
    // This is the third argument of AddFollowBone, carried over to the component.
    EXPECT_TRUE(follower->followRotation);
    // The follower may be given as an object or a transform, but the bone must be a transform: nil
    // gets a message about the bone, and a scene object is refused as argument 2.
    EXPECT_TRUE(Raises("ZorbUtils.AddFollowBone(sword, nil, false)", "bone"));
    EXPECT_TRUE(Raises("ZorbUtils.AddFollowBone(nil, sword.transform, false)", "#1"));
    EXPECT_TRUE(Raises("ZorbUtils.AddFollowBone(sword, sword, false)", "#2"));
    EXPECT_TRUE(Raises(
        "ZorbUtils.ChangeClothColor(sword, Color.red, Color.red, Color.red, Color.red, 'x', 1)", "#6"));
    EXPECT_TRUE(Raises("ZorbUtils.BakeMesh(sword, sword)", "SkinnedMeshRenderer"));
    EXPECT_TRUE(Raises("ZorbUtils.GetAudioClipLength(sword)", "#1"));
    // The first argument is either a name for a new object or an existing object; a number is not
    // turned into a name.
    EXPECT_TRUE(Raises("ZorbUtils.DrawSector(12, Vector3.forward, Vector3.zero, 90, 5)", "#1"));
    // One value is too few and six are too many, and both get the same message.
    for (const char* call : {"ZorbUtils.Shatter(sword)", "ZorbUtils.Shatter(sword, print, 1, 1, 2, 0)"}) {
        EXPECT_TRUE(Raises(call, "invalid arguments to method: ShatterManager.Shatter")) << call;
    }
}

TEST_F(ZorbUtilsWorldScriptTest, ColoursFromScriptsLandInTheirOwnProperties) {
    const ModelData model = ReadModel(AsBytes(TestCharacterGltf()), "character.gltf");
    const Ref<SceneObject> character = InstantiateModel(model, "character");
    const Ref<SkinnedMeshRenderer> skin = character->GetComponentInChildren<SkinnedMeshRenderer>();
    // Gives the renderer the character shader before the colour calls; the values are then read
    // from its property block, not from this material.
    skin->SetSharedMaterial(New<Material>(*Shader::Find("Character/Skin")));
    SetGlobal("character", character);
    ASSERT_TRUE(Runs(R"lua(
        ZorbUtils.ChangeHairColor(character, Color.New(1, 1, 1, 1))
        ZorbUtils.ChangeClothColor(character, Color.New(1, 0, 0, 1), Color.New(0, 1, 0, 1), Color.New(0, 0, 1, 1),
                                   Color.New(1, 1, 0, 1), 0.5, 0.25)
    )lua"));
    // Held by reference, so the later ChangeHairColor call shows through it without fetching the
    // block again.
    MaterialPropertyBlock& block = skin->PropertyBlock();
    EXPECT_EQ(block.GetColor("_HairColor"), Color(1, 1, 1, 1));
    // No script passes this value; it follows from the hair colour. White gives 0.45, and the
    // reddish (1, 0.2, 0.1) below gives 0.25.
    EXPECT_EQ(block.GetFloat("_Warp"), 0.45f);
    // The four cloth colours all differ, so two swapped arguments would fail here; the fourth goes
    // to the A property, followed by power and wrap.
    EXPECT_EQ(block.GetColor("_RotateHueR"), Color(1, 0, 0, 1));
    EXPECT_EQ(block.GetColor("_RotateHueG"), Color(0, 1, 0, 1));
    EXPECT_EQ(block.GetColor("_RotateHueB"), Color(0, 0, 1, 1));
    EXPECT_EQ(block.GetColor("_RotateHueA"), Color(1, 1, 0, 1));
    EXPECT_EQ(block.GetFloat("_RotateHuePower"), 0.5f);
    EXPECT_EQ(block.GetFloat("_RotateHueWrap"), 0.25f);
    ASSERT_TRUE(Runs("ZorbUtils.ChangeHairColor(character, Color.New(1, 0.2, 0.1, 1))"));
    EXPECT_EQ(block.GetFloat("_Warp"), 0.25f);
}

TEST_F(ZorbUtilsWorldScriptTest, ShatterTakesTwoToFiveValues) {
    // Type 2 throws apart a clone's parts and calls back at once; two values mean type 1, which cuts.
    ASSERT_TRUE(Runs(R"lua(
        local calls = 0
        local parts = Engine.SceneObject.New("parts")
        ZorbUtils.Shatter(parts, function() calls = calls + 1 end, 2.8)
        ZorbUtils.Shatter(parts, function() calls = calls + 1 end, 2, 3, 0.5)
        assert(calls == 2, calls)
        solid = Engine.SceneObject.New("solid")
        ZorbUtils.Shatter(solid, nil)
    )lua"));
    // A missing mesh is logged and not raised, so the script above runs to its end, and the tool
    // component is still added to the object.
    EXPECT_EQ(log.TakeErrors("solid has no mesh to shatter"), 1);
    EXPECT_TRUE(Eval<Ref<SceneObject>>("solid")->GetComponent<ShatterTool>());
    // Two values are a valid count, so this call gets past the count check and fails on the
    // missing object instead.
    EXPECT_TRUE(Raises("ZorbUtils.Shatter(nil, nil)", "Shatter needs an object"));
}

TEST_F(ZorbUtilsWorldScriptTest, QualityLevelsSwitchEverySet) {
    const auto high = New<SceneObject>("high"), low = New<SceneObject>("low");
    const Ref<GameQualitySetting> setting = New<SceneObject>("quality")->AddComponent<GameQualitySetting>();
    setting->highLevel = {high};
    setting->lowLevel = {low};
    // 2.7 counts as level 2, which turns the high set off and the low set on. Going back to level
    // 1 must reverse both lists, so neither set can stay on from the level before.
    ASSERT_TRUE(Runs("ZorbUtils.SetQualityLevels(2.7)"));
    EXPECT_FALSE(high->ActiveSelf());
    EXPECT_TRUE(low->ActiveSelf());
    ASSERT_TRUE(Runs("ZorbUtils.SetQualityLevels(1)"));
    EXPECT_TRUE(high->ActiveSelf());
    EXPECT_FALSE(low->ActiveSelf());
}

}  // namespace
}  // namespace zorb
