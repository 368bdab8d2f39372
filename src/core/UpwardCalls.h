#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Delegate.h"

namespace zorb {

class SceneObject;
class State;

/// All that core asks of the floors above it. The application fills it in; a call that is left empty does
/// nothing, which is how core runs on its own in tests.
struct UpwardCalls {
    // The registry.
    Action<State&> bind;
    Action<> resetUtilityTable;

    // The SDK manager. Where the reads are not set, packaged files are plain files.
    Action<> createSdkManager;
    Action<bool> forwardLogToDevice;
    Action<const std::string&> copyToClipboard;
    Action<> restartApplication;
    std::function<std::optional<Bytes>(const std::string& path)> readPackagedBytes;
    std::function<std::optional<std::string>(const std::string& path)> readPackagedText;

    // The developer tools.
    Action<> openLogViewer;
    Action<int> setLogViewerNotch;     ///< Pixels the log viewer keeps free at each side.
    Action<bool> showLogViewerButton;  ///< Whether the viewer's floating button is drawn.

    /// True when a pure scene is queued; the tool has then put its window on the object.
    Delegate<bool(SceneObject&)> startPureScene;

    // The post-processing chain.
    Action<> releasePostProcessing;
};

/// This run's calls.
UpwardCalls& Upward();

}  // namespace zorb
