/*
 * The game's core services are driven from Lua here: stored preferences, asset paths, bundle
 * offsets, script sources, encryption, logging and text encodings. Results are mostly asserted
 * inside the Lua chunk, while C++ checks what a script cannot easily show, such as file sizes, log
 * counts and raised errors. Files are written and packed from C++ before the script runs, and
 * their folder is handed over as a global. Several of these services keep their state in static
 * tables, so some scripts put it back before they end.
 */
#include "binding/BindingTest.h"
#include "core/host/LuaManager.h"
#include "core/resources/AssetLoaderManager.h"
#include "engine/base/File.h"

namespace zorb {
namespace {

class CoreScriptTest : public BindingTest {
protected:
    // Runs before each test's body, so the settings file is already in the game folder, holding an
    // empty object, when a script starts.
    CoreScriptTest() { game.Write("gamesetting.json", "{}"); }
};

TEST_F(CoreScriptTest, PlayerPrefsTakeTheKeyAloneOrWithADefault) {
    EXPECT_TRUE(Runs(R"(
        assert(PlayerPrefs.GetInt("gold") == 0)
        assert(PlayerPrefs.GetInt("gold", 5) == 5)
        assert(PlayerPrefs.GetString("name") == "")
        assert(PlayerPrefs.GetFloat("speed", 1.5) == 1.5)
        PlayerPrefs.SetString("name", "Ada")
        PlayerPrefs.Save()
        assert(PlayerPrefs.HasKey("name") and PlayerPrefs.GetString("name", "?") == "Ada")
        PlayerPrefs.DeleteAll()
        assert(not PlayerPrefs.HasKey("name"))
    )"));
    // One or two arguments pick an overload; a third matches none, and the error names the method
    // that was called.
    EXPECT_TRUE(Raises("PlayerPrefs.GetInt('a', 1, 2)", "invalid arguments to method: PlayerPrefs.GetInt"));
}

// WebAssetbundleBasePath is only assigned here and is read back through GetBasePath, which takes
// the source as the text "Online".
TEST_F(CoreScriptTest, TheResourcePathsAreAStaticLibraryWithConstantsAndAWriteOnlyAddress) {
    EXPECT_TRUE(Runs(R"(
        assert(AssetLoaderManager.UpdateAssetPath == "config/lua_core.asset")
        assert(AssetLoaderManager.NeedOffSetFile == "_nosf")
        AssetLoaderManager.WebAssetbundleBasePath = "https://cdn.example/ab/"
        assert(AssetLoaderManager.GetBasePath("Online") == "https://cdn.example/ab/")
        AssetLoaderManager.IsNewApp = true
        assert(AssetLoaderManager.IsNewApp)
    )"));
    // A constant refuses assignment, and the error names the field.
    EXPECT_TRUE(Raises("AssetLoaderManager.UpdateAssetPath = 'x'", "UpdateAssetPath"));
    // The text "Online" converts to an AssetSource, but a plain number does not.
    EXPECT_TRUE(Raises("AssetLoaderManager.GetBasePath(1)", "AssetSource"));
}

// The two writers report differently: adding returns an empty text on success and a message
// holding the path on failure, while removing returns nil on success.
TEST_F(CoreScriptTest, TheOffsetWritersUseTheCoreHeadByDefault) {
    File::WriteAllText(data / "ui.bundle", std::string(2000, 'b'));
    SetGlobal("folder", data.Root());
    EXPECT_TRUE(Runs(R"(
        assert(AssetLoaderManager.AddOffsetAssetBunlde(folder .. "/ui.bundle", folder .. "/ui.offset") == "")
        assert(AssetLoaderManager.RemoveOffsetAssetBundle(folder .. "/ui.offset", folder .. "/ui.plain") == nil)
        assert(AssetLoaderManager.AddOffsetAssetBunlde(folder .. "/missing", folder .. "/x"):find("missing"))
    )"));
    // No head size was passed, so the default of 1024 bytes goes in front: 1024 + 2000 = 3024.
    // Removing it must bring back the first 2000.
    EXPECT_EQ(File::Size(data / "ui.offset"), 3024);
    EXPECT_EQ(File::Size(data / "ui.plain"), 2000);
}

TEST_F(CoreScriptTest, TheScriptSourcesTakeAnyNumberOfLogicBundles) {
    const TemporaryFolder first, second;
    // One script lies in a folder and the other at the root, yet they are asked for as "Shop" and
    // "ui/Bag". Both are found, so the folder part of a name does not decide the lookup.
    first.Write("ui/Shop.lua", "return 'shop'");
    second.Write("Bag.lua", "return 'bag'");
    AssetBundle::Pack(first.Root(), data / "first.bundle");
    // Packed behind a head of 1024 bytes, so the script has to pass the same 1024 to LoadFromFile.
    AssetBundle::Pack(second.Root(), data / "second.bundle", 1024);
    SetGlobal("folder", data.Root());
    EXPECT_TRUE(Runs(R"(
        local first = Engine.AssetBundle.LoadFromFile(folder .. "/first.bundle")
        local second = Engine.AssetBundle.LoadFromFile(folder .. "/second.bundle", 1024)
        assert(first:LoadAsset("Shop.lua", Engine.TextAsset).text == "return 'shop'")
        LuaManager.SetLogicAbList(first, second)
        assert(#LuaManager.logicAB == 2)
        assert(LuaManager.GetLuaData("Shop") == "return 'shop'")
        assert(LuaManager.GetLuaData("ui/Bag") == "return 'bag'")
        assert(LuaManager.GetLuaData("Nothing") == nil)
        assert(LuaManager.coreAB == nil)
        assert(tostring(LuaManager.New()) ~= nil and tostring(LuaCheckEnum.New()) ~= nil)
        LuaManager.Dispose()
    )"));
    // Dispose was called from Lua; this looks at the same static list from C++ to see that the
    // bundles were let go.
    EXPECT_TRUE(LuaManager::logicAB().empty());
}

// The text is encrypted with no mode given and decrypted with false spelled out, so the round trip
// ties the default to that mode.
TEST_F(CoreScriptTest, EncryptionDefaultsToTheBundleMode) {
    EXPECT_TRUE(Runs(R"(
        local sealed = AESEncryptScript.EncryptStrToStr("map of the caves", "hero")
        assert(AESEncryptScript.DecryptStrToStr(sealed, "hero", false) == "map of the caves")
        assert(AESEncryptScript.EncryptStrToStr("", "hero"):len() == 24)
        assert(AESEncryptScript.PlatformDecryptStr("", "key") == nil)
    )"));
    EXPECT_TRUE(
        Raises("AESEncryptScript.EncryptStrToStr({}, 'k')", "bad argument #1: string expected, got table"));
}

// The flag belongs to the table and not to an instance, so the script switches it back on before
// it ends.
TEST_F(CoreScriptTest, TheScriptLogCanBeSilencedButNotItsErrors) {
    EXPECT_TRUE(Runs(R"(
        ScriptLog.Log("first note")
        ScriptLog.enabled = false
        ScriptLog.Log("second note")
        ScriptLog.LogError("a real problem")
        ScriptLog.enabled = true
    )"));
    EXPECT_EQ(log.Count("first note"), 1);
    EXPECT_EQ(log.Count("second note"), 0);
    // LogError was called while the log was off and must still have come through once.
    EXPECT_EQ(log.TakeErrors("a real problem"), 1);
}

// Lua strings stand in for byte arrays. Unicode means UTF-16 with the low byte first, so "A" is 41
// 00, and BigEndianUnicode has the high byte first. What an encoding cannot express is replaced,
// not refused: é turns into "?" in ASCII, and the stray byte FF turns into U+FFFD, whose UTF-8
// form is EF BF BD.
TEST_F(CoreScriptTest, TextEncodingsTurnTextsIntoBytesAndBack) {
    EXPECT_TRUE(Runs(R"(
        local Encoding = System.Text.Encoding
        assert(Encoding.UTF8:GetBytes("龙") == "\xE9\xBE\x99")
        assert(Encoding.Unicode:GetBytes("Az") == "A\0z\0")
        assert(Encoding.BigEndianUnicode:GetString("\0A\0z") == "Az")
        assert(Encoding.ASCII:GetBytes("héllo") == "h?llo")
        assert(Encoding.UTF8:GetString("ok\xFF") == "ok\xEF\xBF\xBD")
        assert(Encoding.Unicode:GetByteCount("龙") == 2 and Encoding.UTF8.WebName == "utf-8")
    )"));
}

}  // namespace
}  // namespace zorb
