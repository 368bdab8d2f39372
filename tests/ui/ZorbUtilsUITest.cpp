/*
 * Runs the static UI helpers against a small tree: a root canvas, a screen canvas with a
 * raycaster, and two images below the screen. Hiding moves objects to another layer and tags the
 * object named in the call, so the tests read layers, tags and raycaster state and not activity.
 * The layer pair, the tag and the replacement materials belong to the helper class, not to an
 * object, so a call early in a test governs the later ones. Many steps therefore build on the
 * state left by the step before and can't be reordered freely.
 */
#include "ui/layer/ZorbUtilsUI.h"

#include "engine/graphics/Material.h"
#include "engine/scene/Layers.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/canvas/CanvasGroup.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/events/GraphicRaycaster.h"
#include "engine/widgets/visuals/Image.h"
#include "engine/widgets/visuals/RawImage.h"
#include "support/EngineTest.h"
#include "ui/widgets/UIEffectSort.h"

namespace zorb {
namespace {

// Members are built in declaration order, and each canvas serves as parent for what follows it, so
// root must stay above screen and screen above the images.
class ZorbUtilsUITest : public EngineTest {
public:
    // The base class is constructed before these lookups run, so the engine's layer names exist by
    // then.
    const int ui = Layers::NameToLayer("UI"), hidden = Layers::NameToLayer("HideUI");
    Ref<Canvas> root = Spawn<Canvas>();
    Ref<Canvas> screen = Spawn<Canvas>(&root->GetTransform());
    Ref<Image> icon = Spawn<Image>(&screen->GetTransform());
    Ref<Image> kept = Spawn<Image>(&screen->GetTransform());

    ZorbUtilsUITest() {
        // A common starting layer lets a test tell an object that was moved from one that was left
        // alone.
        for (SceneObject* object : {&root->GetSceneObject(), &screen->GetSceneObject(),
                                    &icon->GetSceneObject(), &kept->GetSceneObject()})
            object->SetLayer(ui);
        screen->GetSceneObject().AddComponent<GraphicRaycaster>();
    }
};

TEST_F(ZorbUtilsUITest, HidingAndShowingAScreen) {
    // The tag lands on the screen, while the layer change also reaches the icon below it.
    ZorbUtilsUI::SetUIIsActive(screen->GetSceneObject(), false);
    EXPECT_EQ(screen->GetSceneObject().tag, "HideUI");
    EXPECT_EQ(icon->GetSceneObject().Layer(), hidden);
    EXPECT_FALSE(screen->GetComponent<GraphicRaycaster>()->Enabled());

    // A subtree whose root carries the tag keeps the hidden layer.
    kept->GetSceneObject().tag = "HideUI";
    // The screen itself carries the tag at this point and is still shown: the tag stops the walk
    // at a descendant, not at the object the call names.
    ZorbUtilsUI::SetUIIsActive(screen->GetSceneObject(), true);
    EXPECT_EQ(screen->GetSceneObject().tag, "Untagged");
    EXPECT_EQ(icon->GetSceneObject().Layer(), ui);
    EXPECT_EQ(kept->GetSceneObject().Layer(), hidden);
    EXPECT_TRUE(screen->GetComponent<GraphicRaycaster>()->Enabled());

    // Below a parent that is still hidden, an object keeps its layer.
    ZorbUtilsUI::SetUIIsActive(screen->GetSceneObject(), false);
    // The icon loses its tag although it can't appear yet, so nothing of its own holds it back
    // when the screen is shown later.
    ZorbUtilsUI::SetUIIsActive(icon->GetSceneObject(), true);
    EXPECT_EQ(icon->GetSceneObject().tag, "Untagged");
    EXPECT_EQ(icon->GetSceneObject().Layer(), hidden);
    // Showing consults the parent, so a top-level object fails with a message.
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
    // The screen goes from 3 to 10, and the same difference of 7 is added to the nested canvas
    // that overrides sorting: 5 + 7 = 12. The plain one keeps its 1.
    ZorbUtilsUI::SetCanvasSortingOrder(screen->GetSceneObject(), 10);
    EXPECT_EQ(screen->sortingOrder, 10);
    EXPECT_EQ(overriding->sortingOrder, 12);
    EXPECT_EQ(plain->sortingOrder, 1);

    root->sortingOrder = 7;
    const int before = overriding->sortingOrder;
    ZorbUtilsUI::SetCanvasSortingOrderInParent(screen->GetSceneObject());
    // The rise is the parent's order plus one: 7 + 1 = 8, which takes this canvas from 12 to 20.
    EXPECT_EQ(overriding->sortingOrder, before + 8);

    ZorbUtilsUI::SetCanvasLayer(screen->GetSceneObject(), ui);
    EXPECT_FALSE(screen->GetComponent<CanvasGroup>()) << "already on the layer: nothing changes";
    // A real change of layer creates the CanvasGroup on demand, as the check above found none, and
    // the hidden layer turns its raycast blocking off.
    ZorbUtilsUI::SetCanvasLayer(screen->GetSceneObject(), hidden);
    EXPECT_EQ(overriding->GetSceneObject().Layer(), hidden);
    EXPECT_EQ(icon->GetSceneObject().Layer(), ui) << "objects without a canvas keep theirs";
    EXPECT_FALSE(screen->GetComponent<CanvasGroup>()->blocksRaycasts);
}

TEST_F(ZorbUtilsUITest, GreyingOutSwapsTheSharedMaterials) {
    const Ref<Material> custom = New<Material>();
    // This material shows that greying out keeps no record of what it replaced: enabling leaves
    // the graphic with no material of its own, not with this one.
    icon->SetMaterial(custom);
    ZorbUtilsUI::SetEnableColor(&screen->GetSceneObject(), false, false);
    const Ref<Material> grey = icon->GetMaterial();
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->GetShader()->Name(), "UI/DefaultGrey");
    ZorbUtilsUI::SetEnableColor(&screen->GetSceneObject(), true, true);
    EXPECT_FALSE(icon->GetMaterial()) << "enabled again, a graphic takes the default";
    // A null object is accepted; the call just has to return.
    ZorbUtilsUI::SetEnableColor(nullptr, true, true);

    const Ref<Dropdown> dropdown = Spawn<Dropdown>();
    // Every # separates, so two in a row leave a blank option between a and b. The next call
    // appends to the list and does not replace it.
    ZorbUtilsUI::SetDropDownOptions(dropdown, "a##b");
    ZorbUtilsUI::SetDropDownOptions(dropdown, "c");
    ZorbUtilsUI::SetDropDownOptions(dropdown, "");
    EXPECT_EQ(dropdown->Options(), (std::vector<std::string>{"a", "", "b", "c"}));
    EXPECT_FALSE(ZorbUtilsUI::CheckClickObjChild(screen->GetSceneObject()));
}

TEST_F(ZorbUtilsUITest, CircleGraphicsSwapBetweenTheirTwoMaterials) {
    const Ref<RawImage> head = Spawn<RawImage>(&screen->GetTransform());
    ZorbUtilsUI::SetHeadMeterial(*head);
    const Ref<Material> circle = head->GetMaterial();
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->GetShader()->Name(), "UI/Circle");

    // The grey variant follows the material in use: a circle turns into the grey circle, where the
    // plain image above got the default grey.
    ZorbUtilsUI::SetEnableColor(&screen->GetSceneObject(), false, false);
    EXPECT_EQ(head->GetMaterial()->GetShader()->Name(), "UI/CircleGrey");
    ZorbUtilsUI::SetHeadMeterial(*head);
    EXPECT_EQ(head->GetMaterial()->GetShader()->Name(), "UI/CircleGrey") << "a grey head stays grey";
    ZorbUtilsUI::SetEnableColor(&screen->GetSceneObject(), true, false);
    // The very same object comes back, so the circle material is kept and reused, not built per
    // call.
    EXPECT_EQ(head->GetMaterial(), circle);

    // A full restart makes fresh materials.
    ZorbUtilsUI::RestartGame();
    const Ref<RawImage> other = Spawn<RawImage>(&screen->GetTransform());
    ZorbUtilsUI::SetHeadMeterial(*other);
    EXPECT_NE(other->GetMaterial(), circle);
}

TEST_F(ZorbUtilsUITest, OwnLayersHideWhileViewsSkipTheNamedHiddenLayer) {
    constexpr int show = 5, hide = 6;
    // Replaces both layer numbers and the tag, so the hiding below uses 6 and "X".
    ZorbUtilsUI::SetUILayerTag(show, hide, "X");
    ZorbUtilsUI::SetUIIsActive(screen->GetSceneObject(), false);
    EXPECT_EQ(screen->GetSceneObject().tag, "X");
    EXPECT_EQ(icon->GetSceneObject().Layer(), hide);

    const Ref<GraphicRaycaster> raycaster = screen->GetComponent<GraphicRaycaster>();
    // Views test for the layer named HideUI, not for the pair set above. The screen sits on layer
    // 6 here and is switched; once on the named layer, the call below leaves the raycaster on.
    ZorbUtilsUI::SetEnableView(screen->GetSceneObject(), true);
    EXPECT_TRUE(raycaster->Enabled()) << "layer 6 is not the layer named HideUI";
    screen->GetSceneObject().SetLayer(hidden);
    ZorbUtilsUI::SetEnableView(screen->GetSceneObject(), false);
    EXPECT_TRUE(raycaster->Enabled());
}

TEST_F(ZorbUtilsUITest, EffectSortsFindTheirCanvasAlsoWhenInactive) {
    const auto effect = New<SceneObject>("effect");
    effect->GetTransform().SetParent(&icon->GetTransform());
    // Deactivated before the call, so the search up from the effect has to accept an inactive
    // canvas. It passes the icon, which has none, and stops at the screen.
    screen->GetSceneObject().SetActive(false);
    ZorbUtilsUI::AddUIEffectSort(*effect, &kept->GetSceneObject(), 3);
    const Ref<UIEffectSort> sort = effect->GetComponent<UIEffectSort>();
    ASSERT_TRUE(sort);
    EXPECT_EQ(sort->parentCanvas, screen);
    EXPECT_EQ(sort->mask, RectTransform::Of(&kept->GetTransform()));
    EXPECT_EQ(sort->offset, 3);

    screen->GetSceneObject().SetActive(true);
    // Disposing keeps the component but disables it and drops its references, which is why the
    // later call can revive the same one and the count stays at 1.
    ZorbUtilsUI::DisposeUIEffectSort(*effect);
    EXPECT_FALSE(sort->Enabled());
    EXPECT_FALSE(sort->parentCanvas);
    EXPECT_FALSE(sort->mask);

    // Added again: switched back on, and a nil mask leaves the mask alone.
    sort->mask = RectTransform::Of(&icon->GetTransform());
    // Cleared by hand, so that the check below proves the call sets it.
    sort->needUpdate = false;
    ZorbUtilsUI::AddUIEffectSort(*effect, nullptr, 1);
    EXPECT_TRUE(sort->Enabled());
    EXPECT_TRUE(sort->needUpdate);
    EXPECT_EQ(sort->mask, RectTransform::Of(&icon->GetTransform()));
    EXPECT_EQ(effect->GetComponents<UIEffectSort>().size(), 1u);
}

}  // namespace
}  // namespace zorb
