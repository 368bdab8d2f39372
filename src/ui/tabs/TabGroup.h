#pragma once

#include "engine/widgets/controls/ToggleGroup.h"

namespace zorb {

class TabGroup;

/// The page of a tab: its object is active exactly while the tab is on.
class Page : public Widget {
public:
    static void Describe(Type<Page>& type);

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);

private:
    bool isOn = false;
};

/// A toggle with a page and a tag, by which its group finds it.
class Tab : public Toggle {
public:
    using PointerTabFunc = Action<Ref<Tab>, Ref<PointerEvent>>;

    Ref<Page> m_Page;
    std::string m_Tag;
    Ref<TabGroup> tabGroup;
    PointerTabFunc onTabClick;

    static void Describe(Type<Tab>& type);

    void AddTabClickEvent(const PointerTabFunc& handler) { onTabClick += handler; }
    void RemoveTabClickEvent(const PointerTabFunc& handler) { onTabClick -= handler; }

    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPointerClick(PointerEvent& event) override;
    void OnDestroyed() override;

private:
    void Listen(bool listen);

    WidgetEvent<bool>::Listener valueChanged;
    bool started = false;
};

/// A toggle group of tabs, wired up in scenes: it turns tabs on by index or tag and reports clicks and
/// selections through `tabChange`.
class TabGroup : public ToggleGroup {
public:
    using TabEvent = Action<int>;

    Ref<Tab> m_CurTab;
    std::vector<Ref<Tab>> m_Tabs;
    TabEvent tabChange;

    static void Describe(Type<TabGroup>& type);

    void RegisterTab(const Ref<Tab>& tab, bool registerToggle);
    void UnregisterTab(const Ref<Tab>& tab, bool unregisterToggle);
    void addTabBtn(const Ref<Tab>& tab);
    void addEvent(const TabEvent& event) { tabChange = event; }
    void AddSingleTabClickEvent(const Ref<Tab>& tab, const Tab::PointerTabFunc& handler);
    void RemoveSingleTabClickEvent(const Ref<Tab>& tab, const Tab::PointerTabFunc& handler);
    void AddTabsClickEvent(const Tab::PointerTabFunc& handler);
    void RemoveTabsClickEvent(const Tab::PointerTabFunc& handler);
    void TurnTabOn(const Ref<Tab>& tab, const std::function<void(Ref<Tab>)>& onTurnOn = {});
    void TurnTabOn(std::string_view tag, const std::function<void(Ref<Tab>)>& onTurnOn = {});
    static void SetTabTag(std::string_view tag, Tab& tab) { tab.m_Tag = tag; }
    /// Selecting a hidden tab reports it, then selects the first other tab shown in its place.
    void setIndex(int i);
    void SetEnable(int i, bool visible);
    void SetTabEnable(int i, bool interactable);
    void SetAllOff();
    int getIndex() const { return _index; }
    int getBtnLen() const { return static_cast<int>(m_Tabs.size()); }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    bool Has(int i) const { return i >= 0 && i < getBtnLen() && m_Tabs[i]; }
    void OnTabClicked(const Ref<Tab>& tab);

    Tab::PointerTabFunc clickHandler;
    int _index = 0;
};

}  // namespace zorb
