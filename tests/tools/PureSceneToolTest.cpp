/*
 * Checks a tool that opens queued scenes on their own and sends snapshots to a collector over TCP.
 * The queue is text in PlayerPrefs: CheckPureScene takes the first name, loads its bundles, and
 * the scenes are open some frames later. The snapshot test runs its collector in the same process,
 * so it must step frames while it reads the socket. The restart test goes the whole way, from a
 * start scene into the tool and through its end button into the normal game.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "core/CoreTypes.h"
#include "core/UpwardCalls.h"
#include "core/host/LuaClient.h"
#include "core/shims/PlayerPrefs.h"
#include "core/startup/Client_Main.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/File.h"
#include "engine/base/Json.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Graphics.h"
#include "engine/imgui/Gui.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/WidgetTypes.h"
#include "support/EngineTest.h"
#include "tools/ToolTypes.h"
#include "tools/purescene/PureSceneTool.h"

namespace zorb {
namespace {

/// A collector on the loopback: accepts one client, may ask for a snapshot, and reads what comes back.
class Collector {
public:
    Collector() {
        // The zeroed address leaves the port at 0, so the system picks a free one and getsockname
        // tells which. Test runs side by side therefore do not collide. ntohs turns the number
        // into host order for the client.
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~Collector() {
        if (peer_ >= 0) ::close(peer_);
        ::close(listener_);
    }

    int port = 0;

    // Blocks until a client connects, so it needs a thread of its own when that client is driven
    // from the calling one.
    void Accept() { peer_ = ::accept(listener_, nullptr, nullptr); }
    // MSG_NOSIGNAL turns a write to a closed connection into an error result; without it SIGPIPE
    // could end the test program.
    void Send(std::string_view text) { ::send(peer_, text.data(), text.size(), MSG_NOSIGNAL); }
    void HangUp() {
        ::close(peer_);
        // Resetting the number keeps the destructor from closing it again, when it may already
        // belong to another open file.
        peer_ = -1;
    }

    /// Whatever has arrived, stepping frames and giving the tool's threads a moment on the socket each round.
    std::string Read(const std::function<bool(const std::string&)>& complete,
                     const std::function<void()>& step) {
        std::string received;
        // Gives up after 400 rounds with up to 20 ms of waiting in each, about 8 seconds besides
        // the frames, and returns what has arrived. The caller has to check that it is complete.
        for (int round = 0; round < 400 && !complete(received); ++round) {
            step();
            pollfd ready{peer_, POLLIN, 0};
            if (::poll(&ready, 1, 20) <= 0) continue;
            char buffer[65536];
            const ssize_t count = ::recv(peer_, buffer, sizeof buffer, MSG_DONTWAIT);
            // A closed connection gives 0 and an error gives -1; in either case nothing is added
            // and the rounds go on.
            if (count > 0) received.append(buffer, static_cast<size_t>(count));
        }
        return received;
    }

private:
    int listener_ = -1;
    int peer_ = -1;
};

class PureScene : public EngineTest {
protected:
    PureScene() {
        RegisterGraphicsTypes();
        RegisterToolTypes();
    }

    /// A bundle of one scene, in the download cache.
    void Bundle(const std::string& relative, const std::string& scene) {
        // A folder for each scene name keeps the files of one scene out of another's bundle. The
        // scene holds a single object named after it, such as Forest-root.
        const std::string folder = game.Root() + "/pack-" + scene;
        std::filesystem::create_directories(folder);
        File::WriteAllText(folder + "/" + scene + ".scene",
                           R"({"objects": [{"name": ")" + scene + R"(-root"}]})");
        const std::string path = data.Root() + "/AssetBundles/Android/" + relative;
        AssetBundle::Pack(folder, path);
    }

    static bool IsOpen(std::string_view name) { return static_cast<bool>(SceneManager::Find(name)); }
};

TEST_F(PureScene, TheQueueLoadsItsFirstSceneWithBundlesAndSubScenes) {
    Bundle("scene/Forest.assetbundle", "Forest");
    Bundle("scene/tree.assetbundle", "ForestLight");
    Bundle("scene/fx.assetbundle", "ForestFx");
    PlayerPrefs::SetString("Client_PureSceneName", "Forest@b@c");
    // A record opens with <map, has the scene's name as its second comma field and that scene's
    // entries after it. Of Forest's entries, notes is dropped and the two bundle paths stay; the
    // record of Other adds nothing to Forest's list.
    PlayerPrefs::SetString("Client_PureSceneNameAB",
                           "<mapx,Forest,scene/tree.assetbundle,notes,scene/fx.assetbundle<map<mapy,Other,z");
    PlayerPrefs::SetString("Client_PureSceneNameSub", "<mapx,Forest,ForestLight,ForestFx");

    EXPECT_TRUE(PureSceneTool::CheckPureScene());
    // The name is cut at the first @, so Forest@b@c leaves b@c for a later run.
    EXPECT_EQ(PlayerPrefs::GetString("Client_PureSceneName", "?"), "b@c");
    const auto& state = PureSceneTool::Current();
    EXPECT_EQ(state.SceneABDependiesDic.at("scene/Forest.assetbundle"),
              (std::vector<std::string>{"scene/tree.assetbundle", "scene/fx.assetbundle"}));
    // The three are the scene's own bundle, whose path is built from its name, and the two it
    // depends on. They are loaded before a frame has passed, while the scenes are looked for after
    // two.
    EXPECT_EQ(state.LoadedAssetBundlesDic.size(), 3u);
    EXPECT_EQ(state.curSceneName, "Forest");

    Step(2);
    EXPECT_TRUE(IsOpen("Forest"));
    EXPECT_TRUE(IsOpen("ForestLight"));
    EXPECT_TRUE(IsOpen("ForestFx"));
    const auto scenes = SceneManager::Scenes();
    std::vector<std::string> order;
    for (const auto& scene : scenes) order.push_back(scene->Name());
    // The main scene comes first and its sub-scenes follow in the order of their record.
    EXPECT_EQ(order, (std::vector<std::string>{"Forest", "ForestLight", "ForestFx"}));
}

TEST_F(PureScene, AnEmptyOrMalformedQueueIsLoggedAndCleared) {
    EXPECT_FALSE(PureSceneTool::CheckPureScene());
    PlayerPrefs::SetString("Client_PureSceneName", "@");
    PlayerPrefs::SetString("Client_PureSceneNameAB", ",,,<map<map,");
    PlayerPrefs::SetString("Client_PureSceneNameSub", "x");
    // The result tells that a queue was found, not that a scene was loaded: it is true even though
    // no name stands before the @. Clearing the queue makes the next check return false instead of
    // failing again.
    EXPECT_TRUE(PureSceneTool::CheckPureScene());
    EXPECT_EQ(log.TakeErrors("无法加载纯净 emptySceneName：@"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("Client_PureSceneName", "?"), "");
    EXPECT_EQ(log.Count("清空PlayerPrefs缓存"), 1);
    EXPECT_FALSE(PureSceneTool::CheckPureScene());

    // A single scene that no bundle holds: logged, and the queue is empty after it.
    PlayerPrefs::SetString("Client_PureSceneName", "Nowhere");
    EXPECT_TRUE(PureSceneTool::CheckPureScene());
    EXPECT_EQ(PlayerPrefs::GetString("Client_PureSceneName", "?"), "");
    EXPECT_GE(log.TakeErrors(), 1);
    Step();
}

TEST_F(PureScene, TheCollectorAsksAndGetsASnapshot) {
    Collector collector;
    const auto host = New<SceneObject>("host");
    // The port has to be set before the window starts and connects, so the host stays inactive
    // until then.
    host->SetActive(false);
    const Ref<PureSceneToolWindow> window = host->AddComponent<PureSceneToolWindow>();
    window->port = collector.port;
    host->SetActive(true);
    // Accept blocks, so it waits on its own thread while Step lets the window connect. After the
    // join, peer_ can be read here without a race.
    std::thread accept([&] { collector.Accept(); });
    Step();
    accept.join();
    // The message reports success but is logged at error level, hence TakeErrors.
    EXPECT_EQ(log.TakeErrors("连接服务器成功，"), 1);

    // The command is recognised inside a longer text.
    collector.Send("please doSnapshot now");
    const std::string received = collector.Read(
        [](const std::string& bytes) {
            // A message is a decimal count followed by that many bytes of JSON. In 5{abc} the
            // brace is at 1 and 6 - 1 = 5 bytes follow, so it is complete. A brace at 0 has no
            // count before it, and stoul would throw on that.
            const size_t brace = bytes.find('{');
            if (brace == std::string::npos || brace == 0) return false;
            return bytes.size() - brace >= std::stoul(bytes.substr(0, brace));
        },
        [&] { Step(); });
    EXPECT_EQ(log.TakeErrors("得出路径"), 1);
    const size_t brace = received.find('{');
    ASSERT_NE(brace, std::string::npos);
    ASSERT_GT(brace, 0u);
    const size_t length = std::stoul(received.substr(0, brace));
    ASSERT_EQ(received.size() - brace, length) << "the count, then the JSON, with nothing between or after";

    const Value record = Json::Parse(received.substr(brace));
    EXPECT_EQ(record["operationType"].AsText(), "Snapshot_Data");
    EXPECT_TRUE(record["fileName"].AsText().starts_with("Snapshot-"));
    // fileData is a list of numbers, one for each byte of the snapshot, so 123 turns back into an
    // opening brace. The joined text is JSON in its own right and is parsed separately.
    std::string snapshot;
    for (const Value& byte : *record["fileData"].If<Value::List>())
        snapshot += static_cast<char>(FromValue<int>(byte));
    const Value listing = Json::Parse(snapshot);
    EXPECT_GT(FromValue<int>(listing["objectCount"]), 0);
    bool hostListed = false;
    for (const Value& entry : *listing["objects"].If<Value::List>())
        hostListed |= entry["name"].AsText() == "host";
    EXPECT_TRUE(hostListed) << "a real listing of the live objects";
    EXPECT_TRUE(File::Exists(data.Root() + "/" + record["fileName"].AsText() + ".snap"));

    // The collector hangs up: the receive loop ends, and a later send fails without harm.
    collector.HangUp();
    Step(3);
    window->TakeCapture();
    // The errors are taken without a count, because TCP may accept a first write to a closed peer
    // and report the failure later.
    log.TakeErrors();
    SceneObject::Destroy(host, 0);
    Step();
}

TEST_F(PureScene, TheEndButtonRestartsTheWholeClientIntoTheGame) {
    // A start scene whose host starts the tool when a scene is queued, and the game's scripts otherwise.
    game.Write("gamesetting.json", R"({"LoadByResource": 1})");
    game.Write("Lua/LuaCore/UpdateCode.lua", "");
    game.Write("Lua/LuaLogic/Main.lua", "function Main() print('Main ran') end");
    game.Write("Resources/Start.scene", R"({"objects": [
        {"name": "DontDestory"},
        {"name": "Start", "components": [{"type": "Client_Main", "Develop": "None", "LoadByResource": true}]}]})");
    RegisterWidgetTypes();
    RegisterCoreTypes();
    ConnectDeveloperTools(Upward());
    StartGui();
    // Bundle and queue have to exist before the start scene loads, because its host then chooses
    // between the tool and the game.
    Bundle("scene/Forest.assetbundle", "Forest");
    PlayerPrefs::SetString("Client_PureSceneName", "Forest");

    SceneLoader::LoadSceneNow("Start");
    Step(2);
    const Ref<Client_Main> first = Client_Main::Instance();
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->GetSceneObject().GetComponent<PureSceneToolWindow>());
    EXPECT_FALSE(LuaClient::Instance());
    EXPECT_TRUE(IsOpen("Forest"));
    // No dependency list was stored for Forest, which is logged but does not keep the scene from
    // opening.
    EXPECT_EQ(log.TakeErrors("未找到场景的资源依赖scene/Forest.assetbundle"), 1);
    EXPECT_EQ(log.TakeErrors("连接服务器失败，"), 1) << "no collector listens";

    // "结束" sits 450 to 600 from the left, in the top 60 rows of a 720-row screen.
    Input::InjectMouseMove({525, 720 - 30});
    Step();
    // The pointer is at (525, 690), the middle of the button, since mouse y counts from the
    // bottom. Press and release get separate frames, so the button sees one after the other.
    Input::InjectMouseButton(0, true);
    Step();
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_EQ(PlayerPrefs::GetString("Client_PureSceneName", "?"), "");
    // The restart is over once the object of this name is gone. The limit makes a stuck restart
    // fail the test instead of hanging it.
    ASSERT_TRUE(StepUntil([] { return !SceneObject::Find("Client_RestartLuaState"); }, 20));
    Step(2);

    EXPECT_EQ(log.Count("Client_RestartGame end:"), 1);
    // A Ref tests false once its object is destroyed, even while the variable is still held.
    EXPECT_FALSE(first) << "the old host went with the lasting object";
    const Ref<Client_Main> second = Client_Main::Instance();
    ASSERT_TRUE(second);
    // With the queue cleared, the second start takes the other branch: no tool window, but a
    // LuaClient and one run of Main. The first start had stayed in the tool and did not run it.
    EXPECT_FALSE(second->GetSceneObject().GetComponent<PureSceneToolWindow>());
    EXPECT_TRUE(LuaClient::Instance());
    EXPECT_EQ(log.Count("Main ran"), 1);
    EXPECT_FALSE(IsOpen("Forest"));
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Start");
    EXPECT_TRUE(PureSceneTool::Current().LoadedAssetBundlesDic.empty());
}

TEST_F(PureScene, ConnectingAgainReplacesTheFirstConnection) {
    Collector collector;
    PSTSocketClient client("127.0.0.1", collector.port);
    EXPECT_TRUE(client.ConnectServer());
    // Accept is not called in this test. The system completes the handshake for connections
    // waiting in the listen backlog of 4, so two connects can succeed.
    EXPECT_TRUE(client.ConnectServer()) << "the first receive thread ends before the second starts";
    EXPECT_TRUE(client.Connected());
    EXPECT_EQ(log.TakeErrors("连接服务器成功，"), 2);
}

TEST_F(PureScene, AnAbsentCollectorIsLogged) {
    // Port 1 stands for a place where nothing listens, so the connect fails. Sending on the
    // unconnected client then returns false.
    PSTSocketClient none("127.0.0.1", 1);
    EXPECT_FALSE(none.ConnectServer());
    EXPECT_EQ(log.TakeErrors("连接服务器失败，"), 1);
    EXPECT_FALSE(none.SendJsonToServer(ByteView()));
    PSTSocketClient blank("", 7004);
    EXPECT_FALSE(blank.ConnectServer());
    EXPECT_EQ(log.TakeErrors("ServerIP or ServerPort 为空"), 1);
}

}  // namespace
}  // namespace zorb
