/*
 * Tests two small helpers: the manifest that lists which bundles a bundle needs, and the lookup of
 * a type by its class name. The manifest is filled by hand with shared and circular dependencies.
 * The type lookup is checked through the errors it leaves in the log.
 */
#include "core/resources/BundleManifest.h"
#include "core/shims/CustomReflection.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

using Names = std::vector<std::string>;

class ShimsTest : public EngineTest {};

TEST_F(ShimsTest, AManifestListsABundleAndAllItNeedsDepthFirstAndEachOnce) {
    BundleManifest manifest;
    // From hero the walk takes body, then skin, whose link back to hero is skipped as already
    // listed, then bones. It ends with weapon, whose skin is listed too.
    manifest.data = {{"hero", {"body", "weapon"}},
                     {"body", {"skin", "bones"}},
                     {"weapon", {"skin"}},
                     {"skin", {"hero"}},
                     {"bones", {}}};
    EXPECT_EQ(manifest.GetDependencies("hero"), (Names{"hero", "body", "skin", "bones", "weapon"}));
    EXPECT_EQ(manifest.GetDependencies("bones"), Names{"bones"});
    EXPECT_EQ(manifest.GetDirectDependencies("weapon"), Names{"skin"});
    // Names are matched with their case, and an unknown one gives no list at all rather than an
    // empty one.
    EXPECT_EQ(manifest.GetDirectDependencies("Hero"), std::nullopt);
    EXPECT_EQ(manifest.GetAllAssetBundles(), (Names{"hero", "body", "weapon", "skin", "bones"}));
}

TEST_F(ShimsTest, AnUnknownClassNameIsReportedOnceAndThenRemembered) {
    CustomReflection& reflection = CustomReflection::Instatnce();
    EXPECT_EQ(reflection.GetType("SceneObject"), &TypeOf<SceneObject>());
    EXPECT_EQ(reflection.GetType("Griffin"), nullptr);
    EXPECT_EQ(reflection.GetType("Griffin"), nullptr);
    // Two failed lookups leave one error, since the second is answered from memory.
    EXPECT_EQ(log.TakeErrors("GetType cannot findType:Griffin"), 1);
}

}  // namespace
}  // namespace zorb
