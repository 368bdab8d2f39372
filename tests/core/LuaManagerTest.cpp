/*
 * Checks how LuaManager finds script chunks and how it loads the core bundle. The first tests put
 * folder-backed bundles straight into the manager's shared core and logic slots, then ask for
 * chunks by name. The parameterized test goes through LoadLuaCore instead, with a packed bundle, a
 * cached copy of it and the new-application flag, once for each platform. The manager's state is
 * static, so the flag and the settings file must be in place before the load.
 */
#include "core/host/LuaManager.h"
#include "core/resources/AssetLoaderManager.h"
#include "engine/base/File.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

class LuaManagerTest : public EngineTest {
protected:
    /// A bundle that serves the files of a new folder.
    Ref<AssetBundle> Bundle(std::initializer_list<std::pair<const char*, const char*>> files) {
        // The folder is kept in the fixture because the bundle is opened on its path and must
        // still find the files after this call returns.
        auto& folder = folders_.emplace_back(std::make_unique<TemporaryFolder>());
        for (const auto& [path, text] : files) folder->Write(path, text);
        return New<AssetBundle>(folder->Root());
    }

    static std::string Chunk(std::string_view name) {
        // A missing chunk becomes the text "none", so hits and misses compare the same way.
        const auto bytes = LuaManager::GetLuaData(name);
        return bytes ? std::string(AsText(*bytes)) : "none";
    }

private:
    std::vector<std::unique_ptr<TemporaryFolder>> folders_;
};

TEST_F(LuaManagerTest, AChunkIsFoundByItsBareNameInTheLogicBundlesFirst) {
    LuaManager::coreAB() = Bundle({{"core/Main.lua", "core main"}, {"core/UpdateCode.lua", "update"}});
    EXPECT_EQ(Chunk("UpdateCode"), "update");
    EXPECT_EQ(Chunk("UpdateCode.lua"), "update");
    EXPECT_EQ(Chunk("any/folder/Main.lua"), "core main");

    // Main.lua is now in three bundles. The logic bundles are searched before the core one and in
    // list order, so the second bundle's copy wins over "x/Main.lua" and "core/Main.lua".
    LuaManager::SetLogicAbList({Bundle({{"ui/Shop.lua", "shop"}}), Bundle({{"Main.lua", "first logic main"}}),
                                Bundle({{"x/Main.lua", "second logic main"}})});
    EXPECT_EQ(Chunk("Main"), "first logic main");
    EXPECT_EQ(Chunk("Shop"), "shop");
    EXPECT_EQ(Chunk("Missing"), "none");

    LuaManager::Dispose();
    EXPECT_TRUE(LuaManager::logicAB().empty());
    EXPECT_FALSE(LuaManager::coreAB());
    EXPECT_EQ(Chunk("Main"), "none");
}

TEST_F(LuaManagerTest, ResourceModeLoadsNoCoreBundle) {
    // No core.asset is written here: in this mode the load must return before it looks for one,
    // hence also no log line.
    game.Write("gamesetting.json", R"({"LoadByResource": 1, "lua_core": "core.asset"})");
    LuaManager::LoadLuaCore();
    EXPECT_FALSE(LuaManager::coreAB());
    EXPECT_EQ(log.Count("LoadLuaCore"), 0);
}

class NewAppCacheTest : public testing::TestWithParam<Platform> {};

TEST_P(NewAppCacheTest, ANewApplicationUsesThePackageAndOnlyTheWindowsPlayerKeepsTheCache) {
    const LogCapture log;
    TestEngine engine([](ApplicationSettings& settings) { settings.platform = GetParam(); });
    engine.game.Write("gamesetting.json", R"({"lua_core": "config/lua_core.asset", "isConfuse": 1})");
    const TemporaryFolder scripts;
    scripts.Write("Main.lua", "packaged");
    AssetBundle::Pack(scripts.Root(), engine.game / "config/lua_core.asset", 1024);
    const std::string cache = AssetLoaderManager::GetBasePath(AssetSource::Cache) + "config/lua_core.asset";
    // The copy below needs its target folder, so the folder is made first.
    Directory::Create(engine.data / "AssetBundles/Android/config");
    File::Copy(engine.game / "config/lua_core.asset", cache);

    // The flag must be set before the load, which acts on it. On Android the cached copy is then
    // gone, on Windows it stays, and on both the log says that no cache is used and Main is still
    // found.
    AssetLoaderManager::SetIsNewApp(true);
    LuaManager::LoadLuaCore();
    EXPECT_EQ(File::Exists(cache), GetParam() == Platform::Windows);
    EXPECT_EQ(log.Count("isCacheExit:False"), 1);
    EXPECT_EQ(log.Count("isConfuse:True"), 1);
    EXPECT_TRUE(LuaManager::GetLuaData("Main"));
}

INSTANTIATE_TEST_SUITE_P(Platforms, NewAppCacheTest, testing::Values(Platform::Android, Platform::Windows));

}  // namespace
}  // namespace zorb
