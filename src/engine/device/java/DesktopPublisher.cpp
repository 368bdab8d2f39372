#include "engine/base/Json.h"
#include "engine/device/java/DesktopServices.h"
#include "engine/scene/SceneObject.h"

namespace zorb::desktop {
namespace {

constexpr std::string_view bridgeClass = "com.tavro.ravelplugins.TavroSdkBridge";
constexpr std::string_view receiver = "TavroSdkCallback";
constexpr std::string_view receiverMethod = "onTavroMessageCallback";

// The actions of the answers, and the exit type that leaves the prompt to the game.
constexpr int initAction = 1;
constexpr int loginAction = 2;
constexpr int logoutAction = 3;
constexpr int payAction = 4;
constexpr int exitAction = 5;
constexpr int pushAction = 6;
constexpr int exitLeftToGame = 1;

// Error codes of the answers.
constexpr int noPublisher = -1;
constexpr int notReady = 1;
constexpr int badRequest = 2;

constexpr std::string_view noPublisherText =
    "there is no publisher SDK on this device; start with --sandbox-publisher to test against a pretend one";

/// What the pretend publisher remembers between calls.
struct Sandbox {
    bool initialised = false;
    std::string account;  ///< Empty while nobody is logged in.
};

void Answer(int action, Value::Record fields = {}) {
    Value::Record message{{"action_code", action}, {"result_code", 0}};
    message.insert(message.end(), fields.begin(), fields.end());
    SceneObject::PostMessage(std::string(receiver), std::string(receiverMethod),
                             Json::Write(std::move(message)));
}

void Fail(int action, int code, std::string_view text) {
    Value::Record message{
        {"action_code", action}, {"result_code", 1}, {"error_code", code}, {"error_msg", text}};
    SceneObject::PostMessage(std::string(receiver), std::string(receiverMethod),
                             Json::Write(std::move(message)));
}

/// The record that a call carries as JSON; what is not one is an error for the caller.
Value RecordOf(const JavaCall& call) {
    const Value record = Json::Parse(Argument(call, 0).AsText());
    if (!record.If<Value::Record>()) throw Error(ErrorKind::Format, "{} takes a JSON object", call.member);
    return record;
}

bool IsFilledText(const Value& value) {
    return value.If<std::string>() && !value.AsText().empty();
}

/// Checks an order as a publisher would before taking money; empty when it is sound.
std::string OrderFault(const Value& order) {
    if (!IsFilledText(order["order_id"])) return "the order has no order_id";
    if (!order["amount"].If<int64_t>() || order["amount"].AsInteger() <= 0)
        return "the order's amount must be a whole number above 0";
    return "";
}

void AddSandbox(DesktopDevice& device) {
    const auto sandbox = std::make_shared<Sandbox>();
    const std::string bridge(bridgeClass);

    device.On(bridge, "init", [sandbox](const JavaCall& call) -> Value {
        const Value info = RecordOf(call);
        if (!IsFilledText(info["appId"]) || !IsFilledText(info["appSecret"])) {
            Fail(initAction, badRequest, "app_id and app_secret are not set in the game's settings");
            return {};
        }
        sandbox->initialised = true;
        Answer(initAction);
        return {};
    });
    device.On(bridge, "login", [sandbox](const JavaCall&) -> Value {
        if (!sandbox->initialised) {
            Fail(loginAction, notReady, "the SDK has not been initialised");
            return {};
        }
        sandbox->account = "sandbox_player";
        Answer(loginAction, {{"union_id", "sandbox-" + StoredId("sandbox-user", 8)},
                             {"token", RandomHex(32)},
                             {"account", sandbox->account}});
        return {};
    });
    device.On(bridge, "pay", [sandbox](const JavaCall& call) -> Value {
        const Value order = RecordOf(call);
        if (sandbox->account.empty()) {
            Fail(payAction, notReady, "nobody is logged in");
            return {};
        }
        if (const std::string fault = OrderFault(order); !fault.empty()) {
            Fail(payAction, badRequest, fault);
            return {};
        }
        Log::Info("sandbox publisher: order {} for {} paid, nothing was charged", order["order_id"].AsText(),
                  order["amount"].AsInteger());
        Answer(payAction);
        return {};
    });
    device.On(bridge, "logout", [sandbox](const JavaCall&) -> Value {
        if (sandbox->account.empty()) {
            Fail(logoutAction, notReady, "nobody is logged in");
            return {};
        }
        sandbox->account.clear();
        Answer(logoutAction);
        return {};
    });
    device.On(bridge, "getPushToken", [](const JavaCall&) -> Value {
        Answer(pushAction, {{"push_token", "sandbox-" + StoredId("push-token", 32)}});
        return {};
    });
}

void AddNoPublisher(DesktopDevice& device) {
    const std::string bridge(bridgeClass);
    for (const auto& [method, action] :
         {std::pair("init", initAction), std::pair("login", loginAction), std::pair("pay", payAction),
          std::pair("logout", logoutAction), std::pair("getPushToken", pushAction)}) {
        device.On(bridge, method, [action](const JavaCall&) -> Value {
            Fail(action, noPublisher, noPublisherText);
            return {};
        });
    }
}

}  // namespace

void AddPublisher(DesktopDevice& device, bool sandbox) {
    const std::string bridge(bridgeClass);
    if (sandbox) {
        AddSandbox(device);
    } else {
        AddNoPublisher(device);
    }

    // With no channel of its own, the desktop leaves the exit prompt to the game.
    device.On(bridge, "exit", [](const JavaCall&) -> Value {
        Answer(exitAction, {{"exit_type", exitLeftToGame}});
        return {};
    });
    // The role data is only checked: there is nobody to report it to.
    device.On(bridge, "setRoleData", [](const JavaCall& call) -> Value {
        RecordOf(call);
        return {};
    });
    device.On(bridge, "getUuid", [](const JavaCall&) -> Value { return StoredId("uuid", 32); });
    device.On(bridge, "tavroInvokeMethod", [](const JavaCall& call) -> Value {
        Log::Warning("the desktop's publisher has no method \"{}\"", Argument(call, 0).AsText());
        return {};
    });
    device.On(bridge, "scan", [](const JavaCall&) -> Value {
        Log::Warning("the desktop has no code scanner");
        return {};
    });
}

}  // namespace zorb::desktop
