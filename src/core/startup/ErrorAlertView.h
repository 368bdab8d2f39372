#pragma once

#include <string>

#include "engine/base/Delegate.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

class Button;
class Text;

/// The fatal-error alert, the repair view and the floating repair button, built from the templates
/// "ErrorAlertView" and "RepairClientView" of the resources. Kept by `Client_Main`; the instances survive
/// scene loads and are destroyed by `Dispose`.
class ErrorAlertView {
public:
    ~ErrorAlertView() { Dispose(); }

    /// The error panel with the text, the copy button and the caller's OK action. Only the first shows:
    /// while the panel is up, later calls change nothing.
    void ShowErrorAlert(const std::string& txt, Action<> clickHandler);

    /// The repair panel as a plain message box with the caller's OK action.
    void ShowTextAlert(const std::string& txt, Action<> okClickHandler);

    /// The floating repair button, once.
    void ShowRepairBtn();

    /// The repair panel with the repair explanation and the repair action.
    void ShowRepairView();

    void Dispose();

    const Ref<SceneObject>& AlertView() const { return alertView; }
    const Ref<SceneObject>& RepairButton() const { return repairBtn; }
    bool IsErrorShown() const { return errorRoot && errorRoot->ActiveSelf(); }

private:
    void Build();
    static void Repair();

    Ref<SceneObject> alertView;
    Ref<SceneObject> errorRoot;
    Ref<Button> errorOkBtn;
    Ref<Button> errorCopyBtn;
    Ref<Text> errorContent;
    Ref<SceneObject> repairRoot;
    Ref<Text> repairContent;
    Ref<Button> repairOkBtn;
    Ref<Text> repairOkBtnTxt;
    Ref<Button> repairCancelBtn;
    Ref<SceneObject> repairBtn;
};

}  // namespace zorb
