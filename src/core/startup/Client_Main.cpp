/*
 * Brings the game up from the start scene and keeps the host that other code reaches through
 * `Instance`. `AwakeSet` prepares the process, `OnStarted` publishes the switches, and then either
 * the channel picker or `GameStart` leads to the script host. Two restarts exist:
 * `RestartLuaClient` swaps only the script host, while `RestartGame` hands the work to a separate
 * object that outlives this one. Errors and the quit question share one alert view, made when
 * first needed.
 */
#include "core/startup/Client_Main.h"

#include "core/UpwardCalls.h"
#include "core/common/CommonTools.h"
#include "core/host/LuaClient.h"
#include "core/host/LuaManager.h"
#include "core/resources/AssetLoaderManager.h"
#include "core/shims/PlayerPrefs.h"
#include "core/startup/Client_Language.h"
#include "core/startup/Client_RestartGame.h"
#include "core/startup/Client_SelectChannel.h"
#include "core/startup/ErrorAlertView.h"
#include "engine/base/PerRun.h"
#include "engine/base/Type.h"
#include "engine/device/CrashReporter.h"
#include "engine/device/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zorb {
namespace {

// Kept outside the component because a full restart destroys the host, and the flag set by
// `RestartGame` must still be there when the next host starts.
struct Status {
    Ref<Client_Main> instance;
    bool isRestartGame = false;
};

PerRun<Status> status;

Task RestartAfter(float seconds) {
    co_await Seconds(seconds);
    CommonTools::RestartApp();
}

}  // namespace

void Client_Main::Describe(Type<Client_Main>& type) {
    type.Field("HasReporter", &Client_Main::HasReporter)
        .Field("m_targetFPS", &Client_Main::m_targetFPS)
        .Field("LoadByResource", &Client_Main::LoadByResource)
        .Field("UILoadByResource", &Client_Main::UILoadByResource)
        .Field("HasDebug", &Client_Main::HasDebug)
        .Field("ShowFps", &Client_Main::ShowFps)
        .Field("Develop", &Client_Main::Develop)
        .Field("OpenVsCodeDebug", &Client_Main::OpenVsCodeDebug);
}

Ref<Client_Main> Client_Main::Instance() {
    return status->instance;
}

bool& Client_Main::isRestartGame() {
    return status->isRestartGame;
}

// fmt cannot check a run-time template at compile time: a slot beyond the two arguments given here
// would throw while the error is being reported.
void Client_Main::RaiseFatalError(int errorCode, const std::string& detail) {
    if (const Ref<Client_Main> host = Instance()) return host->ShowErrorAndRestartApp(errorCode, detail);
    Log::Error("{}", fmt::format(fmt::runtime(Client_Language::resetTips), errorCode, detail));
}

// A disabled host still registers itself, so `Instance` finds it and errors can be shown.
// `AwakeSet` is then left to `Client_IOSAppStart`, which runs it before enabling the host.
void Client_Main::OnCreated() {
    status->instance = this;
    if (Enabled()) AwakeSet();
}

void Client_Main::AwakeSet() {
    if (HasReporter || PlayerPrefs::GetInt("debug_inner_player", 0) == 1 || GameSetting::isShowClientSelect())
        Upward().openLogViewer();
    if (!GameSetting::isShenheOpen()) StartCrashReporter();

    // `RestartGame` later passes this name on as the scene to load again, so it is taken before
    // the game can switch scenes.
    startSceneName = SceneManager::ActiveScene().Name();
    Log::Info("Client_Main_Awake,EngineCode:{},VersionCode:{},startSceneName:{},{}",
              GameSetting::engineCode(), GameSetting::versionCode, startSceneName, Time::FrameCount());
    if (ShowFps) CommonTools::ShowFps(true);

    // Under this object the host survives scene loads. `Client_RestartGame` finds the same object
    // by the same spelling and destroys it to take the host down, so the name must match in both
    // places.
    if (const Ref<SceneObject> lasting = SceneObject::Find("DontDestory")) {
        SceneObject::DontDestroyOnLoad(*lasting);
        GetTransform().SetParent(&lasting->GetTransform(), true);
        GetTransform().SetAsFirstSibling();
    }
    CommonTools::InitSdkManager();
}

void Client_Main::StartCrashReporter() {
    const std::string id = GameSetting::CrashReporterId();
    if (id.empty()) return Log::Info("Client_Main: no crash reporter id is set, so crashes are not reported");
    CrashReporter::SetDebugMode(false);
    CrashReporter::Init(id);
    CrashReporter::EnableExceptionHandler();
    CrashReporter::SetAutoReportLevel(LogType::Exception);
    CrashReporter::PrintLog(LogType::Log, "The crash reporter runs");
}

void Client_Main::OnStarted() {
    GameSetting::LoadByResource.Set(LoadByResource);
    if (!LoadByResource) {
        LuaClient::useUpdateCode() = 1;
        // Bundle mode overrides the scene's switch. This has to come before the switches are
        // copied into the settings below, or they would get the old value.
        OpenVsCodeDebug = false;
        StartLaunch();
    }
    if (!GameSetting::isShenheOpen()) AlertView().ShowRepairBtn();
    GameSetting::HasDebug.Set(HasDebug);
    GameSetting::OpenVsCodeDebug.Set(OpenVsCodeDebug);
    GameSetting::Develop.Set(Develop);
    GameSetting::UILoadByResource.Set(UILoadByResource);
    if (PlayerPrefs::GetInt("debug_isShowClientSelect", 0) == 1) GameSetting::isShowClientSelect.Set(true);
    Log::Info("Client_Main,HasDebug{},Develop:{},isShowClientSelect:{}", BoolText(HasDebug),
              ToString(GameSetting::Develop()), BoolText(GameSetting::isShowClientSelect()));

    // Tested before the picker, because `Develop` defaults to `Dev` and would otherwise bring the
    // picker back after every full restart.
    if (isRestartGame()) return GameStart();
    if (Develop == GameDevelop::Dev || GameSetting::isShowClientSelect()) {
        if (!GetSceneObject().GetComponent<Client_SelectChannel>())
            GetSceneObject().AddComponent<Client_SelectChannel>();
        // The start pauses here; `Client_SelectChannel::Choose` calls `GameStart` once a channel
        // is picked.
        return;
    }
    GameStart();
}

void Client_Main::StartLaunch() {
    try {
        AssetLoaderManager::CheckIsNewApp();
    } catch (const std::exception& failure) {
        ShowErrorAndRestartApp(9001, FullText(failure));
    }
}

void Client_Main::GameStart() {
    if (m_targetFPS > 0) Application::SetTargetFrameRate(m_targetFPS);
    Screen::SetSleepTimeout(Screen::neverSleep);
    // The hook is optional. When it returns true it has taken over the start, and no script host
    // is added.
    if (Upward().startPureScene && Upward().startPureScene(GetSceneObject())) return;
    GetSceneObject().AddComponent<LuaClient>();
}

void Client_Main::ChangeTargetFPS(int fps) {
    m_targetFPS = fps;
    Application::SetTargetFrameRate(fps);
}

// The old host's updates and looper are stopped first, since `SoftRestart` releases the script
// state while the old component still exists until the next end of frame.
void Client_Main::RestartLuaClient() {
    if (isInRestart_) return;
    if (const Ref<LuaClient> client = LuaClient::Instance()) {
        client->StopUpdateCodeUpdate();
        client->StopLooper();
    }
    restartTask_ = StartTask(SoftRestart());
}

Task Client_Main::SoftRestart() {
    isInRestart_ = true;
    LuaManager::Dispose();
    co_await EndOfFrame();
    // Destroyed at once rather than later, so the old script host is gone before the new one is
    // added.
    if (const Ref<LuaClient> client = GetSceneObject().GetComponent<LuaClient>())
        EngineObject::DestroyImmediate(client);
    co_await EndOfFrame();
    isInRestart_ = false;
    GetSceneObject().AddComponent<LuaClient>();
}

// The resource version is reset before the alert is tried, so this happens even when another alert
// already shows and the new text is dropped.
void Client_Main::ShowErrorAndRestartApp(int errorCode, const std::string& exceptionStr) {
    AssetLoaderManager::ResetResVersionMd5(false);
    ShowAlert(fmt::format(fmt::runtime(Client_Language::resetTips), errorCode, exceptionStr),
              &CommonTools::RestartApp);
}

void Client_Main::ShowAlert(const std::string& txt, Action<> clickHandler) {
    if (AlertView().IsErrorShown()) return;
    AlertView().ShowErrorAlert(txt, std::move(clickHandler));
    alertText_ = txt;
    Log::Error("{}", txt);
}

// `alertText_` keeps its value after the alert closes, so visibility is checked first. The view is
// read directly because `AlertView` would create one.
std::optional<std::string> Client_Main::ShownAlert() const {
    if (!alertView_ || !alertView_->IsErrorShown()) return std::nullopt;
    return alertText_;
}

ErrorAlertView& Client_Main::AlertView() {
    if (!alertView_) alertView_ = std::make_unique<ErrorAlertView>();
    return *alertView_;
}

// The view object is kept after `Dispose`. A full restart comes here twice, from `RestartGame` and
// again from `OnDestroyed`, so `Dispose` must accept a repeated call.
void Client_Main::DestoryRepairClientView() {
    if (alertView_) alertView_->Dispose();
}

void Client_Main::RestartGame() {
    DestoryRepairClientView();
    isRestartGame() = true;
    // Stopping the task midway skips the line in `SoftRestart` that clears the flag, so it is
    // cleared here.
    if (restartTask_.IsRunning()) {
        restartTask_.Stop();
        isInRestart_ = false;
    }
    // This object exists for as long as a full restart runs, so a second request in that time ends
    // here.
    if (SceneObject::Find("Client_RestartLuaState")) return;
    if (const Ref<LuaClient> client = LuaClient::Instance()) {
        client->StopUpdateCodeUpdate();
        client->StopLooper();
    }
    const auto restart = New<SceneObject>("Client_RestartLuaState");
    restart->AddComponent<Client_RestartGame>()->StartSceneName = startSceneName;
    // The restart unloads the scenes and loads the start scene in single mode; without this the
    // object would go with its scene before the last step.
    SceneObject::DontDestroyOnLoad(*restart);
}

// The first request returns false and asks. Confirming sets the flag and calls `Quit`, and the
// request that follows finds the flag set and returns true. The handler looks the host up again
// instead of holding on to this one.
bool Client_Main::WantsToQuit() {
    if (isRealQuitApp) return true;
    AlertView().ShowTextAlert(std::string(Client_Language::exitTips), [] {
        if (const Ref<Client_Main> host = Instance()) host->isRealQuitApp = true;
        Application::Quit();
    });
    return false;
}

// The wait runs as a task of the host, so without a host nothing is scheduled.
void Client_Main::DelayRestartApp() {
    if (const Ref<Client_Main> host = Instance()) host->StartTask(RestartAfter(0.2f));
}

void Client_Main::RestartGameBtn() {
    if (const Ref<LuaClient> client = LuaClient::Instance()) client->CallFunction("Zorb_RestartGame");
}

// Defined here because the header only declares `ErrorAlertView`, and the `unique_ptr` needs the
// complete type to delete it.
Client_Main::Client_Main() = default;
Client_Main::~Client_Main() = default;

void Client_Main::OnDestroyed() {
    DestoryRepairClientView();
    // A newer host may already have registered itself, and its entry must not be cleared by the
    // old one's end.
    if (status->instance == this) status->instance = nullptr;
}

}  // namespace zorb
