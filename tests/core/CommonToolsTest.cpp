/*
 * Checks the stateless helpers for digests, object paths, gzip and packaged files, and the small
 * interface of the native library. The tests do not depend on each other. They use two folders of
 * the fixture: files under game count as packaged, files under data do not.
 */
#include "core/common/CommonTools.h"
#include "core/shims/Bootstrap.h"
#include "engine/base/File.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

class CommonToolsTest : public EngineTest {};

TEST_F(CommonToolsTest, DigestsAreLowerCaseHexadecimalOfTheUtf8Bytes) {
    // 0x00 and 0x0F would lose a digit without zero padding, and 0xAB shows the letter case.
    const uint8_t bytes[] = {0x00, 0xAB, 0x0F};
    EXPECT_EQ(CommonTools::TransformHashByte(bytes), "00ab0f");
    EXPECT_EQ(CommonTools::TransformHashByte({}), "");
    EXPECT_EQ(CommonTools::GetMd5("龙"), CommonTools::GetMd5(AsBytes("龙")));
    // This and the digest of "abc" below are the well-known MD5 values, so they test the algorithm
    // itself and not just that two overloads agree.
    EXPECT_EQ(CommonTools::GetMd5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(CommonTools::GetFileMd5(data.Write("abc.txt", "abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_NE(CommonTools::GetUniqueMd5Str(), CommonTools::GetUniqueMd5Str());
}

TEST_F(CommonToolsTest, TheDigestOfAMissingFileIsEmptyAndLogged) {
    EXPECT_EQ(CommonTools::GetFileMd5(data / "gone.bin"), "");
    // The slash binds tighter than the plus, so the expected text is the prefix followed by the
    // full path.
    EXPECT_EQ(log.TakeErrors("GetFileMd5_Eroor:" + data / "gone.bin"), 1);
}

TEST_F(CommonToolsTest, ObjectPathsStopBelowTheGivenAncestor) {
    const auto root = New<SceneObject>("Root");
    const auto child = New<SceneObject>("Child");
    const auto leaf = New<SceneObject>("Leaf");
    child->GetTransform().SetParent(&root->GetTransform());
    leaf->GetTransform().SetParent(&child->GetTransform());
    // The object's own name is kept even when it is itself the given ancestor.
    EXPECT_EQ(CommonTools::FindSceneObjectPath(*leaf, leaf), "Leaf");
    EXPECT_EQ(CommonTools::FindSceneObjectPath(*leaf, nullptr), "Root/Child/Leaf");
    EXPECT_EQ(CommonTools::FindSceneObjectPath(*leaf, root), "Child/Leaf");
    // An ancestor that is not on the parent chain is never met, so the walk goes on to the root.
    EXPECT_EQ(CommonTools::FindSceneObjectPath(*leaf, New<SceneObject>("Elsewhere")), "Root/Child/Leaf");
}

TEST_F(CommonToolsTest, GzipRoundTripsEmptyAndLongData) {
    std::string longText;
    for (int i = 0; i < 5000; ++i) longText += static_cast<char>('a' + i % 26);
    // Empty input still packs to a gzip header, so reading byte 0 is valid for both texts.
    for (const std::string& text : {std::string(), longText}) {
        const Bytes packed = CommonTools::CompressGZip(AsBytes(text));
        EXPECT_EQ(packed.at(0), 0x1f);
        EXPECT_EQ(AsText(CommonTools::UnGZip(packed)), text);
    }
    EXPECT_THROW(CommonTools::UnGZip(AsBytes("not gzip")), Error);
}

TEST_F(CommonToolsTest, HidingAMissingFrameRateCounterMakesNone) {
    CommonTools::ShowFps(false);
    EXPECT_FALSE(SceneObject::Find(CommonTools::fpsCounterName));
}

TEST_F(CommonToolsTest, PackagedFilesAreReadOnlyThroughTheDeviceOnAndroid) {
    const std::string inside = game.Write("inside.txt", "packaged");
    EXPECT_TRUE(CommonTools::IsPackaged(inside));
    EXPECT_FALSE(CommonTools::IsPackaged(data.Write("outside.txt", "loose")));
    EXPECT_EQ(CommonTools::ReadAllText(inside), "packaged");
    // A missing packaged file gives no value, whereas a missing loose file throws; callers have to
    // handle both.
    EXPECT_EQ(CommonTools::ReadAllText(game / "missing.txt"), std::nullopt);
    EXPECT_THROW(CommonTools::ReadAllText(data / "missing.txt"), Error);
}

TEST_F(CommonToolsTest, TheNativeLibraryNamesTheMachineAndKeepsTheChosenFolder) {
    const auto abi = Bootstrap::get_arch_abi();
    ASSERT_TRUE(abi);
    EXPECT_FALSE(abi->empty());
    // The library remembers the folder between calls, so it is cleared first. Each later call
    // reports the folder in place before it, which is why "patch" comes back one call late.
    Bootstrap::use_data_dir("", "");
    EXPECT_EQ(Bootstrap::use_data_dir("patch", "package"), "");
    EXPECT_EQ(Bootstrap::use_data_dir(std::nullopt, std::nullopt), "patch");
    EXPECT_EQ(Bootstrap::use_data_dir("", ""), "");
}

}  // namespace
}  // namespace zorb
