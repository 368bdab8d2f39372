/*
 * Keeps the start-up wording in one place as compile-time string views, some of which are
 * templates with numbered slots that the caller fills when showing them. `Client_Main`, for
 * instance, turns error 9001 into a message that starts with "[9001] Game startup error".
 */
#pragma once

#include <string_view>

/// The fixed English texts of the start-up, alert and repair screens.
namespace zorb::Client_Language {

// The neighbouring literals join into one string, so each piece must keep its own trailing space.
// The color tag is markup inside the text, and its closing half must stay after the warning.
inline constexpr std::string_view repairTips =
    "When you encounter issues such as missing server list or abnormal display, try to perform a client "
    "repair.\n<color=#fc3a44>This operation will clear local resources and initiate a re-download. You need "
    "to "
    "manually restart the game. </color>";
inline constexpr std::string_view okrepair = "Confirm repair";
inline constexpr std::string_view ok = "OK";
inline constexpr std::string_view exitTips = "Exit the game?";
/// {0} is the error code, {1} the detail.
inline constexpr std::string_view resetTips =
    "[{0}] Game startup error. Please restart the app. If errors persist, uninstall the game and reinstall "
    "the "
    "latest package, or contact customer support. We apologize for any inconvenience caused.\n{1}";
inline constexpr std::string_view repairClient = "Repair Client";
inline constexpr std::string_view cancel = "Cancel";
inline constexpr std::string_view copyError = "Copy Error";
/// {0} is the share done, in percent.
inline constexpr std::string_view decompressingTips =
    "Decompressing HD resources (no data consumption)({0}%)";
inline constexpr std::string_view initError = "initError";
inline constexpr std::string_view loadCoreError = "init core Error";

}  // namespace zorb::Client_Language
