/*
 * Loads scenes one at a time from a queue kept in the preferences, and sends memory snapshots to a
 * collector over TCP. Each switch takes the first name off the queue, rebuilds the bundle and
 * sub-scene tables, swaps the bundles and then loads the scene with its sub-scenes. The socket's
 * receive thread does no engine work: it raises an atomic flag, which the window picks up in
 * OnLateFrame, so that the capture, its conversion to JSON and the sending run on the main thread.
 * The tool's tables and flags are one static state, shared by the window and the scene-loaded
 * handler.
 */
#include "tools/purescene/PureSceneTool.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "core/common/CommonTools.h"
#include "core/resources/AssetLoaderManager.h"
#include "core/shims/PlayerPrefs.h"
#include "core/startup/Client_Main.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/File.h"
#include "engine/base/Json.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/base/Type.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Application.h"
#include "engine/scene/MemorySnapshot.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace zorb {
namespace {

PerRun<PureSceneTool::State> state;

// Splits at the "<map" marker and drops empty pieces, such as the one before a marker that opens
// the text.
std::vector<std::string> NonEmptyRecords(const std::string& text) {
    std::vector<std::string> records;
    for (std::string& record : Split(text, "<map")) {
        if (!record.empty()) records.push_back(std::move(record));
    }
    return records;
}

}  // namespace

std::string PSTSocketJsonData::ToJson() const {
    Value::List bytes;
    bytes.reserve(fileData.size());
    // Each byte becomes a JSON number of its own, so the bytes 1, 2 and 255 are written as three
    // array elements and the text is several times larger than the data.
    for (const uint8_t byte : fileData) bytes.emplace_back(static_cast<int64_t>(byte));
    Value::Record record;
    record.emplace_back("operationType", Value(operationType));
    record.emplace_back("clientIP", Value(clientIP));
    record.emplace_back("fileName", Value(fileName));
    record.emplace_back("fileData", Value(std::move(bytes)));
    return Json::Write(Value(std::move(record)));
}

PureSceneTool::State& PureSceneTool::Current() {
    return *state;
}

// True means only that the queue held some text; a scene or bundle that then fails to load is
// logged and does not change the result.
bool PureSceneTool::CheckPureScene() {
    if (PlayerPrefs::GetString(StrEmptySceneName, "").empty()) return false;
    LoadEmptyScene();
    return true;
}

// Field 0 is ignored, field 1 is the scene and the rest are its entries. For bundles,
// "<map1,town,ui.assetbundle,note.txt" gives the key "scene/town.assetbundle" with the single
// entry "ui.assetbundle", because entries without that extension are left out. Sub-scene records
// keep the plain name and every entry. A later record for the same scene replaces the earlier one.
void PureSceneTool::ParseRecords(std::string_view key, bool bundles) {
    auto& table = bundles ? state->SceneABDependiesDic : state->SceneSubSceneDic;
    table.clear();
    for (const std::string& record : NonEmptyRecords(PlayerPrefs::GetString(key, ""))) {
        const std::vector<std::string> fields = Split(record, ",");
        if (fields.size() < 2) continue;
        std::vector<std::string> entries;
        for (size_t i = 2; i < fields.size(); ++i) {
            if (!bundles || fields[i].find(".assetbundle") != std::string::npos) entries.push_back(fields[i]);
        }
        // Has to match the name that LoadEmptyScene builds for LoadSceneAllAB, or the dependencies
        // are not found.
        const std::string name = bundles ? "scene/" + fields[1] + ".assetbundle" : fields[1];
        table[name] = std::move(entries);
    }
}

// Takes the first name off the queue before loading, so a scene that fails is not tried again:
// "a@b@c" loads a and leaves "b@c", and a last "c" leaves the queue empty.
void PureSceneTool::LoadEmptyScene() {
    const std::string queue = PlayerPrefs::GetString(StrEmptySceneName, "");
    const std::vector<std::string> names = Split(queue, "@");
    std::string sceneName;
    if (names.size() >= 2) {
        sceneName = names[0];
        std::string rest;
        for (size_t i = 1; i < names.size(); ++i) rest += (i > 1 ? "@" : "") + names[i];
        PlayerPrefs::SetString(StrEmptySceneName, rest);
    } else {
        sceneName = names.empty() ? std::string() : names[0];
        PlayerPrefs::SetString(StrEmptySceneName, "");
    }
    ParseRecords(StrEmptySceneABDependies, true);
    ParseRecords(StrEmptySceneSubDic, false);
    // Both flags are cleared so that OnLateFrame starts looking for the new scene's navigation
    // mesh again.
    state->isNavLoadComplete = false;
    state->isInitedCameraPos = false;

    // An empty first name throws away the whole queue, including names that follow it.
    if (sceneName.empty()) {
        Log::Error("无法加载纯净 emptySceneName：{}", queue);
        PlayerPrefs::SetString(StrEmptySceneName, "");
        Log::Info("清空PlayerPrefs缓存");
    } else {
        Log::Info("加载纯净场景：{}", sceneName);
        SceneManager::SetActiveScene(*SceneManager::CreateScene("emptyScene"));
        // Must come before LoadSceneAllAB, which fills the same map; afterwards it would unload
        // the new scene's bundles as well.
        UnloadAllAssetBundles();
        Resources::UnloadUnusedAssets();
        // The handler is added once and serves all later loads. Without the flag each switch would
        // add another, and the camera would be placed several times per scene.
        if (!state->handlerAdded) {
            state->handlerAdded = true;
            SceneManager::GetEvents().sceneLoaded +=
                Action<Ref<Scene>, LoadSceneMode>([](Ref<Scene>, LoadSceneMode) {
                    if (!PlaceCamera()) Log::Info("NavMesh.SamplePosition 失败");
                });
        }
        // The bundles come first, because the scene is loaded out of them.
        LoadSceneAllAB("scene/" + sceneName + ".assetbundle", sceneName);
        LoadScene(sceneName);
        state->curSceneName = sceneName;
    }
    // Writes the shortened or emptied queue on both paths, so a restart goes on from the right
    // place.
    PlayerPrefs::Save();
}

// Loads the dependencies first and the scene's own bundle last. Each load is guarded by itself, so
// one missing file does not stop the others, and a scene without a table entry still has its own
// bundle tried.
void PureSceneTool::LoadSceneAllAB(const std::string& sceneAssetBundleName, const std::string& sceneName) {
    (void)sceneName;
    const std::string base = AssetLoaderManager::GetBasePath(AssetSource::Cache);
    const auto load = [&](const std::string& relative) {
        // Joined with the platform's own separator: a backslash finds no file on a phone.
        const std::string path = (std::filesystem::path(base) / relative).lexically_normal().string();
        // The right side is evaluated first, so a load that throws leaves no entry behind. A null
        // bundle may be stored; the unloading methods check for it.
        state->LoadedAssetBundlesDic[path] = AssetBundle::LoadFromFile(path);
    };
    const auto found = state->SceneABDependiesDic.find(sceneAssetBundleName);
    if (found != state->SceneABDependiesDic.end()) {
        for (const std::string& dependency : found->second) Guarded([&] { load(dependency); });
    } else {
        Log::Error("未找到场景的资源依赖{}", sceneAssetBundleName);
    }
    Guarded([&] { load(sceneAssetBundleName); });
}

void PureSceneTool::LoadScene(const std::string& sceneName) {
    // A scene that no bundle holds is logged, as a failed load is, and the tool goes on.
    Guarded([&] { SceneLoader::LoadScene(sceneName, LoadSceneMode::Single); });
    // Sub-scenes come after the main one, since a single-mode load replaces the scenes that are
    // there. They are tried even when the main scene failed.
    const auto found = state->SceneSubSceneDic.find(sceneName);
    if (found == state->SceneSubSceneDic.end()) return;
    for (const std::string& sub : found->second)
        Guarded([&] { SceneLoader::LoadScene(sub, LoadSceneMode::Additive); });
}

void PureSceneTool::UnloadAllAssetBundles() {
    for (auto& [path, bundle] : state->LoadedAssetBundlesDic) {
        if (bundle) bundle->Unload(true);
    }
    state->LoadedAssetBundlesDic.clear();
}

// Works one step behind: it unloads what the previous call set aside, then sets the current
// bundles aside without unloading them. UnloadAllAssetBundles, by contrast, unloads the current
// ones at once.
void PureSceneTool::UnloadAssetBundles() {
    for (auto& [path, bundle] : state->LastLoadedAssetBundlesDic) {
        if (bundle) bundle->Unload(true);
    }
    state->LastLoadedAssetBundlesDic.clear();
    for (auto& [path, bundle] : state->LoadedAssetBundlesDic) state->LastLoadedAssetBundlesDic[path] = bundle;
    state->LoadedAssetBundlesDic.clear();
}

void PureSceneTool::RestartGame() {
    UnloadAssetBundles();
    if (const Ref<Client_Main> host = Client_Main::Instance()) return host->RestartGame();
    // Without the start-up host there is no start scene to come back to; only the application restart is
    // left.
    Log::Warning("PureSceneTool: no start-up host, so the application restarts instead");
    CommonTools::RestartApp();
}

bool PureSceneTool::PlaceCamera() {
    // The search radius is so large that practically any mesh in the scene is found from this
    // point.
    const auto hit = NavMesh::SamplePosition({1, 1, 1}, 100000, NavMesh::AllAreas);
    if (!hit) return false;
    // A missing main camera does not count as failure: the flag is still set and the search ends.
    if (const Ref<Camera> camera = Camera::Main()) camera->GetTransform().LookAt(hit->position);
    state->isNavLoadComplete = true;
    return true;
}

std::optional<PSTSocketJsonData> PureSceneTool::DelayedSnapshotRoutine() {
    // Releases unused assets first, so that they do not count in the snapshot.
    Resources::UnloadUnusedAssets();
    std::string folder = Application::PersistentDataPath() + "/";
    std::error_code failure;
    // Serves only as a check of the folder; the files below are named from `folder` itself.
    const std::filesystem::path full = std::filesystem::absolute(folder, failure);
    if (failure || full.empty()) {
        Log::Error(
            "{} Is not a valid relative path, it has more instances of '../' than folders above the project "
            "folder. Please change the path for memory snapshots in the Preferences.",
            folder);
        throw Error(ErrorKind::IO, "there is no folder for memory snapshots");
    }
    Log::Error("得出路径: {}", folder);

    std::optional<PSTSocketJsonData> record;
    bool succeeded = false;
    std::string written;
    // The callback fills locals by reference and the result is tested right after, so this relies
    // on Take calling back before it returns.
    MemorySnapshot::Take(folder + std::string(tempFileName), m_CaptureFlags,
                         [&](const std::string& path, bool ok) {
                             written = path;
                             succeeded = ok;
                         });
    if (!succeeded) {
        Log::Error("snapshotCaptureResult == false");
        return std::nullopt;
    }
    try {
        // The capture is written under a fixed temporary name and renamed once it has succeeded.
        // Ticks of 123 give "Snapshot-123.snap", which ReadFile reports as "Snapshot-123".
        const std::string target = folder + std::string(snapshotPrefix) +
                                   std::to_string(CommonTools::LocalTicks()) + std::string(extension);
        File::Move(written, target);
        return ReadFile(target);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        Log::Error("snapshotCaptureResult == false");
        return std::nullopt;
    }
}

std::optional<PSTSocketJsonData> PureSceneTool::ReadFile(const std::string& path) {
    if (path.empty() || !File::Exists(path)) return std::nullopt;
    try {
        PSTSocketJsonData record;
        record.operationType = "Snapshot_Data";
        record.fileName = std::filesystem::path(path).stem().string();
        const std::optional<Bytes> bytes = GetFileData(path);
        // When the bytes can't be read, GetFileData has logged it and the record goes on with
        // empty data; only a missing file or an exception here gives no record.
        if (bytes) record.fileData = *bytes;
        return record;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

std::optional<Bytes> PureSceneTool::GetFileData(const std::string& path) {
    try {
        return File::ReadAllBytes(path);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

bool PSTSocketClient::ConnectServer() {
    if (ServerIP.empty() || ServerPort == 0) {
        Log::Error("ServerIP or ServerPort 为空");
        return false;
    }
    // A second connection replaces the first, whose receive thread must end before another starts.
    CloseSocket();
    try {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        if (socket < 0) throw Error(ErrorKind::Network, "{}", std::strerror(errno));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port goes out in network byte order: 7004 is sent as the bytes 1B 5C.
        address.sin_port = htons(static_cast<uint16_t>(ServerPort));
        // Takes a dotted IPv4 address only; a host name such as "localhost" is refused, as nothing
        // here resolves names.
        if (inet_pton(AF_INET, ServerIP.c_str(), &address.sin_addr) != 1) {
            ::close(socket);
            throw Error(ErrorKind::Network, "{} is not an IPv4 address", ServerIP);
        }
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            // Copied before the close, which may overwrite errno.
            const std::string reason = std::strerror(errno);
            ::close(socket);
            throw Error(ErrorKind::Network, "{}", reason);
        }
        // Set before the thread starts, because ReceiveLoop reads it at once. The thread object is
        // free at this point thanks to CloseSocket; assigning over a joinable std::thread would
        // end the program.
        clientSocket_ = socket;
        acceptMsgThread_ = std::thread([this] { ReceiveLoop(); });
        Log::Error("连接服务器成功，");
        return true;
    } catch (const std::exception& failure) {
        Log::Error("连接服务器失败，{}", failure.what());
        return false;
    }
}

// Blocks in recv until data comes, the peer closes (0) or the socket fails.
void PSTSocketClient::ReceiveLoop() {
    while (true) {
        std::vector<char> buffer(MAX_SEND_FILE_LENGTH);
        const ssize_t received = ::recv(clientSocket_, buffer.data(), buffer.size(), 0);
        if (received == 0) return;
        if (received < 0) {
            if (errno == EINTR) continue;
            // Closing the socket ends a receive under way; that is no failure.
            if (clientSocket_ >= 0) Log::Error("接收消息失败，{}", std::strerror(errno));
            return;
        }
        const std::string_view text(buffer.data(), static_cast<size_t>(received));
        if (text.find("doSnapshot") != std::string_view::npos) {
            Log::Info("执行doSnapshot");
            // Being a flag and not a count, requests that arrive before the main thread looks
            // merge into one snapshot.
            snapshotRequested = true;
        }
    }
}

// A single send may take only part of the data: if 3000 of 5000 bytes go out, the next call starts
// at offset 3000 with 2000 left. Failure is reported by an exception, so the callers catch; the
// result is true whenever it returns.
bool PSTSocketClient::SendAll(ByteView bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL makes a connection closed by the peer an error code instead of a SIGPIPE,
        // which by default ends the process.
        const ssize_t count = ::send(clientSocket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count < 0) {
            if (errno == EINTR) continue;
            throw Error(ErrorKind::Network, "{}", std::strerror(errno));
        }
        sent += static_cast<size_t>(count);
    }
    return true;
}

bool PSTSocketClient::SendJsonToServer(ByteView bytes) {
    if (clientSocket_ < 0) return false;
    if (bytes.empty()) {
        Log::Error("json 数据为空");
        return false;
    }
    try {
        // No separator follows the count. For a record of 1234 bytes the stream reads "1234{", and
        // the brace that opens the JSON marks the end of the digits.
        const std::string count = std::to_string(bytes.size());
        SendAll(ByteView(reinterpret_cast<const uint8_t*>(count.data()), count.size()));
        Log::Info("socke发送byte数量: {}", bytes.size());
        return SendAll(bytes);
    } catch (const std::exception& failure) {
        Log::Error("发送消息失败，{}", failure.what());
        return false;
    }
}

// Sends the bare text, without the byte count that SendJsonToServer puts in front.
bool PSTSocketClient::SubmitMsgToServer(const std::string& text) {
    if (clientSocket_ < 0) return false;
    try {
        return SendAll(ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    } catch (const std::exception& failure) {
        Log::Error("发送消息失败，{}", failure.what());
        return false;
    }
}

void PSTSocketClient::CloseSocket() {
    // The exchange hands the number to one caller only, so repeated calls close it once. The -1
    // also tells ReceiveLoop that its failing recv was caused by closing. Not to be called from
    // the receive thread, which can't join itself.
    const int socket = clientSocket_.exchange(-1);
    // The shutdown wakes the receive thread; the number is closed only once that thread is gone, so that it
    // never reads from a number that the system has handed out again.
    if (socket >= 0) ::shutdown(socket, SHUT_RDWR);
    if (acceptMsgThread_.joinable()) acceptMsgThread_.join();
    if (socket >= 0) ::close(socket);
}

void PureSceneToolWindow::Describe(Type<PureSceneToolWindow>& type) {
    type.Field("collectorAddress", &PureSceneToolWindow::collectorAddress)
        .Field("port", &PureSceneToolWindow::port);
}

void PureSceneToolWindow::OnCreated() {
    client_ = std::make_unique<PSTSocketClient>(collectorAddress, port);
}

void PureSceneToolWindow::OnStarted() {
    // Copied again because the fields may have changed since OnCreated made the client.
    client_->ServerIP = collectorAddress;
    client_->ServerPort = port;
    client_->ConnectServer();
}

void PureSceneToolWindow::OnDestroyed() {
    // Destroying the client closes the socket and waits for the receive thread.
    client_.reset();
}

void PureSceneToolWindow::OnLateFrame() {
    const PureSceneTool::State& current = PureSceneTool::Current();
    // Tried on each frame until the mesh answers, as it may not be there yet when the scene-loaded
    // handler runs.
    if (!current.isNavLoadComplete && !current.isInitedCameraPos) {
        if (PureSceneTool::PlaceCamera()) PureSceneTool::Current().isInitedCameraPos = true;
    }
    // Reads and clears the flag in one step; a request that arrives during the capture sets it
    // again and is served on a later frame.
    if (client_ && client_->snapshotRequested.exchange(false)) TakeCapture();
}

// Runs to its end within the frame. The exception for a missing snapshot folder is caught here, so
// it doesn't reach the frame loop.
void PureSceneToolWindow::TakeCapture() {
    if (!client_) return Log::Error("无法发送socket pstSocket=null");
    try {
        const std::optional<PSTSocketJsonData> record = PureSceneTool::DelayedSnapshotRoutine();
        if (!record) return Log::Error("PSTSocketJsonData 为空");
        const std::string json = record->ToJson();
        client_->SendJsonToServer(ByteView(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

void PureSceneToolWindow::OnGUI() {
    GuiStyle style = Gui::Skin().button;
    style.fontSize = 28;
    style.wordWrap = true;
    const float width = static_cast<float>(Screen::Width());
    float x = 200;
    if (Gui::Button({x, 0, 150, 60}, "切换", style)) PureSceneTool::CheckPureScene();
    x += 150 + 100;
    if (Gui::Button({x, 0, 150, 60}, "结束", style)) {
        // The queue is emptied and saved before the restart; otherwise CheckPureScene would find a
        // scene again and re-enter the mode.
        PlayerPrefs::SetString(PureSceneTool::StrEmptySceneName, "");
        PlayerPrefs::Save();
        PureSceneTool::RestartGame();
    }
    x += 150 + 100;
    GuiStyle area = Gui::Skin().textArea;
    area.fontSize = 28;
    // Starts at x = 700, so a screen 1920 wide leaves 1220 and one narrower than 700 leaves 0. The
    // returned text is ignored, which makes the field a display of the name.
    Gui::TextArea({x, 0, std::max(0.0f, width - x), 40}, PureSceneTool::Current().curSceneName, area);
}

}  // namespace zorb
