#pragma once

#include "engine/widgets/controls/ToggleGroup.h"
#include "script/LuaFunction.h"

namespace zorb {

/// A toggle group of tab buttons that the scripts drive: one tab on at a time, its check graphic shown and
/// the others' hidden, and the script function `tabChange` told the index of the tab selected.
class UITabBar : public ToggleGroup {
public:
    /// Tells the bar when its toggle turns on; one a toggle of the bar.
    class UITabBarEevent {
    public:
        Ref<Toggle> toggle;
        Weak<UITabBar> tabBar;

        UITabBarEevent(const Ref<Toggle>& toggle, UITabBar& bar);
    };

    std::vector<Ref<Toggle>> btnlist;  ///< In tab order.
    int index = 0;
    LuaFunction tabChange;

    static void Describe(Type<UITabBar>& type);

    void addTabBtn(const Ref<Toggle>& toggle);
    void addEvent(const LuaFunction& function) { tabChange = function; }
    /// Outside the list nothing changes.
    void setIndex(int i);
    int getIndex() const { return index; }
    int getBtnLen() const { return static_cast<int>(btnlist.size()); }
    /// Hiding the selected tab selects the first tab still shown.
    void SetEnable(int i, bool visible);

    /// A toggle of the bar was turned on by the user.
    void onclickHandler(Toggle& toggle);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    static void ShowCheck(const Toggle& toggle, bool shown);

    std::vector<UITabBarEevent> events;
    bool isSetIndex = false;
};

}  // namespace zorb
