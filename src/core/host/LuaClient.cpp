/*
 * Runs the script state and carries engine events into it. Creation builds the state, loads the
 * libraries and bindings, and runs UpdateCode.lua; Main.lua follows at once or when the scripts
 * ask for it through a host function. From then on, pause, focus, scene, behaviour and error
 * events go to script functions fetched in StartMain. Errors logged on any thread are queued in an
 * ErrorCapture and handed over by OnFrame on the main thread. Destroy takes it all down once,
 * whether quitting or destruction comes first.
 */
#include "core/host/LuaClient.h"

#include <mutex>

#include "core/UpwardCalls.h"
#include "core/host/LuaConst.h"
#include "core/host/LuaManager.h"
#include "core/settings/GameSetting.h"
#include "core/startup/Client_Main.h"
#include "engine/base/Enum.h"
#include "engine/base/File.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "script/modules/NativeModules.h"

namespace zorb {
namespace {

/// The logged errors and exceptions on their way to the main thread. Log handlers reach it from any thread.
struct ErrorCapture {
    // Guards threadedLogs; the pending fatal error below has a lock of its own.
    std::mutex mutex;
    std::vector<std::string> threadedLogs;
    std::atomic<size_t> count = 0;      ///< Read without the lock, so that a quiet frame takes none.
    std::atomic<bool> queuing = false;  ///< Off while a frame hands the queue to the scripts.

    std::mutex pendingMutex;
    std::optional<std::string> pendingFatal;  ///< Error 9003 from another thread, for the next frame.
    std::atomic<bool> hasPending = false;
};

struct HostState {
    Ref<LuaClient> instance;
    int useUpdateCode = 0;
    // Shared with the two listeners, so a log call still running on another thread keeps its
    // capture alive when Init replaces it.
    std::shared_ptr<ErrorCapture> capture;
    LogListener queuingHandler;
    LogListener earlyHandler;
};

PerRun<HostState> host;

void RaiseUnhandled(const std::string& detail) {
    Client_Main::RaiseFatalError(9003, detail);
}

/// Appends errors and exceptions to the queue.
void LogMessageReceivedThreaded(ErrorCapture& capture, std::string_view message, std::string_view stack,
                                LogType type) {
    if (type != LogType::Error && type != LogType::Exception) return;
    if (!capture.queuing) return;
    // Formatted before the lock is taken, so threads hold it only for the append.
    std::string entry = fmt::format("{}\n{}\n{}", ToString(type), message, stack);
    const std::scoped_lock lock(capture.mutex);
    capture.threadedLogs.push_back(std::move(entry));
    ++capture.count;
}

/// Until `Main` has returned, a logged exception is fatal.
void LogMessageReceivedThreaded_Update(ErrorCapture& capture, std::string_view message,
                                       std::string_view stack, LogType type) {
    if (type != LogType::Exception) return;
    Log::Info("LogMessageReceivedThreaded_Update:{}", message);
    std::string detail = fmt::format("{}\n{}", message, stack);
    // The main thread can raise the error at once; other threads leave it for the next OnFrame.
    if (Engine::IsMainThread()) return RaiseUnhandled(detail);

    const std::scoped_lock lock(capture.pendingMutex);
    // The first exception is kept, and later ones are ignored until it has been picked up.
    if (capture.pendingFatal) return;
    capture.pendingFatal = std::move(detail);
    capture.hasPending = true;
}

// Loops until its task is stopped or the function throws. It waits before each call, so the
// function never runs inside the script call that started it.
Task CallEveryEndOfFrame(LuaFunction update) {
    while (true) {
        co_await EndOfFrame();
        update.Call();
    }
}

void OpenZbsDebugger(State& state, std::string_view ip) {
    LuaConst& constants = LuaConst::Get();
    if (!Directory::Exists(constants.zbsDir)) {
        Log::Warning("ZeroBraneStudio not install or LuaConst.zbsDir not right");
        return;
    }
    // OpenLibs loads the sockets when this flag is set, so a set flag means they are there
    // already. The debugger needs them even if the settings left them off.
    if (!constants.openLuaSocket) {
        constants.openLuaSocket = true;
        PreloadSockets(state);
    }
    if (!constants.zbsDir.empty()) state.AddSearchPath(constants.zbsDir);
    // Leaves the address in a script global.
    state.DoString(fmt::format("DebugServerIp = '{}'", ip), "debugger");
}

}  // namespace

Ref<LuaClient> LuaClient::Instance() {
    return host->instance;
}

int& LuaClient::useUpdateCode() {
    return host->useUpdateCode;
}

Ref<State> LuaClient::GetMainState() {
    const Ref<LuaClient> client = Instance();
    return client ? client->luaState : nullptr;
}

int LuaClient::LuaGC(int what, int data) {
    const Ref<State> state = GetMainState();
    return state ? state->CollectGarbage(what, data) : 0;
}

void LuaClient::OnCreated() {
    // Set before Init, because the scripts that Init runs call host functions which look the
    // client up here.
    host->instance = this;
    Init();
    // Added after Init, so no scene event arrives while the state is being built.
    SceneManager::GetEvents().sceneLoaded.Add(*this, &LuaClient::OnSceneLoaded);
}

void LuaClient::Init() {
    // The listeners of an earlier client stop before new ones start; otherwise one exception would
    // be handled twice.
    host->earlyHandler.Stop();
    host->queuingHandler.Stop();
    const auto capture = host->capture = std::make_shared<ErrorCapture>();
    host->earlyHandler =
        LogListener([capture](std::string_view message, std::string_view stack, LogType type) {
            LogMessageReceivedThreaded_Update(*capture, message, stack, type);
        });
    host->queuingHandler =
        LogListener([capture](std::string_view message, std::string_view stack, LogType type) {
            LogMessageReceivedThreaded(*capture, message, stack, type);
        });
    // Switched on before the scripts load, so errors logged during start-up are queued too.
    capture->queuing = true;
    StartLuaState();
}

// The order matters: the loader must be able to find chunks before anything runs one, and
// libraries and bindings must be in place before StartGame runs the game's scripts.
void LuaClient::StartLuaState() {
    luaState = New<State>();
    InitLoader();
    OpenLibs();
    Bind();
    StartGame();
}

void LuaClient::InitLoader() {
    const LuaConst& constants = LuaConst::Get();
    luaState->SetChunkLoader([](const std::string& name) { return LuaManager::GetLuaData(name); },
                             GameSetting::LoadByResource() ? "" : "the core script bundle");
    // Loose mode adds two more script folders; the resource folder is searched in both modes.
    if (GameSetting::LoadByResource()) {
        luaState->AddSearchPath(constants.luaDir);
        luaState->AddSearchPath(constants.zorbDir);
    }
    luaState->AddSearchPath(constants.luaResDir);
}

void LuaClient::OpenLibs() {
    State& state = *luaState;
    OpenPb(state);
    OpenStruct(state);
    OpenLpeg(state);
    OpenProtobuf(state);
    OpenCjson(state);
    // Comes before the debugger, which relies on the flag to tell whether the sockets are loaded.
    if (LuaConst::Get().openLuaSocket) PreloadSockets(state);
    if (LuaConst::Get().openLuaDebugger) OpenZbsDebugger(state, "localhost");
}

void LuaClient::Bind() {
    // The bindings live above core, so they are reached through Upward.
    Upward().bind(*luaState);
    luaState->SetTaskRunner(*this);
}

void LuaClient::StartGame() {
    LuaManager::LoadLuaCore();
    luaState->Start();
    StartLooper();
    // Must precede UpdateCode.lua, which may call these functions as it runs.
    RegisterHostFunctions();
    RunGameScript("UpdateCode.lua");
    // Read after UpdateCode.lua has run, so a value set by then counts. With 0 the game starts
    // directly; otherwise StartUpdate receives the value, and StartMain waits until the scripts
    // call LuaClient_UpdateCallBack with 0.
    if (useUpdateCode() == 0) return StartMain();

    try {
        const LuaFunction startUpdate = luaState->GetFunction("StartUpdate");
        if (!startUpdate) throw Error(ErrorKind::Script, "the update script defines no function StartUpdate");
        startUpdate.Call(useUpdateCode(), true);
    } catch (const std::exception& failure) {
        // A failing update start is raised as error 9002 instead of leaving this method as an
        // exception.
        Client_Main::RaiseFatalError(9002, FullText(failure));
    }
}

void LuaClient::RunGameScript(std::string_view name) {
    try {
        luaState->DoFile(name);
    } catch (const Error& error) {
        // Extra advice is added only if the requested script itself cannot be opened. For Main.lua
        // the message must start with "cannot open Main.lua:"; a missing file that Main.lua asks
        // for names another file, and passes on unchanged.
        if (error.Kind() != ErrorKind::FileNotFound ||
            !error.Message().starts_with(fmt::format("cannot open {}:", name))) {
            throw;
        }
        const std::string folder = name == "Main.lua" ? "Lua/LuaLogic" : "Lua/LuaCore";
        const std::string where =
            GameSetting::LoadByResource()
                ? fmt::format("with --loose it is the file {}/{}/{}", Application::StreamingAssetsPath(),
                              folder, name)
                : fmt::format("in bundle mode it comes from the core script bundle {}. {}",
                              LuaManager::PackagedCorePath(), LuaManager::HowToPackCore());
        throw Error(ErrorKind::FileNotFound,
                    "{}. A game needs Lua/LuaCore/UpdateCode.lua and Lua/LuaLogic/Main.lua: {}",
                    error.Message(), where);
    }
}

void LuaClient::StartLooper() {
    loop = GetSceneObject().AddComponent<LuaLooper>();
    loop->Bind(*luaState);
}

void LuaClient::RegisterHostFunctions() {
    luaState->CurrentModule()
        .Function(
            "LuaClient_UpdateCallBack",
            [](LuaStack& stack) {
                // Looked up on each call, not captured, so the function acts on the client that is
                // current then.
                const Ref<LuaClient> client = Instance();
                // The update function must not go on running at the end of frames once a choice is
                // made.
                if (client) client->StopUpdateCodeUpdate();
                // Compared as a number: any double, NaN included, truncates safely.
                const double choice = std::trunc(stack.CheckNumber(1));
                // The fraction is cut off, so 0.9 and -0.5 both count as 0 and start the game, and
                // 1.7 counts as 1 and restarts the client. Other numbers only stop the update
                // task.
                if (choice == 0 && client) client->StartMain();
                if (choice == 1 && Client_Main::Instance()) Client_Main::Instance()->RestartLuaClient();
                return 0;
            },
            "fun(choice: number)")
        .Function(
            "LuaClient_UpdateCodeUpdate",
            [](LuaStack& stack) {
                const Ref<LuaClient> client = Instance();
                // Stopping first means at most one update task runs; a call without a function
                // just stops it.
                if (client) client->StopUpdateCodeUpdate();
                LuaFunction update = stack.Get<LuaFunction>(1);
                if (update && client)
                    client->updateTask_ = client->StartTask(CallEveryEndOfFrame(std::move(update)));
                return 0;
            },
            "fun(update: function?)");
}

void LuaClient::StartMain() {
    Log::Info("StartMain");
    RunGameScript("Main.lua");
    Log::Info("StartMain_2");
    // Fetched after Main.lua has defined its globals and before Main is called, so events raised
    // while Main runs already reach the scripts. Until this point the hooks are unset, and their
    // CallIfSet calls do nothing.
    levelLoaded = luaState->GetFunction("OnLevelWasLoaded");
    mdispatchEvent = luaState->GetFunction("Zorb_DispatchEvent");
    mapplicationPause = luaState->GetFunction("OnApplicationPause");
    mapplicationFocus = luaState->GetFunction("OnApplicationFocus");
    mShowError = luaState->GetFunction("Zorb_ShowError");
    mLuaBehaviourStart = luaState->GetFunction("Zorb_BehaviourStart");
    mLuaBehaviourOnEnable = luaState->GetFunction("Zorb_BehaviourOnEnable");
    mLuaBehaviourOnDisable = luaState->GetFunction("Zorb_BehaviourOnDisable");
    mLuaBehaviourOnDestory = luaState->GetFunction("Zorb_BehaviourOnDestory");
    mRecordRes = luaState->GetFunction("Zorb_RecordRes");
    CallMain();
    // Reached only if Main returned; if it threw, logged exceptions stay fatal.
    host->earlyHandler.Stop();
}

void LuaClient::CallMain() {
    Log::Info("CallMain");
    luaState->GetFunction("Main").Call();
    Log::Info("CallMain_end");
}

void LuaClient::OnFrame() {
    // A local reference keeps this capture and its locks alive even if a call below leads to a new
    // one in the host.
    const std::shared_ptr<ErrorCapture> capture = host->capture;
    if (!capture) return;
    if (capture->hasPending) {
        std::optional<std::string> detail;
        {
            const std::scoped_lock lock(capture->pendingMutex);
            detail = std::exchange(capture->pendingFatal, std::nullopt);
            capture->hasPending = false;
        }
        // Raised after the lock is released, so other threads can log meanwhile.
        if (detail) RaiseUnhandled(*detail);
    }
    if (capture->count == 0) return;

    // While the queue is handed over nothing joins it, so a failing `Zorb_ShowError` cannot feed itself.
    capture->queuing = false;
    {
        // Held while the scripts run. An error that they log on this thread returns at the queuing
        // check, before it would ask for this same lock.
        const std::scoped_lock lock(capture->mutex);
        try {
            for (const std::string& entry : capture->threadedLogs) showError(entry);
        } catch (const std::exception& failure) {
            // Queuing is still off, so this entry does not join the queue being emptied.
            Log::Error("Zorb_ShowError failed, and the errors queued with this one are dropped: {}",
                       FullText(failure));
        }
        capture->threadedLogs.clear();
        capture->count = 0;
    }
    capture->queuing = true;
}

void LuaClient::OnQuit() {
    Destroy();
}

void LuaClient::OnDestroyed() {
    Destroy();
}

void LuaClient::Destroy() {
    // Quitting and destruction both lead here; the second call finds no state and returns.
    if (!luaState) return;
    SceneManager::GetEvents().sceneLoaded.Remove(*this);
    // The scripts' last call, made while luaState is still set, since CallFunction does nothing
    // without it.
    Guarded([&] { CallFunction("OnApplicationQuit"); });
    // The member is emptied before the state closes, so GetMainState gives none and a nested
    // Destroy returns early.
    const Ref<State> state = std::exchange(luaState, nullptr);
    levelLoaded.Release();
    StopLooper();
    // The looper is bound to the state, so it is disabled and destroyed before the state closes.
    if (loop) EngineObject::Destroy(std::exchange(loop, nullptr));
    state->Close();
    // A newer client may have taken the slot already; it must not be cleared by the old one.
    if (host->instance == this) host->instance = nullptr;
}

void LuaClient::StopUpdateCodeUpdate() {
    updateTask_.Stop();
    updateTask_ = {};
}

void LuaClient::StopLooper() {
    if (loop) loop->SetEnabled(false);
}

// Looks the function up by name on each call, so it works for functions that StartMain does not
// fetch, and a missing one is skipped.
void LuaClient::CallFunction(std::string_view name) {
    if (!luaState) return;
    luaState->FindFunction(name).CallIfSet();
}

void LuaClient::CallFunction(std::string_view name, const Value& value) {
    if (!luaState) return;
    luaState->FindFunction(name).CallIfSet(value);
}

void LuaClient::OnSceneLoaded(Ref<Scene> scene, LoadSceneMode) {
    // A missing scene is reported to the scripts as level -1.
    OnLevelLoaded(scene ? scene->BuildIndex() : -1);
}

void LuaClient::OnLevelLoaded(int level) {
    levelLoaded.CallIfSet(level);
    // Runs after the scripts' own hook, and also when they define none.
    if (luaState) luaState->RefreshDelegateMap();
}

void LuaClient::OnPause(bool paused) {
    mapplicationPause.CallIfSet(paused);
}

void LuaClient::OnFocus(bool focused) {
    mapplicationFocus.CallIfSet(focused);
}

void LuaClient::showError(const std::string& text) {
    mShowError.CallIfSet(text);
}

void LuaClient::luaBehaviourStart(SceneObject& obj, const std::string& luaName) {
    // Wrapped in a Ref so that the scripts receive a handle to the object, not a bare C++
    // reference.
    mLuaBehaviourStart.CallIfSet(Ref<SceneObject>(&obj), luaName);
}

void LuaClient::luaBehaviourOnEnable(SceneObject& obj) {
    mLuaBehaviourOnEnable.CallIfSet(Ref<SceneObject>(&obj));
}

void LuaClient::luaBehaviourOnDisable(SceneObject& obj) {
    mLuaBehaviourOnDisable.CallIfSet(Ref<SceneObject>(&obj));
}

void LuaClient::luaBehaviourOnDestory(SceneObject& obj) {
    mLuaBehaviourOnDestory.CallIfSet(Ref<SceneObject>(&obj));
}

void LuaClient::dispatchEvent(const std::vector<Value>& args) {
    mdispatchEvent.CallIfSet(args);
}

void LuaClient::RecordList(const std::string& res) {
    // The first argument tells the two kinds of record apart in the one script function: 1 here, 2
    // from RecordLoadAB.
    mRecordRes.CallIfSet(1, res);
}

void LuaClient::RecordLoadAB(const std::string& ab) {
    mRecordRes.CallIfSet(2, ab);
}

}  // namespace zorb
