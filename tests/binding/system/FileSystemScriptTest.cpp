#include "binding/BindingTest.h"
#include "engine/base/File.h"
#include "engine/base/Zip.h"

namespace zorb {
namespace {

class FileSystemScriptTest : public BindingTest {
protected:
    FileSystemScriptTest() { SetGlobal("root", data.Root()); }
};

TEST_F(FileSystemScriptTest, FilesAndFoldersAreReadWrittenListedAndRemoved) {
    EXPECT_TRUE(Runs(R"lua(
        local IO = System.IO
        local folder = IO.Path.Combine(root, "saves")
        IO.Directory.CreateDirectory(IO.Path.Combine(folder, "deep"))
        local file = IO.Path.Combine(folder, "slot.txt")
        IO.File.WriteAllText(file, "one")
        IO.File.AppendAllText(file, ", two")
        assert(IO.File.ReadAllText(file) == "one, two" and IO.File.GetSize(file) == 8)
        IO.File.WriteAllBytes(IO.Path.Combine(folder, "raw.bin"), "\0\1\2")
        assert(#IO.File.ReadAllBytes(IO.Path.Combine(folder, "raw.bin")) == 3)

        -- Copying onto a file that exists needs leave.
        IO.File.WriteAllText(IO.Path.Combine(folder, "deep/old.txt"), "old")
        local ok, message = pcall(IO.File.Copy, file, IO.Path.Combine(folder, "deep/old.txt"))
        assert(not ok and message:find("exists"), message)
        IO.File.Copy(file, IO.Path.Combine(folder, "deep/old.txt"), true)
        assert(IO.File.ReadAllText(IO.Path.Combine(folder, "deep/old.txt")) == "one, two")

        local texts = IO.Directory.GetFiles(folder, "*.txt", true)
        assert(texts.Length == 2, texts.Length)
        assert(texts[0] == IO.Path.Combine(folder, "deep/old.txt") and texts[1] == file)
        assert(IO.Directory.GetFiles(folder).Length == 2)
        assert(IO.Directory.GetDirectories(folder)[0] == IO.Path.Combine(folder, "deep"))

        -- A folder that holds something goes only when told so.
        ok, message = pcall(IO.Directory.Delete, folder)
        assert(not ok and message:find("not empty"), message)
        IO.Directory.Delete(folder, true)
        assert(not IO.Directory.Exists(folder) and not IO.File.Exists(file))
        ok, message = pcall(IO.File.ReadAllText, file)
        assert(not ok and message:find("slot.txt"), message)
    )lua"));
}

TEST_F(FileSystemScriptTest, PathsAreTakenApartWithoutTheDisk) {
    EXPECT_TRUE(Runs(R"lua(
        local Path = System.IO.Path
        assert(Path.GetFileName("a/b/c.tar.gz") == "c.tar.gz")
        assert(Path.GetExtension("a/b/c.tar.gz") == ".gz" and Path.GetExtension("a/b") == "")
        assert(Path.GetFileNameWithoutExtension("a\\b\\c.txt") == "c")
        assert(Path.GetDirectoryName("a/b/c.txt") == "a/b")
        assert(Path.ChangeExtension("a/c.txt", "json") == "a/c.json")
        assert(Path.ChangeExtension("a/c.txt", "") == "a/c")
        assert(Path.HasExtension("c.txt") and not Path.HasExtension("c"))
        assert(Path.Combine("a", "/abs") == "/abs")
    )lua"));
}

TEST_F(FileSystemScriptTest, JsonNodesAreBuiltReadAndWritten) {
    EXPECT_TRUE(Runs(R"lua(
        local Json = Json
        local root = Json.JsonObject.New()
        root:SetChildText("name", "hero")
        local list = Json.JsonArray.New()
        list:AddText("1")
        list:AddText("2.5")
        root:SetChild("stats", list)
        assert(root.Count == 2 and root:Contains("stats") and root.Keys[1] == "stats")
        assert(root:Child("stats"):ChildAt(1):AsNumber() == 2.5)
        assert(root:Child("name").Value == "hero" and root:Child("name"):AsInt() == 0)

        local again = Json.JsonNode.Parse(root:ToText())
        assert(again:Child("stats"):ChildAt(0):AsInt() == 1)
        assert(again:Child("stats").Count == 2)
        -- A tree may not hold itself.
        assert(not pcall(function() root:SetChild("self", root) end))
        assert(not pcall(Json.JsonNode.Parse, "{broken"))
    )lua"));
}

TEST_F(FileSystemScriptTest, FolderZipsChooseFilesByNameAndNeverLeaveTheTarget) {
    data.Write("source/a.txt", "a");
    data.Write("source/b.json", "{}");
    data.Write("source/inner/c.txt", "c");
    // An archive that tries to write beside its target folder.
    ZipWriter evil(data / "evil.zip");
    evil.AddBytes("../outside.txt", ToBytes("x"));
    evil.AddBytes("kept.txt", ToBytes("k"));
    evil.Commit();

    EXPECT_TRUE(Runs(R"lua(
        local FastZip = Packages.Archives.Zip.FastZip
        local Overwrite = Packages.Archives.Zip.Overwrite
        local zip = FastZip.New()
        zip:CreateZip(root .. "/texts.zip", root .. "/source", true, "*.txt")
        zip:ExtractZip(root .. "/texts.zip", root .. "/out", "")
        assert(System.IO.File.ReadAllText(root .. "/out/inner/c.txt") == "c")
        assert(not System.IO.File.Exists(root .. "/out/b.json"))

        -- Files that exist are kept, replaced, or replaced when the script agrees.
        System.IO.File.WriteAllText(root .. "/out/a.txt", "mine")
        zip:ExtractZip(root .. "/texts.zip", root .. "/out", "", Overwrite.Never)
        assert(System.IO.File.ReadAllText(root .. "/out/a.txt") == "mine")
        local asked = {}
        zip:ExtractZip(root .. "/texts.zip", root .. "/out", "", Overwrite.Prompt, function(path)
            table.insert(asked, path)
            return path:find("inner") ~= nil
        end)
        assert(#asked == 2, #asked)
        assert(System.IO.File.ReadAllText(root .. "/out/a.txt") == "mine")

        zip:ExtractZip(root .. "/evil.zip", root .. "/jail", "")
        assert(System.IO.File.ReadAllText(root .. "/jail/kept.txt") == "k")

        zip.CompressionLevel = 12
        assert(not pcall(zip.CreateZip, zip, root .. "/bad.zip", root .. "/source", true, ""))
        assert(not pcall(zip.ExtractZip, zip, root .. "/missing.zip", root .. "/out", ""))
    )lua"));
    EXPECT_FALSE(File::Exists(data / "outside.txt"));
}

}  // namespace
}  // namespace zorb
