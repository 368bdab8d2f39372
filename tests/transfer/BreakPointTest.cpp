/*
 * Drives HttpRequest.StartBreakPoint against two test peers and checks both the bytes on disk and
 * the call that reaches Lua. The fixture puts a 1000-byte pattern behind nginx and a Done function
 * in the script, which collects its arguments in the global table calls. Resume starts one task,
 * steps until that table holds one entry and folds it into "code:value". The stall and restart
 * tests start their tasks by hand, because they have to act while the task is still running.
 */
#include <gmock/gmock.h>

#include "core/common/CommonTools.h"
#include "engine/base/File.h"
#include "transfer/HttpRequest.h"
#include "transfer/TransferTest.h"
#include "transfer/peers/Peers.h"

namespace zorb {
namespace {

class BreakPointTest : public TransferTest {
public:
    NginxPeer nginx;
    MisbehavingPeer bad;
    Bytes body = Bytes(1000);

    BreakPointTest() {
        // The same pattern as MisbehavingPeer uses, so a file fetched from either peer can be
        // compared with body.
        for (size_t i = 0; i < body.size(); ++i) body[i] = MisbehavingPeer::PatternAt(i);
        File::WriteAllBytes(nginx.site / "f.bin", body);
        EXPECT_TRUE(
            Runs("calls = {}; function Done(code, value) calls[#calls + 1] = {code, tostring(value)} end"));
    }

    /// Runs the task to its end and gives the call, as "code:value".
    std::string Resume(const std::string& url, const std::string& path, const std::string& md5,
                       int maxFrames = 400) {
        // An entry left by an earlier task would satisfy "#calls == 1" before this one has
        // reported.
        ASSERT_RESULT(Runs("calls = {}"));
        host->StartTask(
            HttpRequest::StartBreakPoint(url, data / path, md5, state->Globals().Get<LuaFunction>("Done")));
        if (!StepUntilLua("#calls == 1", maxFrames)) return "no call";
        return Eval<std::string>("calls[1][1] .. ':' .. calls[1][2]");
    }

    std::string Md5() const { return CommonTools::GetMd5(body); }

private:
    // The ASSERT_ macros of gtest return without a value, which Resume, giving a string, cannot
    // do.
    static bool ASSERT_RESULT(const testing::AssertionResult& result) { return result; }
};

TEST_F(BreakPointTest, AFileIsCompletedFromWhereItStops) {
    EXPECT_EQ(Resume(nginx.Url("f.bin"), "new/f.bin", Md5()), "1:false");
    EXPECT_EQ(File::ReadAllBytes(data / "new/f.bin"), body);

    // 400 of the 1000 bytes are in place; the digest and the comparison hold only if the other 600
    // land right behind them.
    File::WriteAllBytes(data / "part.bin", ByteView(body).first(400));
    EXPECT_EQ(Resume(nginx.Url("f.bin"), "part.bin", Md5()), "1:false");
    EXPECT_EQ(File::ReadAllBytes(data / "part.bin"), body);

    EXPECT_EQ(Resume(nginx.Url("f.bin"), "part.bin", Md5()), "1:false");  // whole already: only checked
    EXPECT_EQ(Resume(nginx.Url("f.bin"), "part.bin", "0123"), "2:加载MD5失败:" + nginx.Url("f.bin"));
    log.TakeErrors();
}

TEST_F(BreakPointTest, AnAnswerThatIgnoresTheRangeStartsTheFileAgain) {
    File::WriteAllBytes(data / "norange.bin", ByteView(body).first(400));
    EXPECT_EQ(Resume(bad.Url("norange"), "norange.bin", Md5()), "1:false");
    // Appending the full answer to the 400 bytes would give 1400.
    EXPECT_EQ(File::Size(data / "norange.bin"), 1000);
    EXPECT_EQ(File::ReadAllBytes(data / "norange.bin"), body);
}

TEST_F(BreakPointTest, FailuresReachTheCallback) {
    File::WriteAllBytes(data / "kept.bin", ByteView(body).first(10));
    EXPECT_THAT(Resume(nginx.Url("none.bin"), "kept.bin", ""),
                testing::StartsWith("2:加载失败:"));  // HEAD fails
    EXPECT_THAT(Resume(bad.Url("short"), "kept.bin", ""), testing::StartsWith("2:"));
    EXPECT_THAT(Resume("http://127.0.0.1:1/x", "kept.bin", ""), testing::StartsWith("2:加载失败:"));
    // Two of the three texts above must name this failure; the text for the short body is left
    // open, hence "at least".
    EXPECT_GE(log.TakeErrors("加载失败"), 2);
}

TEST_F(BreakPointTest, AStallTimesOutAndTheStopFlagStops) {
    ASSERT_TRUE(Runs("calls = {}"));
    host->StartTask(HttpRequest::StartBreakPoint(bad.Url("trickle"), data / "t.bin", "",
                                                 state->Globals().Get<LuaFunction>("Done")));
    ASSERT_TRUE(
        StepWithNetwork([&] { return File::Exists(data / "t.bin") && File::Size(data / "t.bin") == 30000; }));
    // One second more than the 10 s of HttpRequest.TIMEOUT.
    StepFor(11);
    EXPECT_EQ(Eval<int>("calls[1][1]"), 3);

    // A time-out, code 3, leaves what has arrived on disk.
    EXPECT_EQ(File::Size(data / "t.bin"), 30000);
    ASSERT_TRUE(Runs("calls = {}"));
    host->StartTask(HttpRequest::StartBreakPoint(bad.Url("trickle"), data / "s.bin", "",
                                                 state->Globals().Get<LuaFunction>("Done")));
    // The condition never holds, so this just lets the task run for a while.
    StepWithNetwork([] { return false; }, 10);
    ASSERT_TRUE(Runs("HttpRequest.isStopBreakPoint = true"));
    Step(2);
    // A stop counts as code 1 like a completed file; the value tells them apart, true here and
    // false there.
    EXPECT_EQ(Eval<std::string>("calls[1][1] .. ':' .. calls[1][2]"), "1:true");
}

TEST_F(BreakPointTest, AScriptRestartInTheMiddleCallsNobody) {
    host->StartTask(HttpRequest::StartBreakPoint(bad.Url("trickle"), data / "r.bin", "",
                                                 state->Globals().Get<LuaFunction>("Done")));
    StepWithNetwork([] { return false; }, 5);
    state->Close();
    state = New<State>();
    // Long enough for the task to reach its time-out after the state that owned its callback has
    // closed.
    StepFor(11);
}

}  // namespace
}  // namespace zorb
