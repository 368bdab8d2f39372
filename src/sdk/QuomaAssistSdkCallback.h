#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"

namespace zorb::SDK {

/// The head of every device-helper answer, and the bodies of the two kinds.
struct QuomaAssist_SdkCallbackMsg {
    int action_code = 0;
    int result_code = 0;
};

struct QuomaAssist_KeyBoardHeightMsg {
    int height = 0;
};

struct QuomaAssist_SignalStrengthMsg {
    int signal_strength = 0;
};

/// Receives the device helpers' watcher answers, which the phone sends as engine messages to the object
/// "TavroAssistSdkCallback", and raises one event for each kind. Other actions and failures raise nothing.
class QuomaAssistSdkCallback : public Component {
public:
    static constexpr int QuomaAssist_GET_SOFT_KEYBOARD_HEIGHT = 1;
    static constexpr int QuomaAssist_GET_SIGNAL_STRENGTH = 2;
    static constexpr int QuomaAssist_CODE_SUCC = 0;

    Action<int> GetKeyBoardHeightEvent;
    Action<int> GetSignalStrengthEvent;

    static void Describe(Type<QuomaAssistSdkCallback>& type);

    /// One answer as JSON.
    void onAssistSdkMessageCallback(const std::string& data);
};

}  // namespace zorb::SDK
