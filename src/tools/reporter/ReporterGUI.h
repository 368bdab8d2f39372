#pragma once

#include "engine/imgui/Gui.h"
#include "engine/scene/Component.h"

namespace zorb {

class Reporter;

/// The floating window through which testers open, fold or remove the log viewer. While the viewer is open
/// it draws the viewer instead.
class ReporterGUI : public Component {
public:
    Ref<Reporter> reporter;
    bool isopen = false;
    Rect showBtnRect{100, 100, 400, 400};  ///< Moved by dragging.

    /// Whether anything is drawn at all; set by the scripts.
    static bool& IsShow();

    static void Describe(Type<ReporterGUI>& type);

    void OnGUI() override;

private:
    void DrawWindow(int id);
    /// Destroys the viewer and this window at once, which ends the capture; the object stays.
    void Remove();
};

}  // namespace zorb
