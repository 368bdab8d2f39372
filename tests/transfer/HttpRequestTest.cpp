/*
 * Covers the script side of HttpRequest: plain, secure and posted requests, textures and bundles,
 * file downloads with and without a write cache, and the old loader. Record collects the
 * callback's arguments in calls, where code 0 is a progress tick, 1 a success, 2 a failure and 3 a
 * time-out. Ended steps until the newest entry has another code than 0, and FinalCode and
 * FinalText read that entry. A test that makes several requests in turn must therefore empty calls
 * before each. Expected errors are taken from the log by their text and counted.
 */
#include <gmock/gmock.h>

#include "core/common/CommonTools.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "transfer/TransferTest.h"
#include "transfer/peers/Peers.h"

namespace zorb {
namespace {

// Gives the bytes MisbehavingPeer::PatternAt defines for the first count positions.
Bytes Pattern(size_t count) {
    Bytes bytes(count);
    for (size_t i = 0; i < count; ++i) bytes[i] = MisbehavingPeer::PatternAt(i);
    return bytes;
}

class HttpRequestTest : public TransferTest {
public:
    NginxPeer nginx;
    Bytes body = Pattern(300'000);
    // Must stay below body: members are initialised in the order they are declared, and the digest
    // needs the finished bytes.
    std::string md5 = CommonTools::GetMd5(body);

    HttpRequestTest() {
        File::WriteAllBytes(nginx.site / "big.bin", body);
        nginx.site.Write("hello.txt", "hello from nginx");
        // The peer's certificate comes from its own authority, which the system does not know;
        // secure requests are checked against this file.
        Network::SetCertificateAuthorities(nginx.AuthorityFile());
        // Final gives nil while calls is empty or ends in a tick, so it can be polled from the
        // start.
        EXPECT_TRUE(Runs(R"(
            calls = {}
            function Record(code, text, delta) calls[#calls + 1] = {code = code, text = text, delta = delta} end
            function Final() local last = calls[#calls]; return last and last.code ~= 0 and last or nil end
        )"));
    }

    bool Ended() { return StepUntilLua("Final() ~= nil"); }
    int FinalCode() { return Eval<int>("Final().code"); }
    // Goes through tostring, so a text of nil reads as "nil" and a non-string does not break the
    // conversion.
    std::string FinalText() { return Eval<std::string>("tostring(Final().text)"); }
};

TEST_F(HttpRequestTest, GetGivesTheBodyOverPlainAndCheckedSecureConnections) {
    for (const std::string& url : {nginx.Url("hello.txt"), nginx.SecureUrl("hello.txt")}) {
        SetGlobal("url", url);
        // With the first answer still in calls, Ended would hold before the second request had
        // been answered.
        ASSERT_TRUE(Runs("calls = {}; HttpRequest.Get(url, Record)"));
        ASSERT_TRUE(Ended()) << url;
        EXPECT_EQ(FinalCode(), 1);
        EXPECT_EQ(FinalText(), "hello from nginx");
    }
    EXPECT_EQ(log.Count("RavelWebRequestGet success:"), 2);
}

TEST_F(HttpRequestTest, PicturesAndBundlesArriveAsObjectsWithProgress) {
    File::WriteAllBytes(nginx.site / "p.png", Picture(4, 2, Color32{255, 0, 0, 255}).EncodePng());
    nginx.site.Write("bundle/readme.txt", "inside");
    AssetBundle::Pack(nginx.site / "bundle", nginx.site / "b.bundle");
    SetGlobal("png", nginx.Url("p.png"));
    SetGlobal("bundle", nginx.Url("b.bundle"));
    // The first flag asks for progress ticks; the calls below with false do without them.
    ASSERT_TRUE(Runs("HttpRequest.GetTexture(png, Record, true, true)"));
    // Code 0, an empty text and a delta of 0 join to "00". It is read before any step, so the tick
    // must come from within the call.
    EXPECT_EQ(Eval<std::string>("calls[1].code .. calls[1].text .. calls[1].delta"),
              "00");  // the first tick, at once
    ASSERT_TRUE(Ended());
    EXPECT_EQ(FinalCode(), 1);
    // Channels are fractions in Lua, 255 reading as about 1, hence the tolerances.
    EXPECT_TRUE(Runs(R"(
        local texture = Final().text
        assert(texture.width == 4 and texture.height == 2, texture.width)
        local pixel = texture:GetPixel(1, 1)
        assert(pixel.r > 0.99 and pixel.g < 0.01 and pixel.a > 0.99)
    )"));
    ASSERT_TRUE(Runs("calls = {}; HttpRequest.GetAssetBundle(bundle, Record, false)"));
    ASSERT_TRUE(Ended());
    EXPECT_EQ(FinalCode(), 1);
    ASSERT_TRUE(Runs("calls = {}; HttpRequest.GetTexture(bundle, Record, false, false)"));
    ASSERT_TRUE(Ended());
    EXPECT_EQ(FinalCode(), 2);  // a bundle is no picture
    EXPECT_EQ(log.TakeErrors("加载失败"), 1);
}

TEST_F(HttpRequestTest, FailuresReachTheScriptAsCodeTwo) {
    MisbehavingPeer bad;
    // Each address comes with a piece of text its failure must contain; the address itself must be
    // in the text too.
    const std::pair<std::string, std::string> cases[] = {
        {nginx.Url("nothing-here"), "404"},
        {nginx.WrongHostUrl("hello.txt"), "加载失败:"},  // the certificate names another host
        {bad.Url("redirect-ftp"), "加载失败:"},          // a redirect may lead only to http or https
        {bad.Url("short"), "加载失败:"},                 // half the announced body
        {bad.Url("reset"), "加载失败:"},
        {"http://127.0.0.1:1/closed", "加载失败:"},
    };
    for (const auto& [url, text] : cases) {
        SetGlobal("url", url);
        ASSERT_TRUE(Runs("calls = {}; HttpRequest.Get(url, Record)"));
        ASSERT_TRUE(Ended()) << url;
        EXPECT_EQ(FinalCode(), 2) << url;
        EXPECT_THAT(FinalText(), testing::HasSubstr(text)) << url;
        EXPECT_THAT(FinalText(), testing::HasSubstr(url));
    }
    // One logged error per case, six in all; std::ssize gives a signed count to compare with.
    EXPECT_EQ(log.TakeErrors("加载失败:"), std::ssize(cases));
}

TEST_F(HttpRequestTest, AStalledRequestTimesOutAfterTenSecondsWithoutABytes) {
    MisbehavingPeer bad;
    SetGlobal("url", bad.Url("stall"));
    // Both requests start together, so one pass over the time-out covers the download and the
    // post.
    ASSERT_TRUE(Runs("HttpRequest.Get(url, Record); HttpRequest.Post(url, Engine.WebForm.New(), Record)"));
    StepFor(9.5f);
    EXPECT_EQ(Eval<int>("#calls"), 0);
    // Together 10.5 s: the limit of 10 s lies between the two checks.
    StepFor(1.0f);
    ASSERT_EQ(Eval<int>("#calls"), 2);
    // The two may report in either order, so their texts are joined before the search.
    EXPECT_THAT(Eval<std::string>("calls[1].text .. calls[2].text"),
                testing::HasSubstr("下载超时:" + bad.Url("stall")));
    EXPECT_THAT(Eval<std::string>("calls[1].text .. calls[2].text"),
                testing::HasSubstr("请求超时:" + bad.Url("stall")));
    EXPECT_EQ(log.TakeErrors("超时"), 2);
}

TEST_F(HttpRequestTest, NoMoreThanTenConnectionsGoToOneHost) {
    MisbehavingPeer bad;
    // A stalled answer does not finish, so each request keeps its connection for as long as the
    // test needs it.
    SetGlobal("url", bad.Url("stall"));
    SetGlobal("count", "http://localhost:" + std::to_string(bad.Port()) + "/count");  // another host name
    // The query makes 14 different addresses on one host, four more than may connect.
    ASSERT_TRUE(Runs("for i = 1, 14 do HttpRequest.Get(url .. '?' .. i, function() end) end"));
    // Time for the connections to open before they are counted.
    StepWithNetwork([] { return false; }, 25);
    // Under the same host name this request would have to wait behind the stalled ones.
    ASSERT_TRUE(Runs("HttpRequest.Get(count, Record)"));
    ASSERT_TRUE(Ended());
    EXPECT_EQ(FinalText(), "10");
}

TEST_F(HttpRequestTest, UpdateResDownloadsStallOnlyWhenAllOfThemDo) {
    MisbehavingPeer bad;
    SetGlobal("stall", bad.Url("stall"));
    SetGlobal("drip", bad.Url("drip"));
    SetGlobal("folder", data.Root());
    // The first two share one stall clock, as both are UpdateRes downloads; the Get is there for
    // contrast.
    ASSERT_TRUE(Runs(R"(
        HttpRequest.UpdateRes(stall, folder .. "/a.bin", Record, false, "")
        HttpRequest.UpdateRes(drip, folder .. "/b.bin", function() end, false, "")
        HttpRequest.Get(stall, function(code) plain = code end)
    )"));
    // Frames of half a second, each after a byte of the dripping download has come.
    for (int frame = 0; frame < 30; ++frame) {
        Network::WaitForActivity(200);
        Step(1, 0.5f);
    }
    EXPECT_EQ(Eval<int>("#calls"), 0);  // 15 s without a byte of its own, but not without any
    EXPECT_EQ(Eval<int>("plain"), 3);   // a plain request has a clock of its own
    // Only the plain request may have logged a time-out.
    EXPECT_EQ(log.TakeErrors("下载超时"), 1);
}

TEST_F(HttpRequestTest, PostSendsTheFormAndTheHeaders) {
    MisbehavingPeer bad;
    SetGlobal("url", bad.Url("echo"));
    // Headers come as one flat array in which names and values alternate.
    ASSERT_TRUE(Runs(R"(
        local form = Engine.WebForm.New()
        form:AddField("voiceId", "a b&c")
        HttpRequest.Post(url, form, Record, {"X-One", "1", "X-Two", "2"})
    )"));
    ASSERT_TRUE(Ended());
    EXPECT_EQ(FinalCode(), 1);
    // Both headers arrive in the order of the array.
    EXPECT_THAT(FinalText(), testing::HasSubstr("X-One: 1\r\nX-Two: 2"));
    // The space and the ampersand are escaped; a bare "&" would end the field and start another.
    EXPECT_THAT(FinalText(), testing::HasSubstr("voiceId=a%20b%26c"));
}

TEST_F(HttpRequestTest, BadHeaderArraysSendNothingAndCallNothing) {
    MisbehavingPeer bad;
    SetGlobal("url", bad.Url("echo"));
    // A name without a value, a line break in a value and a line break in a name. Sent as it
    // stands, the second would put a header of its own into the request.
    ASSERT_TRUE(Runs(R"(
        HttpRequest.Get(url, Record, {"X-One"})
        HttpRequest.Get(url, Record, {"X-One", "1\r\nX-Injected: 2"})
        HttpRequest.Get(url, Record, {"X-One\n", "1"})
    )"));
    StepWithNetwork([] { return false; }, 20);
    EXPECT_EQ(Eval<int>("#calls"), 0);
    // One error for each refused array, and no others.
    EXPECT_EQ(log.TakeErrors(), 3);
}

TEST_F(HttpRequestTest, UpdateResWritesTheFileAndChecksItsDigest) {
    SetGlobal("url", nginx.Url("big.bin"));
    // Neither "res" nor "res/sub" exists yet, so the download has to make them.
    SetGlobal("path", data / "res/sub/big.bin");
    SetGlobal("md5", md5);
    ASSERT_TRUE(Runs("HttpRequest.UpdateRes(url, path, Record, true, md5)"));
    ASSERT_TRUE(Ended());
    EXPECT_EQ(FinalCode(), 1);
    EXPECT_EQ(File::ReadAllBytes(data / "res/sub/big.bin"), body);
    // The deltas of all calls must add up to the whole file; a call without a delta counts as 0.
    EXPECT_EQ(Eval<double>("(function() local n = 0; for _, c in ipairs(calls) do n = n + (c.delta or 0) end "
                           "return n end)()"),
              300'000);
    EXPECT_EQ(Eval<std::string>("calls[1].text"), "");

    // The digest is compared with case, so the right one in capitals fails although the same bytes
    // arrive.
    ASSERT_TRUE(Runs("calls = {}; HttpRequest.UpdateRes(url, path, Record, false, string.upper(md5))"));
    ASSERT_TRUE(Ended());
    EXPECT_EQ(FinalCode(), 2);
    EXPECT_EQ(FinalText(), "加载MD5失败:" + nginx.Url("big.bin"));
    EXPECT_EQ(log.TakeErrors("加载MD5失败"), 1);
}

TEST_F(HttpRequestTest, TheWriteCacheMovesBoundedChunksAndFinishesAfterTheLast) {
    SetGlobal("url", nginx.Url("big.bin"));
    SetGlobal("path", data / "cached.bin");
    SetGlobal("md5", md5);
    // The last two arguments are the write time and the chunk size of the cache.
    ASSERT_TRUE(Runs("HttpRequest.UpdateRes(url, path, Record, true, md5, 100, 65536)"));
    ASSERT_TRUE(Ended());
    EXPECT_EQ(FinalCode(), 1);
    EXPECT_EQ(File::ReadAllBytes(data / "cached.bin"), body);
    // Only ticks are summed here. That they reach 300,000 shows that the last chunk was reported
    // before the final call; with 65,536 at most in each, this takes at least five of them.
    EXPECT_TRUE(Runs(R"(
        local total = 0
        for _, c in ipairs(calls) do
            if c.code == 0 then assert(c.delta <= 65536, c.delta); total = total + c.delta end
        end
        assert(total == 300000, total)
    )"));
}

TEST_F(HttpRequestTest, AWriteCacheThatCannotDrainFailsAtOnceAndKeepsTheOldFile) {
    data.Write("old.bin", "old");
    SetGlobal("url", nginx.Url("big.bin"));
    SetGlobal("path", data / "old.bin");
    // With a chunk size of 0 the cache could never empty, so the call refuses it.
    ASSERT_TRUE(Runs("HttpRequest.UpdateRes(url, path, Record, true, '', 500, 0)"));
    // Nothing has been stepped: the callback ran inside UpdateRes.
    ASSERT_EQ(Eval<int>("#calls"), 1);
    EXPECT_EQ(FinalCode(), 2);
    EXPECT_THAT(FinalText(), testing::HasSubstr("HttpDownloadHandler Init开始写入文件失败："));
    // The refusal comes before the file is opened for writing, which would have emptied it.
    EXPECT_EQ(File::ReadAllText(data / "old.bin"), "old");
    EXPECT_EQ(log.TakeErrors("Init开始写入文件失败"), 1);
}

TEST_F(HttpRequestTest, UpdateResIntoAPlaceThatCannotHoldAFileFailsWithoutARequest) {
    data.Write("blocker", "a file where a folder should be");
    SetGlobal("url", nginx.Url("big.bin"));
    SetGlobal("path", data / "blocker/inner/big.bin");
    ASSERT_TRUE(Runs("HttpRequest.UpdateRes(url, path, Record, false, '')"));
    // As with the cache above, the failure arrives before UpdateRes returns.
    ASSERT_EQ(Eval<int>("#calls"), 1);
    EXPECT_EQ(FinalCode(), 2);
    EXPECT_THAT(FinalText(),
                testing::StartsWith("HttpDownloadHandler Init开始写入文件失败：" + (data / "blocker")));
    EXPECT_EQ(log.TakeErrors(), 1);
}

TEST_F(HttpRequestTest, AFullDiskFailsTheDownloadWithTheHandlersText) {
    SetGlobal("url", nginx.Url("big.bin"));
    SetGlobal("path", data / "full.bin");
    // The arguments are pasted into the call: once without a cache, where the arriving data is
    // written directly, and once with one, where the flush meets the limit.
    for (const std::string cache : {"0, 0", "100, 65536"}) {
        // Smaller than the 300,000 bytes of the file and set anew for each round.
        const FileSizeLimit full(100'000);
        ASSERT_TRUE(Runs("calls = {}; HttpRequest.UpdateRes(url, path, Record, false, '', " + cache + ")"));
        ASSERT_TRUE(Ended()) << cache;
        EXPECT_EQ(FinalCode(), 2) << cache;
        EXPECT_THAT(FinalText(), testing::StartsWith("下载失败downloadHandler报错:" + nginx.Url("big.bin")));
    }
    // Two rounds with two errors each.
    EXPECT_EQ(log.TakeErrors("写入文件失败"), 4);  // each logged by the handler and by the service
}

TEST_F(HttpRequestTest, TheLegacyLoaderHandsOverItselfAndIsDisposedAfter) {
    SetGlobal("url", nginx.Url("hello.txt"));
    SetGlobal("bad", nginx.Url("none.txt"));
    // The second argument is the loader itself; its text is read after a success and its error
    // after a failure.
    ASSERT_TRUE(Runs(R"(
        HttpRequest.WWWLoad(url, function(code, loader) calls[#calls + 1] = code .. loader.text end, nil)
        HttpRequest.WWWLoad(bad, function(code, loader) calls[#calls + 1] = code .. loader.error end, nil)
    )"));
    ASSERT_TRUE(StepUntilLua("#calls == 2"));
    // The two load side by side and may end in either order.
    ASSERT_TRUE(Runs("table.sort(calls)"));
    // Each entry begins with its code, so the sort puts the success first.
    EXPECT_EQ(Eval<std::string>("table.concat(calls, '|')"), "1hello from nginx|2HTTP/1.1 404 NotFound");
    EXPECT_EQ(log.Count("加载失败" + nginx.Url("none.txt") + "：HTTP/1.1 404 NotFound"), 1);
}

TEST_F(HttpRequestTest, WritingTheTickBeforeTheFirstRequestLeavesItAsItWas) {
    MisbehavingPeer bad;
    SetGlobal("url", bad.Url("stall"));
    SetGlobal("path", data / "tick.bin");
    ASSERT_TRUE(Runs("HttpRequest.WaitDuration = 0.9; HttpRequest.UpdateRes(url, path, Record, true, '')"));
    // At 0.1 s a tick, reports fall at 0, 0.1, 0.2 and so on up to 0.5, which makes six; one may
    // slip.
    StepFor(0.55f);
    // A report a tick, the first at once: ticks of 0.9 s would have given one.
    EXPECT_GE(Eval<int>("#calls"), 5);
    // Puts back the value that the test of the shared settings expects.
    ASSERT_TRUE(Runs("HttpRequest.WaitDuration = 0.1"));
}

TEST_F(HttpRequestTest, TheSharedSettingsReadAndWrite) {
    // WaitDuration needs a tolerance, since 0.1 has no exact binary form. TIMEOUT is set back to
    // 10 because other tests count on it.
    EXPECT_TRUE(Runs(R"(
        assert(HttpRequest.TIMEOUT == 10 and HttpRequest.BufferSize == 1048576 and not HttpRequest.isStopBreakPoint)
        assert(math.abs(HttpRequest.WaitDuration - 0.1) < 1e-6)
        local priority = HttpRequest.compressPriority
        assert(priority ~= nil)
        HttpRequest.compressPriority = priority
        HttpRequest.TIMEOUT = 20
        assert(HttpRequest.TIMEOUT == 20)
        HttpRequest.TIMEOUT = 10
    )"));
    // The priority takes back a value of its own type, as above, but not a plain number.
    EXPECT_TRUE(Raises("HttpRequest.compressPriority = 2", ""));
}

TEST_F(HttpRequestTest, AScriptRestartInTheMiddleEndsTheTaskWithoutACall) {
    MisbehavingPeer bad;
    SetGlobal("url", bad.Url("stall"));
    SetGlobal("big", nginx.Url("big.bin"));
    SetGlobal("path", data / "restart.bin");
    // One request stalls; the other has 300 chunks of 1000 bytes to write, so both are still busy
    // when the state closes.
    ASSERT_TRUE(
        Runs("HttpRequest.Get(url, Record); HttpRequest.UpdateRes(big, path, Record, true, '', 100, 1000)"));
    Step(3);
    state->Close();
    state = New<State>();
    // Two seconds past the time-out, so the stalled request ends while its callback's state is
    // gone.
    StepFor(12);
    EXPECT_GE(log.TakeErrors("超时"), 1);  // the stalled one still times out, and calls nobody
    // With the time-outs taken out, no error may be left, such as one from the cached download.
    EXPECT_EQ(log.TakeErrors(), 0);
}

}  // namespace
}  // namespace zorb
