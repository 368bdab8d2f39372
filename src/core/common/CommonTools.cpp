/*
 * Gathers the helpers that other parts of core share: digests, unique names, file reads that work
 * inside the Android package, gzip and lasting scene objects. Each read asks IsPackaged first and
 * then goes either to the plain file system or to the packaged reader that the application
 * supplies through Upward. Clipboard, restart and SDK set-up are passed on the same way. The state
 * kept here is the reference to the frame-rate counter and the random generator.
 */
#include "core/common/CommonTools.h"

#include <fmt/chrono.h>

#include <random>

#include "core/UpwardCalls.h"
#include "engine/assets/Resources.h"
#include "engine/base/Deflate.h"
#include "engine/base/Digest.h"
#include "engine/base/File.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Application.h"
#include "engine/scene/Instantiate.h"

namespace zorb::CommonTools {

int64_t LocalTicks() {
    // 719,162 days of 86,400 seconds.
    constexpr int64_t secondsTo1970 = 62'135'596'800;
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    const auto now = std::chrono::system_clock::now();
    // The local offset is added in seconds: at UTC+1 it is 3,600 s, or 36,000,000,000 ticks.
    // Midnight UTC at the start of 1970, seen in UTC, gives 621,355,968,000,000,000.
    const std::chrono::seconds offset(secondsTo1970 + fmt::localtime(now).tm_gmtoff);
    return std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count() + Ticks(offset).count();
}

namespace {

/// A hidden counter is inactive, and so cannot be found again by its name.
PerRun<Ref<SceneObject>> fpsCounter;

// Builds a random (version 4) GUID in lower-case hexadecimal, grouped 8-4-4-4-12.
std::string NewGuid() {
    std::random_device source;
    std::array<uint8_t, 16> bytes;
    std::ranges::generate(bytes, std::ref(source));
    // The high half of byte 6 carries the version: 0xAB becomes 0x4B. The top two bits of byte 8
    // carry the variant: 0xFF becomes 0xBF.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    const auto group = [&](size_t start, size_t size) { return TransformHashByte({&bytes[start], size}); };
    return fmt::format("{}-{}-{}-{}-{}", group(0, 4), group(4, 2), group(6, 2), group(8, 2), group(10, 6));
}

int NextRandom() {
    // Seeded once, on the first call, from a fresh GUID and the clock; later calls continue the
    // same sequence.
    static std::mt19937 generator(static_cast<uint32_t>(std::hash<std::string>()(NewGuid()) + LocalTicks()));
    using Limits = std::numeric_limits<int>;
    // Both bounds are inclusive, so the largest int is never returned.
    return std::uniform_int_distribution(Limits::min(), Limits::max() - 1)(generator);
}

}  // namespace

std::string TransformHashByte(ByteView data) {
    // Two digits for each byte, with the leading zero kept: 0x0A, 0xFF gives "0aff". An MD5
    // therefore always has 32 characters.
    return fmt::format("{:02x}", fmt::join(data, ""));
}

std::string GetMd5(ByteView data) {
    return TransformHashByte(Md5::Of(data));
}

std::string GetMd5(std::string_view txt) {
    return GetMd5(AsBytes(txt));
}

std::string GetFileMd5(const std::string& filePath) {
    try {
        Md5 md5;
        // Read in chunks, so that a large file is not held in memory whole.
        File::ReadInChunks(filePath, [&](ByteView chunk) { md5.Add(chunk); });
        return TransformHashByte(md5.Finish());
    } catch (const std::exception& failure) {
        Log::Error("GetFileMd5_Eroor:{}\n{}", filePath, FullText(failure));
        // Cannot be mistaken for a digest, so a comparison with an expected one fails.
        return "";
    }
}

// Hashes the time, three random numbers and a new GUID; the random parts keep two calls within one
// tick apart.
std::string GetUniqueMd5Str() {
    const std::tm now = fmt::localtime(std::time(nullptr));
    const int64_t ticks = LocalTicks();
    const int numbers[] = {NextRandom(), NextRandom(), NextRandom()};
    return GetMd5(
        fmt::format("--Time:{:%x %X};Random:{},{}\n{}", now, ticks, fmt::join(numbers, ","), NewGuid()));
}

// For C under B under A, no stop gives "A/B/C", a stop at A gives "B/C", and a stop at C itself
// gives "C". A stop that is not above the object has no effect.
std::string FindSceneObjectPath(const SceneObject& go, const Ref<SceneObject>& stopParent) {
    std::string path = go.Name();
    if (stopParent == &go) return path;
    for (const Transform* above = go.GetTransform().Parent(); above && stopParent != &above->GetSceneObject();
         above = above->Parent()) {
        path = fmt::format("{}/{}", above->Name(), path);
    }
    return path;
}

// False on every platform but Android. The folder is looked for anywhere in the path, so a path
// with a prefix before it counts too.
bool IsPackaged(std::string_view filePath) {
    // With the slash, so that a neighbour such as "game-data" beside "game" is not taken for the package.
    return Application::GetPlatform() == Platform::Android &&
           Contains(filePath, Application::StreamingAssetsPath() + "/");
}

std::optional<Bytes> ReadAllBytes(const std::string& filePath) {
    return IsPackaged(filePath) ? ReadAndroidFile(filePath) : File::ReadAllBytes(filePath);
}

std::optional<std::string> ReadAllText(const std::string& filePath) {
    return IsPackaged(filePath) ? ReadAndriodAllText(filePath) : File::ReadAllText(filePath);
}

std::optional<Bytes> ReadAndroidFile(const std::string& path) {
    if (const auto& read = Upward().readPackagedBytes) return read(path);
    // Without a packaged reader, existence is checked first, so that a missing file gives none
    // here as well.
    return File::Exists(path) ? std::optional(File::ReadAllBytes(path)) : std::nullopt;
}

std::optional<std::string> ReadAndriodAllText(const std::string& path) {
    if (const auto& read = Upward().readPackagedText) return read(path);
    return File::Exists(path) ? std::optional(File::ReadAllText(path)) : std::nullopt;
}

Bytes RequireAllBytes(const std::string& filePath) {
    // None can only come from the packaged route, which is why the message speaks of the package.
    if (auto bytes = ReadAllBytes(filePath)) return std::move(*bytes);
    throw Error(ErrorKind::FileNotFound, "the package has no file \"{}\"", filePath);
}

void InitSdkManager() {
    Upward().createSdkManager();
}

void CopyTextToClipboard(const std::string& str) {
    Upward().copyToClipboard(str);
}

void RestartApp() {
    Upward().restartApplication();
}

void ShowFps(bool isActive) {
    Ref<SceneObject>& counter = *fpsCounter;
    // The search serves a counter that was not made here. Once found it is remembered, so it can
    // be shown again after it was hidden.
    if (!counter) counter = SceneObject::Find(fpsCounterName);
    if (counter) {
        // Hiding a counter that does not exist makes none; it is made on the first request to show
        // it.
        counter->SetActive(isActive);
    } else if (isActive) {
        counter = InstantiateLasting(fpsCounterName);
    }
}

Ref<SceneObject> InstantiateLasting(std::string_view name) {
    const auto source = Resources::Load<SceneObject>(name);
    if (!source) throw Error(ErrorKind::FileNotFound, "the resources have no template \"{}\"", name);
    const Ref<SceneObject> instance = Instantiate(*source);
    // ShowFps searches by this name, so the copy must carry exactly the template's name.
    instance->SetName(std::string(name));
    SceneObject::DontDestroyOnLoad(*instance);
    return instance;
}

Bytes CompressGZip(ByteView rawData) {
    return DeflateStream::Run(DeflateStream::Format::Gzip, DeflateStream::Direction::Pack, rawData);
}

Bytes UnGZip(ByteView byteArray) {
    return DeflateStream::Run(DeflateStream::Format::Gzip, DeflateStream::Direction::Unpack, byteArray);
}

}  // namespace zorb::CommonTools
