/*
 * Turns one JSON answer into at most one event: action 2 with result 0 and a `signal_strength` of
 * 3 raises `GetSignalStrengthEvent` with 3.
 */
#include "sdk/QuomaAssistSdkCallback.h"

#include "engine/base/Type.h"
#include "sdk/SdkMessage.h"

namespace zorb::SDK {

void QuomaAssistSdkCallback::Describe(Type<QuomaAssistSdkCallback>& type) {
    type.Method("onAssistSdkMessageCallback", &QuomaAssistSdkCallback::onAssistSdkMessageCallback);
}

void QuomaAssistSdkCallback::onAssistSdkMessageCallback(const std::string& data) {
    const Value message = ParseMessage(data);
    const QuomaAssist_SdkCallbackMsg head{IntField(message, "action_code"), IntField(message, "result_code")};
    // Tested before any body field is read, so a failed answer with a malformed height is dropped
    // without a format error.
    if (head.result_code != QuomaAssist_CODE_SUCC) return;
    if (head.action_code == QuomaAssist_GET_SOFT_KEYBOARD_HEIGHT) {
        GetKeyBoardHeightEvent.Notify(QuomaAssist_KeyBoardHeightMsg{IntField(message, "height")}.height);
    } else if (head.action_code == QuomaAssist_GET_SIGNAL_STRENGTH) {
        GetSignalStrengthEvent.Notify(
            QuomaAssist_SignalStrengthMsg{IntField(message, "signal_strength")}.signal_strength);
    }
}

}  // namespace zorb::SDK
