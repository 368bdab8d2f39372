#pragma once

#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/imgui/Gui.h"
#include "engine/scene/Component.h"

namespace zorb {

class AssetBundle;
class Scene;

/// The snapshot record sent to the collector, written as JSON in this field order.
struct PSTSocketJsonData {
    std::string operationType;
    std::string clientIP;
    std::string fileName;  ///< Without folder and extension.
    Bytes fileData;

    /// `fileData` is written as an array of byte values.
    std::string ToJson() const;
};

/// A developer mode in which the client starts without its scripts and loads one queued scene with its
/// bundles, to measure its memory. The queue and the scenes' bundles and sub-scenes come from the
/// preferences, written by an outside tool. Static state; main thread only.
class PureSceneTool : public Component {
public:
    static constexpr std::string_view StrEmptySceneName = "Client_PureSceneName";
    static constexpr std::string_view StrEmptySceneABDependies = "Client_PureSceneNameAB";
    static constexpr std::string_view StrEmptySceneSubDic = "Client_PureSceneNameSub";
    static constexpr uint32_t m_CaptureFlags = 31;
    static constexpr std::string_view snapshotPrefix = "Snapshot-";
    static constexpr std::string_view tempFileName = "temp.tmpsnap";
    static constexpr std::string_view extension = ".snap";

    struct State {
        std::map<std::string, std::vector<std::string>> SceneABDependiesDic;  ///< Bundle → its dependencies.
        std::map<std::string, std::vector<std::string>> SceneSubSceneDic;     ///< Scene → additive scenes.
        std::map<std::string, Ref<AssetBundle>> LoadedAssetBundlesDic;        ///< By full path.
        std::map<std::string, Ref<AssetBundle>> LastLoadedAssetBundlesDic;
        std::string curSceneName;
        bool isNavLoadComplete = false;
        bool isInitedCameraPos = false;
        bool handlerAdded = false;
    };
    static State& Current();

    /// False when no scene is queued; otherwise loads the next one and gives true.
    static bool CheckPureScene();
    /// Nothing to do: the window connects when it starts.
    static void CreateConnect() {}

    static void LoadEmptyScene();
    static void LoadScene(const std::string& sceneName);
    static void LoadSceneAllAB(const std::string& sceneAssetBundleName, const std::string& sceneName);
    static void UnloadAllAssetBundles();
    static void UnloadAssetBundles();
    /// Unloads the previous scene's bundles, then has the start-up host restart the whole client.
    static void RestartGame();

    /// Points the main camera at the navigation mesh; true when a point was found.
    static bool PlaceCamera();

    static std::optional<PSTSocketJsonData> DelayedSnapshotRoutine();
    static std::optional<PSTSocketJsonData> ReadFile(const std::string& path);
    static std::optional<Bytes> GetFileData(const std::string& path);

    static void Describe(Type<PureSceneTool>& type) { (void)type; }

private:
    static void ParseRecords(std::string_view key, bool bundles);
};

/// The TCP link to the snapshot collector. Its receive loop runs on its own thread and only raises the
/// request flag; the socket is closed and the thread joined when the client goes.
class PSTSocketClient {
public:
    static constexpr size_t MAX_SEND_FILE_LENGTH = 2048;  ///< Bytes of one receive.

    std::string ServerIP;
    int ServerPort = 0;
    std::atomic<bool> snapshotRequested = false;

    PSTSocketClient(std::string ip, int port) : ServerIP(std::move(ip)), ServerPort(port) {}
    ~PSTSocketClient() { CloseSocket(); }
    PSTSocketClient(const PSTSocketClient&) = delete;
    PSTSocketClient& operator=(const PSTSocketClient&) = delete;

    bool ConnectServer();
    /// The byte count in decimal digits, then the bytes.
    bool SendJsonToServer(ByteView bytes);
    bool SubmitMsgToServer(const std::string& text);
    void CloseSocket();
    bool Connected() const { return clientSocket_ >= 0; }

private:
    void ReceiveLoop();
    bool SendAll(ByteView bytes);

    std::atomic<int> clientSocket_ = -1;
    std::thread acceptMsgThread_;
};

/// The pure-scene tool's window: switches to the next queued scene, ends the mode, and sends snapshots when
/// the collector asks.
class PureSceneToolWindow : public Component {
public:
    static constexpr int collectorPort = 7004;
    std::string collectorAddress = "127.0.0.1";
    int port = collectorPort;

    static void Describe(Type<PureSceneToolWindow>& type);

    PSTSocketClient* Client() const { return client_.get(); }
    void TakeCapture();

    void OnCreated() override;
    void OnStarted() override;
    void OnLateFrame() override;
    void OnGUI() override;
    void OnDestroyed() override;

private:
    std::unique_ptr<PSTSocketClient> client_;
};

}  // namespace zorb
