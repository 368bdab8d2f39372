#pragma once

#include <string_view>

/// The log of the binding layer and of the scripts' `print`. Main thread only.
namespace zorb::ScriptLog {

/// On by default. Errors are logged either way.
bool IsEnabled();
void SetEnabled(bool enabled);

void Info(std::string_view message);
void Warning(std::string_view message);

}  // namespace zorb::ScriptLog
