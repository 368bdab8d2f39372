/*
 * Exercises HttpDownloadHandler without a network: the tests hand it blocks through ReceiveData
 * from C++ and look at its state from Lua. With a cache, the blocks gather in memory and
 * UpdateWrite moves them to the file in bounded chunks, so it has to be called until it gives
 * true. Without one, they go straight into the file. The tests read the file back at the end to
 * see that both ways keep the bytes and their order.
 */
#include "engine/base/File.h"
#include "transfer/HttpDownloadHandler.h"
#include "transfer/TransferTest.h"

namespace zorb {
namespace {

using HttpDownloadHandlerTest = TransferTest;

TEST_F(HttpDownloadHandlerTest, TheCacheMovesOneBoundedChunkPerWriteTime) {
    SetGlobal("path", data / "new/folder/cached.bin");
    // The fourth argument is the write time and the fifth the chunk size, which is also the length
    // of cacheBuffer.
    ASSERT_TRUE(Runs(R"(
        h = HttpDownloadHandler.New(string.rep("\0", 1024), path, "", 0.5, 65536)
        assert(h.IsCanWrite and #h.cacheBuffer == 65536 and h.cacheStream == "" and h._writeFile == path and h.md5)
        flushes = {}
    )"));
    // The engine hands the blocks over; here, a body of 200,000 bytes that has already arrived.
    const auto handler = Eval<Ref<HttpDownloadHandler>>("h");
    const Bytes block(1000, 'a');
    for (int i = 0; i < 200; ++i) handler->ReceiveData(block);
    ASSERT_TRUE(Runs("assert(h.CurFileSize == 200000, h.CurFileSize)"));
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        // RealByte is what this call moved, 0 while the write time has not yet passed; only real
        // moves are noted.
        if (!Eval<bool>("(function() local done = h:UpdateWrite(); local moved = h.RealByte; if moved > 0 "
                        "then flushes[#flushes + 1] = moved end; return done end)()"))
            continue;
        break;
    }
    // Three full chunks make 196,608 bytes, which leaves 3,392 of the 200,000 for the last.
    EXPECT_EQ(Eval<std::string>("table.concat(flushes, ',')"), "65536,65536,65536,3392");
    ASSERT_TRUE(Runs("assert(h.RealByte == 0); h:Clear(); assert(not h.IsCanWrite)"));
    EXPECT_EQ(File::Size(data / "new/folder/cached.bin"), 200000);
}

TEST_F(HttpDownloadHandlerTest, SpeedsAndDigestsReadAsTheScriptsExpect) {
    SetGlobal("path", data / "plain.bin");
    // Speed is DownloadSpeed divided by 1024 and rounded to two places: 153600 gives 150, and
    // 1000000 gives 976.5625, which the tolerance of 0.001 accepts only as 976.56.
    ASSERT_TRUE(Runs(R"(
        h = HttpDownloadHandler.New(string.rep("\0", 16), path, "", 0, 0)
        assert(h:UpdateWrite() and h.RealByte == 0 and h.DownloadProgress == 0 and h.Speed == 0)
        h.DownloadSpeed = 153600; assert(h.Speed == 150)
        h.DownloadSpeed = 1000000; assert(math.abs(h.Speed - 976.56) < 1e-3, h.Speed)
        g = HttpDownloadHandler.New(string.rep("\0", 16), path .. "2", "", 0, 0)
    )"));
    for (const char* name : {"h", "g"}) Eval<Ref<HttpDownloadHandler>>(name)->ReceiveData(AsBytes("abc"));
    // An empty digest passes unchecked. Any other is compared with case, so the upper-case form
    // fails.
    ASSERT_TRUE(Runs(R"(
        assert(h:CheckMd5("") and not h:CheckMd5("900150983CD24FB0D6963F7D28E17F72"))
        assert(g:CheckMd5("900150983cd24fb0d6963f7d28e17f72"))
        h:Clear()
    )"));
    EXPECT_EQ(File::ReadAllText(data / "plain.bin"), "abc");
}

TEST_F(HttpDownloadHandlerTest, ScriptsReplaceTheCacheAndLetGoOfFileAndHasher) {
    SetGlobal("path", data / "scripted.bin");
    ASSERT_TRUE(Runs(R"(
        h = HttpDownloadHandler.New(string.rep("\0", 16), path, "", 0.01, 2)
        h.cacheStream = "abcdefgh"
        h.cacheBuffer = string.rep("\0", 5)
    )"));
    ASSERT_TRUE(StepUntilLua("h:UpdateWrite()"));
    EXPECT_EQ(File::ReadAllText(data / "scripted.bin"), "abcdefgh");
    // The offset stood at 8, past the end of the two new bytes, and is cut back to 2. Nothing is
    // then left to write, so "xy" does not reach the file.
    ASSERT_TRUE(Runs(R"(
        assert(h.RealByte == 8)
        h.cacheStream = "xy"  -- shorter than what was flushed: the offsets stay inside it
        assert(h._cacheOffset == 2 and h:UpdateWrite())
        h.cacheStream = nil
    )"));
    Eval<Ref<HttpDownloadHandler>>("h")->ReceiveData(AsBytes("ij"));  // straight into the file now
    // With the hasher gone there is nothing to compare, and CheckMd5 accepts whatever it is given.
    ASSERT_TRUE(Runs(R"(
        h.md5 = nil
        assert(h.md5 == false and h:CheckMd5("not the digest"))
        h._writeFile = nil
        assert(not h.IsCanWrite and h._writeFile == nil)
    )"));
    // Both fields take nil from a script and refuse other values.
    EXPECT_TRUE(Raises("h._writeFile = 'elsewhere.bin'", "can only be let go"));
    EXPECT_TRUE(Raises("h.md5 = true", "can only be let go"));
    EXPECT_EQ(File::ReadAllText(data / "scripted.bin"), "abcdefghij");
}

}  // namespace
}  // namespace zorb
