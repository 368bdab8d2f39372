/*
 * Tests the log viewer's state directly, without clicks on its screens: capture of messages,
 * counting and filtering, the memory limit, saved settings, the single instance and the frame
 * rate. Each test calls the fixture's Open, which creates the viewer through the start-up hook,
 * attaches a message counter to its object and runs one frame. Messages logged through the
 * engine's log reach the viewer's list when a frame is stepped, while AddLog changes the list at
 * once. Anything the viewer reads as it starts, such as preferences or the hide flag, must
 * therefore be set before Open.
 */
#include <thread>

#include "core/UpwardCalls.h"
#include "core/shims/PlayerPrefs.h"
#include "engine/base/File.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture2D.h"
#include "engine/imgui/Gui.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"
#include "tools/ToolTypes.h"
#include "tools/reporter/Reporter.h"
#include "tools/reporter/ReporterGUI.h"

namespace zorb {
namespace {

/// Counts the viewer's messages, as a receiver on its object would.
class Listener : public Component {
public:
    int logs = 0, shows = 0, hides = 0;

    static void Describe(Type<Listener>& type) {
        type.Method("OnLog", &Listener::OnLog)
            .Method("OnShowReporter", &Listener::OnShowReporter)
            .Method("OnHideReporter", &Listener::OnHideReporter);
    }
    void OnLog(const Ref<Object>&) { ++logs; }
    void OnShowReporter() { ++shows; }
    void OnHideReporter() { ++hides; }
};

// The constructor registers types and connects the tools but creates no viewer, so a test can
// still arrange preferences first.
class ReporterTest : public EngineTest {
protected:
    std::string clipboard;

    ReporterTest() {
        RegisterGraphicsTypes();
        RegisterToolTypes();
        RegisterTypes<Listener>();
        ConnectDeveloperTools(Upward());
        Upward().copyToClipboard = [this](const std::string& text) { clipboard = text; };
    }

    /// The viewer made as start-up makes it, after a frame.
    Ref<Reporter> Open() {
        Upward().openLogViewer();
        const Ref<Reporter> reporter = Reporter::Instance();
        // Null when the viewer is hidden for good. The counter is attached before the first frame,
        // so it hears the start-up messages too and its total can be compared with the whole list.
        if (reporter) reporter->GetSceneObject().AddComponent<Listener>();
        Step();
        return reporter;
    }

    static std::vector<std::string> Conditions(const std::vector<Ref<Reporter::Log>>& list) {
        std::vector<std::string> texts;
        for (const auto& log : list) texts.push_back(log->condition);
        return texts;
    }
};

TEST_F(ReporterTest, MessagesFromFourThreadsAllArriveInTheirOrder) {
    const Ref<Reporter> reporter = Open();
    ASSERT_TRUE(reporter);
    EXPECT_EQ(reporter->GetSceneObject().Name(), "Reporter");
    // Start-up may already have logged something, so the check below begins after those entries.
    const size_t before = reporter->logs.size();

    constexpr int perThread = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The thread number is copied, since the loop variable changes while the threads start.
        threads.emplace_back([t] {
            for (int i = 0; i < perThread; ++i) zorb::Log::Info("worker {} message {}", t, i);
        });
    }
    // The main thread drains while the workers still write.
    for (int frame = 0; frame < 3; ++frame) Step();
    for (auto& thread : threads) thread.join();
    // One more frame after the joins collects whatever the workers wrote after the last drain.
    Step();

    std::vector<int> next(4, 0);
    int arrived = 0;
    for (size_t i = before; i < reporter->logs.size(); ++i) {
        int t = 0, n = 0;
        // Messages from elsewhere don't fit the pattern and are passed over.
        if (std::sscanf(reporter->logs[i]->condition.c_str(), "worker %d message %d", &t, &n) != 2) continue;
        EXPECT_EQ(n, next[t]) << "thread " << t << " keeps its order";
        // Continues from the number actually seen, so one lost message gives one failure here
        // instead of one for each later message. Only the order within a thread is checked;
        // threads may interleave freely.
        next[t] = n + 1;
        ++arrived;
    }
    EXPECT_EQ(arrived, 4 * perThread);
    EXPECT_EQ(reporter->GetSceneObject().GetComponent<Listener>()->logs,
              static_cast<int>(reporter->logs.size()));
}

TEST_F(ReporterTest, CollapseFiltersAndCounters) {
    const Ref<Reporter> reporter = Open();
    reporter->clear();
    for (int i = 0; i < 10; ++i) reporter->AddLog("same", "trace", _LogType::Log);
    reporter->AddLog("an assert", "", _LogType::Assert);
    reporter->AddLog("an exception", "", _LogType::Exception);
    reporter->AddLog("Some error here", "", _LogType::Error);
    reporter->AddLog("careful", "", _LogType::Warning);

    EXPECT_EQ(reporter->numOfLogs, 10);
    EXPECT_EQ(reporter->numOfLogsError, 3) << "asserts and exceptions count as errors";
    EXPECT_EQ(reporter->numOfLogsWarning, 1);
    // Ten equal messages make one distinct pair of text and trace. The errors and the warning
    // aren't part of this number.
    EXPECT_EQ(reporter->numOfCollapsedLogs, 1);
    EXPECT_EQ(reporter->currentLog.size(), 14u);

    reporter->collapse = true;
    // Changing a switch or the filter by hand needs this call to rebuild the visible list. The 14
    // records become 5 rows: "same", the assert, the exception, the error and the warning.
    reporter->calculateCurrentLog();
    ASSERT_EQ(reporter->currentLog.size(), 5u);
    EXPECT_EQ(reporter->currentLog[0]->count, 10);
    reporter->AddLog("same", "trace", _LogType::Log);
    EXPECT_EQ(reporter->currentLog.size(), 5u) << "a known pair adds no row while collapsed";
    EXPECT_EQ(reporter->currentLog[0]->count, 11);

    // Upper case on purpose: it must match "error" in lower case, and neither "an assert" nor "an
    // exception" contains it.
    reporter->filterText = "ERR";
    reporter->calculateCurrentLog();
    EXPECT_EQ(Conditions(reporter->currentLog), std::vector<std::string>{"Some error here"});

    reporter->filterText.clear();
    // Switching errors off hides the assert and the exception as well, which leaves only the
    // warning.
    reporter->showError = false;
    reporter->showLog = false;
    reporter->calculateCurrentLog();
    EXPECT_EQ(Conditions(reporter->currentLog), std::vector<std::string>{"careful"});

    // Equal texts share one string.
    EXPECT_EQ(&reporter->logs[0]->condition[0] == &reporter->logs[1]->condition[0], false)
        << "each record holds its own copy";
    EXPECT_EQ(reporter->cachedString.count("same"), 1u);
}

TEST_F(ReporterTest, TheMemoryLimitClearsEverythingAndSendsNoLog) {
    const Ref<Reporter> reporter = Open();
    const Ref<Listener> listener = reporter->GetSceneObject().GetComponent<Listener>();
    reporter->clear();
    reporter->AddLog("first", "", _LogType::Log);
    // Brings logs and graph together to 19.99 MB, leaving about 0.01 MB. The next message counts
    // 20 KB, about 0.0195 MB, which takes the sum past 20.
    reporter->logsMemUsage = 19.99f - reporter->graphMemUsage;
    const int heard = listener->logs;
    reporter->AddLog(std::string(10 * 1024, 'x'), "", _LogType::Log);  // 20 KB as counted

    EXPECT_TRUE(reporter->logs.empty());
    EXPECT_TRUE(reporter->samples.empty());
    EXPECT_TRUE(reporter->cachedString.empty()) << "the shared texts are cleared too";
    EXPECT_EQ(reporter->logsMemUsage, 0);
    EXPECT_EQ(listener->logs, heard);
    // The notice about the clearing goes through the ordinary log, so it enters the emptied list
    // only with this frame.
    Step();
    EXPECT_EQ(log.Count("Memory Usage Reach20 mb So It is Cleared"), 1);
    EXPECT_EQ(Conditions(reporter->logs),
              std::vector<std::string>{"Memory Usage Reach20 mb So It is Cleared"})
        << "capture goes on";
}

TEST_F(ReporterTest, SettingsAreReadAtStartAndWrittenAtQuit) {
    PlayerPrefs::SetInt("Reporter_collapse", 1);
    PlayerPrefs::SetInt("Reporter_showLog", 7);  // Only 1 is true.
    PlayerPrefs::SetString("Reporter_filterText", "net");
    PlayerPrefs::SetFloat("Reporter_size", 48);
    const Ref<Reporter> reporter = Open();
    EXPECT_TRUE(reporter->collapse);
    EXPECT_FALSE(reporter->showLog);
    EXPECT_TRUE(reporter->showWarning);
    EXPECT_EQ(reporter->filterText, "net");
    EXPECT_EQ(reporter->size, Vector2(48, 48));
    EXPECT_EQ(reporter->currentView, ReportView::Logs);
    // Half of the stored size of 48.
    EXPECT_EQ(reporter->styles.barStyle.fontSize, 24);
    EXPECT_TRUE(reporter->images.errorImage && reporter->images.selectedImage)
        << "the resource has its pictures";
    EXPECT_EQ(reporter->styles.buttonActiveStyle.image, reporter->images.button_activeImage);
    EXPECT_EQ(reporter->UserData,
              "Put user date here like his account to know which user is playing on this device");
    EXPECT_EQ(reporter->buildDate, "build_info.txt do not read");
    EXPECT_FALSE(reporter->logDate.empty());

    reporter->showGraph = true;
    reporter->size = {20, 20};
    reporter->OnQuit();
    // The defaults passed here and below differ from the expected values, so a key that was never
    // written fails the check.
    EXPECT_EQ(PlayerPrefs::GetInt("Reporter_showGraph", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Reporter_showLog", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("Reporter_size", 0), 20);
    EXPECT_FALSE(PlayerPrefs::HasKey("Debug_Reporter_Hide"));
}

TEST_F(ReporterTest, OnlyOneViewerAndNoneWhenHiddenForGood) {
    Reporter::SetHideForver(true);
    EXPECT_FALSE(Open());
    // Without this reset the next Open would give null again.
    Reporter::SetHideForver(false);
    const Ref<Reporter> first = Open();
    ASSERT_TRUE(first);
    Reporter::AddReporter();
    EXPECT_EQ(Reporter::Instance(), first) << "with a viewer present it creates nothing";

    // A second one placed by hand gives way.
    const auto second = New<SceneObject>("second");
    second->AddComponent<Reporter>();
    Step();
    // The whole object goes, not just its second viewer component.
    EXPECT_FALSE(second);
    EXPECT_EQ(log.Count("tow manager is exists delete the second"), 1);
    EXPECT_EQ(Reporter::Instance(), first);
}

TEST_F(ReporterTest, FrameRateWaitsForTenFramesAndAQuarterSecond) {
    const Ref<Reporter> reporter = Open();
    Step(10, 0.05f);  // 0.5 s, but only ten frames counted
    EXPECT_EQ(reporter->fps, 0);
    // The eleventh frame completes the first measurement: 1 / 0.05 s = 20.
    Step(1, 0.05f);
    EXPECT_NEAR(reporter->fps, 20, 0.5f);
    // That is 0.2 s, so the count is high enough but the time isn't, and the old rate stays.
    Step(20, 0.01f);  // Twenty frames in under a quarter second.
    EXPECT_NEAR(reporter->fps, 20, 0.5f);
    // The time passes 0.25 s within these frames, and the rate becomes 1 / 0.01 s = 100.
    Step(10, 0.01f);
    EXPECT_NEAR(reporter->fps, 100, 1);
    Step();
    EXPECT_EQ(reporter->fpsText, fmt::format("{:.3f}", reporter->fps));
}

TEST_F(ReporterTest, SamplesNameTheirScene) {
    const Ref<Reporter> reporter = Open();
    Reporter::Sample sample;
    // Wraps to 255, the index that gives the fixed name below instead of an entry of the scene
    // list.
    sample.loadedScene = static_cast<uint8_t>(-1);
    EXPECT_EQ(sample.GetSceneName(), "AssetBundleScene");
    ASSERT_FALSE(Reporter::scenes().empty());
    // A sample holds only an index, and its name is looked up in this shared list when asked for.
    Reporter::scenes()[0] = "Start";
    sample.loadedScene = 0;
    EXPECT_EQ(sample.GetSceneName(), "Start");
}

}  // namespace
}  // namespace zorb
