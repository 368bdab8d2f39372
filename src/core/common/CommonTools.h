#pragma once

#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Object.h"

namespace zorb {

class SceneObject;

/// What start-up, the transfer services and the scripts share. The digests, gzip and plain file reads may
/// run on any thread.
namespace CommonTools {

/// The name of the frame-rate counter's template, and of its one instance.
inline constexpr std::string_view fpsCounterName = "FrameRateCounter";

/// Lower-case hexadecimal: the one form in which digests are stored, compared and sent.
std::string TransformHashByte(ByteView data);
std::string GetMd5(ByteView data);
std::string GetMd5(std::string_view txt);

/// Logs a failure and gives the empty text.
std::string GetFileMd5(const std::string& filePath);
std::string GetUniqueMd5Str();

/// Steps of 100 ns since the year 1, in local time.
int64_t LocalTicks();

/// Names joined by slashes, from below `stopParent`, or from the root, down to the object.
std::string FindSceneObjectPath(const SceneObject& go, const Ref<SceneObject>& stopParent);

/// Whether the path lies inside the application package, which only the activity can read.
bool IsPackaged(std::string_view filePath);

// A packaged file that is missing gives none; any other failure throws.
std::optional<Bytes> ReadAllBytes(const std::string& filePath);
std::optional<std::string> ReadAllText(const std::string& filePath);
std::optional<Bytes> ReadAndroidFile(const std::string& path);
std::optional<std::string> ReadAndriodAllText(const std::string& path);

/// As `ReadAllBytes`, for callers to whom a missing packaged file is a failure too.
Bytes RequireAllBytes(const std::string& filePath);

void InitSdkManager();
void CopyTextToClipboard(const std::string& str);
void RestartApp();
void ShowFps(bool isActive);

/// A live copy of a template of the resources, under the template's name, that survives scene loads.
Ref<SceneObject> InstantiateLasting(std::string_view name);

Bytes CompressGZip(ByteView rawData);
Bytes UnGZip(ByteView byteArray);

/// A step of the full restart. These tools keep no state, so there is nothing to reset.
inline void RestartGame() {}

/// Action paths are not looked up in this client.
inline std::string FindActionPath(std::string_view /*id*/, bool /*showLog*/, bool /*isLoadPlayable*/) {
    return "";
}

}  // namespace CommonTools
}  // namespace zorb
