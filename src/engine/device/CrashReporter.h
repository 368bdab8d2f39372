#pragma once

#include <map>
#include <string>

#include "engine/base/Delegate.h"

/// Writes each report as a text file in the data folder's "crashes". Main thread only, though exceptions
/// logged on any thread are reported.
namespace zorb::CrashReporter {

struct LogCallbackTag;
using LogCallback = Delegate<void(std::string message, std::string trace, LogType type), LogCallbackTag>;
using ExtrasHandler = Delegate<std::optional<std::map<std::string, std::string>>()>;

/// A failure in every frame must not fill the player's disk, so a run writes no more reports than this.
inline constexpr int maxReportsPerRun = 500;

void Init(std::string appId);

/// Reports from now on what is logged at the automatic level, and an exception that ends the process.
void EnableExceptionHandler();

/// `Exception`, or `Error` to report errors too.
void SetAutoReportLevel(LogType level);

/// In debug mode the reporter's own log goes to the engine's as well.
void SetDebugMode(bool debug);
void SetUserId(std::string userId);

/// Writes to the reporter's own log, whose last lines are part of each report.
void PrintLog(LogType type, std::string_view message);

/// Hear of each automatic report, and add entries to each report. Both run on the main thread only.
LogCallback& LogCallbacks();
void SetExtrasHandler(ExtrasHandler handler);

/// Works with or without `Init`. Throws when the file cannot be written.
void ReportException(std::string_view name, std::string_view message, std::string_view trace);

/// Reports a fatal error of a kind (0 access violation, 1 fatal error, 2 abort, 3 pure virtual call) without
/// having one, to check that reports arrive. The caller then ends the program in an orderly way. An unknown
/// kind is an error.
void ReportTestCrash(int kind);

}  // namespace zorb::CrashReporter
