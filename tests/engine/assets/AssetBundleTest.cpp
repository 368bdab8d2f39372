/*
 * Packs a small content folder, or writes an archive entry by entry, then opens the result as an
 * asset bundle from a file or from memory. The tests cover how a name finds its asset, how a
 * bundle behind a leading block of bytes is read, and how damaged data is reported. Whoever loads
 * a file made with an offset has to pass that same offset.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/File.h"
#include "engine/base/Zip.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

class AssetBundleTest : public EngineTest {
protected:
    /// Numbers that do not pack small, so that most of the bundle is this file.
    static std::string Table() {
        std::string table;
        // The fixed seed and the wrapping 32-bit arithmetic give the same text on every call, so a
        // test can compare a loaded table with a fresh Table(). The last number may carry the size
        // a little past 20000.
        uint32_t seed = 12345;
        while (table.size() < 20000) table += std::to_string(seed = seed * 1103515245 + 12345) + "\n";
        return table;
    }

    /// A bundle of two scripts and a long table, with a head of that many bytes in front.
    std::string Pack(int64_t offset) {
        game.Write("content/Lua/Main.lua", "function Main() end");
        game.Write("content/Lua/Logic/Shop.lua", "return {}");
        game.Write("content/Tables/items.txt", Table());
        // The offset is part of the file name, so bundles packed with different offsets do not
        // overwrite each other.
        const std::string path = data / fmt::format("scripts-{}.bundle", offset);
        AssetBundle::Pack(game / "content", path, offset);
        return path;
    }

    // A missing asset reads as "(none)", which keeps it apart from an asset whose text is empty.
    static std::string Text(AssetBundle& bundle, std::string_view name) {
        const Ref<TextAsset> asset = bundle.LoadAsset<TextAsset>(name);
        return asset ? asset->GetText() : "(none)";
    }
};

TEST_F(AssetBundleTest, AnAssetIsFoundByItsPathOrItsNameInAnyCase) {
    const Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(Pack(0));
    ASSERT_TRUE(bundle);
    EXPECT_EQ(Text(*bundle, "Main.lua"), "function Main() end");
    EXPECT_EQ(Text(*bundle, "Lua/Logic/Shop.lua"), "return {}");
    // Folder, extension and case are all left out or changed here, and Lua/Logic/Shop.lua is still
    // found.
    EXPECT_EQ(Text(*bundle, "SHOP"), "return {}");
    EXPECT_EQ(Text(*bundle, "Missing.lua"), "(none)");
    EXPECT_EQ(bundle->LoadAsset("Main.lua"), bundle->LoadAsset("main"))
        << "loading again gives the same object";
    EXPECT_TRUE(bundle->Contains("items.txt"));
}

TEST_F(AssetBundleTest, OfSeveralFilesThatFitANameTheChoiceHangsOnThePathsAlone) {
    // The same files, stored in the archive in two orders.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"z/Note.txt", "z"}, {"a/Note.txt", "a"}, {"Notes/Note.json.txt", "json"}};
    // Stored in the listed order, z/Note.txt comes before a/Note.txt, so taking the first match in
    // the archive would give "z" in one round and "a" in the other.
    for (const bool reversed : {false, true}) {
        const std::string path = data / fmt::format("notes-{}.bundle", reversed);
        ZipWriter writer(path);
        for (size_t i = 0; i < files.size(); ++i) {
            const auto& [name, text] = files[reversed ? files.size() - 1 - i : i];
            writer.AddBytes(name, Bytes(text.begin(), text.end()));
        }
        writer.Commit();
        const Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(path);
        ASSERT_TRUE(bundle);
        EXPECT_EQ(Text(*bundle, "Note"), "a") << "the first by path; reversed: " << reversed;
        EXPECT_EQ(Text(*bundle, "z/Note"), "z") << "a path fits better than a file name";
        EXPECT_EQ(Text(*bundle, "note.json"), "json") << "a file name without its extension";
        bundle->Unload(true);
    }
}

TEST_F(AssetBundleTest, AnOffsetBundleLoadsFromItsFileAndFromMemory) {
    const std::string path = Pack(1024);
    Bytes bytes = File::ReadAllBytes(path);
    // Compares bytes 0 to 1023 with bytes 1024 to 2047, so the file must hold at least 2048 bytes;
    // the poorly packing table sees to that.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 1024, bytes.begin() + 1024))
        << "the head copies the start";

    const Ref<AssetBundle> fromFile = AssetBundle::LoadFromFile(path, 1024);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(Text(*fromFile, "items"), Table());
    // Verify reports damage by failing, so the bare call is the check.
    fromFile->Verify();

    // LoadFromMemory is given no offset, so the head has to go first and the bundle must start at
    // byte 0.
    bytes.erase(bytes.begin(), bytes.begin() + 1024);
    const Ref<AssetBundle> fromMemory = AssetBundle::LoadFromMemory(std::move(bytes));
    ASSERT_TRUE(fromMemory);
    EXPECT_EQ(Text(*fromMemory, "Shop"), "return {}");
}

TEST_F(AssetBundleTest, BrokenDataGivesNoneOrAnErrorAndNeverACrash) {
    const std::string path = Pack(1024);
    const Bytes bytes = File::ReadAllBytes(path);
    const std::string truncated = data / "truncated.bundle";
    // A ZIP archive keeps its directory at the end, so cutting the file in half removes the list
    // of entries.
    File::WriteAllBytes(truncated, ByteView(bytes).first(bytes.size() / 2));
    EXPECT_FALSE(AssetBundle::LoadFromFile(truncated, 1024));
    EXPECT_FALSE(AssetBundle::LoadFromFile(data / "missing.bundle"));
    EXPECT_FALSE(AssetBundle::LoadFromMemory(ToBytes("not a bundle")));
    EXPECT_FALSE(AssetBundle::LoadFromMemory({}));
    // One error for each of the four failed loads above.
    EXPECT_EQ(log.TakeErrors("The asset bundle cannot be loaded"), 4);

    // A spoiled byte in the middle of the long table: the bundle opens, and its check names the file.
    Bytes damaged = bytes;
    // The middle is measured within the bundle, past the head: in a file of 12024 bytes it is 1024
    // + 11000 / 2 = 6524. XOR with a nonzero value is certain to change the byte, and the
    // directory at the end stays whole, so the bundle still opens.
    damaged[1024 + (damaged.size() - 1024) / 2] ^= 0x5a;
    const std::string damagedPath = data / "damaged.bundle";
    File::WriteAllBytes(damagedPath, damaged);
    const Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(damagedPath, 1024);
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(FailsWith([&] { bundle->Verify(); }, "items.txt"));
    log.TakeErrors();
}

}  // namespace
}  // namespace zorb
