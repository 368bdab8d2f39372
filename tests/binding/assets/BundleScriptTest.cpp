/*
 * Packs a small folder into a zip and has scripts open it, read its manifest and compress it anew.
 * The asynchronous calls return request objects that are unfinished at first, so the tests step a
 * frame before they look at the results. Assets are asked for by file name without the extension:
 * "notes" is pack/notes.txt.
 */
#include "binding/BindingTest.h"
#include "engine/assets/AssetBundle.h"
#include "engine/base/File.h"

namespace zorb {
namespace {

class BundleScriptTest : public BindingTest {
protected:
    BundleScriptTest() {
        data.Write("pack/readme.txt", std::string(4000, 'z'));
        data.Write("pack/notes.txt", "notes");
        // The dependencies form a cycle, from "ui" over "fonts" and "base" back to "ui", while
        // "extra" has neither hash nor dependencies.
        data.Write("pack/build.manifest", R"({"bundles": {
            "ui": {"hash": "u1", "dependencies": ["fonts", "base"]},
            "fonts": {"hash": "f1", "dependencies": ["base"]},
            "base": {"hash": "b1", "dependencies": ["ui"]},
            "extra": {}}})");
        AssetBundle::Pack(data / "pack", data / "pack.zip");
        SetGlobal("root", data.Root());
    }
};

TEST_F(BundleScriptTest, RequestsFinishInALaterFrame) {
    ASSERT_TRUE(Runs(R"lua(
        opening = Engine.AssetBundle.LoadFromFileAsync(root .. "/pack.zip")
        broken = Engine.AssetBundle.LoadFromMemoryAsync("not a zip")
        assert(not opening.isDone and opening.assetBundle == nil)
    )lua"));
    Step();
    ASSERT_TRUE(Runs(R"lua(
        assert(opening.isDone and opening.assetBundle ~= nil)
        assert(broken.isDone and broken.assetBundle == nil)
        one = opening.assetBundle:LoadAssetAsync("notes", Engine.TextAsset)
        all = opening.assetBundle:LoadAllAssetsAsync()
        none = opening.assetBundle:LoadAssetAsync("nothing")
    )lua"));
    log.TakeErrors();  // The bundle that is no zip says so in the log.
    // Requests made after the first step need a step of their own. Loading everything gives 3
    // assets, one for each file written by the fixture.
    Step();
    EXPECT_TRUE(Runs(R"lua(
        assert(one.isDone and one.asset.text == "notes")
        assert(all.allAssets.Length == 3, all.allAssets.Length)
        assert(none.isDone and none.asset == nil)
    )lua"));
}

// "ui" lists "fonts" before "base", but "fonts" itself needs "base", so the full list must turn
// them round. The direct list keeps the order of the manifest.
TEST_F(BundleScriptTest, ManifestsGiveHashesAndDependenciesInLoadOrder) {
    EXPECT_TRUE(Runs(R"lua(
        local bundle = Engine.AssetBundle.LoadFromFile(root .. "/pack.zip")
        local manifest = bundle:LoadAsset("build", Engine.BundleManifest)
        assert(manifest:GetAllAssetBundles().Length == 4)
        assert(manifest:GetAssetBundleHash("fonts") == "f1" and manifest:GetAssetBundleHash("none") == "")
        assert(manifest:GetDirectDependencies("ui")[0] == "fonts")
        -- Needed first comes first; the cycle back to "ui" is left out.
        local all = manifest:GetAllDependencies("ui")
        assert(all.Length == 2 and all[0] == "base" and all[1] == "fonts", all.Length)
        assert(manifest:GetAllDependencies("extra").Length == 0)
    )lua"));
}

TEST_F(BundleScriptTest, RecompressingKeepsEveryFileAndReportsFailures) {
    ASSERT_TRUE(Runs(R"lua(
        local B = Engine.BundleCompression
        assert(B.Uncompressed.level == 0 and B.Smallest.level == 9 and B.WithLevel(3).level == 3)
        assert(not pcall(B.WithLevel, 10))
        stored = Engine.AssetBundle.RecompressAssetBundleAsync(root .. "/pack.zip", root .. "/stored.zip", B.Uncompressed)
        failed = Engine.AssetBundle.RecompressAssetBundleAsync(root .. "/none.zip", root .. "/x.zip", B.Fast)
    )lua"));
    // One frame ends both requests; the failed one is done as well, and gives its reason in
    // `result`.
    Step();
    EXPECT_TRUE(Runs(R"lua(
        assert(stored.isDone and stored.success and stored.result == "Success")
        assert(stored.inputPath == root .. "/pack.zip")
        assert(failed.isDone and not failed.success and failed.result:find("none.zip"), failed.result)
        local again = Engine.AssetBundle.LoadFromFile(root .. "/stored.zip")
        assert(#again:LoadAsset("readme").text == 4000)
    )lua"));
    // The 4000 equal letters shrink to little when compressed, but take their full size at level
    // 0, so the stored bundle must be the larger one.
    EXPECT_GT(File::Size(data / "stored.zip"), File::Size(data / "pack.zip"));
    // A failed request must not leave an output file behind.
    EXPECT_FALSE(File::Exists(data / "x.zip"));
}

}  // namespace
}  // namespace zorb
