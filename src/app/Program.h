#pragma once

#include "app/CommandLine.h"

namespace zorb {

/// Exit codes of the program, beside the code that a script gives to `Quit`.
inline constexpr int exitBadUsage = 2;
inline constexpr int exitFatalAlert = 3;

/// Runs the game until it quits, or for the frames asked for. Gives the exit code.
int RunGame(const RunCommand& command);

/// Whether the game asked to be started again once this run has ended.
bool RestartRequested();

/// Registers the classes of every floor, so that scenes, templates and scripts can name them.
void RegisterEveryType();

/// Writes the folder as a bundle. Gives the exit code.
int PackBundle(const PackCommand& command);

}  // namespace zorb
