/*
 * Drives the error and repair views as a player would, by injecting clicks at the screen position
 * of the buttons. The host creates the view when an error, a repair or a quit question needs it;
 * the error and repair panes are children of the same view. The fixture replaces the clipboard and
 * restart calls with a string and a counter, so the effect of a button can be read back. Frames
 * must run after a click before its result is checked.
 */
#include "core/UpwardCalls.h"
#include "core/shims/PlayerPrefs.h"
#include "core/startup/Client_Main.h"
#include "core/startup/ErrorAlertView.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/widgets/WidgetTypes.h"
#include "engine/widgets/canvas/RectTransform.h"
#include "engine/widgets/text/Text.h"
#include "support/EngineTest.h"
#include "support/IdleHost.h"

namespace zorb {
namespace {

/// A host with its alert view, with the clipboard and the application restart recorded.
class ErrorAlertViewTest : public EngineTest {
protected:
    ErrorAlertViewTest() {
        RegisterWidgetTypes();
        Upward().copyToClipboard = [this](const std::string& text) { clipboard = text; };
        // Counting instead of restarting lets a test tell an immediate restart from a delayed one.
        Upward().restartApplication = [this] { ++restarts; };
        host = SpawnIdleHost();
    }

    /// Clicks the middle of the control, as a finger would.
    void Click(const Ref<SceneObject>& root, std::string_view path) {
        // A failed ASSERT leaves only this helper and not the calling test, so the path is printed
        // to identify the click that did not happen.
        const Ref<Transform> control = root->GetTransform().Find(path);
        ASSERT_TRUE(control) << path;
        ASSERT_TRUE(control->GetSceneObject().ActiveInHierarchy()) << path;
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre: (100, 40) and
        // (300, 100) give (200, 70).
        const auto corners = static_cast<RectTransform&>(*control).WorldCorners();
        Input::InjectClick(Vector2(corners[0] + corners[2]) / 2.0f);
        // The click goes through the input system and not straight to the button, so it needs
        // frames to take effect.
        Step(2);
    }

    // The path starts at the alert view's root, so the floating button's text cannot be read this
    // way. The chain has no null checks: the view must exist, and the object at the path must
    // carry a Text.
    std::string TextAt(std::string_view path) {
        return host->AlertView()
            .AlertView()
            ->GetTransform()
            .Find(path)
            ->GetSceneObject()
            .GetComponent<Text>()
            ->GetText();
    }

    Ref<SceneObject> View() { return host->AlertView().AlertView(); }

    Ref<Client_Main> host;
    std::string clipboard;
    int restarts = 0;
};

TEST_F(ErrorAlertViewTest, TheFirstFatalErrorShowsWithWorkingButtons) {
    host->ShowErrorAndRestartApp(9002, "boom");
    host->ShowErrorAndRestartApp(9005, "later");
    Step();
    const std::string shown = TextAt("error/scrollView/Viewport/Content/contentTxt");
    EXPECT_TRUE(shown.starts_with("[9002] Game startup error.")) << shown;
    EXPECT_TRUE(shown.ends_with("\nboom"));
    EXPECT_EQ(TextAt("error/okBtn/Text"), "OK");
    EXPECT_EQ(TextAt("error/copyBtn/Text"), "Copy Error");
    EXPECT_EQ(TextAt("error/repairBtn/Text"), "Repair Client");
    // The repair pane already exists beside the error pane but stays inactive until it is asked
    // for.
    EXPECT_FALSE(View()->GetTransform().Find("repair")->GetSceneObject().ActiveSelf());

    Click(View(), "error/copyBtn");
    // The whole shown text is copied, code and details included, and copying must not restart the
    // application.
    EXPECT_EQ(clipboard, shown);
    EXPECT_EQ(restarts, 0);
    Click(View(), "error/okBtn");
    EXPECT_EQ(restarts, 1);
    log.TakeErrors();
}

TEST_F(ErrorAlertViewTest, TheRepairLeavesOnlyItsOwnMarkAndRestartsAFifthOfASecondLater) {
    PlayerPrefs::SetString("PlayerPrefs_ResVersionMd5", "abc");
    // An unrelated key shows that the repair wipes all the preferences and not just the resource
    // version.
    PlayerPrefs::SetInt("anything", 3);
    host->ShowErrorAndRestartApp(9001, "check failed");
    Step();
    Click(View(), "error/repairBtn");
    EXPECT_EQ(TextAt("repair/okBtn/Text"), "Confirm repair");
    EXPECT_TRUE(TextAt("repair/contentTxt").starts_with("When you encounter issues"));

    Click(View(), "repair/cancelBtn");
    EXPECT_FALSE(View()->GetTransform().Find("repair")->GetSceneObject().ActiveSelf());
    // Cancelling only hid the pane, so it has to be opened again before the repair can be
    // confirmed.
    Click(View(), "error/repairBtn");
    Click(View(), "repair/okBtn");
    EXPECT_FALSE(View()->ActiveSelf());
    EXPECT_TRUE(host->isRealQuitApp);
    // The mark survives the wipe only because it is written after it; in the reverse order the
    // next start would find nothing.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerPrefs_RepairResources", 0), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerPrefs_ResVersionMd5"));
    // The frames stepped inside Click are shorter than the 0.2 second delay, while the 0.25
    // seconds below go past it.
    EXPECT_EQ(restarts, 0);
    StepFor(0.25f);
    EXPECT_EQ(restarts, 1);
    log.TakeErrors();
}

TEST_F(ErrorAlertViewTest, TheFloatingButtonOpensTheRepairViewAndDisposalBuildsAfresh) {
    host->AlertView().ShowRepairBtn();
    // Asked for twice on purpose: the button returned by RepairButton must still work and still
    // vanish on disposal.
    host->AlertView().ShowRepairBtn();
    Step();
    const Ref<SceneObject> button = host->AlertView().RepairButton();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->GetTransform().Find("repairBtn/txt")->GetSceneObject().GetComponent<Text>()->GetText(),
              "Repair Client");
    Click(button, "repairBtn");
    // No error was raised, so it is the click on the floating button that creates the view, with
    // the repair pane open and the error pane hidden.
    ASSERT_TRUE(View());
    EXPECT_TRUE(View()->GetTransform().Find("repair")->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(View()->GetTransform().Find("error")->GetSceneObject().ActiveSelf());

    const Ref<SceneObject> first = View();
    host->DestoryRepairClientView();
    // A Ref tests false once its object is destroyed, so these old references show that both
    // objects are gone.
    EXPECT_FALSE(first);
    EXPECT_FALSE(button);
    host->ShowErrorAndRestartApp(9003, "again");
    ASSERT_TRUE(host->ShownAlert());
    EXPECT_TRUE(host->ShownAlert()->starts_with("[9003]"));
    log.TakeErrors();
}

TEST_F(ErrorAlertViewTest, TheButtonsAnswerTapsOnAPhoneHeldEitherWay) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        // The screen is resized before this pass creates its views, because the disposal at the
        // end of the pass has removed the earlier ones.
        Screen::SetResolution(width, height);
        host->AlertView().ShowRepairBtn();
        Step();
        Click(host->AlertView().RepairButton(), "repairBtn");
        Click(View(), "repair/cancelBtn");
        EXPECT_FALSE(View()->GetTransform().Find("repair")->GetSceneObject().ActiveSelf());

        host->ShowErrorAndRestartApp(9005, "no core");
        Step();
        Click(View(), "error/copyBtn");
        EXPECT_TRUE(clipboard.starts_with("[9005]"));
        // The counter runs on through both passes, so the check compares with the value just
        // before the click: 0 to 1, then 1 to 2.
        const int before = restarts;
        Click(View(), "error/okBtn");
        EXPECT_EQ(restarts, before + 1);
        host->DestoryRepairClientView();
        // Without this the landscape pass could succeed on the text copied in the portrait pass.
        clipboard.clear();
    }
    log.TakeErrors();
}

TEST_F(ErrorAlertViewTest, QuittingAsksFirst) {
    // The first request is refused and opens the repair pane with a quit question in place of the
    // repair text. Confirming records the decision, so the same call then agrees and an exit code
    // has been requested.
    EXPECT_FALSE(host->WantsToQuit());
    Step();
    EXPECT_EQ(TextAt("repair/contentTxt"), "Exit the game?");
    Click(View(), "repair/okBtn");
    EXPECT_TRUE(host->WantsToQuit());
    EXPECT_TRUE(Application::RequestedExitCode());
}

}  // namespace
}  // namespace zorb
