#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/containers/MultiKeyDictionary.h"
#include "engine/base/Log.h"
#include "engine/imgui/Gui.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zorb {

class Scene;
class Texture2D;

/// The kind of a captured message, numbered as the engine's log kinds.
enum class _LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// The page the viewer shows. Only `Logs` and `Info` draw anything.
enum class ReportView { None = 0, Logs = 1, Info = 2, Snapshot = 3 };

/// The pictures of the viewer's screens. Set on the resource "Reporter", not by code.
struct Images {
    Ref<Texture2D> clearImage, collapseImage, clearOnNewSceneImage, showTimeImage, showSceneImage, userImage,
        showMemoryImage, softwareImage, dateImage, showFpsImage, infoImage, searchImage, closeImage,
        buildFromImage, systemInfoImage, graphicsInfoImage, backImage, copyImage, logImage, warningImage,
        errorImage, barImage, button_activeImage, even_logImage, odd_logImage, selectedImage;

    static void Describe(Type<Images>& type);
};

/// The in-game log viewer: captures every message of the log, from any thread, with a performance sample
/// taken as it arrives, and offers them collapsed, filtered by kind and searched by text. Lives on the one
/// object made from the resource "Reporter", which survives scene loads. Its screens are drawn by
/// `OnGUIDraw` (ReporterScreens.cpp); `ReporterGUI` opens, folds and removes it.
///
/// Everything but the hand-over list of the capture belongs to the main thread.
class Reporter : public Component {
public:
    /// One captured message, shared by the lists of the viewer.
    class Log : public Object {
    public:
        int count = 1;  ///< How many identical messages it stands for.
        _LogType logType = _LogType::Log;
        std::string condition;
        std::string stacktrace;
        int sampleId = 0;  ///< Into `samples`.

        Log(std::string condition, std::string stacktrace, _LogType logType);

        /// Bytes, as the memory limit counts them.
        float GetMemoryUsage() const {
            return 12.0f + 2.0f * static_cast<float>(condition.size() + stacktrace.size());
        }
    };

    /// The frame rate and memory when a message arrived.
    struct Sample {
        float time = 0;           ///< Real seconds since the start.
        uint8_t loadedScene = 0;  ///< Build index of the active scene, cut to 8 bits.
        float memory = 0;         ///< Heap in MB at the last frame.
        float fps = 0;
        std::string fpsText;

        static constexpr float memorySize = 13;  ///< Bytes, as the memory limit counts them.

        /// The entry of the scene-name table, or "AssetBundleScene" past its end.
        std::string GetSceneName() const;
    };

    // Pages and switches.
    ReportView currentView = ReportView::Logs;
    bool show = false;
    bool collapse = false;
    bool clearOnNewSceneLoaded = false;
    bool showTime = false;
    bool showScene = false;
    bool showMemory = false;
    bool showFps = false;
    bool showGraph = false;
    bool showLog = true;
    bool showWarning = true;
    bool showError = true;

    // Which optional buttons the tool bar has.
    bool showClearOnNewSceneLoadedButton = true;
    bool showTimeButton = true;
    bool showSceneButton = true;
    bool showMemButton = true;
    bool showFpsButton = true;
    bool showSearchText = true;
    bool showCopyBotton = true;  ///< Only the look of the copy button.

    // Counters: every accepted message, and every distinct one, by group.
    int numOfLogs = 0, numOfLogsWarning = 0, numOfLogsError = 0;
    int numOfCollapsedLogs = 0, numOfCollapsedLogsWarning = 0, numOfCollapsedLogsError = 0;

    std::string buildDate;
    std::string logDate;  ///< Local date and time when the viewer started.
    std::string UserData;
    std::string fpsText;
    std::string currentScene;
    std::string filterText;
    std::string deviceModel, deviceType, deviceName, graphicsMemorySize, maxTextureSize, systemMemorySize;

    float logsMemUsage = 0;   ///< MB of message texts.
    float graphMemUsage = 0;  ///< MB of samples.
    float gcTotalMemory = 0;  ///< MB of heap.
    float fps = 0;
    Vector2 size{32, 32};  ///< The unit of every button and row, in pixels; both components equal.
    float maxSize = 20;    ///< MB of texts and samples together before everything is cleared.
    int startIndex = 0;    ///< First row drawn.

    Images images;

    std::vector<Sample> samples;
    std::vector<Ref<Log>> logs;           ///< Every accepted message, in arrival order.
    std::vector<Ref<Log>> collapsedLogs;  ///< The first of each distinct pair of texts.
    std::vector<Ref<Log>> currentLog;     ///< What the list draws, after the filters.
    MultiKeyDictionary<std::string, std::string, Ref<Log>> logsDic;
    std::unordered_map<std::string, std::string> cachedString;
    Ref<Log> selectedLog;

    // Scroll positions and the drag of the last frame of each area.
    Vector2 scrollPosition, scrollPosition2, toolbarScrollPosition, infoScrollPosition;
    float graphScrollPosition = 0;
    Vector2 oldDrag, oldDrag2, oldDrag3, oldInfoDrag;
    float oldGraphDrag = 0;
    Vector2 downPos;  ///< Where the current press began.
    int selectedSample = 0;

    static void Describe(Type<Reporter>& type);

    static Ref<Reporter> Instance();
    static bool& created();
    static int& notchWidth();                   ///< Pixels kept free at each side of the screen.
    static std::vector<std::string>& scenes();  ///< The scene-name table, by build index.

    /// 1 in "Debug_Reporter_Hide": the viewer is never created.
    static bool HideForver();
    static void SetHideForver(bool hide);

    /// Makes the viewer from the resource "Reporter", unless it is hidden for good or one exists.
    static void AddReporter();

    static float ScreenWidth();
    float TotalMemUsage() const { return logsMemUsage + graphMemUsage; }

    void doShow();
    void clear();
    void calculateCurrentLog();
    void AddLog(const std::string& condition, const std::string& stacktrace, _LogType type);

    /// Runs on whatever thread logs: only hands the message over.
    void CaptureLogThread(std::string_view condition, std::string_view stacktrace, LogType type);

    /// The current page (ReporterScreens.cpp).
    void OnGUIDraw();

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnQuit() override;
    void OnDestroyed() override;

    /// Whether the message's group is shown, and whether it passes the search text.
    bool IsShown(const Log& log) const;

    /// Rows the list has room for.
    int VisibleRows() const;

    /// The range of `size` that the size slider offers. A stored or placed size outside it is brought in,
    /// so that every control stays on a screen that can be read and left.
    static constexpr float smallestSize = 16, largestSize = 64;
    static float UsableSize(float unit);
    /// The smallest text the viewer draws: that of the GUI's own skin, which the other tools draw at, so that
    /// every control can be read at the smallest size.
    static constexpr int smallestFontSize = 14;

    /// What the buttons and icons show: no text, the picture of the same name, and a tooltip.
    struct Contents {
        GuiContent clear, collapse, clearOnNewScene, showTime, showScene, showMemory, software, date, showFps,
            info, search, close, user, buildFrom, systemInfo, graphicsInfo, back, copy, log, warning, error;
    } contents;

    /// The styles of the screens, rebuilt when the size changes.
    struct Styles {
        GuiStyle barStyle, buttonActiveStyle, nonStyle, lowerLeftFontStyle, backStyle, evenLogStyle,
            oddLogStyle, logButtonStyle, selectedLogStyle, selectedLogFontStyle, stackLabelStyle,
            scrollerStyle, searchStyle, sliderBackStyle, sliderThumbStyle;
        float builtFor = 0;
    } styles;
    void initializeStyle();

private:
    struct HandOver {
        std::mutex lock;
        std::vector<Ref<Log>> pending;
    };

    void Initialize();
    void LoadSettings();
    void SaveSettings();
    void ReadDeviceTexts();
    void addSample();
    void calculateStartIndex();
    void UpdateFrameRate();
    void DrainThreadedLogs();
    void OnSceneLoaded(const Ref<Scene>& scene);
    const std::string& Intern(const std::string& text, float& bytes);
    void Send(std::string_view message, const Value& argument = {});
    /// Now, as the viewer writes dates: "2024/05/01 13:45:09", local time.
    static std::string LocalDateTime();

    // Screens (ReporterScreens.cpp).
    void DrawToolBar();
    void DrawLogs();
    void DrawStack();
    void DrawGraph();
    void DrawInfo();
    /// The sample's time, scene, memory and frame rate, each after its icon.
    void DrawSampleBar(const Rect& bar, const Sample& sample);
    void HandlePress();
    /// How far the pointer has moved since the press, while it is held; none once it is up.
    std::optional<Vector2> Drag() const;

    std::shared_ptr<HandOver> threadedLogs_ = std::make_shared<HandOver>();
    LogListener capture_;
    bool initialized_ = false;
    bool startedOnce_ = false;
    int frames_ = 0;
    bool firstTime_ = true;
    double lastUpdate_ = 0;
    Vector2 pressAt_;  ///< The press point tested against the areas, from the top.
    bool pressed_ = false;
    bool dragged_ = false;  ///< The press has moved far enough to be a drag, not a tap.
    enum class DragArea { None, ToolBar, List, Stack, Graph, Info } dragArea_ = DragArea::None;
};

/// An optional receiver of the viewer's messages: names the user when the viewer starts.
class ReporterMessageReceiver : public Component {
public:
    Ref<Reporter> reporter;

    static void Describe(Type<ReporterMessageReceiver>& type);

    void OnPreStart();
    void OnShowReporter() {}
    void OnHideReporter() {}
    void OnLog(const Ref<Object>&) {}
};

}  // namespace zorb
