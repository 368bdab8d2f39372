/*
 * Runs HttpDownload from Lua against nginx and a misbehaving peer, and checks the codes, messages,
 * digests and files it leaves. The script function Start creates a download, sets its fields,
 * sends it and keeps it in the global d, which Done and the later checks read. Failures are told
 * apart by errorCode, and a failed or disposed download must also remove its partial file. Several
 * tests set one time-out very high, so that only the event under test can end the download.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>

#include "core/common/CommonTools.h"
#include "engine/base/File.h"
#include "engine/net/HttpTransfer.h"
#include "transfer/TransferTest.h"
#include "transfer/peers/Peers.h"

namespace zorb {
namespace {

class HttpDownloadTest : public TransferTest {
public:
    NginxPeer nginx;
    MisbehavingPeer bad;
    Bytes body = Bytes(300'000, 7);

    HttpDownloadTest() {
        for (size_t i = 0; i < body.size(); ++i) body[i] = MisbehavingPeer::PatternAt(i);
        File::WriteAllBytes(nginx.site / "big.bin", body);
        // These globals let the scripts name the file, its digest and the folder without pasting
        // them into each call.
        SetGlobal("big", nginx.Url("big.bin"));
        SetGlobal("md5", CommonTools::GetMd5(body));
        SetGlobal("root", data.Root());
        // The fields are set before SendWebRequest, so the request starts with them. Each Start
        // replaces d, so a test that needs several downloads at once keeps the returned values, as
        // the one with four does.
        EXPECT_TRUE(Runs(R"(
            function Start(url, path, fields)
                d = HttpDownload.New(url, root .. "/" .. path)
                for k, v in pairs(fields or {}) do d[k] = v end
                d:SendWebRequest()
                return d
            end
        )"));
    }

    bool Done() { return StepUntilLua("d.isDone"); }
};

TEST_F(HttpDownloadTest, ADownloadFillsTheFileAndReportsItsDigest) {
    for (const std::string pool : {"true", "false"}) {
        // The pool name is pasted in as a Lua literal, so both fields are switched together, first
        // on and then off.
        ASSERT_TRUE(Runs("Start(big, 'got.bin', {bKeeyBytes = true, useThreadPool = " + pool +
                         ", writeAsync = " + pool + "})"));
        // Read before any step: -1 and its message mark a download that has not ended.
        EXPECT_EQ(Eval<int>("d.errorCode"), -1);
        EXPECT_EQ(Eval<std::string>("d.errorMsg"), "Unknow error, Not Finish");
        ASSERT_TRUE(Done());
        // A second Dispose must do no harm. The digest is gone after the first, so it has to be
        // read before.
        EXPECT_TRUE(Runs(R"(
            assert(d.errorCode == 0 and not d.error and d.errorMsg == nil, d.errorMsg)
            assert(d.md5 == md5 and #d.data == 300000 and d.totalSize == 300000 and d.progress == 1)
            assert(d.downSpeed == 0)
            d:Dispose(); d:Dispose()
            assert(d.md5 == nil)
        )"));
        EXPECT_EQ(File::ReadAllBytes(data / "got.bin"), body);
    }
    EXPECT_TRUE(Raises("HttpDownload.New('only one')", "invalid arguments to ctor method: HttpDownload.New"));
}

TEST_F(HttpDownloadTest, DownloadsSetUpOneAtATimeInASinglePoolStillAllArrive) {
    // The first parameter becomes the worker limit, so four set-ups have to take turns on one
    // worker.
    ASSERT_TRUE(Runs(R"(
        HttpDownload.SetThreadPoolParams(1, 8)
        all = {}
        for i = 1, 4 do all[i] = Start(big, "many/" .. i .. ".bin") end
    )"));
    EXPECT_EQ(Network::WorkerLimit(), 1);
    ASSERT_TRUE(StepUntilLua("all[1].isDone and all[2].isDone and all[3].isDone and all[4].isDone"));
    EXPECT_TRUE(Runs("for i = 1, 4 do assert(all[i].errorCode == 0 and all[i].md5 == md5, i) end"));
    EXPECT_EQ(File::ReadAllBytes(data / "many/4.bin"), body);
}

TEST_F(HttpDownloadTest, FailuresGiveTheirCodesAndLeaveNoPartialFile) {
    SetGlobal("missing", nginx.Url("missing.bin"));
    SetGlobal("short", bad.Url("short"));
    SetGlobal("reset", bad.Url("reset"));
    SetGlobal("silent", bad.Url("silent"));
    // The first column is Lua source for the url argument: the name of a global in four cases, a
    // quoted address in the last. An HTTP failure gives its status as the code; a connection that
    // cannot be made gives -2, a body that breaks off -3, and an answer that does not come in time
    // -5.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"missing", 404, "NotFound"},
        {"short", -3, "Http ReadData Exception:"},
        {"reset", -3, "Http ReadData Exception:"},
        {"silent", -5, "BeginGetResponse TimeOut"},
        {"'http://127.0.0.1:1/x'", -2, "Http Response Exception:"},
    };
    for (const auto& [url, code, message] : cases) {
        ASSERT_TRUE(Runs("Start(" + url + ", 'failed.bin', {responseTimeOut = 300})"));
        ASSERT_TRUE(Done()) << url;
        EXPECT_EQ(Eval<int>("d.errorCode"), code) << url;
        EXPECT_THAT(Eval<std::string>("d.errorMsg"), testing::StartsWith(message)) << url;
        EXPECT_TRUE(Eval<bool>("d.error"));
        // Gone by the time it reports done, so that a retry to the same path may start at once.
        EXPECT_FALSE(File::Exists(data / "failed.bin")) << url;
    }
}

TEST_F(HttpDownloadTest, ASetUpThatFailsEndsTheDownload) {
    // The path needs "blocker" to be a folder, so the write stream cannot be opened.
    data.Write("blocker", "a file where a folder should be");
    ASSERT_TRUE(Runs("Start(big, 'blocker/inner.bin', {showDebugLog = true})"));
    ASSERT_TRUE(Done());
    EXPECT_EQ(Eval<int>("d.errorCode"), -3);
    // The release runs on the thread that failed; done comes once it has let the files go, before its last
    // line.
    ASSERT_TRUE(StepWithNetwork([&] { return log.Count("Dispose end") == 1; }));
    EXPECT_EQ(log.TakeErrors("Dispose SetError errorCode:-3"), 1);
    // False means there was nothing to let go: the set-up failed before either of the two existed.
    EXPECT_EQ(log.Count("Dispose m_writeStream:False"), 1);
    EXPECT_EQ(log.Count("Dispose m_response:False"), 1);
}

TEST_F(HttpDownloadTest, ATemporaryFileReplacesTheOldOneOnlyWhenWhole) {
    data.Write("kept.bin", "old");
    // Half a body must not touch the old file, because the new bytes go to a file of their own
    // until the download is whole.
    ASSERT_TRUE(
        Runs("Start(" + std::string("'") + bad.Url("short") + "', 'kept.bin', {createTempFile = true})"));
    ASSERT_TRUE(Done());
    EXPECT_EQ(Eval<int>("d.errorCode"), -3);
    EXPECT_EQ(File::ReadAllText(data / "kept.bin"), "old");

    ASSERT_TRUE(Runs("Start(big, 'kept.bin', {createTempFile = true, flushToDisk = false})"));
    ASSERT_TRUE(Done());
    EXPECT_EQ(Eval<int>("d.errorCode"), 0);
    EXPECT_EQ(File::ReadAllBytes(data / "kept.bin"), body);
    // The temporary name is the target's with "_tmpfile" added; after a success only the target is
    // left.
    EXPECT_FALSE(File::Exists(data / "kept.bin_tmpfile"));
}

TEST_F(HttpDownloadTest, ACappedDownloadStillArrivesWhole) {
    ASSERT_TRUE(Runs("Start(big, 'slow.bin', {limitSpeed = 3000, buffSize = 16384})"));
    ASSERT_TRUE(Done());
    // The digest shows that holding back the reads neither loses nor repeats bytes.
    EXPECT_TRUE(Eval<bool>("d.errorCode == 0 and d.md5 == md5"));
}

TEST_F(HttpDownloadTest, DisposingInTheMiddleStopsAndDeletes) {
    // The long response time-out keeps the download from failing by itself, and bKeeyBytes gives
    // it a memory stream, so that the release has one to name.
    ASSERT_TRUE(Runs("Start('" + bad.Url("trickle") +
                     "', 'mid.bin', {responseTimeOut = 60000, showDebugLog = true, bKeeyBytes = true})"));
    // Once bytes have been counted, the response and the streams exist, and their lines can say
    // True.
    ASSERT_TRUE(StepWithNetwork([&] { return Eval<int>("d.downloadSize") > 0; }));
    ASSERT_TRUE(Runs("d:Dispose()"));
    // With the debug log, the release names what it lets go, in its order.
    const std::string text = log.Text();
    size_t at = 0;
    for (const char* line :
         {"Dispose m_downThread:False", "Dispose m_response:True", "Dispose m_httpRequest:True",
          "Dispose m_readStream:True", "Dispose m_writeStream:True", "Dispose m_md5Hash:True",
          "Dispose m_MemoryStream:True", "Dispose end"}) {
        // Each search starts at the last hit, so the lines must stand in this order and not merely
        // be there.
        at = text.find(line, at);
        ASSERT_NE(at, std::string::npos) << line;
    }
    StepWithNetwork([] { return false; }, 5);
    // A disposed download does not report an end: isDone stays false, the code stays -1 and the
    // message is nil.
    EXPECT_EQ(Eval<std::string>("tostring(d.isDone) .. d.errorCode .. tostring(d.errorMsg)"), "false-1nil");
    // The file may go a little after Dispose returns, hence the wait.
    EXPECT_TRUE(StepWithNetwork([&] { return !File::Exists(data / "mid.bin"); }, 50));
}

TEST_F(HttpDownloadTest, AFullDiskIsAReadFailure) {
    {
        // The limit is a third of the 300,000 bytes, so writing fails partway; it lives until the
        // end of this block, after the download has ended.
        const FileSizeLimit full(100'000);
        ASSERT_TRUE(Runs("Start(big, 'full.bin', {})"));
        ASSERT_TRUE(Done());
    }
    // A failed write shares the code of a body that breaks off.
    EXPECT_EQ(Eval<int>("d.errorCode"), -3);
    EXPECT_FALSE(File::Exists(data / "full.bin"));
}

TEST_F(HttpDownloadTest, TheReadTimeOutRunsFromTheLastByte) {
    using Clock = std::chrono::steady_clock;
    // A byte every 20 ms keeps a 200 ms clock from running out.
    ASSERT_TRUE(Runs("Start('" + bad.Url("drip") + "', 'drip.bin', {readWriteTimeOut = 200})"));
    const Clock::time_point dripStart = Clock::now();
    // One second is five times the time-out, so a clock that ran from the start of the body would
    // have ended the download long before.
    StepWithNetwork([&] { return Clock::now() - dripStart > std::chrono::milliseconds(1000); });
    EXPECT_FALSE(Eval<bool>("d.isDone")) << Eval<std::string>("tostring(d.errorMsg)");
    ASSERT_TRUE(Runs("d:Dispose()"));

    // A head and then nothing: the body fails once the time-out has passed since the head's last byte, not
    // whole seconds later.
    ASSERT_TRUE(Runs("Start('" + bad.Url("stall") +
                     "', 'stall.bin', {readWriteTimeOut = 1500, responseTimeOut = 60000})"));
    const Clock::time_point start = Clock::now();
    ASSERT_TRUE(Done());
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    EXPECT_EQ(Eval<int>("d.errorCode"), -3);
    // The message carries the value that was set.
    EXPECT_EQ(Eval<std::string>("d.errorMsg"), "Http ReadData Exception:no byte moved for 1500 milliseconds");
    // The bounds leave 100 ms below the 1500 and two seconds above, for timer and scheduling
    // delays.
    EXPECT_GE(waited, 1400);
    EXPECT_LT(waited, 3500);
}

TEST_F(HttpDownloadTest, AScriptRestartInTheMiddleReleasesTheDownload) {
    ASSERT_TRUE(Runs("Start('" + bad.Url("stall") + "', 'restart.bin', {responseTimeOut = 60000})"));
    StepWithNetwork([] { return false; }, 3);
    state->Close();
    state = New<State>();
    // Nobody calls Dispose here; that the file goes shows that the download was released after its
    // state closed.
    EXPECT_TRUE(StepWithNetwork([&] { return !File::Exists(data / "restart.bin"); }, 100));
}

}  // namespace
}  // namespace zorb
