#include "core/startup/Client_IOSAppStart.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "core/UpwardCalls.h"
#include "core/common/CommonTools.h"
#include "core/resources/AssetLoaderManager.h"
#include "core/settings/GameSetting.h"
#include "core/shims/PlayerPrefs.h"
#include "core/startup/Client_Language.h"
#include "core/startup/Client_Main.h"
#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/base/Path.h"
#include "engine/base/Strings.h"
#include "engine/base/Type.h"
#include "engine/base/Zip.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/layout/AspectRatioFitter.h"
#include "engine/widgets/text/Text.h"
#include "engine/widgets/visuals/RawImage.h"
#include "script/ScriptLog.h"

namespace zorb {
namespace {

constexpr std::string_view logSwitchFile = "/logenable.txt";
constexpr std::string_view markerKey = "ExtractZip_Complete";

std::string GetZipFilePath(const std::string& name) {
    return Application::StreamingAssetsPath() + "/" + name;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ",") + name;
    return joined;
}

/// Thrown by the unpack thread's own check when it is asked to stop.
struct StopRequested {};

constexpr int fillerChainLength = 11;
int fillerSteps = 0;  // Main thread only.

/// Keeps the filler's results from being optimised away.
volatile int64_t fillerSink = 0;

/// The picture as it is, untinted, covering the screen at its own proportions whatever the screen's shape.
void ShowPicture(RawImage& image, const Ref<Texture2D>& picture) {
    image.SetTexture(picture);
    image.SetColor(Color(1, 1, 1, 1));
    Ref<AspectRatioFitter> fitter = image.GetSceneObject().GetComponent<AspectRatioFitter>();
    if (!fitter) fitter = image.GetSceneObject().AddComponent<AspectRatioFitter>();
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::CoverParent);
    fitter->SetAspectRatio(static_cast<float>(picture->Width()) / static_cast<float>(picture->Height()));
}

/// The unpack runs ahead of everything else the process does, as far as the system lets it; without the right
/// to raise itself the thread keeps the priority it has, which only makes the unpack slower.
void RaiseThisThreadsPriority() {
    const auto thread = static_cast<id_t>(gettid());
    for (int nice = -20; nice < getpriority(PRIO_PROCESS, thread); ++nice) {
        if (setpriority(PRIO_PROCESS, thread, nice) == 0) return;
    }
}

}  // namespace

void Client_IOSAppStart::Describe(Type<Client_IOSAppStart>& type) {
    type.Field("rootObj", &Client_IOSAppStart::rootObj)
        .Field("text", &Client_IOSAppStart::text)
        .Field("bg", &Client_IOSAppStart::bg);
}

std::string Client_IOSAppStart::ExtractMarker() {
    return CommonTools::GetMd5(AssetLoaderManager::DescribeMainArchive(",")) +
           Application::Settings().version;
}

std::string Client_IOSAppStart::ErrorMsg() const {
    const std::scoped_lock lock(errorLock_);
    return errorMsg_;
}

void Client_IOSAppStart::Fail(std::string message) {
    Log::Error("{}", message);
    const std::scoped_lock lock(errorLock_);
    if (errorMsg_.empty()) errorMsg_ = std::move(message);
}

void Client_IOSAppStart::Client_IOSAppStart_ShenheLaJiCode() {
    using Filler = int64_t (*)(int64_t, int64_t);
    static constexpr Filler fillers[] = {
        [](int64_t a, int64_t b) { return a + b; },
        [](int64_t a, int64_t b) { return a * 31 - b; },
        [](int64_t a, int64_t b) { return (a ^ b) & 0xffff; },
        [](int64_t a, int64_t b) { return b != 0 ? a / b : a; },
        [](int64_t a, int64_t b) { return b != 0 ? a % b : b; },
        [](int64_t a, int64_t b) { return std::max(a, b) - std::min(a, b); },
        [](int64_t a, int64_t b) { return (a << 3) + (b >> 2); },
        [](int64_t a, int64_t b) { return a * a + b * b; },
        [](int64_t a, int64_t b) { return (a | b) - (a & b); },
        [](int64_t a, int64_t b) { return a - b * 7; },
    };
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int64_t> number(0, 100000);
    std::uniform_int_distribution<size_t> pick(0, std::size(fillers) - 1);
    for (; fillerSteps < fillerChainLength; ++fillerSteps)
        fillerSink = fillers[pick(random)](number(random), number(random));
}

int Client_IOSAppStart::ShenheFillerSteps() {
    return fillerSteps;
}

void Client_IOSAppStart::OnCreated() {
    if (GameSetting::isShenheOpen()) {
        Log::SetEnabled(false);
        ScriptLog::SetEnabled(false);
        Client_IOSAppStart_ShenheLaJiCode();
    } else {
        if (Upward().forwardLogToDevice) Upward().forwardLogToDevice(true);
        Log::Info("Client_IOSAppStart_Awake, isNotResInPackage:{},shenhe_close:{}",
                  BoolText(GameSetting::isNotResInPackage()), PlayerPrefs::GetInt("shenhe_close", 0));
    }

    const std::string switchFile = Application::StreamingAssetsPath() + std::string(logSwitchFile);
    if (File::Exists(switchFile)) {
        if (Upward().forwardLogToDevice) Upward().forwardLogToDevice(true);
        if (const Ref<Client_Main> host = GetSceneObject().GetComponent<Client_Main>()) {
            host->HasDebug = true;
            host->HasReporter = true;
        }
        Log::SetEnabled(true);
        ScriptLog::SetEnabled(true);
        if (ToLower(File::ReadAllText(switchFile)).find("isshowclientselect") != std::string::npos)
            PlayerPrefs::SetInt("debug_isShowClientSelect", 1);
        Log::Info("Exists logenable.txt");
    }
    CheckIsChangeLoading();
}

void Client_IOSAppStart::CheckIsChangeLoading() {
    const std::string folder = Application::StreamingAssetsPath();
    Log::Info("CheckIsChangeLoading:{}", folder);
    for (const char* name : {"loading.png", "loading.jpg"}) {
        const std::string path = folder + "/" + name;
        if (!File::Exists(path)) continue;
        Log::Info("CheckIsChangeLoading loadPng{},bg:{}", path, bg ? bg->Name() : "null");
        try {
            if (bg) ShowPicture(*bg, New<Texture2D>(Picture::Decode(File::ReadAllBytes(path))));
        } catch (const std::exception& failure) {
            // The loading screen keeps its own picture.
            Log::Warning("CheckIsChangeLoading: {}", failure.what());
        }
        break;
    }
    if (rootObj) rootObj->SetActive(true);
}

void Client_IOSAppStart::OnStarted() {
    if (!GameSetting::isNotResInPackage()) return StartMain();
    unZipPath = AssetLoaderManager::GetStreamingAssetsPath();
    try {
        const bool unpacked = HasExtraZip(false);
        Log::Info("Client_IOSAppStart,isExtraZip:{},subZipFiles:({}), unZipPath:{}", BoolText(unpacked),
                  Joined(GameSetting::subZipFiles()), unZipPath);
        if (unpacked) return StartMain();
        StartUnpacking();
    } catch (const std::exception& failure) {
        Fail(std::string(Client_Language::initError) + failure.what());
    }
}

void Client_IOSAppStart::StartUnpacking() {
    if (!unZipPath.ends_with('/')) unZipPath += '/';
    Directory::Create(unZipPath);
    // A run killed in the middle of an entry left its unfinished copy; the entry itself is unpacked again.
    AtomicFile::DeleteAbandoned(unZipPath, true);

    const std::vector<std::string> archives = GameSetting::subZipFiles();
    const std::string folder = Application::StreamingAssetsPath();
    for (const std::string& name : Directory::Files(folder)) {
        const std::string fileName(Path::FileName(name));
        const bool isArchive =
            std::ranges::any_of(archives, [&](const auto& a) { return ToLower(a) == fileName; });
        if (isArchive || ToLower(Path::Extension(fileName)).find("zip") != std::string::npos) continue;
        const std::string source = folder + "/" + name;
        Log::Info("Client_IOSAppStart File_Copy:{},{}{}", source, unZipPath, fileName);
        File::Copy(source, unZipPath + fileName);
    }

    zipFileCount_ = 0;
    Log::Info("Client_IOSAppStart Start_UnZip:{}", Joined(archives));
    for (const std::string& name : archives) {
        ZipReader archive(GetZipFilePath(name));
        zipFileCount_ += static_cast<int>(archive.Entries().size());
    }
    // The settings and paths belong to the main thread, so the unpack thread is handed what it needs of them.
    std::vector<std::string> paths;
    for (const std::string& name : archives) paths.push_back(GetZipFilePath(name));
    m_unZipThread = std::jthread([this, paths = std::move(paths), mima = GameSetting::ZipMima()](
                                     std::stop_token stop) { DownloadAssetbundleAsync(stop, paths, mima); });
}

void Client_IOSAppStart::DownloadAssetbundleAsync(std::stop_token stop, const std::vector<std::string>& paths,
                                                  const std::string& mima) {
    RaiseThisThreadsPriority();
    try {
        for (const std::string& path : paths) {
            Log::Info("startUnzip：{}", path);
            ZipReader archive(path);
            archive.SetPassword(std::string(Path::FileName(path)) + mima);
            for (size_t i = 0; i < archive.Entries().size(); ++i) {
                try {
                    archive.Extract(i, unZipPath, [&] {
                        if (stop.stop_requested()) throw StopRequested{};
                    });
                    processHandler(100);
                    CompletedFileHandler();
                } catch (const Error& failure) {
                    // Like a failing entry of the unpack library: noted, and the archive goes on.
                    if (archive.Entries()[i].IsFolder())
                        DirectoryFailureHandler(failure);
                    else
                        FileFailureHandler(failure);
                }
                if (stop.stop_requested()) return;
            }
            if (!ErrorMsg().empty()) return;
        }
        Log::Info("Client_IOSAppStart_ExtractZip_Complete");
        completeFile_ = zipFileCount_.load();
        unZipComplete_ = true;
    } catch (const StopRequested&) {
    } catch (const std::exception& failure) {
        Fail(std::string(Client_Language::initError) + failure.what());
    }
}

void Client_IOSAppStart::processHandler(int percent) {
    if (percent >= 100) ++completeFile_;
}

void Client_IOSAppStart::FileFailureHandler(const std::exception& failure) {
    Fail(std::string(Client_Language::initError) + failure.what());
}

void Client_IOSAppStart::DirectoryFailureHandler(const std::exception& failure) {
    Fail(std::string(Client_Language::initError) + failure.what());
}

void Client_IOSAppStart::CompletedFileHandler() {}

void Client_IOSAppStart::OnFrame() {
    if (stopUpdate) return;
    if (const std::string error = ErrorMsg(); !error.empty()) {
        if (text) text->SetText(error);
        stopUpdate = true;
        return StopThread();
    }
    if (tips.empty()) tips = Client_Language::decompressingTips;
    // Read before the count: the thread sets the count in full before it says it is done.
    const bool complete = unZipComplete_;
    const int count = zipFileCount_;
    // Nothing counted yet shows as nothing done.
    const int percent = count > 0 ? static_cast<int>(std::floor(completeFile_ * 100.0 / count)) : 0;
    if (text) text->SetText(GameSetting::isShenheOpen() ? "" : fmt::format(fmt::runtime(tips), percent));
    if (complete) {
        stopUpdate = true;
        StartTask(WaiteForNext());
    }
}

Task Client_IOSAppStart::WaiteForNext() {
    co_await Seconds(0.5f);
    Log::Info("startMain");
    StartMain();
}

bool Client_IOSAppStart::HasExtraZip(bool savePrefs) {
    const std::string marker = ExtractMarker();
    if (savePrefs) {
        PlayerPrefs::SetString(markerKey, marker);
        PlayerPrefs::Save();
        return true;
    }
    if (marker != PlayerPrefs::GetString(markerKey, "")) return false;
    if (Directory::Exists(unZipPath)) return true;
    PlayerPrefs::DeleteKey(markerKey);
    return false;
}

void Client_IOSAppStart::StartMain() {
    StopThread();
    if (GameSetting::isNotResInPackage()) {
        if (!Directory::Exists(unZipPath)) {
            PlayerPrefs::DeleteAll();
            PlayerPrefs::Save();
            throw Error(ErrorKind::InvalidOperation, "{}", Client_Language::initError);
        }
        HasExtraZip(true);
    }
    if (const Ref<Client_Main> host = GetSceneObject().GetComponent<Client_Main>()) {
        host->AwakeSet();
        host->SetEnabled(true);
    }
    if (rootObj) EngineObject::DestroyImmediate(rootObj);
    rootObj = nullptr;
    SetEnabled(false);
}

void Client_IOSAppStart::StopThread() {
    if (!m_unZipThread.joinable()) return;
    m_unZipThread.request_stop();
    m_unZipThread.join();
    m_unZipThread = {};
}

void Client_IOSAppStart::OnDestroyed() {
    StopThread();
}

}  // namespace zorb
