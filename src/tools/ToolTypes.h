#pragma once

namespace zorb {

struct UpwardCalls;

/// Registers the developer tools' components and records.
void RegisterToolTypes();

/// The calls by which start-up reaches the tools: the log viewer and the pure-scene check.
void ConnectDeveloperTools(UpwardCalls& calls);

}  // namespace zorb
