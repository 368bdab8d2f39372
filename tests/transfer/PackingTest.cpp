/*
 * Drives the zlib, zip and JSON bindings from Lua and checks much of the packing with outside
 * tools, so that a fault shared by both directions of a binding still shows. The fixture gives Lua
 * the path of the temporary folder as the global root, and C++ writes and reads the same files
 * through data. Calls that must succeed go through Runs, with the checks as Lua asserts inside the
 * chunk, and calls that must raise an error go through Raises.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/base/File.h"
#include "support/Process.h"
#include "transfer/TransferTest.h"

namespace zorb {
namespace {

class PackingTest : public TransferTest {
public:
    // The Lua chunks are plain literals, so the path reaches them through a global instead of
    // being spliced into their text.
    PackingTest() { SetGlobal("root", data.Root()); }
};

TEST_F(PackingTest, ZlibStreamsRoundTripAndDamageIsAFailure) {
    // The empty string still packs to some bytes, because a zlib stream has a header and a
    // checksum even around no data. 0x78 is the usual first byte of that header, which tells the
    // result from gzip and raw deflate. Cutting 6 bytes removes the 4 of the checksum and the last
    // 2 of the deflate data, so the decoder runs out of input.
    EXPECT_TRUE(Runs(R"(
        local empty = ZlibCompress.CompressBytes("")
        assert(#empty > 0 and ZlibCompress.DecompressBytes(empty) == "")
        local text = string.rep("voice ", 1000)
        local packed = ZlibCompress.CompressBytes(text)
        assert(packed:byte(1) == 0x78 and ZlibCompress.DecompressBytes(packed) == text)
        assert(ZlibCompress.DecompressBytes("not a zlib stream") == nil)
        assert(ZlibCompress.DecompressBytes(packed:sub(1, #packed - 6)) == nil, "a truncated stream is a failure")
        assert(ZlibCompress.DecompressStream(ZlibCompress.CompressStream(text)) == text)
    )"));
}

TEST_F(PackingTest, ZlibFilesAreStandardStreams) {
    // The length is odd, so no even block size divides it and a copy in blocks has to handle a
    // partial last one.
    const std::string sound(50'003, 'w');
    data.Write("in.wav", sound);
    ASSERT_TRUE(Runs("assert(ZlibCompress.CompressFile(root .. '/in.wav', root .. '/in.zip'))"));
    // Python raises on a cut stream or a wrong checksum, so the length is printed only for a
    // complete, standard stream. The line break comes from print.
    EXPECT_EQ(Process::Shell("/usr/bin/python3 -c 'import zlib,sys; "
                             "print(len(zlib.decompress(open(sys.argv[1],\"rb\").read())))' " +
                             (data / "in.zip")),
              "50003\n");
    ASSERT_TRUE(Runs("assert(ZlibCompress.DecompressFile(root .. '/in.zip', root .. '/out.wav'))"));
    EXPECT_EQ(File::ReadAllText(data / "out.wav"), File::ReadAllText(data / "in.wav"));

    // One file as input and output fails and leaves it as it was.
    EXPECT_TRUE(Runs("assert(not ZlibCompress.CompressFile(root .. '/in.wav', root .. '/./in.wav'))"));
    // The /./ makes the paths differ as text while they name one file, so comparing the strings
    // would not notice. Had the output been opened for writing first, the size here would be 0.
    EXPECT_EQ(File::Size(data / "in.wav"), 50'003);

    // Two kinds of failure are told apart: damaged content gives a false result, while a missing
    // input raises an error that names it.
    data.Write("bad.zip", "garbage");
    EXPECT_TRUE(Runs("assert(not ZlibCompress.DecompressFile(root .. '/bad.zip', root .. '/bad.wav'))"));
    EXPECT_TRUE(
        Raises("ZlibCompress.CompressFile(root .. '/missing.wav', root .. '/missing.zip')", "missing.wav"));
    EXPECT_EQ(File::Size(data / "missing.zip"), 0);
}

TEST_F(PackingTest, ZipArchivesAreReadableByTheStandardTools) {
    data.Write("dir/sub/a.txt", "alpha");
    data.Write("tree/a.txt", "one");
    data.Write("tree/sub/b.txt", "two");
    // An empty folder gets no entry: the listing of tree.zip below holds the two files and nothing
    // else.
    Directory::Create(data / "tree/empty");
    ASSERT_TRUE(Runs(R"(
        ZipHelper.ZipFile(root .. "/dir/sub/a.txt", root .. "/single.zip")
        ZipHelper.ZipFile(root .. "/dir/sub/a.txt", "\\inner\\named.txt", root .. "/named.zip", 9)
        ZipHelper.ZipFileDirectory(root .. "/tree", root .. "/tree.zip")
    )"));
    // This prints bare entry names, one to a line, so comparing the whole text fixes both the
    // names and their order.
    const auto names = [&](const std::string& zip) { return Process::Shell("zipinfo -1 " + (data / zip)); };
    EXPECT_EQ(names("single.zip"), "a.txt\n");
    // The backslashes of the given name become forward slashes and the leading one goes. Without a
    // name, as in single.zip, the entry is the file name without its folders.
    EXPECT_EQ(names("named.zip"), "inner/named.txt\n");
    EXPECT_EQ(names("tree.zip"), "a.txt\nsub/b.txt\n");
    EXPECT_EQ(Process::Shell("unzip -p " + (data / "tree.zip") + " sub/b.txt"), "two");
    EXPECT_TRUE(Raises("ZipHelper.ZipFile(root .. '/nothing.txt', root .. '/x.zip')", "file not exist: "));
}

TEST_F(PackingTest, UnZipKeepsEntriesInsideAndMakesNoLinks) {
    // Python writes the entries ../up.txt and /abs.txt under just these names. The -y stores the
    // link itself instead of the content of its target.
    Process::Shell(R"(
        mkdir -p src/deep && printf secret > src/deep/s.txt && printf plain > src/p.txt
        ln -s /etc/passwd src/link
        cd src && zip -q -P pass ../locked.zip deep/s.txt p.txt && zip -q -y ../links.zip link && cd ..
        /usr/bin/python3 -c 'import zipfile; z = zipfile.ZipFile("evil.zip", "w"); z.writestr("../up.txt", "x"); z.writestr("/abs.txt", "x"); z.writestr("ok.txt", "fine"); z.close()'
    )",
                   data.Root());
    // This file is there before unpacking and differs from the archive's p.txt. With false as the
    // last argument it has to stay, while deep/s.txt is still added beside it.
    data.Write("out/p.txt", "kept");
    ASSERT_TRUE(Runs(R"(
        ZipHelper.UnZip(root .. "/locked.zip", root .. "/out", "pass", false)
        ZipHelper.UnZip(root .. "/evil.zip", root .. "/safe/inner", nil, true)
        ZipHelper.UnZip(root .. "/links.zip", root .. "/links", "", true)
    )"));
    EXPECT_EQ(File::ReadAllText(data / "out/deep/s.txt"), "secret");
    EXPECT_EQ(File::ReadAllText(data / "out/p.txt"), "kept");
    EXPECT_EQ(File::ReadAllText(data / "safe/inner/ok.txt"), "fine");
    // From safe/inner the entry ../up.txt would land here. The archive as a whole is not refused,
    // since ok.txt came out.
    EXPECT_FALSE(File::Exists(data / "safe/up.txt"));
    EXPECT_FALSE(File::Exists("/abs.txt"));
    struct stat status {};
    // With stat the link would be followed and the check would look at its target. The entry must
    // exist, but not as a link.
    ASSERT_EQ(lstat((data / "links/link").c_str(), &status), 0);
    EXPECT_FALSE(S_ISLNK(status.st_mode));

    EXPECT_TRUE(Raises("ZipHelper.UnZip(root .. '/locked.zip', root .. '/wrong', 'nope', true)", ""));
    EXPECT_TRUE(Raises("ZipHelper.UnZipBytes('not an archive', root .. '/x', nil, true)", ""));
    ASSERT_TRUE(Runs(R"(
        local f = io.open(root .. "/locked.zip", "rb"); local bytes = f:read("*a"); f:close()
        ZipHelper.UnZipBytes(bytes, root .. "/frombytes", "pass", true)
    )"));
    EXPECT_EQ(File::ReadAllText(data / "frombytes/p.txt"), "plain");
}

TEST_F(PackingTest, JsonNodesReadAndWriteAsTheScriptsExpect) {
    // Reading a missing key differs by type: GetStr returns an empty string and adds nothing,
    // while GetInt returns 0 and adds the key, so the count goes from 3 to 4. An index past the
    // end gives nil on an object, but a node on a list, whose count stays 2.
    EXPECT_TRUE(Runs(R"(
        local root = JsonAgent.Parse('{"a": 1, "list": [1, 2], "s": "x\\ny"}')
        assert(JsonAgent.GetInt(root, "a") == 1 and JsonAgent.GetStr(root, "a") == "1")
        assert(JsonAgent.GetStr(root, "s") == "x\ny")
        assert(JsonAgent.Count(root) == 3)
        assert(JsonAgent.GetStr(root, "missing") == "" and JsonAgent.Count(root) == 3)
        assert(JsonAgent.GetInt(root, "missing") == 0 and JsonAgent.Count(root) == 4)
        assert(JsonAgent.GetNode(root, 5) == nil)
        local list = JsonAgent.GetNode(root, "list")
        assert(JsonAgent.GetNode(list, 5) ~= nil and JsonAgent.Count(list) == 2)
        local fresh = JsonAgent.CreateJsonClass()
        JsonAgent.SetValue(fresh, "k", true)
        JsonAgent.SetValue(fresh, "n", 3)
        JsonAgent.SetValue(fresh, "t", "text")
        assert(JsonAgent.GetStr(fresh, "k") == "true" and JsonAgent.GetStr(fresh, "n") == "3")
        assert(JsonAgent.ToStr(JsonAgent.CreateJsonClass(), "  ") == "{ \n  }")
        assert(JsonAgent.ToStr(JsonAgent.Parse('{"a":1}')) == '{ \n   "a" : "1"\n}')
        local walk, keys = JsonAgent.GetEnumerator(fresh), ""
        while walk:MoveNext() do keys = keys .. walk.Current.Key .. JsonAgent.ToStr(walk.Value) end
        assert(keys == 'k"true"n"3"t"text"', keys)
        assert(JsonAgent.Count(JsonAgent.GetNode(root, "a")) == 0)
        assert(JsonAgent.Parse("12") == nil)
    )"));
    EXPECT_TRUE(Raises("JsonAgent.Parse('{\"a\": ]')", ""));
    EXPECT_TRUE(Raises("JsonAgent.GetInt(JsonAgent.GetNode(JsonAgent.Parse('{\"a\":1}'), 'a'), 'b')", ""));
    // The brackets balance, so only the depth can be at fault. It has to end in a Lua error and
    // not in an overflow of the stack.
    SetGlobal("deep", std::string(100'000, '[') + std::string(100'000, ']'));
    EXPECT_TRUE(Raises("JsonAgent.Parse(deep)", ""));
}

}  // namespace
}  // namespace zorb
