/*
 * Builds the error and repair panels from a template on first use, fills in texts and click
 * handlers, and carries out the client repair. Each public show method except the floating
 * button's goes through `Build`, which looks up the child objects once and keeps references to
 * them. A message box and the repair explanation share one panel, so whichever is shown last
 * decides its text and its OK action. The repair action hides the view, clears stored state and
 * asks `Client_Main` to restart. `Dispose` destroys the instances, after which the next show call
 * builds new ones.
 */
#include "core/startup/ErrorAlertView.h"

#include "core/common/CommonTools.h"
#include "core/resources/AssetLoaderManager.h"
#include "core/shims/Bootstrap.h"
#include "core/shims/PlayerPrefs.h"
#include "core/startup/Client_Language.h"
#include "core/startup/Client_Main.h"
#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/scene/Instantiate.h"
#include "engine/widgets/canvas/RectTransform.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"

namespace zorb {
namespace {

// The instance is marked to survive scene loads, so it stays until something destroys it; here
// that is `Dispose`. A missing template throws instead of returning an empty reference.
Ref<SceneObject> Instantiated(std::string_view templateName) {
    const Ref<SceneObject> original = Resources::Load<SceneObject>(templateName);
    if (!original)
        throw Error(ErrorKind::FileNotFound, "the resources have no template \"{}\"", templateName);
    const Ref<SceneObject> instance = Instantiate(*original);
    instance->SetName(std::string(templateName));
    SceneObject::DontDestroyOnLoad(*instance);
    return instance;
}

// Throws on a wrong path, so a template that lost a child fails while it is being built and not at
// a later click.
Transform& Child(const SceneObject& root, std::string_view path) {
    const Ref<Transform> found = root.GetTransform().Find(path);
    if (!found) throw Error(ErrorKind::NullReference, "\"{}\" has no child \"{}\"", root.Name(), path);
    return *found;
}

template <class T>
Ref<T> ChildComponent(const SceneObject& root, std::string_view path) {
    const Ref<T> component = Child(root, path).GetSceneObject().GetComponent<T>();
    if (!component)
        throw Error(ErrorKind::NullReference, "\"{}\" of \"{}\" has no {}", path, root.Name(),
                    TypeOf<T>().Name());
    return component;
}

void SetLabel(const SceneObject& root, std::string_view path, std::string_view label) {
    ChildComponent<Text>(root, path)->SetText(std::string(label));
}

// Old listeners go first, because the panels are reused and a second showing would otherwise run
// the earlier handler too. An empty handler leaves the button with no listener.
void OnClick(Button& button, Action<> handler) {
    button.onClick->RemoveAllListeners();
    if (handler) button.onClick->AddListener(std::move(handler));
}

}  // namespace

void ErrorAlertView::Build() {
    // Every show method may call this freely: while the view exists, nothing is looked up or wired
    // again.
    if (alertView) return;
    const Ref<SceneObject> view = Instantiated("ErrorAlertView");
    alertView = view;
    errorRoot = &Child(*view, "error").GetSceneObject();
    errorOkBtn = ChildComponent<Button>(*view, "error/okBtn");
    errorCopyBtn = ChildComponent<Button>(*view, "error/copyBtn");
    errorContent = ChildComponent<Text>(*view, "error/scrollView/Viewport/Content/contentTxt");
    repairRoot = &Child(*view, "repair").GetSceneObject();
    repairContent = ChildComponent<Text>(*view, "repair/contentTxt");
    repairOkBtn = ChildComponent<Button>(*view, "repair/okBtn");
    repairOkBtnTxt = ChildComponent<Text>(*view, "repair/okBtn/Text");
    repairCancelBtn = ChildComponent<Button>(*view, "repair/cancelBtn");

    // Both panels start hidden, which `ShowErrorAlert` relies on: it takes an active error panel
    // as a sign that an error is already showing.
    errorRoot->SetActive(false);
    repairRoot->SetActive(false);
    SetLabel(*view, "error/okBtn/Text", Client_Language::ok);
    SetLabel(*view, "error/copyBtn/Text", Client_Language::copyError);
    SetLabel(*view, "error/repairBtn/Text", Client_Language::repairClient);
    SetLabel(*view, "repair/cancelBtn/Text", Client_Language::cancel);
    // These two buttons keep one action for the view's whole life, so they are wired here. The OK
    // and copy buttons get theirs at each showing.
    OnClick(*ChildComponent<Button>(*view, "error/repairBtn"), [this] { ShowRepairView(); });
    OnClick(*repairCancelBtn, [this] { repairRoot->SetActive(false); });
}

void ErrorAlertView::ShowErrorAlert(const std::string& txt, Action<> clickHandler) {
    Build();
    // The first error wins. A later call returns before touching the text or the buttons, so its
    // click handler is dropped and never runs.
    if (errorRoot->ActiveSelf()) return;
    errorRoot->SetActive(true);
    errorContent->SetText(txt);
    // Scrolled to the top: the scroll view pulls the content back to its upper edge.
    if (auto* content = dynamic_cast<RectTransform*>(errorContent->GetTransform().Parent()))
        content->SetAnchoredPosition({0, -999});
    // The text is captured by value, as the click comes long after the caller's string may be
    // gone.
    OnClick(*errorCopyBtn, [txt] { CommonTools::CopyTextToClipboard(txt); });
    OnClick(*errorOkBtn, std::move(clickHandler));
}

void ErrorAlertView::ShowTextAlert(const std::string& txt, Action<> okClickHandler) {
    Build();
    repairRoot->SetActive(true);
    repairContent->SetText(txt);
    // Set at each showing, since `ShowRepairView` leaves the same text left-aligned. The button
    // label is reset for the same reason.
    repairContent->SetAlignment(Alignment::MiddleCenter);
    repairOkBtnTxt->SetText(std::string(Client_Language::ok));
    OnClick(*repairOkBtn, std::move(okClickHandler));
}

void ErrorAlertView::ShowRepairView() {
    Build();
    repairRoot->SetActive(true);
    repairContent->SetText(std::string(Client_Language::repairTips));
    repairContent->SetAlignment(Alignment::MiddleLeft);
    repairOkBtnTxt->SetText(std::string(Client_Language::okrepair));
    // Hides the whole view, and with it both panels, before the repair starts. Cancel, by
    // contrast, hides only the repair panel and leaves an error beneath it showing.
    OnClick(*repairOkBtn, [this] {
        alertView->SetActive(false);
        Repair();
    });
}

void ErrorAlertView::Repair() {
    // The deletion is saved at once, before the later steps, so that it does not depend on how the
    // app goes on to quit.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    try {
        Bootstrap::use_data_dir("", "");
    } catch (const Error& failure) {
        // Without the library there is no patched code to forget; the repair goes on.
        Log::Warning("The repair: {}", failure.Message());
    }
    // Reached whether or not the call above threw an `Error`, as that is only logged.
    AssetLoaderManager::ResetResVersionMd5(true);
    // With no `Client_Main` instance the stored state is still cleared, but no restart follows.
    // The quit flag is set before the restart is requested.
    if (const Ref<Client_Main> host = Client_Main::Instance()) {
        host->isRealQuitApp = true;
        host->DelayRestartApp();
    }
}

void ErrorAlertView::ShowRepairBtn() {
    if (repairBtn) return;
    repairBtn = Instantiated("RepairClientView");
    SetLabel(*repairBtn, "repairBtn/txt", Client_Language::repairClient);
    OnClick(*ChildComponent<Button>(*repairBtn, "repairBtn"), [this] { ShowRepairView(); });
}

// May be called repeatedly, and the destructor calls it too: the references are emptied, so a
// second call finds nothing to destroy. The button handlers capture `this`, so the instances must
// not outlive this object.
void ErrorAlertView::Dispose() {
    if (repairBtn) EngineObject::DestroyImmediate(repairBtn);
    if (alertView) EngineObject::DestroyImmediate(alertView);
    repairBtn = nullptr;
    alertView = nullptr;
    // Emptied so that `IsErrorShown` answers false once the view is gone. The other child
    // references are assigned again by the next `Build` before they are used.
    errorRoot = repairRoot = nullptr;
}

}  // namespace zorb
