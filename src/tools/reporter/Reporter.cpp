/*
 * Gathers log messages with a sample of frame rate and memory for each, and keeps the filtered
 * list that a viewer scrolls through. Messages may arrive on any thread: the listener only queues
 * them under a lock, and OnFrame drains the queue into AddLog, which shares equal texts, enforces
 * the memory limit and files the entry. There are three lists: all entries, one per distinct
 * message, and the currently shown selection of either. Settings are read from the preferences
 * during Initialize and written back on quit. Other components on the same object are told of
 * events by message name.
 */
#include "tools/reporter/Reporter.h"

#include <malloc.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "core/shims/PlayerPrefs.h"
#include "engine/assets/Resources.h"
#include "engine/base/PerRun.h"
#include "engine/base/Profiler.h"
#include "engine/base/Strings.h"
#include "engine/base/Type.h"
#include "engine/device/Screen.h"
#include "engine/graphics/SystemInfo.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "tools/reporter/ReporterGUI.h"

namespace zorb {
namespace {

struct Statics {
    Ref<Reporter> instance;
    bool created = false;
    int notchWidth = 0;
    std::vector<std::string> scenes;
};

PerRun<Statics> statics;

constexpr std::string_view hideKey = "Debug_Reporter_Hide";

/// The group a kind is counted in: 0 logs, 1 warnings, 2 errors (errors, asserts and exceptions).
int GroupOf(_LogType type) {
    if (type == _LogType::Log) return 0;
    if (type == _LogType::Warning) return 1;
    return 2;
}

bool ReadBool(std::string_view key, bool fallback) {
    // Only a stored 1 counts as true; any other number reads as false, whatever the fallback.
    return PlayerPrefs::GetInt(key, fallback ? 1 : 0) == 1;
}

void WriteBool(std::string_view key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

}  // namespace

Reporter::Log::Log(std::string condition, std::string stacktrace, _LogType logType)
    : logType(logType), condition(std::move(condition)), stacktrace(std::move(stacktrace)) {}

// A scene outside the build list has the index -1, which addSample stores as 255; that lies past
// any table of up to 255 scenes and so gets the fallback name.
std::string Reporter::Sample::GetSceneName() const {
    const auto& table = scenes();
    if (loadedScene < table.size()) return table[loadedScene];
    return "AssetBundleScene";
}

void Images::Describe(Type<Images>& type) {
    type.Field("clearImage", &Images::clearImage)
        .Field("collapseImage", &Images::collapseImage)
        .Field("clearOnNewSceneImage", &Images::clearOnNewSceneImage)
        .Field("showTimeImage", &Images::showTimeImage)
        .Field("showSceneImage", &Images::showSceneImage)
        .Field("userImage", &Images::userImage)
        .Field("showMemoryImage", &Images::showMemoryImage)
        .Field("softwareImage", &Images::softwareImage)
        .Field("dateImage", &Images::dateImage)
        .Field("showFpsImage", &Images::showFpsImage)
        .Field("infoImage", &Images::infoImage)
        .Field("searchImage", &Images::searchImage)
        .Field("closeImage", &Images::closeImage)
        .Field("buildFromImage", &Images::buildFromImage)
        .Field("systemInfoImage", &Images::systemInfoImage)
        .Field("graphicsInfoImage", &Images::graphicsInfoImage)
        .Field("backImage", &Images::backImage)
        .Field("copyImage", &Images::copyImage)
        .Field("logImage", &Images::logImage)
        .Field("warningImage", &Images::warningImage)
        .Field("errorImage", &Images::errorImage)
        .Field("barImage", &Images::barImage)
        .Field("button_activeImage", &Images::button_activeImage)
        .Field("even_logImage", &Images::even_logImage)
        .Field("odd_logImage", &Images::odd_logImage)
        .Field("selectedImage", &Images::selectedImage);
}

void Reporter::Describe(Type<Reporter>& type) {
    type.Field("images", &Reporter::images)
        .Field("size", &Reporter::size)
        .Field("maxSize", &Reporter::maxSize)
        .Field("UserData", &Reporter::UserData);
}

Ref<Reporter> Reporter::Instance() {
    return statics->instance;
}

bool& Reporter::created() {
    return statics->created;
}

int& Reporter::notchWidth() {
    return statics->notchWidth;
}

std::vector<std::string>& Reporter::scenes() {
    return statics->scenes;
}

bool Reporter::HideForver() {
    return PlayerPrefs::GetInt(hideKey, 0) == 1;
}

// Takes effect at the next AddReporter; a viewer that already exists stays.
void Reporter::SetHideForver(bool hide) {
    PlayerPrefs::SetInt(hideKey, hide ? 1 : 0);
}

void Reporter::AddReporter() {
    // A viewer registers itself as the instance in OnCreated, so repeated calls do not make
    // another.
    if (HideForver() || Instance()) return;
    const auto source = Resources::Load<SceneObject>("Reporter");
    if (!source) throw Error(ErrorKind::FileNotFound, "the resources have no template \"Reporter\"");
    const Ref<SceneObject> object = Instantiate(*source);
    object->SetName("Reporter");
    SceneObject::DontDestroyOnLoad(*object);
}

float Reporter::ScreenWidth() {
    // The notch is taken off both sides to keep the content centred: 2400 pixels with a notch of
    // 80 leave 2240.
    return static_cast<float>(Screen::Width() - 2 * notchWidth());
}

void Reporter::OnCreated() {
    // A second viewer destroys itself below; the first stays the instance.
    if (!created()) statics->instance = this;
    if (!GetSceneObject().GetComponent<ReporterGUI>()) GetSceneObject().AddComponent<ReporterGUI>();
    if (!initialized_) Initialize();
}

// Sets up the first viewer and destroys any later one. The early return leaves `initialized_`
// false, which keeps the second viewer from saving settings in OnQuit or clearing in OnEnabled.
void Reporter::Initialize() {
    if (created()) {
        zorb::Log::Warning("tow manager is exists delete the second");
        SceneObject::Destroy(&GetSceneObject(), 0);
        return;
    }
    // Sent before any other setup, so that receivers can fill in data such as `UserData` first.
    Send("OnPreStart");
    // One empty name per scene of the build; OnFrame fills each in when its scene is first seen
    // active.
    scenes().assign(Application::Settings().scenes.size(), std::string());
    currentScene = SceneManager::ActiveScene().Name();
    SceneObject::DontDestroyOnLoad(GetSceneObject());
    // The listener may still run on another thread after this component is gone: it holds only the list.
    capture_ = LogListener([handOver = threadedLogs_](std::string_view condition, std::string_view trace,
                                                      LogType type) {
        // The cast carries the number over, so both enums have to number their kinds alike.
        const auto log = New<Log>(std::string(condition), std::string(trace), static_cast<_LogType>(type));
        const std::scoped_lock hold(handOver->lock);
        handOver->pending.push_back(log);
    });
    SceneManager::GetEvents().sceneLoaded.Add(
        *this, [this](Ref<Scene> scene, LoadSceneMode) { OnSceneLoaded(scene); });
    created() = true;

    // The settings come before doShow, which depends on the saved `show` and then replaces the
    // saved view with the log view.
    LoadSettings();
    initializeStyle();
    initialized_ = true;
    if (show) doShow();
    ReadDeviceTexts();
    // Reserved up front so that adding samples doesn't move the whole vector until that many are
    // held.
    samples.reserve(216000);
    if (!startedOnce_) {
        startedOnce_ = true;
        logDate = LocalDateTime();
        buildDate = "build_info.txt do not read";
    }
}

void Reporter::OnEnabled() {
    if (initialized_ && logs.empty()) clear();
}

void Reporter::OnDestroyed() {
    // IfMade avoids creating the statics anew during shutdown, and the comparison keeps a second
    // viewer from unregistering the first.
    if (statics.IfMade() && statics->instance == this) statics->instance = nullptr;
    capture_.Stop();
    SceneManager::GetEvents().sceneLoaded.Remove(*this);
}

// Keys must stay the same as in SaveSettings. The fallbacks are what a first run shows: all three
// kinds of message and all buttons, with the extra columns off.
void Reporter::LoadSettings() {
    currentView = static_cast<ReportView>(PlayerPrefs::GetInt("Reporter_currentView", 1));
    show = ReadBool("Reporter_show", false);
    collapse = ReadBool("Reporter_collapse", false);
    clearOnNewSceneLoaded = ReadBool("Reporter_clearOnNewSceneLoaded", false);
    showTime = ReadBool("Reporter_showTime", false);
    showScene = ReadBool("Reporter_showScene", false);
    showMemory = ReadBool("Reporter_showMemory", false);
    showFps = ReadBool("Reporter_showFps", false);
    showGraph = ReadBool("Reporter_showGraph", false);
    showLog = ReadBool("Reporter_showLog", true);
    showWarning = ReadBool("Reporter_showWarning", true);
    showError = ReadBool("Reporter_showError", true);
    filterText = PlayerPrefs::GetString("Reporter_filterText", "");
    // Passed through UsableSize because row calculations divide by this value.
    const float unit = UsableSize(PlayerPrefs::GetFloat("Reporter_size", 32));
    size = {unit, unit};
    showClearOnNewSceneLoadedButton = ReadBool("Reporter_showClearOnNewSceneLoadedButton", true);
    showTimeButton = ReadBool("Reporter_showTimeButton", true);
    showSceneButton = ReadBool("Reporter_showSceneButton", true);
    showMemButton = ReadBool("Reporter_showMemButton", true);
    showFpsButton = ReadBool("Reporter_showFpsButton", true);
    showSearchText = ReadBool("Reporter_showSearchText", true);
    showCopyBotton = ReadBool("Reporter_showCopyBotton", true);
}

void Reporter::SaveSettings() {
    PlayerPrefs::SetInt("Reporter_currentView", static_cast<int>(currentView));
    WriteBool("Reporter_show", show);
    WriteBool("Reporter_collapse", collapse);
    WriteBool("Reporter_clearOnNewSceneLoaded", clearOnNewSceneLoaded);
    WriteBool("Reporter_showTime", showTime);
    WriteBool("Reporter_showScene", showScene);
    WriteBool("Reporter_showMemory", showMemory);
    WriteBool("Reporter_showFps", showFps);
    WriteBool("Reporter_showGraph", showGraph);
    WriteBool("Reporter_showLog", showLog);
    WriteBool("Reporter_showWarning", showWarning);
    WriteBool("Reporter_showError", showError);
    PlayerPrefs::SetString("Reporter_filterText", filterText);
    // One axis is enough, as LoadSettings uses the number for both.
    PlayerPrefs::SetFloat("Reporter_size", size.x);
    WriteBool("Reporter_showClearOnNewSceneLoadedButton", showClearOnNewSceneLoadedButton);
    WriteBool("Reporter_showTimeButton", showTimeButton);
    WriteBool("Reporter_showSceneButton", showSceneButton);
    WriteBool("Reporter_showMemButton", showMemButton);
    WriteBool("Reporter_showFpsButton", showFpsButton);
    WriteBool("Reporter_showSearchText", showSearchText);
    WriteBool("Reporter_showCopyBotton", showCopyBotton);
    PlayerPrefs::Save();
}

void Reporter::OnQuit() {
    if (initialized_) SaveSettings();
}

void Reporter::ReadDeviceTexts() {
    deviceModel = SystemInfo::DeviceModel();
    deviceType =
        Application::GetPlatform() == Platform::Android || Application::GetPlatform() == Platform::IOS
            ? "Handheld"
            : "Desktop";
    deviceName = SystemInfo::DeviceName();
    graphicsMemorySize = std::to_string(SystemInfo::GraphicsMemorySize());
    maxTextureSize = std::to_string(SystemInfo::MaxTextureSize());
    systemMemorySize = std::to_string(SystemInfo::SystemMemorySize());
}

void Reporter::doShow() {
    show = true;
    currentView = ReportView::Logs;
    Send("OnShowReporter");
}

std::string Reporter::LocalDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The reentrant form fills our own struct; localtime would use a static one shared between
    // threads.
    localtime_r(&now, &local);
    char text[64];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return text;
}

void Reporter::Send(std::string_view message, const Value& argument) {
    // Guards calls that come after the component is gone, when its scene object must not be used.
    if (IsDestroyed()) return;
    GetSceneObject().SendMessage(message, argument);
}

// The order matters: the frame-rate text and memory are refreshed before the queue is drained,
// because addSample copies them into each new sample. The rate itself is updated last, so its text
// follows on the next frame.
void Reporter::OnFrame() {
    fpsText = fmt::format("{:.3f}", fps);
    gcTotalMemory = static_cast<float>(Profiler::GetTotalAllocatedMemoryLong()) / 1024 / 1024;
    const Scene& active = SceneManager::ActiveScene();
    const int index = active.BuildIndex();
    if (index >= 0 && static_cast<size_t>(index) < scenes().size() && scenes()[index].empty())
        scenes()[index] = active.Name();
    calculateStartIndex();
    DrainThreadedLogs();
    UpdateFrameRate();
}

void Reporter::DrainThreadedLogs() {
    // Out under the lock, in after it: adding a message may log, which comes back to the list.
    std::vector<Ref<Log>> arrived;
    {
        const std::scoped_lock hold(threadedLogs_->lock);
        arrived.swap(threadedLogs_->pending);
    }
    // The queued objects only carry the texts over; AddLog builds the entries that are kept.
    for (const Ref<Log>& log : arrived) AddLog(log->condition, log->stacktrace, log->logType);
}

void Reporter::UpdateFrameRate() {
    const double now = Time::RealTimeSinceStartup();
    // The first call has no earlier time to measure from, so it only sets the start.
    if (firstTime_) {
        firstTime_ = false;
        lastUpdate_ = now;
        frames_ = 0;
        return;
    }
    ++frames_;
    const double elapsed = now - lastUpdate_;
    // Both limits must be passed. At 60 frames a second the time decides, after about 16 frames;
    // at 20 it is the frame count, reached with the 11th frame after 0.55 seconds.
    if (elapsed > 0.25 && frames_ > 10) {
        fps = static_cast<float>(frames_ / elapsed);
        lastUpdate_ = now;
        frames_ = 0;
    }
}

// Returns the one stored copy of a text and adds to `bytes` only when it is new. With 8-byte
// pointers "abc" is charged 2 * 3 + 8 = 14 the first time and nothing afterwards.
const std::string& Reporter::Intern(const std::string& text, float& bytes) {
    const auto found = cachedString.find(text);
    if (found != cachedString.end()) return found->second;
    bytes +=
        (text.empty() ? 0.0f : 2.0f * static_cast<float>(text.size())) + static_cast<float>(sizeof(void*));
    return cachedString.emplace(text, text).first->second;
}

void Reporter::addSample() {
    Sample sample;
    sample.time = static_cast<float>(Time::RealTimeSinceStartup());
    sample.loadedScene = static_cast<uint8_t>(SceneManager::ActiveScene().BuildIndex());
    sample.memory = gcTotalMemory;
    sample.fps = fps;
    sample.fpsText = fpsText;
    samples.push_back(std::move(sample));
    // Recomputed from the number of samples, in megabytes, so it can't drift from the list.
    graphMemUsage = static_cast<float>(samples.size()) * Sample::memorySize / 1024 / 1024;
}

// Charges the message to the memory total first, then files it. Past `maxSize` everything is
// cleared and the new message is dropped as well.
void Reporter::AddLog(const std::string& condition, const std::string& stacktrace, _LogType type) {
    float bytes = 0;
    // This reference is still in use after the second Intern call, so `cachedString` must be a
    // container whose insertions leave references valid, as std::map and std::unordered_map do.
    const std::string& sharedCondition = Intern(condition, bytes);
    const std::string& sharedTrace = Intern(stacktrace, bytes);
    addSample();
    const auto log = New<Log>(sharedCondition, sharedTrace, type);
    // Index of the sample that addSample has just appended; the two calls belong together.
    log->sampleId = static_cast<int>(samples.size()) - 1;
    bytes += log->GetMemoryUsage();
    logsMemUsage += bytes / 1024 / 1024;

    if (TotalMemUsage() > maxSize) {
        clear();
        // Logged after the clearing, so the notice is not wiped with the rest.
        zorb::Log::Info("Memory Usage Reach{} mb So It is Cleared", maxSize);
        return;
    }

    const int group = GroupOf(type);
    bool isNew = false;
    // The same text and trace logged three times gives three entries in `logs` but one in
    // `collapsedLogs`, whose count has been raised twice. ContainsKey is asked first because
    // indexing the table is how entries are made.
    if (logsDic.ContainsKey(log->condition, log->stacktrace)) {
        logsDic[log->condition][log->stacktrace]->count++;
    } else {
        isNew = true;
        collapsedLogs.push_back(log);
        logsDic[log->condition][log->stacktrace] = log;
        (group == 1   ? numOfCollapsedLogsWarning
         : group == 0 ? numOfCollapsedLogs
                      : numOfCollapsedLogsError)++;
    }
    (group == 1 ? numOfLogsWarning : group == 0 ? numOfLogs : numOfLogsError)++;
    logs.push_back(log);

    // In collapsed mode a repeat adds no row, since its first entry is already listed; otherwise
    // each message that passes the filter does.
    if ((!collapse || isNew) && IsShown(*log)) {
        currentLog.push_back(log);
        calculateStartIndex();
        const int total = static_cast<int>(currentLog.size());
        const int fit = static_cast<int>(Screen::Height() * 0.75f / size.y);
        // Follows new messages only while the view is near the end. On a height of 1080 with rows
        // of 32, 25 rows fit; with 40 entries the list scrolls one row further if it starts at row
        // 15 or later.
        if (startIndex >= total - fit) scrollPosition.y += size.y;
    }
    // Sent last, when lists and counters already include the entry.
    Send("OnLog", Ref<Object>(log));
}

bool Reporter::IsShown(const Log& log) const {
    const int group = GroupOf(log.logType);
    const bool groupShown = group == 0 ? showLog : group == 1 ? showWarning : showError;
    if (!groupShown) return false;
    if (filterText.empty()) return true;
    // Case is ignored, and only the message is searched, not its stack trace.
    return ToLower(log.condition).find(ToLower(filterText)) != std::string::npos;
}

// Rebuilds the shown list from scratch for the present filter and collapse setting, then scrolls
// to the selected entry if it is still listed: row 12 with a size of 32 gives a position of 384.
void Reporter::calculateCurrentLog() {
    currentLog.clear();
    const std::string filter = ToLower(filterText);
    for (const Ref<Log>& log : collapse ? collapsedLogs : logs) {
        if (IsShown(*log)) currentLog.push_back(log);
    }
    if (!selectedLog) return;
    auto found = std::find(currentLog.begin(), currentLog.end(), selectedLog);
    // In collapsed mode the selected entry may be a repeat that has no row; the first entry with
    // the same text and trace then stands for it.
    if (found == currentLog.end() && logsDic.ContainsKey(selectedLog->condition, selectedLog->stacktrace)) {
        const Ref<Log>& first = logsDic[selectedLog->condition][selectedLog->stacktrace];
        found = std::find(currentLog.begin(), currentLog.end(), first);
    }
    if (found != currentLog.end()) scrollPosition.y = static_cast<float>(found - currentLog.begin()) * size.y;
}

// First visible row: a scroll position of 100 with rows of 32 gives 3. The clamp covers a list
// that has become shorter than the scroll position, and gives 0 for an empty one.
void Reporter::calculateStartIndex() {
    startIndex = static_cast<int>(scrollPosition.y / size.y);
    startIndex = std::clamp(startIndex, 0, static_cast<int>(currentLog.size()));
}

float Reporter::UsableSize(float unit) {
    // Tested separately because std::clamp returns NaN unchanged, its comparisons all being false.
    if (std::isnan(unit)) return 32;
    return std::clamp(unit, smallestSize, largestSize);
}

// Same calculation as in AddLog's scrolling; the two need to agree on how many rows fit.
int Reporter::VisibleRows() const {
    return static_cast<int>(Screen::Height() * 0.75f / size.y);
}

// Empties the lists, counters and memory totals together, since each is derived from the others.
// Messages still waiting in the threaded queue are not touched and arrive with the next drain.
void Reporter::clear() {
    logs.clear();
    collapsedLogs.clear();
    currentLog.clear();
    logsDic.clear();
    samples.clear();
    // The shared texts go too: kept, they would grow past the limit that this clearing keeps.
    cachedString.clear();
    numOfLogs = numOfLogsWarning = numOfLogsError = 0;
    numOfCollapsedLogs = numOfCollapsedLogsWarning = numOfCollapsedLogsError = 0;
    logsMemUsage = 0;
    graphMemUsage = 0;
    // The selection goes too, or it would keep an entry alive that no list holds.
    selectedLog = nullptr;
    // Asks glibc to give freed heap memory back to the system, which it may otherwise keep for
    // reuse.
    malloc_trim(0);
}

void Reporter::OnSceneLoaded(const Ref<Scene>& /*scene*/) {
    // Clearing comes before the message below, so the new list opens with the scene's name.
    if (clearOnNewSceneLoaded) clear();
    // Takes the active scene, which after an additive load need not be the one just loaded.
    currentScene = SceneManager::ActiveScene().Name();
    zorb::Log::Info("Scene {} is loaded", currentScene);
}

// The method names must match the strings passed to Reporter::Send, as messages are delivered by
// name.
void ReporterMessageReceiver::Describe(Type<ReporterMessageReceiver>& type) {
    type.Field("reporter", &ReporterMessageReceiver::reporter)
        .Method("OnPreStart", &ReporterMessageReceiver::OnPreStart)
        .Method("OnShowReporter", &ReporterMessageReceiver::OnShowReporter)
        .Method("OnHideReporter", &ReporterMessageReceiver::OnHideReporter)
        .Method("OnLog", &ReporterMessageReceiver::OnLog);
}

void ReporterMessageReceiver::OnPreStart() {
    // A reporter already assigned through the field is kept; otherwise the one on the same object
    // is used.
    if (!reporter) reporter = GetSceneObject().GetComponent<Reporter>();
    if (reporter)
        reporter->UserData =
            "Put user date here like his account to know which user is playing on this device";
}

}  // namespace zorb
