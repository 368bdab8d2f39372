/*
 * Checks the smaller screen components, mostly one component to a test: tabs, snapping, effect
 * sorting, sprite animation, nested scrolling, masks, compass, pinching and button scaling. Each
 * test builds its objects in code, then either calls the event handlers directly or injects input
 * and steps frames. Several components read their settings when they are enabled, so tests disable
 * them, change something and enable them again.
 */
#include <sstream>

#include "engine/device/Input.h"
#include "engine/device/Sensors.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Texture2D.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/layout/GridLayoutGroup.h"
#include "engine/widgets/visuals/Image.h"
#include "support/EngineTest.h"
#include "ui/UiTypes.h"
#include "ui/list/UICenterOnChild.h"
#include "ui/tabs/TabGroup.h"
#include "ui/widgets/Compass.h"
#include "ui/widgets/FingerScaleTouch.h"
#include "ui/widgets/NestedScrollRect.h"
#include "ui/widgets/UIButtonScale.h"
#include "ui/widgets/UICustomAnimation.h"
#include "ui/widgets/UIEffectSort.h"
#include "ui/widgets/UISoftMask.h"

namespace zorb {
namespace {

using WidgetComponents = EngineTest;

TEST_F(WidgetComponents, ScreensCanNameEveryComponent) {
    RegisterUiTypes();
    // The adjacent literals join into one string, so each piece but the last needs its trailing
    // blank. Without it two names would merge and the lookup would fail.
    std::istringstream names(
        "UIWrapContent UIContentItem UICenterOnChild UIClickLisnter UIDragListener UITabBar Page Tab "
        "TabGroup UIEffectSort UICustomAnimation UIButtonScale Outline8 OutlineBold UIImageDotLine "
        "PolyColliderImage InputFieldChecker SanctuaryGrid FingerScaleTouch Compass NestedScrollRect "
        "EmptyRaycast TextPlugin UITemplate UIBuiltInReplace VeltraComponent RichText EmojiText "
        "EmojiInfoLoader MixText MixSpritesInfoLoader PolyImage Mirror UIMirrorReflection UITextGradient "
        "UISoftMask UIAtlas UISprite");
    for (std::string name; names >> name;) EXPECT_TRUE(TypeInfo::Find(name)) << name;
}

TEST_F(WidgetComponents, ATabThatIsEnabledAgainStillShowsItsPage) {
    const Ref<TabGroup> group = Spawn<TabGroup>();
    const Ref<Tab> tabs[2] = {Spawn<Tab>(&group->GetTransform()), Spawn<Tab>(&group->GetTransform())};
    std::vector<int> changes;
    group->addEvent([&](int index) { changes.push_back(index); });
    for (const Ref<Tab>& tab : tabs) {
        tab->m_Page = Spawn<Page>();
        // The order of joining sets the index that setIndex and the change event use.
        group->addTabBtn(tab);
    }
    Step();
    group->setIndex(0);
    tabs[1]->SetEnabled(false);
    // Switching the tab off and on after it joined must neither lose its page nor add a second
    // report: the changes below are 0 and 1, once each.
    tabs[1]->SetEnabled(true);
    group->setIndex(1);
    EXPECT_TRUE(tabs[1]->m_Page->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(tabs[0]->m_Page->GetSceneObject().ActiveSelf());
    EXPECT_EQ(changes, (std::vector{0, 1}));

    // A hidden tab reports itself, then its stand-in.
    tabs[0]->GetSceneObject().SetActive(false);
    group->setIndex(0);
    EXPECT_EQ(changes, (std::vector{0, 1, 0, 1}));

    // It starts out non-null so that the check below can tell a callback that passed null from one
    // that was never called.
    Ref<Tab> turned = tabs[0];
    group->TurnTabOn("nothing", [&](Ref<Tab> tab) { turned = tab; });
    EXPECT_FALSE(turned);
    EXPECT_FALSE(group->m_CurTab);

    // A tab that joins while on is turned off, and its page with it.
    const Ref<Tab> late = Spawn<Tab>(&group->GetTransform());
    late->m_Page = Spawn<Page>();
    late->SetIsOn(true);
    Step();
    // The page must be shown at this point, otherwise finding it hidden after addTabBtn would
    // prove nothing.
    ASSERT_TRUE(late->m_Page->GetSceneObject().ActiveSelf());
    group->addTabBtn(late);
    EXPECT_FALSE(late->IsOn());
    EXPECT_FALSE(late->m_Page->GetSceneObject().ActiveSelf());
}

TEST_F(WidgetComponents, SnappingPicksTheFirstOfEquallyNearPositions) {
    const Ref<Canvas> canvas = Spawn<Canvas>();
    const Ref<ScrollRect> scroll = Spawn<ScrollRect>(&canvas->GetTransform());
    scroll->GetRectTransform().SetSizeDelta({300, 100});
    scroll->vertical = false;
    const Ref<GridLayoutGroup> grid = Spawn<GridLayoutGroup>(&scroll->GetTransform());
    grid->SetCellSize({100, 100});
    // The grid is 500 wide but gets only three children, so there are more snap positions than
    // children.
    grid->GetRectTransform().SetSizeDelta({500, 100});
    for (int i = 0; i < 3; ++i) Spawn<Canvas>(&grid->GetTransform());
    const Ref<UICenterOnChild> snap = scroll->GetSceneObject().AddComponent<UICenterOnChild>();
    snap->_scrollView = scroll;
    snap->_container = &grid->GetTransform();
    std::vector<Ref<SceneObject>> centred;
    snap->onCenter += [&](Ref<SceneObject> child) { centred.push_back(child); };
    Step();
    // The first cell is centred at (300 - 100) / 2 = 100, and each further cell lies 100 to the
    // left. Five positions come from the width of 500, not from the number of children.
    EXPECT_EQ(snap->GetChildrenPosList(), (std::vector<float>{100, 0, -100, -200, -300}));

    grid->GetTransform().SetLocalPosition({50, 0, 0});  // Halfway between the first two.
    PointerEvent event;
    snap->OnEndDrag(event);
    // At 50 the grid is 50 away from both 100 and 0; the earlier position wins, and with it child
    // 0.
    EXPECT_EQ(snap->TargetPosition(), 100);
    ASSERT_EQ(centred.size(), 1u);
    EXPECT_EQ(centred[0], &grid->GetTransform().GetChild(0).GetSceneObject());
    snap->centerSpeed = 1000;
    Step();
    EXPECT_FALSE(snap->IsCentering()) << "a speed past one frame arrives in that frame";

    snap->SetLocateAtIndex(4);  // Past the children: no child to report.
    // There are five positions, so 4 is the last one, at -300. Index 9 is beyond them and leaves
    // the target there.
    snap->SetLocateAtIndex(9);
    EXPECT_EQ(centred.size(), 1u);
    EXPECT_EQ(snap->TargetPosition(), -300);

    // A grid's spacing along the scroll axis counts once more: ceil((10 + 545) / 110) positions.
    grid->SetSpacing({10, 0});
    // The extra spacing decides the count: 555 / 110 is just over 5 and rounds up to 6, while 545
    // / 110 would round up to 5.
    grid->GetRectTransform().SetSizeDelta({545, 100});
    // The positions are a stored list, so a changed grid needs this call before they are read
    // again.
    snap->ReSet();
    EXPECT_EQ(snap->GetChildrenPosList().size(), 6u);
}

TEST_F(WidgetComponents, EffectsSortAboveTheirCanvasAndClipOnlyWithAMask) {
    const Ref<Canvas> canvas = Spawn<Canvas>();
    canvas->sortingOrder = 5;
    const Ref<SceneObject> holder = New<SceneObject>("Effect");
    const Ref<SceneObject> low = Primitives::Create(PrimitiveType::Quad),
                           high = Primitives::Create(PrimitiveType::Quad);
    low->GetTransform().SetParent(&holder->GetTransform());
    high->GetTransform().SetParent(&holder->GetTransform());
    low->GetComponent<MeshRenderer>()->sortingOrder = 2;
    high->GetComponent<MeshRenderer>()->sortingOrder = 20;
    const Ref<UIEffectSort> sort = holder->AddComponent<UIEffectSort>();
    sort->parentCanvas = canvas;
    Step();
    EXPECT_EQ(low->GetComponent<MeshRenderer>()->sortingOrder, 6);
    // Both results are one more than the larger of the canvas's order and the renderer's own:
    // max(5, 2) + 1 = 6 and max(5, 20) + 1 = 21. An effect thus stays above its canvas without
    // losing a higher order of its own.
    EXPECT_EQ(high->GetComponent<MeshRenderer>()->sortingOrder, 21);
    canvas->sortingOrder = 30;
    Step();
    EXPECT_EQ(low->GetComponent<MeshRenderer>()->sortingOrder, 31)
        << "re-sorted when the canvas's order changes";

    const ShaderId clip("_ClipRect");
    // A recognisable value is written by hand, so that any write by the component would show.
    low->GetComponent<MeshRenderer>()->PropertyBlock().SetVector(clip, {1, 2, 3, 4});
    sort->SetEnabled(false);
    EXPECT_EQ(low->GetComponent<MeshRenderer>()->PropertyBlock().GetVector(clip), Vector4(1, 2, 3, 4))
        << "without a mask the clip stays";
    sort->mask = &canvas->GetRectTransform();
    // The mask was set while the component was off, so it takes a full round of enabling and
    // disabling to see the clip replaced by noClip.
    sort->SetEnabled(true);
    sort->SetEnabled(false);
    EXPECT_EQ(low->GetComponent<MeshRenderer>()->PropertyBlock().GetVector(clip), UIEffectSort::noClip);
}

TEST_F(WidgetComponents, SpriteAnimationFallsBehindALongFrame) {
    const Ref<Texture2D> texture = New<Texture2D>(8, 8);
    const Ref<UICustomAnimation> animation = Spawn<UICustomAnimation>();
    for (int i = 0; i < 3; ++i) animation->mSpriteList.push_back(Sprite::Create(*texture));
    animation->SetLoop(false);
    Step();
    // However long the frame lasts, the animation moves on by one sprite at most, so a slow frame
    // delays it and skips nothing.
    Step(1, 0.25f);
    EXPECT_EQ(animation->FrameIndex(), 1) << "one frame a rendered frame";
    Step(3, 0.25f);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(animation->CurSprite(), animation->mSpriteList[2]) << "it stops on its last sprite";
    animation->PrevioursSprite();
    // After the animation has run out, the first step back only reaches index 2, the sprite
    // already on show. It takes a second call to get to sprite 1.
    EXPECT_EQ(animation->FrameIndex(), 2);
    animation->PrevioursSprite();
    EXPECT_EQ(animation->CurSprite(), animation->mSpriteList[1]);
}

TEST_F(WidgetComponents, ANestedScrollViewWithoutAnOuterOneKeepsItsDrag) {
    const Ref<ScrollRect> scroll = Spawn<ScrollRect>();
    const Ref<NestedScrollRect> nested = scroll->GetSceneObject().AddComponent<NestedScrollRect>();
    PointerEvent event;
    // A purely sideways movement, which an inner view would hand to an outer one if there were
    // one.
    event.delta = {10, 0};
    nested->OnBeginDrag(event);
    nested->OnDrag(event);
    nested->OnEndDrag(event);
    EXPECT_TRUE(scroll->Enabled());

    // Inside an up-and-down view, a sideways drag belongs to the outer view; 45 degrees is still upward.
    const Ref<ScrollRect> outer = Spawn<ScrollRect>();
    scroll->GetTransform().SetParent(&outer->GetTransform());
    // The earlier drag found no outer view. This one starts after the reparenting and must find
    // it, so the earlier result may not be kept for good.
    nested->OnBeginDrag(event);
    nested->OnDrag(event);
    EXPECT_FALSE(scroll->Enabled());
    EXPECT_TRUE(outer->Enabled());
    // Equal parts sideways and upward, the limiting case. The choice is made again on each OnDrag,
    // so a drag can change owner halfway.
    event.delta = {-3, 3};
    nested->OnDrag(event);
    EXPECT_TRUE(scroll->Enabled());
    EXPECT_FALSE(outer->Enabled());
    nested->OnEndDrag(event);
    // Whichever view was switched off during the drag, both must be on afterwards, or one would
    // stay unable to scroll.
    EXPECT_TRUE(scroll->Enabled() && outer->Enabled());

    // Below the inner view, the inner view is the nearest and the outer one the other.
    const Ref<NestedScrollRect> below = Spawn<NestedScrollRect>(&scroll->GetTransform());
    // There was no OnBeginDrag for this component, so OnDrag has to find the views by itself.
    below->OnDrag(event);
    EXPECT_EQ(below->anotherScrollRect, outer);

    EXPECT_EQ(InputFieldChecker::Check(u'中'), u'中');
    // An emoji outside the basic plane arrives as two UTF-16 halves. Each half, such as 0xD83D and
    // then 0xDE00, is turned into 0 on its own.
    EXPECT_EQ(InputFieldChecker::Check(0xD83D), 0);
    EXPECT_EQ(InputFieldChecker::Check(0xDE00), 0);
}

TEST_F(WidgetComponents, ASoftMaskTouchesItsMaterialOnlyWhenItMoves) {
    const Ref<UISoftMask> mask = Spawn<UISoftMask>();
    // The component is off while it gets its material, so that enabling it runs with the material
    // in place.
    mask->SetEnabled(false);
    mask->maskMaterial = New<Material>();
    mask->SetEnabled(true);
    const ShaderId trans("_SoftMaskTrans");
    // This marker lasts only as long as the mask does not write its own matrix. It survives a
    // frame without movement and is replaced once the position changes.
    mask->maskMaterial->SetMatrix(trans, Matrix4(2));
    Step();
    EXPECT_EQ(mask->maskMaterial->GetMatrix(trans), Matrix4(2));
    mask->GetTransform().SetLocalPosition({5, 0, 0});
    Step();
    EXPECT_EQ(mask->maskMaterial->GetMatrix(trans), mask->GetTransform().WorldToLocal());
    // The matrix does not change here, so a check on the matrix alone would miss it; the size has
    // to be watched as well.
    mask->GetRectTransform().SetSizeDelta({40, 30});  // A new shape in the same place.
    Step();
    EXPECT_EQ(mask->maskMaterial->GetVector(ShaderId("_SoftMaskRect")), Vector4(40, 30, 0.5f, 0.5f));

    const Ref<UIAtlas> atlas = Spawn<UIAtlas>();
    const Ref<Texture2D> texture = New<Texture2D>(8, 8);
    atlas->spriteList = {Sprite::Create(*texture)};
    atlas->spriteList[0]->SetName("star");
    const Ref<UISprite> sprite = Spawn<UISprite>();
    sprite->mAtlas = atlas;
    // The sprite is looked up in the atlas by the name given to it above.
    sprite->SetSpriteName("star");
    EXPECT_EQ(sprite->ShownSprite(), atlas->spriteList[0]);
    sprite->SetSpriteName("");
    EXPECT_EQ(sprite->ShownSprite(), atlas->spriteList[0]) << "the empty name keeps the sprite";
    sprite->SetSpriteName("moon");
    EXPECT_FALSE(sprite->ShownSprite()) << "a name the atlas lacks shows the image's own";
}

TEST_F(WidgetComponents, TheCompassFollowsTheHeadingOnlyWhereLocationIsAllowed) {
    const Ref<Compass> compass = Spawn<Compass>();
    EXPECT_FALSE(compass->Enabled()) << "it waits to be enabled";
    compass->SetEnabled(true);
    EXPECT_FALSE(compass->isLocationEnable) << "a desktop's user never allows location";
    EXPECT_EQ(log.Count("Compass_OnEnable"), 1);

    // Permission is read on enabling, so the component is switched off before the sensor changes
    // and on again after it.
    compass->SetEnabled(false);
    Sensors::Inject(true, 90);
    compass->SetEnabled(true);
    ASSERT_TRUE(compass->isLocationEnable);
    Step();
    EXPECT_EQ(compass->dushu, 90);
    Sensors::Inject(true, 0);
    Step();
    // Both readings fit 180 minus the heading: 180 - 90 = 90 and 180 - 0 = 180.
    EXPECT_EQ(compass->dushu, 180);
    // Only the sign is checked, so the test does not depend on how far the needle has turned after
    // one frame.
    EXPECT_GT(compass->GetTransform().LocalEulerAngles().z, 0);
    compass->SetEnabled(false);
    // Disabling must also stop the location service, or it would keep running with nothing to use
    // it.
    EXPECT_FALSE(Sensors::IsLocationRunning());
}

TEST_F(WidgetComponents, PinchingScalesTheTargetAndHoldsTheScrollView) {
    const Ref<Canvas> canvas = Spawn<Canvas>();
    const Ref<Image> area = Spawn<Image>(&canvas->GetTransform());
    area->GetRectTransform().SetSizeDelta({400, 400});
    const Ref<Image> target = Spawn<Image>(&canvas->GetTransform());
    const Ref<ScrollRect> scroll = Spawn<ScrollRect>(&canvas->GetTransform());
    const Ref<FingerScaleTouch> pinch = Spawn<FingerScaleTouch>();
    pinch->InitData(&area->GetRectTransform(), &target->GetRectTransform(), nullptr, 0.5f, 3, 1,
                    &scroll->GetSceneObject());
    Step();
    // With its centre at 640, 360 the area spans 440 to 840 across and 160 to 560 up, so both
    // fingers start inside it.
    Input::InjectTouch(0, {600, 360});
    Input::InjectTouch(1, {700, 360});
    Step();
    EXPECT_TRUE(pinch->IsTwoTouch());
    EXPECT_FALSE(scroll->Enabled());
    Input::InjectTouch(1, {800, 360});
    Step();
    // The fingers go from 100 to 200 pixels apart, and the difference of 100 raises the scale from
    // 1 to 2. The z scale stays 1.
    EXPECT_TRUE(IsNear(target->GetTransform().LocalScale(), {2, 2, 1})) << "100 pixels wider adds 1";
    Input::InjectTouchEnd(1);
    Input::InjectTouchEnd(0);
    Step(2);
    // The scroll view was held so that it would not move along with the pinch, and it has to be
    // released once the fingers are gone.
    EXPECT_TRUE(scroll->Enabled());

    // A second finger outside the area changes nothing.
    Input::InjectTouch(0, {600, 360});
    Input::InjectTouch(1, {1200, 700});
    Step();
    EXPECT_FALSE(pinch->IsTwoTouch());
    EXPECT_TRUE(scroll->Enabled());
}

TEST_F(WidgetComponents, AReleasedButtonGoesBackToUnitScale) {
    const Ref<UIButtonScale> button = Spawn<UIButtonScale>();
    const Ref<SceneObject> icon = New<SceneObject>("Icon");
    // The null entry is deliberate: press and release must both skip it and still reach the icon.
    button->list = {icon, nullptr};
    PointerEvent event;
    button->OnPointerDown(event);
    EXPECT_EQ(icon->GetTransform().LocalScale(), Vector3(1.2f));
    // Changing the scale during the press shows that release sets 1 outright. Undoing the factor
    // of 1.2 would leave about 4.17 instead.
    icon->GetTransform().SetLocalScale(Vector3(5));
    button->OnPointerUp(event);
    EXPECT_EQ(icon->GetTransform().LocalScale(), Vector3(1));
}

}  // namespace
}  // namespace zorb
