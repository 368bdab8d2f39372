#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "support/EngineTest.h"
#include "world/scene/EditorDynamicObj.h"
#include "world/scene/QuadTreeLoader.h"
#include "world/scene/SceneBlock.h"

namespace zorb {
namespace {

class SceneWorld : public EngineTest {
protected:
    SceneWorld() { game.Write("gamesetting.json", "{}"); }
};

TEST_F(SceneWorld, PiecesInViewAreShownOneAFrame) {
    const Ref<Camera> camera = Spawn<Camera>();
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
    const auto shown = [&] {
        int count = 0;
        for (const auto& [key, item] : loader->items) count += item.isShow;
        return count;
    };
    ASSERT_TRUE(StepUntil([&] { return shown() > 0; }, 40));
    EXPECT_EQ(shown(), 1);
    // The camera turns away mid-pass: the pass goes on with the view it started with.
    camera->GetTransform().SetEulerAngles({0, 180, 0});
    for (int frame = 2; frame <= 10; ++frame) {
        Step();
        EXPECT_EQ(shown(), frame);
    }
    Step(5);
    EXPECT_EQ(shown(), 10);
    EXPECT_EQ(loader->items.size(), 11u);
    EXPECT_FALSE(loader->items.at("behind").isShow);
    EXPECT_EQ(loader->items.at("behind").lastUseTime, QuadTreeLoadItem::neverUsed);
}

TEST_F(SceneWorld, IdlePiecesAreDeletedWhenAsked) {
    const auto holder = New<SceneObject>("loader");
    holder->SetActive(false);
    const Ref<QuadTreeLoader> loader = holder->AddComponent<QuadTreeLoader>();
    loader->needDelete = true;
    loader->deleteTime = 0;
    holder->SetActive(true);
    QuadTreeLoadItem& item = loader->items.emplace("a", QuadTreeLoadItem({}, *loader)).first->second;
    QuadTreeLoadItem& never = loader->items.emplace("b", QuadTreeLoadItem({}, *loader)).first->second;
    item.ShowItem();
    item.HideItem();
    item.isShow = false;  // Something else marks it hidden.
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
    EXPECT_EQ(blockObject->GetTransform().ChildCount(), 1);  // Under an inactive parent: nothing shown.

    parent->SetActive(true);
    block->ShowEffect();
    const auto count = [](const Ref<SceneObject>& object) {
        int glows = 0;
        for (Transform* child : object->GetTransform().Children())
            glows += child->GetSceneObject().Name() == "Glow";
        return glows;
    };
    EXPECT_EQ(count(blockObject), 1);
    EXPECT_EQ(count(innerObject), 1);
    EXPECT_NEAR(blockObject->GetTransform().Find("Glow")->LocalEulerAngles().x, 1, 1e-3f);
    block->DestoryEffect();
    EXPECT_EQ(count(blockObject), 0);
    EXPECT_EQ(count(innerObject), 0);
}

TEST_F(SceneWorld, UnsavedTreesDestroyThemselves) {
    const Ref<NotSaveToScene> mark = Spawn<NotSaveToScene>();
    const auto child = New<SceneObject>("child");
    child->GetTransform().SetParent(&mark->GetTransform(), false);
    EXPECT_EQ(NotSaveToScene::list().size(), 1u);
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
    renderer->SetEnabled(false);
    item->set_visable(true);  // Unchanged: nothing is touched.
    EXPECT_FALSE(renderer->Enabled());
    item->set_visable(false);
    item->set_visable(true);
    EXPECT_TRUE(renderer->Enabled());
    EXPECT_EQ(item->jumpType, CustomJumpTypes::可寻路一段跳);
}

}  // namespace
}  // namespace zorb
