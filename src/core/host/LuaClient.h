#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "script/LuaFunction.h"
#include "script/LuaLooper.h"
#include "script/State.h"

namespace zorb {

enum class LoadSceneMode;

/// The script host: owns the one script state of the client and relays the engine's events to the scripts'
/// globals. Adding it creates the state, binds the registry, loads the core scripts, runs "UpdateCode.lua"
/// and, at once or when the update script says so, "Main.lua" and its `Main`. It also hands logged errors to
/// `Zorb_ShowError` once a frame, and until `Main` has returned turns a logged exception into error 9003.
/// Every script reference in the client points into its state, so a restart voids them all.
class LuaClient : public Component {
public:
    /// The current host; none between a destroy and the next creation.
    static Ref<LuaClient> Instance();

    /// 0 runs the main script at once; any other value runs the update step first, with this value.
    /// Kept across restarts.
    static int& useUpdateCode();

    /// The state of the current host, or none.
    static Ref<State> GetMainState();

    /// The state's garbage-collector call, as `lua_gc` takes it; 0 without a host or a state.
    static int LuaGC(int what, int data);

    LuaLooper* GetLooper() const { return loop.Get(); }

    /// Stops the per-frame call of the update script.
    void StopUpdateCodeUpdate();
    void StopLooper();

    /// Calls the global function when the scripts define it.
    void CallFunction(std::string_view name);
    void CallFunction(std::string_view name, const Value& value);

    // Relays. Each does nothing until `StartMain` has found its global.
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void showError(const std::string& text);
    void luaBehaviourStart(SceneObject& obj, const std::string& luaName);
    void luaBehaviourOnEnable(SceneObject& obj);
    void luaBehaviourOnDisable(SceneObject& obj);
    void luaBehaviourOnDestory(SceneObject& obj);
    void dispatchEvent(const std::vector<Value>& args);
    void RecordList(const std::string& res);
    void RecordLoadAB(const std::string& ab);

    /// Tears the host down: tells the scripts with `OnApplicationQuit` and closes the state. Runs once.
    virtual void Destroy();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnQuit() override;
    void OnDestroyed() override;

    // The start sequence, in its order.
    virtual void StartLuaState();
    virtual void OpenLibs();
    virtual void Bind();
    void StartGame();
    virtual void StartMain();
    virtual void CallMain();

private:
    /// Hooks the error capture afresh.
    void Init();

    /// Where chunks come from: the script bundles, or in resource mode the two script folders.
    void InitLoader();
    /// Runs one of the two scripts that every game has; a missing one says where it belongs.
    void RunGameScript(std::string_view name);
    void StartLooper();
    void RegisterHostFunctions();
    void OnSceneLoaded(Ref<Scene> scene, LoadSceneMode mode);
    void OnLevelLoaded(int level);
    Task UpdateCodeUpdate(LuaFunction update);

    Ref<State> luaState;
    Ref<LuaLooper> loop;
    LuaFunction levelLoaded;
    LuaFunction mapplicationPause;
    LuaFunction mapplicationFocus;
    LuaFunction mShowError;
    LuaFunction mLuaBehaviourStart;
    LuaFunction mRecordRes;
    LuaFunction mLuaBehaviourOnEnable;
    LuaFunction mLuaBehaviourOnDisable;
    LuaFunction mLuaBehaviourOnDestory;
    LuaFunction mdispatchEvent;
    TaskHandle updateTask_;
};

}  // namespace zorb
