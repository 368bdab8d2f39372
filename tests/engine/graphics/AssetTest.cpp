/*
 * Writes small asset files into the test game's folder and loads them through an asset bundle,
 * checking that their fields arrive in the finished objects. Files with a mistake must fail with a
 * message that names both the file and what is wrong in it. The graphics types are registered
 * before each test, and the files are written before the bundle over their folder is made.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/graphics/GraphicsTest.h"
#include "engine/graphics/Texture2D.h"

namespace zorb {
namespace {

class AssetTest : public GraphicsTest {
protected:
    void SetUp() override { RegisterGraphicsTypes(); }

    // Each call makes a new bundle over the Art folder, so a test writes its files first and then
    // asks for one.
    Ref<AssetBundle> Bundle() const { return New<AssetBundle>(game.Root() + "/Art"); }
};

TEST_F(AssetTest, MaterialsTexturesAndMeshesComeFromTheirFiles) {
    game.Write("Art/stripes.png", std::string(AsText(Picture(4, 2, {255, 0, 0, 255}).EncodePng())));
    // A tiling holds the scale in its first two numbers and the offset in the last two. The colour
    // gives three numbers and gets an alpha of 1.
    game.Write("Art/grass.material", R"({
        "shader": "Unlit/Texture", "renderQueue": 2100, "keywords": ["WINDY"], "disabledPasses": ["Outline"],
        "values": {"_Color": [1, 0.5, 0], "_Strength": 0.3},
        "textures": {"_MainTex": "stripes.png"},
        "tilings": {"_MainTex": [4, 2, 0.5, 0]}
    })");
    game.Write("Art/target.rendertexture",
               R"({"width": 64, "height": 32, "depthBits": 24, "format": "RGBAHalf"})");
    game.Write("Art/wedge.mesh",
               R"({"vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "triangles": [0, 1, 2]})");
    const Ref<AssetBundle> bundle = Bundle();

    // The name has no extension here, and the material finds its texture by the file name beside
    // it.
    const Ref<Material> material = bundle->LoadAsset<Material>("grass");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetShader()->Name(), "Unlit/Texture");
    EXPECT_EQ(material->GetRenderQueue(), 2100);
    EXPECT_TRUE(material->IsKeywordEnabled("WINDY"));
    EXPECT_FALSE(material->IsPassEnabled("Outline"));
    EXPECT_TRUE(IsNear(material->MainColor(), Color(1, 0.5f, 0, 1)));
    EXPECT_FLOAT_EQ(material->GetFloat("_Strength"), 0.3f);
    EXPECT_EQ(material->GetTextureScale("_MainTex"), Vector2(4, 2));
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), Vector2(0.5f, 0));
    const Ref<Texture2D> stripes = material->MainTexture().As<Texture2D>();
    ASSERT_TRUE(stripes);
    EXPECT_EQ(stripes->wrapMode, TextureWrapMode::Repeat);  // Its sides are powers of two.
    EXPECT_GT(stripes->MipmapCount(), 1);

    const Ref<RenderTexture> target = bundle->LoadAsset<RenderTexture>("target");
    EXPECT_EQ(target->Descriptor(), (RenderTextureDescriptor{64, 32, 24, RenderTextureFormat::RGBAHalf}));
    const Ref<Mesh> wedge = bundle->LoadAsset<Mesh>("wedge");
    EXPECT_EQ(wedge->VertexCount(), 3);
    EXPECT_EQ(wedge->Triangles().size(), 3u);
}

TEST_F(AssetTest, ABadAssetNamesItsFileAndField) {
    game.Write("Art/missing.material", R"({"shader": "No/Such"})");
    game.Write("Art/wrong.material", R"({"shader": "Lit", "values": {"_Color": [1]}})");
    game.Write("Art/broken.shader", "shader \"Broken\"\nblend Often\n@fragment\nvoid main() {}\n");
    // With a single vertex, 0 is the one valid index, so the 3 points past the end.
    game.Write("Art/past.mesh", R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 3]})");
    // The height is left out and falls back to 256, which is why the message reads 0 by 256.
    game.Write("Art/empty.rendertexture", R"({"width": 0})");
    const Ref<AssetBundle> bundle = Bundle();
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"missing.material", "No/Such"}, {"wrong.material", "field \"values\""}, {"broken.shader", "line 2"},
        {"past.mesh", "index 3"},        {"empty.rendertexture", "0 by 256"},
    };
    for (const auto& [name, message] : cases) {
        // The assets are asked for by their full file names, so the failure can be searched for
        // the same name.
        const std::string failure = FailureOf([&] { bundle->LoadAsset(name); });
        EXPECT_TRUE(Contains(failure, name) && Contains(failure, message)) << failure;
    }
}

}  // namespace
}  // namespace zorb
