#pragma once

namespace zorb {

struct UpwardCalls;

/// Lets the client core reach the SDK manager: its creation, the packaged files, the clipboard, the restart
/// and the device log. For the Android variant, once the Java bridge is installed.
void ConnectSdkManager(UpwardCalls& calls);

}  // namespace zorb
