#pragma once

#include <memory>
#include <optional>

#include "core/settings/GameSetting.h"
#include "engine/scene/Component.h"

namespace zorb {

class ErrorAlertView;

/// The start-up host, on the start object of the start scene. It prepares the process (`AwakeSet`), checks
/// whether the application is new, copies its switches into the settings and starts the script host. It
/// carries the object that survives scene loads, runs the frame-stepped tasks of services that have no
/// component of their own, restarts the script host, and shows fatal errors.
class Client_Main : public Component {
public:
    static void Describe(Type<Client_Main>& type);

    /// The host created last; none before that.
    static Ref<Client_Main> Instance();

    /// Set by a full restart, and kept for the rest of the process: the game then starts at once.
    static bool& isRestartGame();

    /// Shows the fatal error on the current host; without one, only logs it.
    static void RaiseFatalError(int errorCode, const std::string& detail);

    // Switches of the start scene.
    bool HasReporter = false;     ///< Opens the in-game log viewer.
    int m_targetFPS = 30;         ///< Frames a second; 0 or less leaves the engine's rate.
    bool LoadByResource = false;  ///< Scripts are loose files; off is bundle mode.
    bool UILoadByResource = false;
    bool HasDebug = false;
    bool ShowFps = false;
    GameDevelop Develop = GameDevelop::Dev;
    bool OpenVsCodeDebug = false;

    bool isRealQuitApp = false;  ///< A quit or a repair restart has been confirmed.
    std::string startSceneName;  ///< The scene that was active in `AwakeSet`.

    void AwakeSet();

    /// The new-app check. Its failure is error 9001.
    void StartLaunch();

    /// Applies the frame rate and adds the script host, or the pure-scene tool's window. Each call adds one.
    void GameStart();
    void DebugSelectInit() { GameStart(); }
    void ChangeTargetFPS(int fps);

    /// Replaces the script host over the next two ends of frame. Ignored while one is under way.
    void RestartLuaClient();
    bool IsInRestart() const { return isInRestart_; }

    /// Forgets the resource version and shows the error, which offers to restart the application. Only the
    /// first alert shows; later ones are dropped.
    void ShowErrorAndRestartApp(int errorCode, const std::string& exceptionStr);
    void ShowAlert(const std::string& txt, Action<> clickHandler);
    void DestoryRepairClientView();

    /// The text of the fatal-error alert that shows, or none.
    std::optional<std::string> ShownAlert() const;

    /// Made on first use.
    ErrorAlertView& AlertView();

    /// Restarts the application 0.2 s of game time later.
    void DelayRestartApp();

    /// Asks the scripts' `Zorb_RestartGame` to restart the game.
    void RestartGameBtn();

    /// Tears the game down and loads the start scene again, over the next late frames. The game then starts
    /// without the channel picker for the rest of the process.
    void RestartGame();

    /// Whether the application may quit now; otherwise it asks first, and quits once that is confirmed.
    bool WantsToQuit();

    Client_Main();
    ~Client_Main() override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void StartCrashReporter();
    Task SoftRestart();

    bool isInRestart_ = false;
    TaskHandle restartTask_;
    std::string alertText_;
    std::unique_ptr<ErrorAlertView> alertView_;
};

}  // namespace zorb
