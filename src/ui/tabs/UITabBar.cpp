/*
 * Runs a bar of toggles as numbered tabs. A toggle that turns on reaches onclickHandler through
 * its listener, while code selects through setIndex; both move the check graphics and pass the
 * index to the script's `tabChange`. `isSetIndex` tells the two paths apart, so that a selection
 * made by code is not reported a second time by the toggle it turns on.
 */
#include "ui/tabs/UITabBar.h"

namespace zorb {

UITabBar::UITabBarEevent::UITabBarEevent(const Ref<Toggle>& toggle, UITabBar& bar)
    : toggle(toggle), tabBar(&bar) {
    // The toggle's event keeps this listener, so it holds both sides weakly: it neither prolongs
    // their lives nor acts once either is gone.
    toggle->onValueChanged->AddListener([bar = tabBar, of = Weak<Toggle>(toggle)](bool on) {
        const Ref<UITabBar> owner = bar.Lock();
        const Ref<Toggle> clicked = of.Lock();
        if (on && owner && clicked) owner->onclickHandler(*clicked);
    });
}

void UITabBar::Describe(Type<UITabBar>& type) {
    type.Field("btnlist", &UITabBar::btnlist).Field("index", &UITabBar::index);
}

void UITabBar::OnCreated() {
    for (const Ref<Toggle>& toggle : btnlist) {
        if (!toggle) continue;
        // Set before the listener exists, so this starting value does not reach onclickHandler
        // through it.
        toggle->SetIsOn(true);
        toggle->SetGroup(this);
        events.emplace_back(toggle, *this);
    }
    setIndex(index);
}

void UITabBar::addTabBtn(const Ref<Toggle>& toggle) {
    if (!toggle) throw Error(ErrorKind::NullReference, "UITabBar.addTabBtn: the toggle is none");
    toggle->SetIsOn(false);
    toggle->SetGroup(this);
    events.emplace_back(toggle, *this);
    btnlist.push_back(toggle);
}

void UITabBar::ShowCheck(const Toggle& toggle, bool shown) {
    if (const Ref<Graphic>& check = toggle.CheckGraphic()) check->GetSceneObject().SetActive(shown);
}

void UITabBar::setIndex(int i) {
    isSetIndex = true;
    if (i >= 0 && i < getBtnLen() && btnlist[i]) {
        index = i;
        for (int k = 0; k < getBtnLen(); ++k) {
            const Ref<Toggle>& other = btnlist[k];
            // A toggle already off is passed over and its check graphic is left as it is.
            if (k == i || !other || !other->IsOn()) continue;
            other->SetIsOn(false);
            ShowCheck(*other, false);
        }
        ShowCheck(*btnlist[i], true);
        // Turning the toggle on fires its listener at once if it was off; onclickHandler then
        // returns because of `isSetIndex`, and the one report is the call below.
        btnlist[i]->SetIsOn(true);
        // The script may release the bar, and `isSetIndex` is still written after the call.
        const Ref<Object> keep = this;
        tabChange.CallIfSet(i);
    }
    isSetIndex = false;
}

void UITabBar::onclickHandler(Toggle& toggle) {
    const auto found =
        std::ranges::find_if(btnlist, [&](const Ref<Toggle>& each) { return each.Get() == &toggle; });
    if (found == btnlist.end() || isSetIndex) return;
    index = static_cast<int>(found - btnlist.begin());
    for (const Ref<Toggle>& other : btnlist) {
        if (other && other.Get() != &toggle && !other->IsOn()) ShowCheck(*other, false);
    }
    ShowCheck(toggle, true);
    tabChange.CallIfSet(index);
}

void UITabBar::SetEnable(int i, bool visible) {
    if (i < 0 || i >= getBtnLen() || !btnlist[i]) return;
    btnlist[i]->GetSceneObject().SetActive(visible);
    if (visible || i != index) return;
    // Hiding selected tab 1 while 0 and 2 are shown selects 0. With none shown, `index` stays and
    // nothing is reported.
    for (int k = 0; k < getBtnLen(); ++k) {
        if (btnlist[k] && btnlist[k]->GetSceneObject().ActiveSelf()) return setIndex(k);
    }
}

void UITabBar::OnDestroyed() {
    ToggleGroup::OnDestroyed();
    // The listeners remain on the toggles, so dropping the function also ends any report they
    // could still cause.
    tabChange = nullptr;
    events.clear();
}

}  // namespace zorb
