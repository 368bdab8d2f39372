#include "core/startup/Client_RestartGame.h"

#include <malloc.h>

#include "core/UpwardCalls.h"
#include "core/common/CommonTools.h"
#include "core/graphics/ShaderFind.h"
#include "core/host/LuaManager.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

namespace zorb {

void Client_RestartGame::Describe(Type<Client_RestartGame>& type) {
    type.Field("step", &Client_RestartGame::step)
        .Field("StartSceneName", &Client_RestartGame::StartSceneName)
        .Field("unloadingScene", &Client_RestartGame::unloadingScene);
}

void Client_RestartGame::OnLateFrame() {
    if (unloadingScene) return;
    ++step;
    Log::Info("Client_RestartGame step====:{},{}", step, Time::FrameCount());
    switch (step) {
        case 0: return Log::Info("Client_RestartGame start:{}", Time::UnscaledNow());
        case 1: return TearDown();
        case 2: return ClearCaches();
        case 3: SceneLoader::LoadScene(StartSceneName, LoadSceneMode::Single); return;
        default:
            Log::Info("Client_RestartGame end:{}", Time::UnscaledNow());
            EngineObject::DestroyImmediate(&GetSceneObject());
    }
}

void Client_RestartGame::TearDown() {
    LuaManager::Dispose();
    // Takes the start-up host and the script host with it, whose end tells the scripts.
    if (const Ref<SceneObject> lasting = SceneObject::Find("DontDestory"))
        EngineObject::DestroyImmediate(lasting);
    unloadingScene = true;
    Tweens::CancelAll();
    StartTask(RemoveScenes());
}

Task Client_RestartGame::RemoveScenes() {
    const std::vector<Ref<Scene>> snapshot = SceneManager::Scenes();
    SceneManager::SetActiveScene(*SceneManager::CreateScene("wait_remove"));
    std::vector<Ref<AsyncOperation>> unloads;
    for (const Ref<Scene>& scene : snapshot) {
        if (scene->IsLoaded()) unloads.push_back(SceneManager::UnloadSceneAsync(*scene));
    }
    for (const Ref<AsyncOperation>& unload : unloads) co_await unload;
    unloadingScene = false;
}

void Client_RestartGame::ClearCaches() {
    if (Upward().releasePostProcessing) Upward().releasePostProcessing();
    if (Upward().resetUtilityTable) Upward().resetUtilityTable();
    CommonTools::RestartGame();
    ShaderFind::RestartGame();
    AssetBundle::UnloadAll(true);
    Resources::UnloadUnusedAssets();
    // The full collection of a native host: the script machine is gone and its objects with it, so what
    // is left to do is hand the memory they freed back to the system.
    malloc_trim(0);
}

}  // namespace zorb
