#pragma once

#include <string>

namespace zorb::SDK {

/// Asks the publisher's device-helper library about the phone, always with the current activity. It keeps no
/// state; the watchers' answers come later as messages to `QuomaAssistSdkCallback`.
class QuomaAssistSdkAgent {
public:
    /// The one agent, made on first use by whichever thread comes first.
    static QuomaAssistSdkAgent& GetInstance();

    bool QuomaAssist_isOnline();
    bool QuomaAssist_isChargingBattery();
    int QuomaAssist_getBattery();
    bool QuomaAssist_hasNotch();

    /// True when the permission is missing.
    bool QuomaAssist_isLackPermission(const std::string& permission);
    void QuomaAssist_requestPermission(const std::string& permission);
    std::string QuomaAssist_getUniqueDeviceId();

    /// Heights arrive as messages with action 1.
    void QuomaAssist_setSoftKeyBoardHeightListener();

    /// Strengths arrive as messages with action 2.
    void QuomaAssist_setNetworkStrenListener();

private:
    QuomaAssistSdkAgent() = default;
};

}  // namespace zorb::SDK
