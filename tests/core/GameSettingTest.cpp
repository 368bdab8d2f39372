/*
 * Checks how the settings file is parsed, completed, logged and applied to the script folders. A
 * test writes the file, then either calls LoadConfig or simply reads a setting, which loads the
 * file when needed. The loaded data is shared static state: values set later land in the same JSON
 * object. Two tests search the log to make sure that secret values do not appear there, even when
 * parsing fails.
 */
#include "core/host/LuaConst.h"
#include "core/settings/GameSetting.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

class GameSettingTest : public EngineTest {
protected:
    // Only writes the file; values already loaded do not change until the next load.
    void Settings(std::string_view json) { game.Write("gamesetting.json", json); }
};

TEST_F(GameSettingTest, AFlagIsOnOnlyForTheIntegerOne) {
    // The value is taken as text, trimmed and read as an integer, so a quoted " 1 " counts, but
    // true and 1.0 do not.
    const std::pair<const char*, bool> cases[] = {
        {"1", true},    {"\"1\"", true}, {"\" 1 \"", true}, {"true", false},
        {"1.0", false}, {"2", false},    {"\"on\"", false},
    };
    for (const auto& [value, on] : cases) {
        Settings(fmt::format(R"({{"LoadByResource": {}}})", value));
        // Loaded explicitly in each pass, so that the flag comes from the file just written and
        // not from the pass before.
        GameSetting::LoadConfig();
        EXPECT_EQ(GameSetting::LoadByResource(), on) << value;
    }
}

TEST_F(GameSettingTest, FixedKeysOverrideTheFileAndMissingNumbersAreAdded) {
    Settings(R"({"versionCode": 9, "AB_Offset": 0, "channel": "cn"})");
    EXPECT_EQ(GameSetting::channel(), "cn");
    // The file has neither of these keys. The missing number reads as 0 and is also stored in the
    // data, while the missing text reads as empty and is not stored, as the checks below show.
    EXPECT_EQ(GameSetting::engineCode(), 0);
    EXPECT_EQ(GameSetting::web_id(), "");
    EXPECT_FALSE(GameSetting::LuaOuterDir());

    const auto object = GameSetting::Data().As<JsonObject>();
    // The file says 9 and 0 for these two keys, but the fixed values replace them.
    EXPECT_EQ(object->Child("versionCode")->GetText(), "1033");
    EXPECT_EQ(object->Child("AB_Offset")->GetText(), "1024");
    EXPECT_EQ(object->Child("LanguageType")->GetText(), "EN");
    EXPECT_EQ(object->Child("engineCode")->GetText(), "0");
    EXPECT_FALSE(object->Contains("web_id"));

    GameSetting::channel.Set("tw");
    GameSetting::Develop.Set(GameDevelop::Publish);
    EXPECT_EQ(GameSetting::channel(), "tw");
    // The object was fetched before Set, so seeing the change here shows that Set edits the loaded
    // data in place. Enums are stored by number.
    EXPECT_EQ(object->Child("Develop")->GetText(), "2");
}

TEST_F(GameSettingTest, SecretsAreEmptiedInEveryLogLine) {
    Settings(R"({"web_key": "k-3141", "ZipMima": "_qxzw", "app_secret": "s-2718", "Name": "Hero"})");
    EXPECT_EQ(GameSetting::ZipMima(), "_qxzw");
    EXPECT_EQ(GameSetting::web_key(), "k-3141");
    // Proves that the settings are logged at all; otherwise finding no secrets would mean nothing.
    EXPECT_GT(log.Count("Hero"), 0);

    // The value after "Name" is missing, so parsing fails after the secrets have been passed, and
    // the failure report must hide them as well.
    Settings(R"({"web_key": "k-3141", "ZipMima": "_qxzw", "Name": )");
    EXPECT_THROW(GameSetting::LoadConfig(), Error);
    EXPECT_EQ(log.TakeErrors("parse gamesetting.json failed"), 1);
    for (const char* secret : {"k-3141", "_qxzw", "s-2718"}) EXPECT_EQ(log.Count(secret), 0) << secret;
}

TEST_F(GameSettingTest, AKeySpeltWithEscapesOrBareStillHidesItsValue) {
    const char* files[] = {
        R"({"web\u005fkey": "k-3141", "Name": "Hero"})",
        R"({"web\u005Fkey": "k-3141", "inner": {"app_secret": ["s-2718"]}, "Name": "Hero"})",
        R"({"web\u005fkey": "k-3141", "Name": "Hero", )",
        R"({'web\u005fkey': 'k-3141', app_secret = s-2718, "Name": "Hero" ])",
    };
    for (const char* file : files) {
        Settings(file);
        // Either outcome is accepted, since the point is the log: a file that loads must give the
        // real key, and one that fails must report it once.
        try {
            GameSetting::LoadConfig();
            EXPECT_EQ(GameSetting::web_key(), "k-3141") << file;
        } catch (const Error&) {
            EXPECT_EQ(log.TakeErrors("parse gamesetting.json failed"), 1) << file;
        }
        EXPECT_GT(log.Count("Hero"), 0) << file;
        for (const char* secret : {"k-3141", "s-2718"}) EXPECT_EQ(log.Count(secret), 0) << file << secret;
    }
}

TEST_F(GameSettingTest, TheArchivePasswordPieceKeepsItsValueByDefault) {
    Settings("{}");
    EXPECT_EQ(GameSetting::ZipMima(), "_lont");
}

TEST_F(GameSettingTest, AMissingFileIsReportedAtEveryReadUntilItAppears) {
    EXPECT_EQ(GameSetting::channel(), "");
    // The second read shows that a failed load is not remembered. Each read tries again and logs
    // again, so the file is picked up as soon as it exists.
    EXPECT_EQ(GameSetting::channel(), "");
    EXPECT_EQ(log.TakeErrors("can not find gamesetting.json"), 2);
    Settings(R"({"channel": "cn"})");
    EXPECT_EQ(GameSetting::channel(), "cn");
}

TEST_F(GameSettingTest, AnOutsideScriptFolderMovesBothScriptFolders) {
    // The doubled backslashes are JSON escapes for single ones; the folder is then normalised to
    // forward slashes before LuaLogic and LuaCore are appended.
    Settings(R"({"LuaOuterDir": "E:\\games\\lua"})");
    GameSetting::LoadConfig();
    EXPECT_EQ(LuaConst::Get().luaDir, "E:/games/lua/LuaLogic");
    EXPECT_EQ(LuaConst::Get().zorbDir, "E:/games/lua/LuaCore");
    EXPECT_TRUE(LuaConst::Get().isCustomDir);
}

}  // namespace
}  // namespace zorb
