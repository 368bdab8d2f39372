#include "binding/BindingTest.h"
#include "engine/device/Input.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/canvas/RectMask.h"
#include "engine/widgets/controls/ScrollRect.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/events/GraphicRaycaster.h"
#include "engine/widgets/visuals/Image.h"
#include "ui/list/UICenterOnChild.h"
#include "ui/list/UIWrapContent.h"
#include "ui/tabs/UITabBar.h"
#include "ui/text/RichText.h"

namespace zorb {
namespace {

/// An overlay canvas of 1280 by 720 pixels that takes pointers; a unit is a pixel.
class UIScriptTest : public BindingTest {
public:
    Ref<Canvas> canvas = Spawn<Canvas>();

    UIScriptTest() { canvas->GetSceneObject().AddComponent<GraphicRaycaster>(); }

    /// A widget with its centre at that point of the screen.
    template <class T>
    Ref<T> Add(Vector2 centre, Vector2 size, const Ref<Transform>& parent = nullptr) {
        const Ref<T> widget = Spawn<T>(parent ? parent : Ref<Transform>(&canvas->GetTransform()));
        widget->GetRectTransform().SetSizeDelta(size);
        widget->GetRectTransform().SetAnchoredPosition(centre - Vector2(640, 360));
        return widget;
    }

    static void Drag(Vector2 from, Vector2 by, int steps = 6) {
        Input::InjectMouseMove(from);
        Input::InjectMouseButton(0, true);
        for (int i = 1; i <= steps; ++i) {
            Step1();
            Input::InjectMouseMove(from + by * (static_cast<float>(i) / steps));
        }
        Step1();
        Input::InjectMouseButton(0, false);
    }

private:
    static void Step1();
};

UIScriptTest* current = nullptr;

void UIScriptTest::Step1() {
    current->Step();
}

/// A scroll view of 100 by 200 in the middle of the screen, with a recycling list of rows 50 high.
class ListScriptTest : public UIScriptTest {
public:
    Ref<ScrollRect> scroll = Add<ScrollRect>({640, 360}, {100, 200});
    Ref<RectMask> viewport = Spawn<RectMask>(&scroll->GetTransform());
    Ref<UIWrapContent> list = Spawn<UIWrapContent>(&viewport->GetTransform());
    Ref<SceneObject> cell = New<SceneObject>("Cell");

    ListScriptTest() {
        current = this;
        scroll->GetSceneObject().AddComponent<Image>()->SetColor({0, 0, 0, 0.2f});
        scroll->content = &list->GetRectTransform();
        scroll->horizontal = false;
        scroll->inertia = false;
        viewport->GetRectTransform().Stretch();
        RectTransform& content = list->GetRectTransform();
        content.SetAnchorMin({0, 1});
        content.SetAnchorMax({0, 1});
        content.SetPivot({0, 1});
        content.SetSizeDelta({100, 0});
        const Ref<Image> image = cell->AddComponent<Image>();
        image->GetRectTransform().SetAnchorMin({0, 1});
        image->GetRectTransform().SetAnchorMax({0, 1});
        image->GetRectTransform().SetPivot({0, 0});
        image->GetRectTransform().SetSizeDelta({100, 50});
        cell->SetActive(false);
        SetGlobal("list", list);
        SetGlobal("cell", cell);
    }
};

TEST_F(ListScriptTest, AListScrollsRecyclesAndSnapsToCentre) {
    ASSERT_TRUE(Runs(R"lua(
        list:SetCellSize(100, 50)
        list:SetSpacingSize(0, 0)
        cells = list:InitRenderList(cell)
        assert(cells.Length == 5)
        shown, pool = {}, {}
        list:SetOnInitializeItem(function(object, row, index)
            table.insert(shown, row)
            pool[index] = true
        end)
        list:SetMaxIndex(1000)
    )lua"));
    Step();
    EXPECT_EQ(Eval<std::string>("table.concat(shown, ' ')"), "0 1 2 3");

    // Dragging the content up by 130 shows rows 2 to 6, each announced as it comes into view, on the same
    // cells.
    const Ref<UICenterOnChild> snap = scroll->GetSceneObject().AddComponent<UICenterOnChild>();
    snap->_scrollView = scroll;
    snap->_container = &list->GetTransform();
    snap->centerSpeed = 10;
    SetGlobal("snap", snap);
    ASSERT_TRUE(Runs(R"lua(
        shown = {}
        centred, finished = nil, false
        snap:SetOnCenter(function(index) centred = index end)
        snap:SetOnScrollFinish(function() finished = true end)
        raised = false
        snap.onCenter = snap.onCenter + UICenterOnChild.OnCenterHandler(function(child) raised = true end)
    )lua"));
    Step();
    Drag({640, 360}, {0, 130});
    Step();
    EXPECT_EQ(Eval<int>("centred"), 4) << "the drag ended nearest the fifth snap position";
    EXPECT_FALSE(Eval<bool>("finished"));
    EXPECT_FALSE(Eval<bool>("raised")) << "over a recycling list only the index is reported";
    ASSERT_TRUE(StepUntil([&] { return Eval<bool>("finished"); }, 120));
    // At rest the fifth row is in the middle of the view.
    EXPECT_NEAR(list->GetTransform().LocalPosition().y, snap->GetChildrenPosList()[4], 0.01f);
    EXPECT_TRUE(Runs(R"lua(
        local count = 0
        for _ in pairs(pool) do count = count + 1 end
        assert(count <= 5, "cells are reused, not made")
        assert(#shown > 0 and shown[#shown] >= 4, table.concat(shown, ' '))
    )lua"));
    EXPECT_TRUE(Raises("list:LocateRenderItemAtIndex(1001, 0)", "Locate Index Error1001"));
    EXPECT_TRUE(Raises("list:SetOnInitializeItem(3, nil)", "invalid arguments to method"));
}

TEST_F(ListScriptTest, ScriptsThatChangeTheListWhileItBindsDoNoHarm) {
    ASSERT_TRUE(Runs(R"lua(
        list:SetCellSize(100, 50)
        list:InitRenderList(cell)
        calls = 0
        list:SetOnInitializeItem(function(object, row, index)
            calls = calls + 1
            if calls == 1 then list:SetMaxIndex(1) end
            if calls == 2 then Engine.SceneObject.Destroy(object) end
        end)
        list:SetMaxIndex(50)
    )lua"));
    Step(3);
    EXPECT_GE(Eval<int>("calls"), 2);
    EXPECT_EQ(list->maxIndex, 1);
}

class PointerScriptTest : public UIScriptTest {
public:
    Ref<Image> button = Add<Image>({200, 500}, {120, 60});

    PointerScriptTest() {
        current = this;
        SetGlobal("button", Ref<SceneObject>(&button->GetSceneObject()));
        EXPECT_TRUE(
            Runs("calls = {} function record(name) return function(...) table.insert(calls, name) end end"));
    }

    std::string Calls() { return Eval<std::string>("table.concat(calls, ' ')"); }
};

TEST_F(PointerScriptTest, PressesAndDragsArriveThroughTheFacade) {
    ASSERT_TRUE(Runs(R"lua(
        local L = LuaUIEventListener
        L.SetOnDoubleClick(button, record("double"), 250.9)
        L.SetOnClick(button, record("click"))
        L.SetOnLongPress(button, function(_, phase) table.insert(calls, "long" .. phase) end, 500)
        L.SetOnBeginDrag(button, record("begin"))
        L.SetOnDrag(button, function(delta) table.insert(calls, "drag") end)
        L.SetOnEndDrag(button, record("end"))
        assert(L.GetOnClick(button) ~= nil)
    )lua"));
    Step();
    Input::InjectClick({200, 500});
    Step(2);
    StepFor(0.3f);
    EXPECT_EQ(Calls(), "long1 long3 click") << "a single click once the interval has passed";

    ASSERT_TRUE(Runs("calls = {}"));
    Input::InjectClick({200, 500});
    Step(2);
    Input::InjectClick({200, 500});
    Step(2);
    StepFor(0.3f);
    EXPECT_EQ(Calls(), "long1 long3 long1 long3 double");

    ASSERT_TRUE(Runs("calls = {}"));
    Input::InjectMouseMove({200, 500});
    Input::InjectMouseButton(0, true);
    StepFor(1.2f);
    Input::InjectMouseButton(0, false);
    Step(2);
    EXPECT_EQ(Calls(), "long1 long2 long2 long3");
    StepFor(0.3f);
    EXPECT_TRUE(Calls().ends_with("long3 click")) << "a long press also ends in a click";

    ASSERT_TRUE(Runs("calls = {}"));
    Drag({200, 500}, {60, 0});
    Step(2);
    StepFor(0.3f);
    EXPECT_EQ(Calls().substr(0, 16), "long1 begin drag");
    EXPECT_TRUE(Calls().ends_with("long3 end")) << Calls();
    EXPECT_EQ(Calls().find("click"), std::string::npos) << "the end of a drag is no click";
}

TEST_F(PointerScriptTest, TabsSwitch) {
    Ref<Toggle> toggles[3];
    for (int i = 0; i < 3; ++i) {
        const Ref<Image> tab = Add<Image>({900 + 110.0f * i, 600}, {100, 40});
        toggles[i] = tab->GetSceneObject().AddComponent<Toggle>();
        const Ref<Image> check = Add<Image>({0, 0}, {20, 20}, &tab->GetTransform());
        toggles[i]->SetCheckGraphic(check);
        SetGlobal(fmt::format("tab{}", i), toggles[i]);
    }
    const Ref<UITabBar> bar = Spawn<UITabBar>(&canvas->GetTransform());
    SetGlobal("bar", bar);
    ASSERT_TRUE(Runs(R"lua(
        bar:addTabBtn(tab0) bar:addTabBtn(tab1) bar:addTabBtn(tab2)
        bar:addEvent(function(index) table.insert(calls, index) end)
        bar:setIndex(0)
        bar:setIndex(0)
        assert(bar:getBtnLen() == 3 and bar:getIndex() == 0)
    )lua"));
    EXPECT_EQ(Calls(), "0 0");
    Step();
    Input::InjectClick({900 + 220, 600});
    Step(2);
    EXPECT_EQ(Calls(), "0 0 2") << "a click reports its tab once";
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_FALSE(toggles[0]->CheckGraphic()->GetSceneObject().ActiveSelf());
    ASSERT_TRUE(Runs("bar:SetEnable(2, false)"));
    EXPECT_EQ(Calls(), "0 0 2 0") << "hiding the selected tab selects the first one shown";
}

TEST_F(PointerScriptTest, AWrappedLinkReportsItsNameFromEitherLine) {
    const Ref<RichText> text = Add<RichText>({300, 300}, {220, 120});
    text->SetFontSize(24);
    text->SetText("Go to <url=market>the market by the river gate</url>!");
    SetGlobal("text", Ref<SceneObject>(&text->GetSceneObject()));
    ASSERT_TRUE(Runs(R"lua(
        LuaUIEventListener.SetOnRichTextClick(text, function(name, point) table.insert(calls, "[" .. name .. "]") end)
    )lua"));
    Step();
    const std::vector<Rect> boxes = text->Links().at(0).boxes;
    ASSERT_GE(boxes.size(), 2u);
    for (const Rect& box : {boxes.front(), boxes.back()}) {
        Input::InjectClick(Vector2(text->GetTransform().TransformPoint(Vector3(box.Center(), 0))));
        Step(2);
    }
    EXPECT_EQ(Calls(), "[market] [market]");
}

}  // namespace
}  // namespace zorb

namespace zorb {
namespace {

using UIClassesScriptTest = BindingTest;

TEST_F(UIClassesScriptTest, TweenItemsAndTheirComponentFromLua) {
    ASSERT_TRUE(Runs(R"lua(
        local object = Engine.SceneObject.New("Tweened")
        local tweens = VeltraComponent.Get(object)
        assert(VeltraComponent.Get(object) == tweens)
        local item = VeltraComponent.VeltraItem.New()
        assert(item._fTime > 0.19 and item._fTime < 0.21)
        item._sceneobject = object
        item._veType = VeltraComponent.VeTweenType.Scale
        item._vtFromValue = Vector3.New(2, 2, 2)
        tweens:AddTweenItem(item)
        assert(tweens:GetCount() == 1)
        local info = tweens:RunTween(0)
        assert(info ~= nil and tweens:IsTweening() and tweens:IsTweening(0))
        assert(tweens:RunTween(0) == nil)
        tweens:CancelAllTween(false)
        assert(not tweens:IsTweening())
        -- The creation and disable steps go by the engine's callback names.
        tweens:OnCreated()
        tweens:OnDisabled()
        assert(not pcall(function() return tweens.Setup end))
        local camera = Engine.SceneObject.New("Refracting")
        local refraction = camera:AddComponent(CommandBufferRefraction)
        refraction:OnEnabled()
        refraction:OnDisabled()
        assert(not pcall(function() return refraction.OnEnable end))
    )lua"));
    EXPECT_TRUE(Raises("VeltraComponent.VeltraItem.New(1)", "invalid arguments to ctor method"));
}

}  // namespace
}  // namespace zorb
