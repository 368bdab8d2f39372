#include "binding/Wrappers.h"
#include "ui/list/UICenterOnChild.h"
#include "ui/list/UIWrapContent.h"
#include "ui/tabs/UITabBar.h"

namespace zorb {

void UIWrapContentWrap::Register(State& state) {
    using W = UIWrapContent;
    using Template = std::optional<std::vector<Ref<SceneObject>>> (W::*)(const Ref<SceneObject>&);
    state.Class<W, Component>("UIWrapContent")
        .Method<Overload<const LuaFunction&>(&W::SetOnInitializeItem)>("SetOnInitializeItem")
        .Describe({"callback"})
        .Method<Overload<const Ref<SceneObject>&, const LuaFunction&>(&W::SetOnInitializeItem)>(
            "SetOnInitializeItem")
        .Describe({"object", "callback"})
        .Method<&W::InitScrollDirection>("InitScrollDirection")
        .Method<Overload<>(&W::InitRenderList)>("InitRenderList")
        .Method<static_cast<Template>(&W::InitRenderList)>("InitRenderList")
        .Describe({"renderItem"})
        .Method<&W::SetMaxIndex>("SetMaxIndex")
        .Describe({"count"},
                  "Raises \"UIWrapContent.SetMaxIndex: N rows is not from 0 to 4194304\" for a count outside "
                  "that range.")
        .Method<&W::AddItem>("AddItem")
        .Describe({"count"},
                  "Raises \"UIWrapContent.AddItem: N rows is not from 0 to 4194304\" when the rows would "
                  "come to more; a count below 1 adds none.")
        .Method<&W::RemoveItem>("RemoveItem")
        .Describe({"count"})
        .Method<&W::UpdateRender>("UpdateRender")
        .Method<&W::GetBlockSizeX>("GetBlockSizeX")
        .Method<&W::GetBlockSizeY>("GetBlockSizeY")
        .Method<&W::SetCellSize>("SetCellSize")
        .Describe({"width", "height"})
        .Method<&W::SetSpacingSize>("SetSpacingSize")
        .Describe({"x", "y"})
        // Called on the list, although placing a cell needs nothing of it.
        .Method("UpdateRenderItemPos",
                [](W&, SceneObject& cell, const Rect& rect) { W::UpdateRenderItemPos(cell, rect); })
        .Describe({"cell", "rect"})
        .Method<&W::LocateRenderItemAtIndex>("LocateRenderItemAtIndex")
        .Describe({"index", "delay"})
        .Variable<&W::mCellSize>("mCellSize")
        .Variable<&W::mSpacingSize>("mSpacingSize")
        .Variable<&W::mRenderItem>("mRenderItem")
        .Variable<&W::onInitializeItem>("onInitializeItem")
        .Variable<&W::mHorizontal>("mHorizontal")
        .Variable<&W::minIndex>("minIndex")
        .Variable<&W::maxIndex>("maxIndex");
}

void UICenterOnChildWrap::Register(State& state) {
    using C = UICenterOnChild;
    state.Class<C, Component>("UICenterOnChild")
        .Method<&C::SetOnCenter>("SetOnCenter")
        .Describe({"callback"})
        .Method<&C::SetOnScrollFinish>("SetOnScrollFinish")
        .Describe({"callback"})
        .Method<&C::SetOnScroll>("SetOnScroll")
        .Describe({"callback"})
        .Method<&C::ReSet>("ReSet")
        .Method<&C::SetLocateAtIndex>("SetLocateAtIndex")
        .Describe({"index"})
        .Method<&C::GetChildrenPosList>("GetChildrenPosList")
        .Method<&C::OnEndDrag>("OnEndDrag")
        .Describe({"event"})
        .Method<&C::OnDrag>("OnDrag")
        .Describe({"event"})
        .DelegateConstructor<C::OnCenterHandler>("OnCenterHandler")
        .Variable<&C::m_AxisType>("m_AxisType")
        .Variable<&C::centerSpeed>("centerSpeed")
        .Variable<&C::OnCenter>("OnCenter")
        .Variable<&C::OnScrollFinish>("OnScrollFinish")
        .Variable<&C::OnScroll>("OnScroll")
        .Variable<&C::_scrollView>("_scrollView")
        .Variable<&C::_container>("_container")
        .Event<&C::onCenter>("onCenter");
    // Inside the class's own table, as its other nested names are, not among the scripts' globals.
    const ModuleScope nested = state.Module("UICenterOnChild");
    state.Enum<C::AxisType>("AxisType");
}

void UITabBarWrap::Register(State& state) {
    using T = UITabBar;
    state.Class<T, ToggleGroup>("UITabBar")
        .Method<&T::addTabBtn>("addTabBtn")
        .Describe({"toggle"})
        .Method<&T::addEvent>("addEvent")
        .Describe({"callback"})
        .Method<&T::setIndex>("setIndex")
        .Describe({"i"})
        .Method<&T::getIndex>("getIndex")
        .Method<&T::getBtnLen>("getBtnLen")
        .Method<&T::SetEnable>("SetEnable")
        .Describe({"i", "visible"})
        .Variable<&T::btnlist>("btnlist")
        .Variable<&T::index>("index");
}

}  // namespace zorb
