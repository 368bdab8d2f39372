/*
 * Tests the shader lookup that asks the engine first and then a table filled from the game's
 * bundle. Handing a bundle to setAssets fills the table, and RestartGame empties it while the
 * bundle itself stays set. The table takes one filling between restarts, so a test that sets a
 * bundle twice must restart in between.
 */
#include "core/graphics/ShaderFind.h"
#include "engine/graphics/Graphics.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

/// A shader bundle of the game: one shader of its own, and one that has the name of a built-in one.
class ShaderFindTest : public EngineTest {
protected:
    ShaderFindTest() {
        RegisterGraphicsTypes();
        const std::string body = "\n@fragment\nvoid main() { fragColor = vec4(1.0); }\n";
        game.Write("Shaders/Glow.shader", "shader \"Game/Glow\"" + body);
        // Shares its name with a built-in shader, so that a lookup has to choose between the two.
        game.Write("Shaders/Lit.shader", "shader \"Lit\"" + body);
    }

    Ref<AssetBundle> Bundle() const { return New<AssetBundle>(game / "Shaders"); }
};

TEST_F(ShaderFindTest, TheEngineComesFirstAndTheBundleFillsIn) {
    EXPECT_TRUE(ShaderFind::Find("Lit"));
    EXPECT_FALSE(ShaderFind::Find("Game/Glow"));
    // A null bundle is ignored and does not count as the one permitted write: the real bundle
    // below is still accepted. Nor does null clear a bundle that is already set.
    ShaderFind::setAssets(nullptr);
    EXPECT_FALSE(ShaderFind::assets());

    const Ref<AssetBundle> bundle = Bundle();
    ShaderFind::setAssets(bundle);
    EXPECT_TRUE(ShaderFind::Find("Game/Glow"));
    EXPECT_EQ(ShaderFind::Find("Lit"), Shader::Find("Lit")) << "the engine's shader wins";
    ShaderFind::setAssets(nullptr);
    EXPECT_EQ(ShaderFind::assets(), bundle);
}

TEST_F(ShaderFindTest, ASecondWriteFailsUntilARestartEmptiesTheTable) {
    const Ref<AssetBundle> bundle = Bundle();
    ShaderFind::setAssets(bundle);
    // Even the same bundle is refused, because its shader names are in the table already.
    EXPECT_TRUE(FailsWith([&] { ShaderFind::setAssets(bundle); }, "has been added already"));
    // Only the table is emptied. The bundle must be handed over again before its shaders are
    // found.
    ShaderFind::RestartGame();
    EXPECT_EQ(ShaderFind::assets(), bundle);
    ShaderFind::setAssets(bundle);
    EXPECT_TRUE(ShaderFind::Find("Game/Glow"));
}

TEST_F(ShaderFindTest, ABundleShaderIsFoundByItsExactNameAndOnlyWhileTheTableHoldsIt) {
    const Ref<AssetBundle> bundle = Bundle();
    ShaderFind::setAssets(bundle);
    const Ref<Shader> glow = ShaderFind::Find("Game/Glow");
    // This reference keeps the shader alive past the restart, so a failed lookup there comes from
    // the empty table and not from a shader that has gone.
    ASSERT_TRUE(glow);
    EXPECT_FALSE(ShaderFind::Find("game/glow")) << "the table's names are exact";
    EXPECT_TRUE(ShaderFind::Find("lit")) << "the engine's lookup takes any case";
    ShaderFind::RestartGame();
    EXPECT_FALSE(ShaderFind::Find("Game/Glow")) << "the shader still lives, but the table is empty";
    EXPECT_EQ(Shader::Find("game/glow"), glow) << "materials of a loaded bundle still find it";
    ShaderFind::setAssets(bundle);
    EXPECT_TRUE(ShaderFind::Find("Game/Glow"));
}

}  // namespace
}  // namespace zorb
