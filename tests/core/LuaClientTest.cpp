/*
 * Runs the script host on small Lua scripts and reads back what they recorded in a global list.
 * Adding the component loads the scripts; then either Main runs at once, or StartUpdate runs first
 * and Main waits until the script calls LuaClient_UpdateCallBack. Logged errors are queued and
 * handed to the scripts at the next frame, but an exception before Main is fatal and shows the
 * host's alert. The last tests cover replacing the whole script state during a restart.
 */
#include <thread>
#include "engine/widgets/WidgetTypes.h"

#include "core/host/LuaClient.h"
#include "core/startup/Client_Main.h"
#include "engine/assets/SceneLoader.h"
#include "support/EngineTest.h"
#include "support/IdleHost.h"

namespace zorb {
namespace {

/// Records what the scripts saw in the global list `seen`.
constexpr std::string_view recorder = R"(
seen = seen or {}
function Note(text) seen[#seen + 1] = tostring(text) end
)";

/// A script host over loose scripts in the test's game folder, on an idle start-up host.
class LuaClientTest : public EngineTest {
protected:
    Ref<Client_Main> host;

    LuaClientTest() {
        RegisterWidgetTypes();
        game.Write("gamesetting.json", R"({"LoadByResource": 1})");
        host = SpawnIdleHost();
    }

    void Scripts(std::string_view updateCode, std::string_view main) {
        // The recorder goes in front of the update script because that one is loaded in both modes
        // and before Main.lua, so Note is available to both scripts.
        game.Write("Lua/LuaCore/UpdateCode.lua", std::string(recorder) + std::string(updateCode));
        game.Write("Lua/LuaLogic/Main.lua", main);
    }

    Ref<LuaClient> Start(int useUpdateCode = 0) {
        // Has to be set before the component is added, since creation already decides whether Main
        // or StartUpdate runs.
        LuaClient::useUpdateCode() = useUpdateCode;
        return host->GetSceneObject().AddComponent<LuaClient>();
    }

    // Asks for the main state on every call, so it also works after a test has replaced the script
    // host.
    static void Run(std::string_view chunk) { LuaClient::GetMainState()->DoString(chunk, "test"); }

    /// What the scripts noted, joined by commas.
    static std::string Seen() {
        // Note turns each entry into a string, so the concatenation cannot fail on a type; an
        // empty list gives an empty string.
        return LuaClient::GetMainState()->Load("return table.concat(seen, ',')", "test").Call<std::string>();
    }
};

// Records its arguments and returns without calling back, which leaves the update step pending
// until a test finishes it.
constexpr std::string_view pendingUpdate = R"(
function StartUpdate(code, first) Note("StartUpdate " .. code .. " " .. tostring(first)) end
)";

constexpr std::string_view noteMain = R"(function Main() Note("Main") end)";

TEST_F(LuaClientTest, WithoutTheUpdateStepMainRunsInsideTheCreation) {
    Scripts(pendingUpdate, noteMain);
    Start(0);
    EXPECT_EQ(Seen(), "Main");
    EXPECT_EQ(log.Count("CallMain_end"), 1);
}

TEST_F(LuaClientTest, TheUpdateStepGetsItsCodeAndMainWaitsForTheCallBack) {
    Scripts(pendingUpdate, noteMain);
    Start(1);
    // Several frames pass to show that time alone does not start Main.
    Step(3);
    EXPECT_EQ(Seen(), "StartUpdate 1 true");
    // The number is cut to an integer: 0.9 becomes 0, which continues to Main, whereas 1.5 in a
    // later test becomes 1, which restarts.
    Run("LuaClient_UpdateCallBack(0.9)");
    EXPECT_EQ(Seen(), "StartUpdate 1 true,Main");
}

TEST_F(LuaClientTest, TheCallBackStopsTheFrameFunctionWhateverItsNumber) {
    Scripts(R"(function StartUpdate() LuaClient_UpdateCodeUpdate(function() Note("frame") end) end)",
            noteMain);
    // None of these means 0 or 1: two other integers, a NaN, a number too large for an integer,
    // and a string. So neither Main nor a restart may follow.
    for (const char* choice : {"2", "-1", "0/0", "1e300", "'two'"}) {
        Start(1);
        Step();
        EXPECT_EQ(Seen(), "frame") << choice;
        // Some of these values may raise a script error. It is swallowed here, because the test
        // only asks whether the frame function has stopped.
        FailureOf([&] { Run(fmt::format("LuaClient_UpdateCallBack({})", choice)); });
        Step(2);
        EXPECT_EQ(Seen(), "frame") << choice;
        // Removes the script host at once, so that the next pass starts with a fresh state and an
        // empty list.
        EngineObject::DestroyImmediate(LuaClient::Instance());
    }
    EXPECT_FALSE(host->IsInRestart());
}

TEST_F(LuaClientTest, TheCallBackWithOneRestartsTheHost) {
    Scripts(pendingUpdate, noteMain);
    Start(1);
    Run("LuaClient_UpdateCallBack(1.5)");
    EXPECT_TRUE(host->IsInRestart());
    EXPECT_EQ(Seen(), "StartUpdate 1 true");
}

TEST_F(LuaClientTest, OneFrameFunctionAtATimeFirstAtTheEndOfTheFrame) {
    Scripts(R"(
        function StartUpdate()
            LuaClient_UpdateCodeUpdate(function() Note("first") end)
            LuaClient_UpdateCodeUpdate(function() Note("second") end)
        end)",
            noteMain);
    Start(1);
    // Registering does not call the function. The second registration replaces the first, so the
    // two frames below record "second" twice and "first" not at all.
    EXPECT_EQ(Seen(), "");
    Step(2);
    EXPECT_EQ(Seen(), "second,second");
    // Passing nil clears the frame function; any other value that is not a function raises an
    // error.
    Run("LuaClient_UpdateCodeUpdate(nil)");
    Step(2);
    EXPECT_EQ(Seen(), "second,second");
    EXPECT_TRUE(FailsWith([] { Run("LuaClient_UpdateCodeUpdate(3)"); }, "function"));
}

TEST_F(LuaClientTest, AFailingFrameFunctionIsDroppedAndIsFatalBeforeMain) {
    Scripts(
        R"(function StartUpdate() LuaClient_UpdateCodeUpdate(function() Note("frame") error("no disk") end) end)",
        noteMain);
    Start(1);
    // Three frames but only one "frame" entry: the function is dropped at its first failure and
    // does not fail again in every frame.
    Step(3);
    EXPECT_EQ(Seen(), "frame");
    EXPECT_EQ(log.TakeErrors("no disk"), 2);  // The exception, and the alert of error 9003.
    ASSERT_TRUE(host->ShownAlert());
    EXPECT_TRUE(host->ShownAlert()->starts_with("[9003] Game startup error"));
}

constexpr std::string_view showingMain = R"(
function Main() end
function Zorb_ShowError(text) Note(text) end
)";

TEST_F(LuaClientTest, ErrorsAndExceptionsReachTheScriptsInOrderAtTheNextFrame) {
    Scripts(pendingUpdate, showingMain);
    Start(0);
    // Warnings, plain messages and asserts are not handed over, so these three must be absent from
    // the result below.
    Log::Write(LogType::Warning, "low battery");
    Log::Write(LogType::Log, "hello");
    Log::Write(LogType::Assert, "odd");
    Log::Write(LogType::Error, "one", "at A");
    Log::Write(LogType::Exception, "two", "at B");
    Log::Write(LogType::Error, "three", "");
    EXPECT_EQ(log.TakeErrors(), 3);
    // Logging only queues the entry; the scripts are not called from inside the log call.
    EXPECT_EQ(Seen(), "");

    Step();
    // Each entry is the type, the message and the stack, joined by newlines, so an empty stack
    // leaves a newline at the end.
    EXPECT_EQ(Seen(), "Error\none\nat A,Exception\ntwo\nat B,Error\nthree\n");
    // A second frame shows that the queue was emptied and nothing is delivered twice.
    Step();
    EXPECT_EQ(Seen(), "Error\none\nat A,Exception\ntwo\nat B,Error\nthree\n");
    EXPECT_FALSE(host->ShownAlert()) << "Main has returned, so an exception is not fatal";
}

TEST_F(LuaClientTest, ErrorsLoggedBeforeMainAreDropped) {
    Scripts(pendingUpdate, showingMain);
    Start(1);
    // Main is still waiting for the call back here, so this error is not kept for the scripts,
    // even though Zorb_ShowError exists later.
    Log::Error("early");
    Step();
    Run("LuaClient_UpdateCallBack(0)");
    Step();
    EXPECT_EQ(Seen(), "StartUpdate 1 true");
    EXPECT_EQ(log.TakeErrors("early"), 1);
}

TEST_F(LuaClientTest, AnExceptionOnAnotherThreadBeforeMainIsFatalAtTheNextFrame) {
    Scripts(pendingUpdate, showingMain);
    Start(1);
    // Joining at once makes sure that the exception is recorded before the check, so the missing
    // alert is due to the thread and not to timing.
    std::thread([] { Log::Write(LogType::Exception, "worker failed", "in the worker"); }).join();
    EXPECT_FALSE(host->ShownAlert()) << "only the main thread may show it";

    Step();
    ASSERT_TRUE(host->ShownAlert());
    EXPECT_TRUE(host->ShownAlert()->starts_with("[9003]"));
    EXPECT_TRUE(host->ShownAlert()->ends_with("\nworker failed\nin the worker"));
    log.TakeErrors();
}

TEST_F(LuaClientTest, ThreadsMayLogWhileFramesHandTheQueueOver) {
    // The script's assert accepts only one complete entry at a time, so a torn or merged text
    // would raise an error and not be counted.
    Scripts(pendingUpdate, R"(
        delivered = 0
        function Main() end
        function Zorb_ShowError(text) assert(text:find("^Error\nworker %d+\n$")) delivered = delivered + 1 end)");
    Start(0);
    {
        std::vector<std::jthread> workers;
        for (int worker = 0; worker < 4; ++worker) {
            workers.emplace_back([worker] {
                for (int i = 0; i < 50; ++i) Log::Error("worker {}", worker);
            });
        }
        // Frames run while the workers are still logging; the end of the block joins the threads,
        // and the step after it delivers what is left.
        for (int frame = 0; frame < 20; ++frame) Step();
    }
    Step();
    const int delivered = LuaClient::GetMainState()->Load("return delivered", "test").Call<int>();
    // What arrives while a frame hands the queue over is not queued, and no entry comes twice.
    EXPECT_GT(delivered, 0);
    EXPECT_LE(delivered, 200);
    // All 4 * 50 = 200 errors reach the log, whether or not the scripts received them.
    EXPECT_EQ(log.TakeErrors("worker"), 200);
}

TEST_F(LuaClientTest, AFailingShowErrorIsLoggedOnceAndCaptureGoesOn) {
    Scripts(pendingUpdate, R"(
        local failed = false
        function Main() end
        function Zorb_ShowError(text)
            if not failed then failed = true error("the error view is broken") end
            Note(text)
        end)");
    Start(0);
    // Two errors are queued: the handler fails on the first, so the second is dropped with the
    // rest of that queue.
    Log::Error("first");
    Log::Error("second");
    Step();
    // The handler's own failure is logged but not queued; otherwise a broken handler would feed
    // itself a new error every frame.
    EXPECT_EQ(log.TakeErrors("the error view is broken"), 1);
    EXPECT_EQ(log.TakeErrors(), 2);

    Step();
    EXPECT_EQ(Seen(), "") << "the failure was not queued, and the rest of its queue was dropped";
    // The handler works from its second call on, so receiving "third" shows that the earlier
    // failure did not switch the capture off.
    Log::Error("third");
    log.TakeErrors();
    Step();
    EXPECT_EQ(Seen(), "Error\nthird\n");
}

TEST_F(LuaClientTest, RelaysReachTheirGlobalsOnlyWhenTheScriptsDefineThem) {
    // The argument list of Zorb_DispatchEvent is indexed from 0, unlike a Lua table. No function
    // is defined for focus changes or for enabling, so those two relays must pass silently and
    // leave no entry.
    Scripts(pendingUpdate, R"(
        function Main() end
        function OnApplicationPause(paused) Note("pause " .. tostring(paused)) end
        function OnLevelWasLoaded(level) Note("level " .. level) end
        function Zorb_DispatchEvent(args) Note("event " .. args[0] .. " " .. args[1]) end
        function Zorb_BehaviourStart(object, name) Note("start " .. object.name .. " " .. name) end
        function Zorb_RecordRes(kind, name) Note(kind .. " " .. name) end)");
    // The scene needs a file so that it can be loaded by name; its level is reported as -1.
    game.Write("Resources/Forest.scene", R"({"objects": [{"name": "Tree"}]})");
    const auto client = Start(0);
    Application::SetPaused(true);
    Application::SetFocused(false);
    client->RecordList("hero.png");
    client->RecordLoadAB("ui.bundle");
    SceneLoader::LoadSceneNow("Forest", LoadSceneMode::Additive);
    client->dispatchEvent({Value(7), Value("open")});
    client->luaBehaviourStart(client->GetSceneObject(), "ShopView");
    client->luaBehaviourOnEnable(client->GetSceneObject());
    EXPECT_EQ(Seen(), "pause true,1 hero.png,2 ui.bundle,level -1,event 7 open,start Host ShopView");
}

TEST_F(LuaClientTest, ASoftRestartReplacesTheHostOverTwoEndsOfFrame) {
    // These functions print to the log because the list of notes disappears together with the old
    // Lua state.
    Scripts(pendingUpdate, R"(
        function Main() print("Main ran") end
        function OnApplicationQuit() print("quit ran") end)");
    Start(0);
    // Kept across the restart to show what happens to a function whose Lua state has been closed.
    const LuaFunction old = LuaClient::GetMainState()->FindFunction("Main");

    host->RestartLuaClient();
    // A repeated request during a restart has no further effect: Main has run only twice in total
    // at the end.
    host->RestartLuaClient();
    EXPECT_TRUE(LuaClient::Instance());
    Step();
    // The first frame only destroys the old script host, and the second creates the new one. In
    // between there is no instance, and LuaGC returns 0.
    EXPECT_FALSE(LuaClient::Instance());
    EXPECT_EQ(log.Count("quit ran"), 1);
    EXPECT_EQ(LuaClient::LuaGC(3, 0), 0);
    Step();
    ASSERT_TRUE(LuaClient::Instance());
    EXPECT_FALSE(host->IsInRestart());
    EXPECT_EQ(log.Count("Main ran"), 2);
    EXPECT_GT(LuaClient::LuaGC(3, 0), 0);
    // A leftover looper from the old host would go on running beside the new one, so exactly one
    // must remain.
    EXPECT_EQ(host->GetSceneObject().GetComponents<LuaLooper>().size(), 1);

    // The old function tests false, and calling it raises an error that names the closed state.
    EXPECT_FALSE(old);
    EXPECT_TRUE(FailsWith([&] { old.Call(); }, "closed"));
    Shutdown();
    // One quit came from the restart and one from the shutdown, although the shutdown both quits
    // and destroys the host.
    EXPECT_EQ(log.Count("quit ran"), 2) << "quitting and destroying tell the scripts once";
}

TEST_F(LuaClientTest, AFullRestartDuringASoftOneStopsIt) {
    Scripts(pendingUpdate, noteMain);
    const Ref<LuaClient> client = Start(0);
    // The soft restart is now pending until the end of the frame, which is the moment when the
    // full restart has to cancel it.
    host->RestartLuaClient();
    host->RestartGame();
    EXPECT_FALSE(host->IsInRestart());
    EXPECT_TRUE(SceneObject::Find("Client_RestartLuaState"));

    // The soft restart would have destroyed the script host at the end of this frame.
    Step();
    // The same instance after a frame shows that the pending soft restart neither destroyed the
    // script host nor added a second one.
    EXPECT_EQ(LuaClient::Instance(), client);
    EXPECT_EQ(host->GetSceneObject().GetComponents<LuaClient>().size(), 1);
}

}  // namespace
}  // namespace zorb
