/*
 * Draws the page on which a channel and a few resource switches are chosen before the game starts.
 * `OnCreated` loads the stored choices, and `OnGUI` both draws the controls and handles their
 * clicks on each pass. Switches take effect and are stored as soon as they change. Picking a
 * channel ends in `Choose`, which starts the game through `Client_Main` and removes the page.
 */
#include "core/startup/Client_SelectChannel.h"

#include "core/settings/GameSetting.h"
#include "core/shims/PlayerPrefs.h"
#include "core/startup/Client_Main.h"
#include "engine/base/Strings.h"
#include "engine/device/Screen.h"

namespace zorb {
namespace {

// A key that was never stored reads as 0, so it counts as off.
bool Stored(std::string_view key) {
    return PlayerPrefs::GetInt(key, 0) == 1;
}

}  // namespace

void Client_SelectChannel::OnCreated() {
    channel = PlayerPrefs::GetString(Key, "");
    lockTestCdn = Stored(KeyLockTestCdn);
    lockFabuCdn = Stored(KeyFabuCdn);
    GameSetting::LockTestCdn.Set(lockTestCdn);
    GameSetting::useFabuCdn.Set(lockFabuCdn);
    // The stored toggle can switch the viewer on, never off.
    assetCheckView = Stored(KeyAssetCheckView);
    GameSetting::isShowAssetCheckView.Set(GameSetting::isShowAssetCheckView() || assetCheckView);

    // The first row holds the channel setting as it was at creation. The stored channel only fills
    // the text field, so the two can differ.
    select_chanells = {
        {"当前渠道", GameSetting::channel()},
        {"国服测试", "vesk_english_cn_outernet"},
        {"国服测试(局域网cdn)", "vesk_english_cn_fabu"},
    };
}

// Adds up the layout of `OnGUI`: 70 for the toggles and their gap, 120 for the name row, 120 for
// each line of buttons, less the last gap of 20. With width 1080, `x0` is 120 and the three rows
// fit on one line, giving a height of 290 and a right edge of 1060. Sizes changed there must
// change here too.
Rect Client_SelectChannel::PageArea(float x0, float top, float width) const {
    // The rows wrap as the drawing below wraps them.
    int lines = 1;
    float x = x0;
    // The last row is left out because a wrap after it would count a line with no button. At width
    // 600 and `x0` 66, x goes to 266 and then 466, past the limit of 420, so the third button
    // makes a second line.
    for (size_t row = 0; row + 1 < select_chanells.size(); ++row) {
        x += 200;
        if (x > width - 180) {
            x = x0;
            ++lines;
        }
    }
    const float right = std::min(x0 + 3 * 320 - 20, width);
    const float bottom = top + 70 + 120 + static_cast<float>(lines) * 120 - 20;
    return Rect(x0, top, right - x0, bottom - top);
}

void Client_SelectChannel::Backdrop(const Rect& area) {
    // Behind the page's own controls alone: the floating repair button and the log viewer's button, which a
    // developer opens this page to reach, must stay in sight around it.
    GuiStyle backdrop = Gui::Skin().box;
    backdrop.background = Color(0.1f, 0.12f, 0.16f, 0.9f);
    Gui::Box(Rect(area.x - 10, area.y, area.width + 20, area.height + 10), "", backdrop);
}

void Client_SelectChannel::OnGUI() {
    // The label style also marks that both styles are made, so they are copied from the skin just
    // once.
    if (!labelStyle_) {
        labelStyle_ = Gui::Skin().label;
        labelStyle_->alignment = Alignment::MiddleCenter;
        labelStyle_->fontSize = 24;
        buttonStyle_ = Gui::Skin().button;
        buttonStyle_->fontSize = 24;
        buttonStyle_->wordWrap = true;
    }
    const int w = Screen::Width();
    const int h = Screen::Height();

    // An error replaces the whole page until its button clears the text.
    if (!errorStr.empty()) {
        const Rect box(static_cast<float>(w / 3), static_cast<float>(h / 6), 300, 300);
        Backdrop(Rect(box.x, box.y, box.width, box.height + 100));
        Gui::Label(box, "错误提示:\n" + errorStr, *labelStyle_);
        if (Gui::Button(Rect(box.x, box.y + 300, 300, 100), "确定", *buttonStyle_)) errorStr.clear();
        return;
    }

    const float x0 = static_cast<float>(w / 9);
    Backdrop(PageArea(x0, static_cast<float>(h / 4), static_cast<float>(w)));
    Rect cell(x0, static_cast<float>(h / 4), 300, 50);
    DrawToggles(cell);

    cell = Rect(x0, cell.y + cell.height + 20, 180, 100);
    Gui::Label(cell, "渠道名字：", *labelStyle_);
    cell.x += cell.width;
    GuiStyle area = Gui::Skin().textArea;
    area.fontSize = 24;
    // Trimmed on each pass, so a name of blanks alone becomes empty and is refused below.
    channel = std::string(Trim(Gui::TextArea(cell, channel, area)));
    cell.x += cell.width + 20;

    if (Gui::Button(cell, "替换渠道", *buttonStyle_)) {
        if (channel.empty()) {
            errorStr = "渠道名字为空";
            return;
        }
        // Only a typed name is stored; a channel picked from the rows below applies without
        // changing the stored one.
        PlayerPrefs::SetString(Key, channel);
        return Choose(channel);
    }

    cell.x = x0;
    cell.y += 120;
    for (const ChannelInfo& row : select_chanells) {
        // `Choose` destroys this component, so the loop must be left at once, without touching
        // `select_chanells` again.
        if (Gui::Button(cell, row.tips + "\n" + row.channel, *buttonStyle_)) return Choose(row.channel);
        cell.x += 200;
        if (cell.x > static_cast<float>(w - 180)) {
            cell.x = x0;
            cell.y += 120;
        }
    }
}

// Moves `cell` to the right but leaves its y and height alone, which the caller uses to place the
// next row.
void Client_SelectChannel::DrawToggles(Rect& cell) {
    GuiStyle style = Gui::Skin().toggle;
    style.fontSize = 30;
    style.wordWrap = true;
    struct Switch {
        const char* label;
        bool& field;
        const GameSetting::WritableKey<bool>& setting;
        std::string_view key;
    };
    // Each entry refers to the member itself, so assigning `field` below updates the component.
    const Switch switches[] = {
        {"锁定测试服cdn", lockTestCdn, GameSetting::LockTestCdn, KeyLockTestCdn},
        {"锁定内网cdn", lockFabuCdn, GameSetting::useFabuCdn, KeyFabuCdn},
        {"资源查看器", assetCheckView, GameSetting::isShowAssetCheckView, KeyAssetCheckView},
    };
    for (const Switch& option : switches) {
        const bool value = Gui::Toggle(cell, option.field, option.label, style);
        // The setting and the stored value are written only on a change, not on every drawing
        // pass.
        if (value != option.field) {
            option.field = value;
            option.setting.Set(value);
            PlayerPrefs::SetInt(option.key, value ? 1 : 0);
        }
        cell.x += cell.width + 20;
    }
}

// The channel is set before `GameStart` so that the script host starts with it. Destruction comes
// last, because `chosen` may refer to a string inside this component.
void Client_SelectChannel::Choose(const std::string& chosen) {
    GameSetting::channel.Set(chosen);
    if (const Ref<Client_Main> host = Client_Main::Instance()) host->GameStart();
    EngineObject::DestroyImmediate(this);
}

}  // namespace zorb
