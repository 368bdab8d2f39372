/*
 * Reads one JSON answer of the publisher SDK and raises at most one event for it.
 * `onTavroMessageCallback` first takes the action and result codes, then the action picks the
 * branch, which reads only the fields its event needs. Actions 1, 2 and 4 also have a failure
 * event, filled by `RaiseFailure`; the other actions drop a failed result.
 */
#include "sdk/QuomaSdkCallback.h"

#include "engine/base/Type.h"
#include "sdk/SdkMessage.h"

namespace zorb::SDK {
namespace {

// Details that the answer lacks arrive as 0 or an empty text, so handlers must cope with a failure
// that explains nothing.
void RaiseFailure(const QuomaSdkCallback::Failure& event, const Value& message) {
    const ErrorMsgVo error{IntField(message, "error_code"), TextField(message, "error_msg")};
    event.Notify(error.error_code, error.error_msg);
}

}  // namespace

void QuomaSdkCallback::Describe(Type<QuomaSdkCallback>& type) {
    type.Method("onTavroMessageCallback", &QuomaSdkCallback::onTavroMessageCallback);
}

void QuomaSdkCallback::onTavroMessageCallback(const std::string& data) {
    const Value message = ParseMessage(data);
    const CallbackMsgVo head{IntField(message, "action_code"), IntField(message, "result_code")};
    const bool success = head.result_code == Quoma_CODE_SUCC;

    switch (head.action_code) {
        case Quoma_INIT:
            if (success) return InitSuccEvent.Notify();
            return RaiseFailure(InitFailureEvent, message);
        case Quoma_LOGIN: {
            if (!success) return RaiseFailure(LoginFailureEvent, message);
            const LoginUserInfoVo user{TextField(message, "union_id"), TextField(message, "token"),
                                       TextField(message, "account")};
            LoginSuccEvent.Notify(user.union_id, user.token, user.account);
            return Log::Info("uid = {}, account = {}", user.union_id, user.account);
        }
        case Quoma_LOGOUT:
            if (success) LogoutEvent.Notify();
            return;
        case Quoma_SONGQIAN:
            if (success) return SongQianSuccEvent.Notify();
            return RaiseFailure(SongQianFailureEvent, message);
        case Quoma_EXIT: {
            if (!success) return;
            const ExitMsgVo exit{IntField(message, "exit_type")};
            // Type 1 raises the game's event and type 2 the channel's; an absent type reads as 0
            // and raises neither.
            if (exit.exit_type == Quoma_EXIT_TYPE_GAME) GameExitEvent.Notify();
            if (exit.exit_type == Quoma_EXIT_TYPE_CHANNEL) ChannelExitEvent.Notify();
            return;
        }
        case Quoma_PUSH:
            // An answer without a token still raises the event, with an empty text; the compat key
            // below behaves the same way.
            if (success) GetPushTokenEvent.Notify(PushToken{TextField(message, "push_token")}.push_token);
            return;
        case Quoma_COMPAT_CALLBACK:
            if (success)
                CompatCallbackEvent.Notify(
                    CompatCallbackVo{TextField(message, "campat_callback_key")}.campat_callback_key);
            return;
        case Quoma_BACK:
            if (success) BackKeyEvent.Notify();
            return;
        default: return;
    }
}

}  // namespace zorb::SDK
