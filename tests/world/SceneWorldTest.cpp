/*
 * Checks the components that manage a level's objects: streaming pieces in and out by view, nested
 * block effects, static batching, terrain measuring and blending, and placed or unsaved items.
 * Much of it is about timing, so tests count frames to tell work done at once from work spread out
 * or put off. Components whose fields matter at start-up are added to an inactive holder, filled
 * in and then activated. Results are read from public fields, renderers and materials.
 */
#include "engine/assets/SceneReader.h"
#include "engine/base/Json.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Texture2D.h"
#include "support/EngineTest.h"
#include "world/WorldTypes.h"
#include "world/camera/CameraFollowPlayer.h"
#include "world/character/OstrelAnimation.h"
#include "world/scene/EditorDynamicObj.h"
#include "world/scene/QuadTreeLoader.h"
#include "world/scene/SceneBlock.h"
#include "world/scene/StaticBatching.h"
#include "world/scene/TerrainMapGenerator.h"

namespace zorb {
namespace {

// Writes an empty settings file into the test's game folder before any test body runs.
class SceneWorld : public EngineTest {
protected:
    SceneWorld() { game.Write("gamesetting.json", "{}"); }
};

TEST_F(SceneWorld, PiecesInViewAreShownOneAFrame) {
    const Ref<Camera> camera = Spawn<Camera>();
    // The loader is never handed a camera. The tag is what marks this one as the main camera.
    camera->GetSceneObject().tag = "MainCamera";
    const auto pieces = New<QuadTreeSceneData>();
    for (int i = 0; i < 10; ++i) {
        pieces->data.push_back(
            {Bounds{{static_cast<float>(i) - 5, 0, 20}, Vector3(1)}, "town", fmt::format("p{}", i)});
    }
    pieces->data.push_back({Bounds{{0, 0, -30}, Vector3(1)}, "town", "behind"});
    pieces->data.push_back({Bounds{{0, 0, 20}, Vector3(1)}, "town", "p0"});  // Shares the first one's item.
    const auto holder = New<SceneObject>("loader");
    holder->SetActive(false);
    const Ref<QuadTreeLoader> loader = holder->AddComponent<QuadTreeLoader>();
    loader->data = pieces;
    holder->SetActive(true);
    // Counts the items marked as shown; isShow adds 1 or 0.
    const auto shown = [&] {
        int count = 0;
        for (const auto& [key, item] : loader->items) count += item.isShow;
        return count;
    };
    // The first pass does not start at once, so the test waits for the first piece and counts
    // frames from there.
    ASSERT_TRUE(StepUntil([&] { return shown() > 0; }, 40));
    EXPECT_EQ(shown(), 1);
    // The camera turns away mid-pass: the pass goes on with the view it started with.
    camera->GetTransform().SetEulerAngles({0, 180, 0});
    // The first piece is out already, so frames 2 to 10 bring the other nine, one each.
    for (int frame = 2; frame <= 10; ++frame) {
        Step();
        EXPECT_EQ(shown(), frame);
    }
    Step(5);
    EXPECT_EQ(shown(), 10);
    // Ten pieces and the one behind make 11. The repeated p0 is the twelfth entry, but it shares
    // an item by name.
    EXPECT_EQ(loader->items.size(), 11u);
    // It has an item although it was out of view. The camera now faces it, so a view taken afresh
    // in mid-pass would have shown it.
    EXPECT_FALSE(loader->items.at("behind").isShow);
    EXPECT_EQ(loader->items.at("behind").lastUseTime, QuadTreeLoadItem::neverUsed);
}

TEST_F(SceneWorld, WithDeletionShownPiecesInViewTakeTheirFrameAgain) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->GetSceneObject().tag = "MainCamera";
    const auto pieces = New<QuadTreeSceneData>();
    for (int i = 0; i < 3; ++i) {
        pieces->data.push_back(
            {Bounds{{static_cast<float>(i), 0, 20}, Vector3(1)}, "town", fmt::format("p{}", i)});
    }
    const auto makeLoader = [&](bool needDelete) {
        const auto holder = New<SceneObject>("loader");
        holder->SetActive(false);
        const Ref<QuadTreeLoader> loader = holder->AddComponent<QuadTreeLoader>();
        loader->data = pieces;
        loader->needDelete = needDelete;
        holder->SetActive(true);
        return loader;
    };
    // Both loaders start in the same frame on the same data, so any difference between them comes
    // from needDelete alone.
    const Ref<QuadTreeLoader> plain = makeLoader(false), deleting = makeLoader(true);
    ASSERT_TRUE(
        StepUntil([&] { return deleting->items.size() == 3 && deleting->items.at("p2").isShow; }, 60));

    // A piece joins for the next pass. Without deletion the three shown pieces are passed over and it is
    // shown at once; with deletion each of them holds the pass up one frame.
    pieces->data.push_back({Bounds{{3, 0, 20}, Vector3(1)}, "town", "late"});
    const auto shown = [](const Ref<QuadTreeLoader>& loader) {
        return loader->items.contains("late") && loader->items.at("late").isShow;
    };
    ASSERT_TRUE(StepUntil([&] { return shown(plain); }, 60));
    int framesBehind = 0;
    // Measures the gap from the frame in which the plain loader shows the new piece. The limit of
    // 10 keeps a failure from looping for ever.
    while (!shown(deleting) && framesBehind < 10) {
        Step();
        ++framesBehind;
    }
    // Three shown pieces come before the new one, and each costs the deleting loader one frame.
    EXPECT_EQ(framesBehind, 3);
    for (const auto& [key, item] : deleting->items) EXPECT_TRUE(item.isShow) << key;
}

TEST_F(SceneWorld, IdlePiecesAreDeletedWhenAsked) {
    const auto holder = New<SceneObject>("loader");
    holder->SetActive(false);
    const Ref<QuadTreeLoader> loader = holder->AddComponent<QuadTreeLoader>();
    loader->needDelete = true;
    // No waiting time, so an item that has been used and is now hidden is due as soon as the
    // loader looks.
    loader->deleteTime = 0;
    holder->SetActive(true);
    // A reference into the loader's items that is still used after the next insertion, so the
    // container must not move its elements when it grows.
    QuadTreeLoadItem& item = loader->items.emplace("a", QuadTreeLoadItem({}, *loader)).first->second;
    QuadTreeLoadItem& never = loader->items.emplace("b", QuadTreeLoadItem({}, *loader)).first->second;
    item.ShowItem();
    item.HideItem();
    item.isShow = false;  // Something else marks it hidden.
    // Leaves the loader enough time to come round to its clean-up.
    StepFor(1.2f);
    EXPECT_TRUE(item.isDelete);
    EXPECT_FALSE(never.isDelete);  // Never shown, never deleted.
}

TEST_F(SceneWorld, BlocksShowTheirEffectsOnce) {
    const auto effect = New<SceneObject>("Glow");
    const auto parent = New<SceneObject>("level");
    const auto blockObject = New<SceneObject>("block");
    blockObject->GetTransform().SetParent(&parent->GetTransform(), false);
    parent->SetActive(false);
    const Ref<SceneBlock> block = blockObject->AddComponent<SceneBlock>();
    block->effect = effect;
    const auto innerObject = New<SceneObject>("inner");
    innerObject->GetTransform().SetParent(&blockObject->GetTransform(), false);
    const Ref<SceneBlock> inner = innerObject->AddComponent<SceneBlock>();
    inner->effect = effect;
    block->ShowEffect();
    // The only child is the inner block. A Glow added despite the inactive parent would make it
    // two.
    EXPECT_EQ(blockObject->GetTransform().ChildCount(), 1);  // Under an inactive parent: nothing shown.

    parent->SetActive(true);
    // Called on the outer block only, yet the inner block must show its effect too, and neither
    // may show it twice.
    block->ShowEffect();
    const auto count = [](const Ref<SceneObject>& object) {
        int glows = 0;
        // Found by name, so the copy of the effect has to keep the name Glow unchanged.
        for (Transform* child : object->GetTransform().Children())
            glows += child->GetSceneObject().Name() == "Glow";
        return glows;
    };
    EXPECT_EQ(count(blockObject), 1);
    EXPECT_EQ(count(innerObject), 1);
    // The shown effect is tilted by 1 degree about x, although the source object was never turned.
    EXPECT_NEAR(blockObject->GetTransform().Find("Glow")->LocalEulerAngles().x, 1, 1e-3f);
    // Clears the nested block's effect as well, and at once: no frame passes before the counts.
    block->DestoryEffect();
    EXPECT_EQ(count(blockObject), 0);
    EXPECT_EQ(count(innerObject), 0);
}

TEST_F(SceneWorld, UnsavedTreesDestroyThemselves) {
    const Ref<NotSaveToScene> mark = Spawn<NotSaveToScene>();
    const auto child = New<SceneObject>("child");
    child->GetTransform().SetParent(&mark->GetTransform(), false);
    EXPECT_EQ(NotSaveToScene::list().size(), 1u);
    // Takes the whole tree down immediately, child included, and its entry leaves the shared list
    // with it, so the list holds no dead marks.
    mark->Destory();
    EXPECT_FALSE(child);
    EXPECT_FALSE(mark);
    EXPECT_TRUE(NotSaveToScene::list().empty());
}

TEST_F(SceneWorld, PlacedItemsShowAndHideTheirRenderers) {
    const Ref<EditorDynamicObj> item = Spawn<EditorDynamicObj>();
    const auto body = New<SceneObject>("body");
    body->GetTransform().SetParent(&item->GetTransform(), false);
    const Ref<MeshRenderer> renderer = body->AddComponent<MeshRenderer>();
    // Turned off behind the item's back, to show whether a call that changes nothing still reaches
    // the renderers.
    renderer->SetEnabled(false);
    item->set_visable(true);  // Unchanged: nothing is touched.
    EXPECT_FALSE(renderer->Enabled());
    // A real change is needed before showing has any effect: going to false and back to true
    // switches the renderer on.
    item->set_visable(false);
    item->set_visable(true);
    EXPECT_TRUE(renderer->Enabled());
    EXPECT_EQ(item->jumpType, CustomJumpTypes::可寻路一段跳);
}

TEST_F(SceneWorld, StaticObjectsAreBatchedAFrameLater) {
    const auto level = New<SceneObject>("level");
    std::vector<Ref<SceneObject>> crates;
    for (int i = 0; i < 3; ++i) {
        crates.push_back(Primitives::Create(PrimitiveType::Cube));
        crates.back()->GetTransform().SetPosition({static_cast<float>(i) * 2, 0, 5});
    }
    const auto batcher = New<SceneObject>("batching");
    batcher->SetActive(false);
    const Ref<StaticBatching> batching = batcher->AddComponent<StaticBatching>();
    batching->combineAll = true;
    batching->gos = crates;
    batching->root = level;
    batcher->SetActive(true);
    const Ref<MeshRenderer> last = crates.back()->GetComponent<MeshRenderer>();
    // Activating the component only schedules the work. The crates are merged during the next
    // step.
    EXPECT_FALSE(last->IsPartOfStaticBatch());
    Step();
    EXPECT_TRUE(last->IsPartOfStaticBatch());
    // The last crate stands at x = 2 * 2 = 4. Merging must not change the bounds its renderer
    // reports in the world.
    EXPECT_TRUE(IsNear(last->GetBounds().center, {4, 0, 5}));
}

TEST_F(SceneWorld, BatchingWaitsForANewBakeWhenAnObjectIsGone) {
    const Ref<SceneObject> kept = Primitives::Create(PrimitiveType::Cube);
    const Ref<SceneObject> gone = Primitives::Create(PrimitiveType::Cube);
    SceneObject::DestroyImmediate(gone);
    const auto batcher = New<SceneObject>("batching");
    batcher->SetActive(false);
    const Ref<StaticBatching> batching = batcher->AddComponent<StaticBatching>();
    batching->combineAll = true;
    batching->gos = {kept, gone};
    batcher->SetActive(true);
    // One dead entry holds back the whole list, so the crate that still exists stays unbatched
    // too. The second step shows that the notice is logged once, not every frame.
    Step(2);
    EXPECT_FALSE(kept->GetComponent<MeshRenderer>()->IsPartOfStaticBatch());
    EXPECT_EQ(log.Count("该场景要重新合批"), 1);
}

TEST(StaticBatchingTest, HighQualityBatchesNeedTheMemory) {
    struct Case {
        bool highQuality;
        int memory;
        bool batched;
    };
    // A batch suits a device when its quality matches the memory: high quality from 2248 up, the
    // other kind below that. The first four cases stand on either side of the limit, so shifting
    // it by one fails the test.
    for (const Case& c : {Case{true, 2248, true}, Case{true, 2247, false}, Case{false, 2248, false},
                          Case{false, 2247, true}, Case{false, 512, true}, Case{true, 8192, true}}) {
        EXPECT_EQ(StaticBatching::SuitsDevice(c.highQuality, c.memory), c.batched)
            << c.highQuality << " " << c.memory;
    }
}

TEST_F(SceneWorld, TerrainIsMeasuredLiftedAndBlended) {
    const auto terrain = New<SceneObject>("terrain");
    const Ref<SceneObject> ground = Primitives::Create(PrimitiveType::Plane);  // 10 by 10.
    ground->GetTransform().SetParent(&terrain->GetTransform(), false);
    const Ref<SceneObject> hill = Primitives::Create(PrimitiveType::Cube);
    hill->GetTransform().SetParent(&terrain->GetTransform(), false);
    // The cube then spans y from 0.5 to 1.5 and z from 6.5 to 7.5, beyond the ground's edge at 5.
    hill->GetTransform().SetLocalPosition({0, 1, 7});
    const Ref<SceneObject> hidden = Primitives::Create(PrimitiveType::Cube);
    hidden->GetTransform().SetParent(&terrain->GetTransform(), false);
    hidden->GetTransform().SetLocalPosition({40, 0, 0});
    // At x = 40 it would stretch the measured width to more than 45 if it were counted.
    hidden->GetComponent<MeshRenderer>()->SetEnabled(false);  // Left out of the measure.

    const Ref<TerrainMapGenerator> generator = Spawn<TerrainMapGenerator>();
    EXPECT_TRUE(generator->terrainObjects.empty());  // Its own object shows nothing.
    generator->GetChildTerrainObjects(terrain);
    // The list takes in the hidden cube as well; it is the measuring that skips disabled
    // renderers.
    EXPECT_EQ(generator->terrainObjects.size(), 3u);
    generator->GetMeshInfo(std::vector{terrain});
    // The ground is 10 wide in x and the whole is 12.5 long in z, from -5 to 7.5. The longer side
    // is used for both, so the area is square.
    EXPECT_TRUE(IsNear(generator->targetSize, {12.5f, 1.5f, 12.5f}));  // z from -5 to 7.5.
    // The height runs from 0 to 1.5 with its middle at 0.75, and the terrain is lifted by 1000.
    // The middle of z is (7.5 - 5) / 2 = 1.25.
    EXPECT_TRUE(IsNear(generator->targetCenterPosition, {0, 1000.75f, 1.25f}));
    EXPECT_TRUE(IsNear(hill->GetTransform().Position(), {0, 1001, 7}));

    const Ref<Shader> scene = New<Shader>(
        "shader \"Scene/Standard\"\n@vertex\nvoid main() { gl_Position = vec4(0.0); }\n"
        "@fragment\nout vec4 color;\nvoid main() { color = vec4(1.0); }\n");
    const auto blended = New<Material>(*scene);
    const auto other = New<Material>(Shader::Get("Unlit/Color"));
    // Only the ground gets the scene shader. The hill's Unlit/Color material must come through
    // untouched, although it belongs to the same terrain.
    ground->GetComponent<MeshRenderer>()->SetSharedMaterial(blended);
    hill->GetComponent<MeshRenderer>()->SetSharedMaterial(other);
    generator->SetPigmentMap();  // No camera, no map: nothing.
    EXPECT_FALSE(blended->IsKeywordEnabled("_BlendMap_ON"));

    const Ref<Camera> bake = Spawn<Camera>();
    bake->orthographic = true;
    bake->orthographicSize = 8;
    bake->farClipPlane = 200;
    bake->GetTransform().SetPosition({1, 1100, 2});
    generator->bakeCamera = bake;
    generator->pigmentMap = New<Texture2D>(4, 4);
    generator->SetPigmentMap();
    EXPECT_TRUE(blended->IsKeywordEnabled("_BlendMap_ON"));
    EXPECT_EQ(blended->GetInt("_SrcBlend"), 5);
    EXPECT_EQ(blended->GetInt("_DstBlend"), 10);
    EXPECT_EQ(blended->GetInt("_Mode"), 1);
    EXPECT_EQ(blended->GetFloat("_TerrainFarClip"), 200);
    EXPECT_EQ(blended->GetTexture("_TerrainBlendDepthMap"), generator->pigmentMap);
    // The first three values follow from the camera at x = 1, z = 2 with a half size of 8: the
    // corner is 1 - 8 = -7 and 2 - 8 = -6, and the full width is 2 * 8 = 16.
    EXPECT_EQ(blended->GetVector("_TerrainBlendUV"), Vector4(-7, -6, 16, -100));
    EXPECT_FALSE(other->IsKeywordEnabled("_BlendMap_ON"));
}

TEST_F(SceneWorld, TemplatesNameTheWorldsComponents) {
    // Without this the reader would not know the component names used in the template.
    RegisterWorldTypes();
    const auto bundle = New<AssetBundle>(game.Root());
    const Ref<SceneObject> hero = ReadTemplate(Json::Parse(R"json({
        "name": "hero",
        "components": [
            {"type": "OstrelAnimation", "m_Layers": 2, "m_clipABName": "hero"},
            {"type": "CameraFollowPlayer", "m_followDistance": 9, "m_XRotate": 30},
            {"type": "EditorTerrainObj"}
        ]
    })json"),
                                               *bundle);
    ASSERT_TRUE(hero);
    const Ref<OstrelAnimation> animation = hero->GetComponent<OstrelAnimation>();
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->m_Layers, 2);
    EXPECT_EQ(animation->m_clipABName, "hero");
    EXPECT_EQ(hero->GetComponent<CameraFollowPlayer>()->m_followDistance, 9);
    // Has no fields in the template, so its being there is all there is to check.
    EXPECT_TRUE(hero->GetComponent<EditorTerrainObj>());
}

}  // namespace
}  // namespace zorb
