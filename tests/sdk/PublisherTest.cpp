/*
 * Tests both directions of the traffic between the SDK manager and the Java side. Outgoing, a
 * manager method ends in a call on the recording bridge, which appends it to `calls`; LastCall
 * turns that one entry into text and empties the list. Incoming, a JSON message is posted to a
 * receiver object by name, a step is run, and Events returns what the script function heard. That
 * function is in place only after Manager() has run, so a test that goes straight to
 * PFSM_GetInstance sees state and log lines but no events. The command line lookup is tested
 * apart, on a fixture without scripts.
 */
#include <thread>

#include "engine/base/Json.h"
#include "sdk/QuomaSdkCallback.h"
#include "sdk/SdkTest.h"

namespace zorb {
namespace {

class PublisherTest : public SdkTest {
protected:
    // The bridge keeps a pointer to this list, so a test may clear it but the list must stay where
    // it is while the bridge is in use.
    std::vector<JavaCall> calls;
    RecordingBridge* bridge;

    PublisherTest() {
        auto recording = std::make_unique<RecordingBridge>(calls);
        // Taken before the move, which leaves `recording` empty. The pointer does not own the
        // bridge; tests use it to set results and the activity.
        bridge = recording.get();
        Java::SetBridge(std::move(recording));
    }

    /// The only call made since the last look, as "Class.member(arguments as JSON)".
    std::string LastCall() {
        EXPECT_EQ(calls.size(), 1u);
        // EXPECT_EQ goes on after a failure, and the ASSERT form cannot be used in a function that
        // returns a value, so back() on an empty list has to be prevented here.
        if (calls.empty()) return "";
        // A copy, because clear() destroys the element that a reference would point to.
        const JavaCall call = calls.back();
        calls.clear();
        std::string arguments;
        for (const Value& argument : call.arguments) {
            if (!arguments.empty()) arguments += "|";
            // Objects are written as one fixed word, so the expected text does not depend on which
            // activity is set. Strings keep their JSON quotes, which tells "7" from 7.
            arguments += argument.If<Ref<Object>>() ? "activity" : Json::Write(argument);
        }
        // Keeps what follows the last dot: "android.app.NativeActivity" becomes "NativeActivity".
        // Without a dot rfind gives npos, and npos + 1 wraps to 0, so the whole name stays.
        return fmt::format("{}.{}({})", call.className.substr(call.className.rfind('.') + 1), call.member,
                           arguments);
    }

    // The step after the post lets a test read the events or the state straight away.
    void Answer(std::string_view json) {
        SceneObject::PostMessage("TavroSdkCallback", "onTavroMessageCallback", std::string(json));
        Step();
    }
};

TEST_F(PublisherTest, SendsTheCallsAndRecordsOfThePublisher) {
    PlatformSdkManager& manager = Manager();
    // LastCall demands exactly one entry, so whatever was recorded while the manager was set up is
    // dropped first.
    calls.clear();

    manager.PFSM_Init();
    // This value stands between the request and its answer; the tests below find 1 after a
    // successful answer and 2 after a failed one.
    EXPECT_EQ(manager.PFSM_InitState, 99);
    // The one argument is itself JSON text, so writing it as JSON again escapes its inner quotes.
    // The id and the secret are those of the gamesetting.json that SdkTest writes.
    EXPECT_EQ(LastCall(), R"(TavroSdkBridge.init("{\"appId\":\"7\",\"appSecret\":\"qwerty\"}"))");
    EXPECT_EQ(log.Count(secret), 0) << "the secret reaches no log";

    // The amount stays a number above 2^32, and the product id is not sent.
    manager.PFSM_Songqian("o1", "gem", 5000000000, "product", "s1", "ann", "10", "ext", "cb", "f");
    // Cut to 32 bits the amount would read 705032704, which is 5000000000 - 4294967296.
    EXPECT_EQ(LastCall(),
              R"(TavroSdkBridge.pay("{\"order_id\":\"o1\",\"good_name\":\"gem\",\"amount\":5000000000,)"
              R"(\"server_id\":\"s1\",\"role_name\":\"ann\",\"role_level\":\"10\",\"extension\":\"ext\",)"
              R"(\"p_callback\":\"cb\",\"flag\":\"f\"}"))");

    // The record's keys have their own order, not that of the arguments.
    manager.PFSM_SetRoleData("1", "r", "n", "10", "s1", "S", "0", "0", "t", "w", "c");
    EXPECT_EQ(
        LastCall(),
        R"(TavroSdkBridge.setRoleData("{\"balance\":\"0\",\"role_level\":\"10\",\"role_id\":\"r\",)"
        R"(\"role_name\":\"n\",\"server_id\":\"s1\",\"server_name\":\"S\",\"type\":\"1\",\"vip\":\"0\",)"
        R"(\"role_create_time\":\"t\",\"sword\":\"w\",\"channel\":\"c\"}"))");

    // Pairs of a call and the text LastCall must give for it. The lambdas only hold a reference to
    // the manager; nothing runs before the loop below, so the bridge can still be prepared after
    // the table.
    const std::pair<std::function<void()>, std::string> plain[] = {
        {[&] { manager.PFSM_DoLogin(); }, "TavroSdkBridge.login()"},
        {[&] { manager.PFSM_DoLogout(); }, "TavroSdkBridge.logout()"},
        {[&] { manager.PFSM_Exit(); }, "TavroSdkBridge.exit()"},
        {[&] { manager.PFSM_GetPushToken(); }, "TavroSdkBridge.getPushToken()"},
        {[&] { manager.PFSM_GameInvokeMethod("m", "{}"); }, R"(TavroSdkBridge.tavroInvokeMethod("m"|"{}"))"},
        {[&] { manager.PFSM_scan("x"); }, R"(TavroSdkBridge.scan("x"))"},
        {[&] { manager.PFSM_IsOnline(); }, "TavroAssist.isOnline(activity)"},
        {[&] { manager.PFSM_IsChargingBattery(); }, "TavroAssist.isChargeBattery(activity)"},
        {[&] { manager.PFSM_GetBattery(); }, "TavroAssist.getBattery(activity)"},
        {[&] { manager.PFSM_HasNotch(); }, "DisplayUtil.hasNotch(activity)"},
        {[&] { manager.PFSM_GetUniqueDeviceId(); }, "TavroAssist.getAndroid_ID(activity)"},
        {[&] { manager.PFSM_setSoftKeyBoardHeightListener(); }, "SoftKeyBoardListener.setListener(activity)"},
        {[&] { manager.PFSM_setNetworkStrenListener(); }, "NetUtil.getAutoNetWork(activity)"},
        {[&] { manager.PFSM_HasPermission("cam"); }, R"(TavroAssist.isLackPermission(activity|"cam"))"},
        {[&] { manager.PFSM_RequestPermission("cam"); }, R"(TavroAssist.requestPermission(activity|"cam"))"},
        {[&] { manager.PFSM_HasPermission("cam", false); }, R"(NativeActivity.checkSelfPermission("cam"))"},
    };
    // Looked up by member name alone, without the class. A member missing here, such as login, is
    // answered with an empty Value.
    bridge->results = {{"getBattery", 40},         {"isOnline", true},         {"getAndroid_ID", "id"},
                       {"isLackPermission", true}, {"isChargeBattery", false}, {"hasNotch", false},
                       {"checkSelfPermission", 0}};
    // The bridge starts with an android.app.Activity, but the last row expects its call under the
    // class name NativeActivity.
    bridge->activity = New<JavaObject>("android.app.NativeActivity");
    for (const auto& [call, expected] : plain) {
        call();
        // LastCall also empties the list, so a missing or an extra call fails at its own row and
        // does not shift the rows after it.
        EXPECT_EQ(LastCall(), expected);
    }
    manager.PFSM_ReportEvent("nothing");
    EXPECT_TRUE(calls.empty());

    EXPECT_EQ(manager.PFSM_GetBattery(), 40);
    // The helper answers the opposite question: isLackPermission is true in the results, so the
    // permission is missing. With false as second argument checkSelfPermission is asked instead,
    // and its 0 is Android's PERMISSION_GRANTED.
    EXPECT_FALSE(manager.PFSM_HasPermission("cam")) << "a lacking permission is not had";
    EXPECT_TRUE(manager.PFSM_HasPermission("cam", false));
}

TEST_F(PublisherTest, TurnsEachAnswerIntoOneScriptEvent) {
    PlatformSdkManager& manager = Manager();
    // An empty expectation means that no event is raised. A missing result_code counts as 0,
    // success: the first row has none and gives initSucc, while 3 gives initFailure with the code
    // and the text. A failed logout or push token raises nothing, but a failed login or payment
    // has its own event. Without an action_code nothing is raised.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"action_code":1})", "initSucc"},
        {R"({"action_code":1,"result_code":3,"error_code":5,"error_msg":"no"})", "initFailure,5,no"},
        {R"({"action_code":2,"result_code":0,"union_id":"u1","token":"tk","account":"ann"})",
         "loginSucc,u1,tk,ann"},
        {R"({"action_code":2,"result_code":1,"error_code":4,"error_msg":"bad"})", "loginFailure,4,bad"},
        {R"({"action_code":3})", "onLogoutSucc"},
        {R"({"action_code":3,"result_code":1})", ""},
        {R"({"action_code":4,"result_code":0})", "songqianSucc"},
        {R"({"action_code":4,"result_code":1,"error_code":7,"error_msg":"x"})", "songqianFailure,7,x"},
        {R"({"action_code":5,"exit_type":1})", "onGameExit"},
        {R"({"action_code":5,"result_code":0,"exit_type":3})", ""},
        {R"({"action_code":6,"push_token":"p"})", "onGetPushToken,p"},
        {R"({"action_code":6,"result_code":2,"push_token":"p"})", ""},
        {R"({"action_code":7,"campat_callback_key":"{\"k\":1}"})", "onCompatCallback,{\"k\":1}"},
        {R"({"action_code":8})", "onClickAndroidBackKey"},
        {R"({"action_code":9})", ""},
        {R"({"action_code":0,"result_code":1})", ""},
        {R"({"result_code":0})", ""},
    };
    for (const auto& [message, expected] : cases) {
        Answer(message);
        EXPECT_EQ(Events(), expected) << message;
    }
    // The second row holds the last answer to the initialisation, a failure, and no later row
    // touches the state.
    EXPECT_EQ(manager.PFSM_InitState, 2);
    EXPECT_EQ(log.Count("loginSucc, uid = u1, uname = ann"), 1);
    EXPECT_EQ(log.Count("uid = u1, account = ann"), 1);
    EXPECT_EQ(log.Count("tk"), 0) << "the login token reaches no log";
    EXPECT_EQ(log.Count("initFailure, errorCode = 5, errorMsg = no"), 1);

    // The channel's own exit quits the program, and the script still hears of it.
    Answer(R"({"action_code":5,"exit_type":2})");
    EXPECT_EQ(Events(), "onChannelExit");
    // Exit type 2 stands outside the table because it has this second effect to check besides its
    // event.
    EXPECT_EQ(Application::RequestedExitCode(), 0);
}

TEST_F(PublisherTest, StateChangesEvenWithoutAScriptFunction) {
    // Fetched without Manager(), so no script function is set when the answers arrive.
    PlatformSdkManager& manager = PlatformSdkManager::PFSM_GetInstance();
    Answer(R"({"action_code":1,"result_code":1,"error_code":2,"error_msg":"m"})");
    EXPECT_EQ(manager.PFSM_InitState, 2);
    EXPECT_EQ(log.Count("initFailure, errorCode = 2, errorMsg = m"), 1);
    Answer(R"({"action_code":1})");
    EXPECT_EQ(manager.PFSM_InitState, 1);
    EXPECT_EQ(&PlatformSdkManager::PFSM_GetInstance(), &manager);

    std::string failure;
    // FailureOf has to catch inside the thread, since an exception leaving a thread's function
    // ends the program through std::terminate. join() makes the write to `failure` visible before
    // it is compared.
    std::thread([&] { failure = FailureOf([] { PlatformSdkManager::PFSM_GetInstance(); }); }).join();
    EXPECT_EQ(failure, "the SDK manager belongs to the main thread");
}

TEST_F(PublisherTest, LogsMalformedAnswersAndRaisesNothing) {
    Manager();
    // Each message breaks in its own way: no JSON, no object, text for a number, a number for
    // text, a fraction, and a number too large. The last is 2^32 + 1, which cut to 32 bits would
    // be 1 and pass for a successful initialisation.
    for (const std::string_view message :
         {"not json", "[1]", R"({"action_code":"1"})", R"({"action_code":2,"union_id":5})",
          R"({"action_code":1,"result_code":1,"error_code":1.5})", R"({"action_code":4294967297})"}) {
        Answer(message);
        EXPECT_EQ(Events(), "") << message;
        EXPECT_EQ(log.TakeErrors(), 1) << message;
    }
}

TEST_F(PublisherTest, KeepsAnExistingReceiverObjectAndAddsToIt) {
    // Must exist before the manager is first fetched, so that the manager finds an object of that
    // name and adds its own receiver to it: one component here and one from the manager make two.
    const auto existing = New<SceneObject>("TavroSdkCallback");
    existing->AddComponent<SDK::QuomaSdkCallback>();
    PlatformSdkManager& manager = Manager();
    EXPECT_EQ(&manager.PFSM_wSdkCallback->GetSceneObject(), existing.Get());
    EXPECT_EQ(existing->GetComponents<SDK::QuomaSdkCallback>().size(), 2u);
    Answer(R"({"action_code":8})");
    EXPECT_EQ(Events(), "onClickAndroidBackKey") << "only the manager's receiver raises it";
    for (const std::string_view name : {"TavroSdkCallback", "TavroAssistSdkCallback", "GameSdkCallback"}) {
        EXPECT_TRUE(SceneObject::Find(name)) << name;
    }
}

TEST_F(PublisherTest, RaisesTheDeviceHelperWatchers) {
    Manager();
    // The same action codes mean other things to this receiver: 1 is the keyboard height here and
    // the initialisation in the other one. A missing height is reported as 0, and a result_code
    // other than 0 drops the answer.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"action_code":1,"result_code":0,"height":812})", "onGetKeyBoardHeight,812"},
        {R"({"action_code":1})", "onGetKeyBoardHeight,0"},
        {R"({"action_code":2,"signal_strength":3})", "onGetSignalStrength,3"},
        {R"({"action_code":2,"result_code":3,"signal_strength":4})", ""},
        {R"({"action_code":3})", ""},
    };
    for (const auto& [message, expected] : cases) {
        // Answer() cannot be used, as it posts to the other receiver object.
        SceneObject::PostMessage("TavroAssistSdkCallback", "onAssistSdkMessageCallback",
                                 std::string(message));
        Step();
        EXPECT_EQ(Events(), expected) << message;
    }
    // The log line joins name and height without the comma of the event. The row without a height
    // ends in 0, so it does not add to this count.
    EXPECT_EQ(log.Count("onGetKeyBoardHeight812"), 1);
}

class CommandLineTest : public EngineTest {
protected:
    CommandLineTest()
        : EngineTest([](ApplicationSettings& settings) {
              // Chosen for the edges of the lookup: "-a" occurs twice and is followed by an empty
              // text the first time, and "-c" comes last with nothing after it.
              settings.commandLine = {"zorb", "-a", "", "-a", "x", "-b", "y", "-c"};
          }) {}
};

TEST_F(CommandLineTest, FindsTheArgumentAfterTheFirstMatch) {
    PlatformSdkManager& manager = PlatformSdkManager::PFSM_GetInstance();
    // The first "-a" is at index 1, so the empty text at index 2 is the answer and not the "x" at
    // index 4. An empty result can therefore mean an empty argument, no following argument ("-c")
    // or no match ("-B", as case counts).
    EXPECT_EQ(manager.PFSM_GetCommandArg("-a"), "") << "the first match decides";
    EXPECT_EQ(manager.PFSM_GetCommandArg("-b"), "y");
    EXPECT_EQ(manager.PFSM_GetCommandArg("-c"), "");
    EXPECT_EQ(manager.PFSM_GetCommandArg("-B"), "");
    // The program's own name at index 0 is counted too.
    EXPECT_EQ(manager.PFSM_GetCommandLineArgs().size(), 8u);
    EXPECT_EQ(manager.PFSM_GetSdkAgentName(0), "Quoma");
    EXPECT_EQ(manager.PFSM_GetSdkAgentName(1), "QuomaAssist");
    // An index outside the two names, negative or too large, gives an empty text and no error.
    EXPECT_EQ(manager.PFSM_GetSdkAgentName(2), "");
    EXPECT_EQ(manager.PFSM_GetSdkAgentName(-1), "");
}

}  // namespace
}  // namespace zorb
