/*
 * Chooses at each draw between nothing, the open viewer, a single button and the draggable window.
 * `OnGUI` looks up the viewer on its own object when it has none yet, and `DrawWindow` handles the
 * presses. These change `isopen` or the viewer's `show`, which the next draw reads.
 */
#include "tools/reporter/ReporterGUI.h"

#include "engine/base/PerRun.h"
#include "engine/base/Type.h"
#include "engine/scene/SceneObject.h"
#include "tools/reporter/Reporter.h"

namespace zorb {
namespace {

struct Shown {
    bool value = true;
};

PerRun<Shown> shown;

}  // namespace

bool& ReporterGUI::IsShow() {
    return shown->value;
}

void ReporterGUI::Describe(Type<ReporterGUI>& type) {
    type.Field("isopen", &ReporterGUI::isopen).Field("showBtnRect", &ReporterGUI::showBtnRect);
}

void ReporterGUI::OnGUI() {
    if (!IsShow()) return;
    if (!reporter) reporter = GetSceneObject().GetComponent<Reporter>();
    if (reporter && reporter->show) return reporter->OnGUIDraw();
    if (!isopen) {
        if (Gui::Button({showBtnRect.x, showBtnRect.y, 80, 80}, "展开")) isopen = true;
        return;
    }
    const Rect moved = Gui::Window(
        0, showBtnRect, [this](int id) { DrawWindow(id); }, "Reporter");
    // A press inside the window may have run `Remove`, so the moved place is stored only while
    // this component still exists.
    if (!IsDestroyed()) showBtnRect = moved;
}

void ReporterGUI::DrawWindow(int /*id*/) {
    GuiStyle style = Gui::Skin().button;
    style.fontSize = 24;
    style.wordWrap = true;
    if (Gui::Button({0, 100, 150, 150}, "日志", style) && reporter) reporter->doShow();
    if (Gui::Button({0, 250, 150, 150}, "收起", style)) isopen = false;
    if (Gui::Button({150, 100, 150, 150}, "本次隐藏", style)) return Remove();
    if (Gui::Button({150, 250, 150, 150}, "永久隐藏", style)) {
        Reporter::SetHideForver(true);
        Remove();
    }
}

void ReporterGUI::Remove() {
    if (reporter) Destroy(reporter, 0);
    reporter = nullptr;
    Destroy(this, 0);
}

}  // namespace zorb
