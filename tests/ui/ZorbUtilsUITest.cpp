#include "ui/layer/ZorbUtilsUI.h"

#include "engine/graphics/Material.h"
#include "engine/scene/Layers.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/canvas/CanvasGroup.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/events/GraphicRaycaster.h"
#include "engine/widgets/visuals/Image.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

class ZorbUtilsUITest : public EngineTest {
public:
    const int ui = Layers::NameToLayer("UI"), hidden = Layers::NameToLayer("HideUI");
    Ref<Canvas> root = Spawn<Canvas>();
    Ref<Canvas> screen = Spawn<Canvas>(&root->GetTransform());
    Ref<Image> icon = Spawn<Image>(&screen->GetTransform());
    Ref<Image> kept = Spawn<Image>(&screen->GetTransform());

    ZorbUtilsUITest() {
        for (SceneObject* object : {&root->GetSceneObject(), &screen->GetSceneObject(),
                                    &icon->GetSceneObject(), &kept->GetSceneObject()})
            object->SetLayer(ui);
        screen->GetSceneObject().AddComponent<GraphicRaycaster>();
    }
};

TEST_F(ZorbUtilsUITest, HidingAndShowingAScreen) {
    ZorbUtilsUI::SetUIIsActive(screen->GetSceneObject(), false);
    EXPECT_EQ(screen->GetSceneObject().tag, "HideUI");
    EXPECT_EQ(icon->GetSceneObject().Layer(), hidden);
    EXPECT_FALSE(screen->GetComponent<GraphicRaycaster>()->Enabled());

    // A subtree whose root carries the tag keeps the hidden layer.
    kept->GetSceneObject().tag = "HideUI";
    ZorbUtilsUI::SetUIIsActive(screen->GetSceneObject(), true);
    EXPECT_EQ(screen->GetSceneObject().tag, "Untagged");
    EXPECT_EQ(icon->GetSceneObject().Layer(), ui);
    EXPECT_EQ(kept->GetSceneObject().Layer(), hidden);
    EXPECT_TRUE(screen->GetComponent<GraphicRaycaster>()->Enabled());

    // Below a parent that is still hidden, an object keeps its layer.
    ZorbUtilsUI::SetUIIsActive(screen->GetSceneObject(), false);
    ZorbUtilsUI::SetUIIsActive(icon->GetSceneObject(), true);
    EXPECT_EQ(icon->GetSceneObject().tag, "Untagged");
    EXPECT_EQ(icon->GetSceneObject().Layer(), hidden);
    root->GetSceneObject().SetLayer(hidden);
    EXPECT_TRUE(FailsWith([&] { ZorbUtilsUI::SetUIIsActive(root->GetSceneObject(), true); }, "no parent"));
}

TEST_F(ZorbUtilsUITest, CanvasesAreSortedInBulk) {
    const Ref<Canvas> overriding = Spawn<Canvas>(&screen->GetTransform()),
                      plain = Spawn<Canvas>(&screen->GetTransform());
    screen->sortingOrder = 3;
    overriding->SetOverrideSorting(true);
    overriding->sortingOrder = 5;
    plain->sortingOrder = 1;
    ZorbUtilsUI::SetCanvasSortingOrder(screen->GetSceneObject(), 10);
    EXPECT_EQ(screen->sortingOrder, 10);
    EXPECT_EQ(overriding->sortingOrder, 12);
    EXPECT_EQ(plain->sortingOrder, 1);

    root->sortingOrder = 7;
    const int before = overriding->sortingOrder;
    ZorbUtilsUI::SetCanvasSortingOrderInParent(screen->GetSceneObject());
    EXPECT_EQ(overriding->sortingOrder, before + 8);

    ZorbUtilsUI::SetCanvasLayer(screen->GetSceneObject(), ui);
    EXPECT_FALSE(screen->GetComponent<CanvasGroup>()) << "already on the layer: nothing changes";
    ZorbUtilsUI::SetCanvasLayer(screen->GetSceneObject(), hidden);
    EXPECT_EQ(overriding->GetSceneObject().Layer(), hidden);
    EXPECT_EQ(icon->GetSceneObject().Layer(), ui) << "objects without a canvas keep theirs";
    EXPECT_FALSE(screen->GetComponent<CanvasGroup>()->blocksRaycasts);
}

TEST_F(ZorbUtilsUITest, GreyingOutSwapsTheSharedMaterials) {
    const Ref<Material> custom = New<Material>();
    icon->SetMaterial(custom);
    ZorbUtilsUI::SetEnableColor(&screen->GetSceneObject(), false, false);
    const Ref<Material> grey = icon->GetMaterial();
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->GetShader()->Name(), "UI/DefaultGrey");
    ZorbUtilsUI::SetEnableColor(&screen->GetSceneObject(), true, true);
    EXPECT_FALSE(icon->GetMaterial()) << "enabled again, a graphic takes the default";
    ZorbUtilsUI::SetEnableColor(nullptr, true, true);

    const Ref<Dropdown> dropdown = Spawn<Dropdown>();
    ZorbUtilsUI::SetDropDownOptions(dropdown, "a##b");
    ZorbUtilsUI::SetDropDownOptions(dropdown, "c");
    ZorbUtilsUI::SetDropDownOptions(dropdown, "");
    EXPECT_EQ(dropdown->Options(), (std::vector<std::string>{"a", "", "b", "c"}));
    EXPECT_FALSE(ZorbUtilsUI::CheckClickObjChild(screen->GetSceneObject()));
}

}  // namespace
}  // namespace zorb
