/*
 * Covers the bundle loader's offset and encrypted forms, its check for a new launch and its folder
 * paths, working on real files in temporary folders. The launch test is one sequence, in which the
 * stored value, the version file and the flag build on the steps before, so its order matters. The
 * folder test starts an engine of its own for each platform, since the platform is a start
 * setting.
 */
#include "core/common/AESEncryptScript.h"
#include "core/resources/AssetLoaderManager.h"
#include "core/shims/PlayerPrefs.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/File.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

class AssetLoaderManagerTest : public EngineTest {
protected:
    // The setting names the version file, which the launch test puts under AssetBundles/Android.
    AssetLoaderManagerTest() { game.Write("gamesetting.json", R"({"ResVersion": "version.txt"})"); }
};

TEST_F(AssetLoaderManagerTest, TheOffsetFormRoundTripsAlsoInPlaceAndOverALongerFile) {
    const std::string source = data.Write("ui.bundle", "PK-the-bundle-bytes");
    // The old content of 100 bytes is longer than the 24 written over it, so a leftover tail would
    // show in the comparison.
    const std::string target = data.Write("ui.offset", std::string(100, 'x'));
    // Success is an empty string here, but nullopt for the removing call. The bundle's first 5
    // bytes are repeated in front of it: PK-th, then all 19 bytes.
    EXPECT_EQ(AssetLoaderManager::AddOffsetAssetBunlde(source, target, 5), "");
    EXPECT_EQ(File::ReadAllText(target), "PK-thPK-the-bundle-bytes");
    EXPECT_EQ(AssetLoaderManager::RemoveOffsetAssetBundle(target, target, 5), std::nullopt);
    EXPECT_EQ(File::ReadAllText(target), "PK-the-bundle-bytes");

    EXPECT_EQ(AssetLoaderManager::AddOffsetAssetBunlde(source, source, 3), "");
    EXPECT_EQ(AssetLoaderManager::RemoveOffsetAssetBundle(source, source, 3), std::nullopt);
    EXPECT_EQ(File::ReadAllText(source), "PK-the-bundle-bytes");
}

TEST_F(AssetLoaderManagerTest, AFailingWriterLeavesTheTargetAsItWas) {
    // The target is the source: emptying it before knowing that the offset fits would lose the bundle.
    const std::string source = data.Write("ui.bundle", "short");
    // The bundle has 5 bytes, so 64 bytes can't be taken from its start.
    const std::string failure = AssetLoaderManager::AddOffsetAssetBunlde(source, source, 64);
    EXPECT_NE(failure.find("offset"), std::string::npos) << failure;
    EXPECT_TRUE(AssetLoaderManager::RemoveOffsetAssetBundle(source, source, 64));
    EXPECT_TRUE(AssetLoaderManager::RemoveOffsetAssetBundle(data / "missing", source, 0));
    EXPECT_EQ(File::ReadAllText(source), "short");
}

TEST_F(AssetLoaderManagerTest, ALaunchIsNewUntilTheScriptsStoreTheResourceVersion) {
    game.Write("AssetBundles/Android/version.txt", "v1");
    // With no stored value the launch counts as new; WriteResVersionMd5 below then stores the
    // value for v1.
    AssetLoaderManager::CheckIsNewApp();
    EXPECT_TRUE(AssetLoaderManager::IsNewApp());
    EXPECT_EQ(log.Count("PlayerPrefs_ResVersionMd5:null"), 1);
    AssetLoaderManager::WriteResVersionMd5();

    AssetLoaderManager::SetIsNewApp(false);
    AssetLoaderManager::CheckIsNewApp();
    EXPECT_FALSE(AssetLoaderManager::IsNewApp());

    // The changed content no longer matches the value stored for v1, so the launch is new again.
    game.Write("AssetBundles/Android/version.txt", "v2");
    AssetLoaderManager::CheckIsNewApp();
    EXPECT_TRUE(AssetLoaderManager::IsNewApp());

    // The reset removes the stored value and leaves a repair request of 1 in the preferences.
    AssetLoaderManager::ResetResVersionMd5(true);
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerPrefs_ResVersionMd5"));
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerPrefs_RepairResources", 0), 1);

    File::Delete(game / "AssetBundles/Android/version.txt");
    EXPECT_THROW(AssetLoaderManager::CheckIsNewApp(), Error);
    // With the value emptied, storing it fails instead of writing an empty string.
    AssetLoaderManager::SetResVersionMd5("");
    EXPECT_TRUE(FailsWith(AssetLoaderManager::WriteResVersionMd5, "ResVersionMd5 is null"));
}

TEST_F(AssetLoaderManagerTest, AnEncryptedBundleIsKeyedByItsBareNameByDefault) {
    const std::string plain = data / "plain.bundle";
    const TemporaryFolder content;
    content.Write("hello.txt", "hi");
    AssetBundle::Pack(content.Root(), plain, 16);
    // The default key is the file name up to its first dot, so hero.v2.bundle gives hero, the key
    // used for encrypting.
    const std::string encrypted = data / "packs/hero.v2.bundle";
    ASSERT_TRUE(AESEncryptScript::EncryptFileToFile(plain, "hero", encrypted, false));

    const Ref<AssetBundle> bundle = AssetLoaderManager::LoadFromMemory(encrypted, 16);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("hello.txt")->GetText(), "hi");
    // A key given by the caller takes the place of the derived one, so this load fails.
    EXPECT_FALSE(AssetLoaderManager::LoadFromMemory(encrypted, 16, "villain"));
    EXPECT_GE(log.TakeErrors(), 1);
}

struct Folders {
    Platform platform;
    const char* streaming;
};

class BundleFolderTest : public testing::TestWithParam<Folders> {};

TEST_P(BundleFolderTest, TheCacheIsTheAndroidFolderOnEveryPlatform) {
    const LogCapture log;
    TestEngine engine([](ApplicationSettings& settings) { settings.platform = GetParam().platform; });
    engine.game.Write("gamesetting.json", "{}");
    EXPECT_EQ(AssetLoaderManager::GetBasePath(AssetSource::StreamingAssets),
              engine.game.Root() + "/AssetBundles/" + GetParam().streaming + "/");
    EXPECT_EQ(AssetLoaderManager::GetBasePath(AssetSource::Cache),
              engine.data.Root() + "/AssetBundles/Android/");
    EXPECT_EQ(AssetLoaderManager::GetBasePath(static_cast<AssetSource>(7)), "");
}

// MacOS shares the IOS folder for shipped bundles, while the expected cache folder is the same in
// all four cases.
INSTANTIATE_TEST_SUITE_P(Platforms, BundleFolderTest,
                         testing::Values(Folders{Platform::Android, "Android"}, Folders{Platform::IOS, "IOS"},
                                         Folders{Platform::MacOS, "IOS"},
                                         Folders{Platform::Windows, "Windows"}));

}  // namespace
}  // namespace zorb
