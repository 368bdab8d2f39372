/*
 * Keeps tabs, their pages and their group in step. While a started tab is enabled, a listener on
 * its toggle passes each change of value to its page. A click on a tab that was listed when the
 * group was created goes through `onTabClick` to the group, which looks up the tab's place in
 * `m_Tabs` and reports it through `tabChange`. That place is the index used throughout, so
 * removing a tab renumbers the ones after it.
 */
#include "ui/tabs/TabGroup.h"

namespace zorb {

void Page::Describe(Type<Page>& type) {
    type.Property("isOn", &Page::IsOn, &Page::SetIsOn);
}

void Page::SetIsOn(bool on) {
    isOn = on;
    GetSceneObject().SetActive(on);
}

void Tab::Describe(Type<Tab>& type) {
    type.Field("m_Page", &Tab::m_Page).Field("m_Tag", &Tab::m_Tag);
}

// Removes before it adds, so calls from both OnStarted and OnEnabled leave one listener, not two.
// The listener is made once and kept, because the same one has to be handed back to remove it.
void Tab::Listen(bool listen) {
    if (!onValueChanged) return;
    if (!valueChanged) {
        // The tab stores this listener itself; a strong reference in it would keep the tab alive
        // for good.
        valueChanged = [self = Weak<Tab>(this)](bool on) {
            const Ref<Tab> tab = self.Lock();
            if (tab && tab->m_Page) tab->m_Page->SetIsOn(on);
        };
    }
    onValueChanged->RemoveListener(valueChanged);
    if (listen) onValueChanged->AddListener(valueChanged);
}

void Tab::OnStarted() {
    started = true;
    Listen(true);
}

void Tab::OnEnabled() {
    Toggle::OnEnabled();
    // Without a group the old `tabGroup` stays; a group of another kind makes it none.
    if (const Ref<ToggleGroup>& group = Group()) tabGroup = dynamic_cast<TabGroup*>(group.Get());
    // A tab enabled again listens again, so that its page keeps following it.
    if (started) Listen(true);
}

void Tab::OnDisabled() {
    Toggle::OnDisabled();
    Listen(false);
}

void Tab::OnPointerClick(PointerEvent& event) {
    // The handlers run below may drop the last other reference to the tab, whose members are still
    // read after them.
    const Ref<Object> keep = this;
    Toggle::OnPointerClick(event);
    if (!Interactable() || IsDestroyed()) return;
    if (onTabClick) onTabClick(this, &event);
    // Set after the click handlers, so a handler still finds the tab selected before in
    // `m_CurTab`, unless something it calls sets it.
    if (tabGroup) tabGroup->m_CurTab = this;
}

// Tab and group hold strong references to each other, so each lets go here and in
// TabGroup::OnDestroyed to break the cycle.
void Tab::OnDestroyed() {
    Toggle::OnDestroyed();
    m_Page = nullptr;
    tabGroup = nullptr;
    onTabClick = nullptr;
}

void TabGroup::Describe(Type<TabGroup>& type) {
    type.Field("m_CurTab", &TabGroup::m_CurTab).Field("m_Tabs", &TabGroup::m_Tabs);
}

void TabGroup::OnCreated() {
    clickHandler = [self = Weak<TabGroup>(this)](Ref<Tab> tab, Ref<PointerEvent>) {
        if (const Ref<TabGroup> group = self.Lock()) group->OnTabClicked(tab);
    };
    for (const Ref<Tab>& tab : m_Tabs) {
        if (tab) tab->AddTabClickEvent(clickHandler);
    }
}

void TabGroup::OnTabClicked(const Ref<Tab>& tab) {
    const auto found = std::ranges::find(m_Tabs, tab);
    // A tab that has left the list but still carries the handler is reported as -1.
    _index = found == m_Tabs.end() ? -1 : static_cast<int>(found - m_Tabs.begin());
    if (tabChange) tabChange(_index);
}

void TabGroup::RegisterTab(const Ref<Tab>& tab, bool registerToggle) {
    if (!tab) return;
    if (registerToggle) RegisterToggle(*tab);
    if (std::ranges::find(m_Tabs, tab) == m_Tabs.end()) m_Tabs.push_back(tab);
}

void TabGroup::UnregisterTab(const Ref<Tab>& tab, bool unregisterToggle) {
    if (!tab) return;
    if (unregisterToggle) UnregisterToggle(*tab);
    std::erase(m_Tabs, tab);
}

void TabGroup::addTabBtn(const Ref<Tab>& tab) {
    if (!tab) throw Error(ErrorKind::NullReference, "TabGroup.addTabBtn: the tab is none");
    tab->SetIsOn(false);  // Heard, so that a page shown with the tab goes with it.
    tab->tabGroup = this;
    tab->SetGroup(this);
    RegisterTab(tab, true);
}

void TabGroup::AddSingleTabClickEvent(const Ref<Tab>& tab, const Tab::PointerTabFunc& handler) {
    if (tab) tab->AddTabClickEvent(handler);
}

void TabGroup::RemoveSingleTabClickEvent(const Ref<Tab>& tab, const Tab::PointerTabFunc& handler) {
    if (tab) tab->RemoveTabClickEvent(handler);
}

void TabGroup::AddTabsClickEvent(const Tab::PointerTabFunc& handler) {
    // Reaches the tabs listed now; one registered later does not get the handler.
    for (const Ref<Tab>& tab : m_Tabs) AddSingleTabClickEvent(tab, handler);
}

void TabGroup::RemoveTabsClickEvent(const Tab::PointerTabFunc& handler) {
    for (const Ref<Tab>& tab : m_Tabs) RemoveSingleTabClickEvent(tab, handler);
}

// With no tab, `m_CurTab` is cleared and `onTurnOn` still runs, with none. The lookup by tag
// relies on this for a tag that no tab has.
void TabGroup::TurnTabOn(const Ref<Tab>& tab, const std::function<void(Ref<Tab>)>& onTurnOn) {
    m_CurTab = tab;
    if (tab) {
        tab->SetIsOn(true);
        NotifyToggleOn(*tab);
    }
    if (onTurnOn) onTurnOn(tab);
}

void TabGroup::TurnTabOn(std::string_view tag, const std::function<void(Ref<Tab>)>& onTurnOn) {
    const auto found =
        std::ranges::find_if(m_Tabs, [&](const Ref<Tab>& tab) { return tab && tab->m_Tag == tag; });
    TurnTabOn(found == m_Tabs.end() ? Ref<Tab>() : *found, onTurnOn);
}

// With tabs 0 and 2 shown and 1 hidden, setIndex(1) calls tabChange(1), moves on to tab 0, turns
// it on and calls tabChange(0). If no other tab is shown, the hidden one itself is selected.
void TabGroup::setIndex(int i) {
    if (!Has(i)) return;
    const Ref<Object> keep = this;
    if (!m_Tabs[i]->GetSceneObject().ActiveSelf()) {
        for (int k = 0; k < getBtnLen(); ++k) {
            if (k == i || !m_Tabs[k] || !m_Tabs[k]->GetSceneObject().ActiveSelf()) continue;
            if (tabChange) tabChange(i);
            i = k;
            break;
        }
    }
    m_Tabs[i]->SetIsOn(true);
    _index = i;
    if (tabChange) tabChange(i);
    // The others go off only after the new tab is on and reported, so `tabChange` may still find
    // an earlier tab on.
    for (int k = 0; k < getBtnLen(); ++k) {
        if (k != i && m_Tabs[k] && m_Tabs[k]->IsOn()) m_Tabs[k]->SetIsOn(false);
    }
}

void TabGroup::SetEnable(int i, bool visible) {
    if (!Has(i)) return;
    m_Tabs[i]->GetSceneObject().SetActive(visible);
    if (visible || i != _index) return;
    // Tab `i` is inactive by now, so the search cannot pick it again. If every tab is hidden,
    // `_index` stays as it was.
    for (int k = 0; k < getBtnLen(); ++k) {
        if (m_Tabs[k] && m_Tabs[k]->GetSceneObject().ActiveSelf()) return setIndex(k);
    }
}

void TabGroup::SetTabEnable(int i, bool interactable) {
    if (Has(i)) m_Tabs[i]->SetInteractable(interactable);
}

void TabGroup::SetAllOff() {
    for (const Ref<Tab>& tab : m_Tabs) {
        if (tab) tab->SetIsOn(false);
    }
}

void TabGroup::OnDestroyed() {
    ToggleGroup::OnDestroyed();
    m_CurTab = nullptr;
    m_Tabs.clear();
    tabChange = nullptr;
}

}  // namespace zorb
