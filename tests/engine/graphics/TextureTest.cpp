/*
 * Checks textures from both sides: what the pixel calls return to the program, and what a camera
 * draws with them. Pixel writes go to a copy that the program can read and reach the drawn picture
 * only through Apply, so the tests step frames before and after it. Other tests cover refused
 * sizes and files, the wrap modes, the render texture formats, and a pool whose textures are
 * borrowed, given back and freed once idle.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/graphics/GraphicsTest.h"
#include "engine/graphics/Texture2D.h"

namespace zorb {
namespace {

using TextureTest = GraphicsTest;

TEST_F(TextureTest, BadSizesAndPicturesAreErrors) {
    EXPECT_TRUE(FailsWith([] { New<Texture2D>(0, 4); }, "cannot be 0 by 4 pixels"));
    EXPECT_TRUE(FailsWith([] { New<RenderTexture>(16, -1); }, "cannot be 16 by -1 pixels"));
    // It is the flag at the end that asks for equal sides; the pool tests below borrow 32 by 16
    // textures without it.
    EXPECT_TRUE(FailsWith(
        [] {
            New<RenderTexture>(RenderTextureDescriptor{16, 8, 0, RenderTextureFormat::RGBA32, true});
        },
        "must be square"));
    RegisterGraphicsTypes();
    // The bytes start with the signature of a PNG but no image follows, so the file looks like a
    // picture and fails only when it is decoded.
    game.Write("Art/broken.png", "\x89PNG\r\n\x1a\nnot really");
    game.Write("Art/grass.texture", R"({"picture": "broken.png", "filterMode": "Fuzzy"})");
    const Ref<AssetBundle> bundle = New<AssetBundle>(game.Root() + "/Art");
    EXPECT_TRUE(FailsWith([&] { bundle->LoadAsset<Texture2D>("broken.png"); }, "broken.png"));
    // The error has to name the asset that was asked for, not just the picture it refers to.
    EXPECT_TRUE(FailsWith([&] { bundle->LoadAsset<Texture2D>("grass.texture"); }, "grass.texture"));
}

TEST_F(TextureTest, PixelsWrapAsTheTextureSays) {
    const Ref<Texture2D> texture = New<Texture2D>(2, 2);
    texture->SetPixel(0, 0, Color::red);
    texture->SetPixel(1, 0, Color::green);
    // The row holds red at 0 and green at 1. Repeat takes 2 back to 0 and -1 to 1; Clamp stops at
    // the nearer end; Mirror runs 0, 1, 1, 0, so 2 is green and 3 is red.
    const std::tuple<TextureWrapMode, int, Color> cases[] = {
        {TextureWrapMode::Repeat, 2, Color::red},   {TextureWrapMode::Repeat, -1, Color::green},
        {TextureWrapMode::Clamp, 5, Color::green},  {TextureWrapMode::Clamp, -3, Color::red},
        {TextureWrapMode::Mirror, 2, Color::green}, {TextureWrapMode::Mirror, 3, Color::red}};
    for (const auto& [mode, x, color] : cases) {
        texture->wrapMode = mode;
        EXPECT_TRUE(IsNear(texture->GetPixel(x, 0), color)) << ToString(mode) << " " << x;
    }
    texture->wrapMode = TextureWrapMode::Clamp;
    // In a texture two texels wide the centres lie at 0.25 and 0.75. Across, 0.5 is halfway
    // between red and green; upward, 0.25 is the centre of row 0, so row 1, which was never set,
    // adds nothing.
    EXPECT_TRUE(IsNear(texture->GetPixelBilinear(0.5f, 0.25f), Color(0.5f, 0.5f, 0, 1)));

    // The format stores no alpha, so the 0 of the clear colour is lost and reads back as 1.
    const Ref<Texture2D> opaque = New<Texture2D>(1, 1, TextureFormat::RGB24);
    opaque->SetPixel(0, 0, Color::clear);
    EXPECT_EQ(opaque->GetPixel(0, 0).a, 1);
    // This gives up the readable copy, so the pixel checks on this texture have to come before it.
    opaque->Apply(false);
    EXPECT_FALSE(opaque->IsReadable());
    EXPECT_TRUE(FailsWith([&] { opaque->GetPixel(0, 0); }, "not readable"));
    // A block of 2 by 2 starting at (1, 1) would need a third row and column.
    EXPECT_TRUE(
        FailsWith([&] { texture->SetPixels32(1, 1, 2, 2, std::vector<Color32>(4)); }, "does not fit"));
}

// A single texel is clamped whatever the texture says, since it samples the same; grown to more texels, the
// texture repeats again as it says.
TEST_F(TextureTest, ATextureGrownOutOfOneTexelRepeatsAsItSays) {
    const Ref<Camera> camera = MakeCamera();
    const Ref<Texture2D> texture = New<Texture2D>(1, 1);
    // Without blending between texels each cell has one flat colour, so the cells can be compared
    // exactly.
    texture->filterMode = FilterMode::Point;
    const Ref<Material> material = New<Material>(Shader::Get("Unlit/Texture"));
    material->SetMainTexture(texture);
    material->SetTextureScale("_MainTex", {2, 1});
    const Ref<SceneObject> quad = Primitives::Create(PrimitiveType::Quad);
    quad->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    quad->GetTransform().SetLocalScale({4, 4, 1});
    Step();
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::white));

    Picture halves(2, 1);
    halves.At(0, 0) = {255, 0, 0, 255};
    halves.At(1, 0) = {0, 255, 0, 255};
    // The same texture object goes from one texel to two, so a clamp chosen for the single texel
    // must not outlast it.
    texture->SetPicture(halves);
    Step();
    // Four cells across the quad, two a repeat; a clamped texture would stretch its edge over the second.
    const Picture frame = camera->targetTexture->ReadPixels();
    Color32 cells[4];
    // Reads columns 16, 27, 38 and 49, one in each cell. Repeating gives red, green, red, green;
    // clamping would give red, green, green, green, and the first comparison would fail.
    for (int cell = 0; cell < 4; ++cell) cells[cell] = frame.At(16 + cell * 11, side / 2);
    EXPECT_EQ(cells[0], cells[2]);
    EXPECT_EQ(cells[1], cells[3]);
    EXPECT_NE(cells[0], cells[1]);
}

TEST_F(TextureTest, ChangesShowOnceApplied) {
    const Ref<Camera> camera = MakeCamera();
    const Ref<Texture2D> texture = New<Texture2D>(4, 4);
    texture->filterMode = FilterMode::Point;
    const Ref<Material> material = New<Material>(Shader::Get("Unlit/Texture"));
    material->SetMainTexture(texture);
    Shape(Color::white)->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    Step();
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::white));

    const std::vector<Color32> red(16, Color32(255, 0, 0));
    texture->SetPixels32(0, 0, 4, 4, red);
    Step();
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::white));
    texture->Apply();
    Step();
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::red));

    // Reading the picture back into a texture.
    const Ref<Texture2D> copy = New<Texture2D>(side, side);
    // ReadPixels copies from the current target, so the camera's texture has to be set as the
    // target first.
    Graphics::SetTarget({camera->targetTexture});
    copy->ReadPixels({0, 0, side, side});
    EXPECT_TRUE(IsNear(copy->GetPixel(side / 2, side / 2), Color::red));
    EXPECT_TRUE(IsNear(copy->GetPixel(0, 0), Color::blue));
    EXPECT_TRUE(FailsWith([&] { copy->ReadPixels({0, 0, side + 1, 4}); }, "lies outside"));
}

TEST_F(TextureTest, ThePoolLendsAndTakesBackTextures) {
    const RenderTextureDescriptor descriptor{32, 16, 24};
    const Ref<RenderTexture> first = RenderTexture::GetTemporary(descriptor);
    const Ref<RenderTexture> second = RenderTexture::GetTemporary(descriptor);
    EXPECT_NE(first, second);
    RenderTexture::ReleaseTemporary(first);
    // If the pool listed the texture twice, two later borrowers could be handed the same one.
    RenderTexture::ReleaseTemporary(first);  // Twice is ignored.
    RenderTexture::ReleaseTemporary(nullptr);
    EXPECT_EQ(RenderTexture::GetTemporary(descriptor), first);
    EXPECT_NE(RenderTexture::GetTemporary({32, 16, 0}), first);
    RenderTexture::ReleaseTemporary(first);

    // One that lies idle is freed; then the next loan is a new one.
    Step(20);
    // Only the test's own reference is left, so the pool has let go. That reference also keeps the
    // object alive, so the next loan cannot be a new texture at the same address.
    EXPECT_EQ(first->ReferenceCount(), 1);
    EXPECT_NE(RenderTexture::GetTemporary(descriptor), first);
}

TEST_F(TextureTest, FreeingTheIdleTexturesOfThePoolKeepsThoseOnLoan) {
    const RenderTextureDescriptor descriptor{16, 16, 0};
    const Ref<RenderTexture> idle = RenderTexture::GetTemporary(descriptor);
    const Ref<RenderTexture> lent = RenderTexture::GetTemporary(descriptor);
    RenderTexture::ReleaseTemporary(idle);
    RenderTexture::FreeIdleTemporaries();
    EXPECT_EQ(idle->ReferenceCount(), 1);
    // This loan is not given back, which leaves the texture released below as the only idle one
    // that fits.
    EXPECT_NE(RenderTexture::GetTemporary(descriptor), idle);

    // The one on loan is still the pool's: given back, it is lent again.
    RenderTexture::ReleaseTemporary(lent);
    EXPECT_EQ(RenderTexture::GetTemporary(descriptor), lent);
}

TEST_F(TextureTest, RenderTexturesOfEveryFormatCanBeDrawnIntoAndRead) {
    for (const RenderTextureFormat format : {RenderTextureFormat::RGBA32, RenderTextureFormat::RGBAHalf,
                                             RenderTextureFormat::R8, RenderTextureFormat::RFloat}) {
        const Ref<RenderTexture> texture = New<RenderTexture>(8, 8, 0, format);
        // Alpha is set to 1 before comparing, so that only the colour channels count. Red is used
        // below because formats with a single channel can hold it too.
        EXPECT_TRUE(IsNear(PixelOf(*texture, 0, 0).WithAlpha(1), Color::black))
            << ToString(format);  // Starts clear.
        Graphics::SetTarget({texture});
        Graphics::Clear(false, true, Color::red);
        EXPECT_TRUE(IsNear(PixelOf(*texture, 3, 3), Color::red)) << ToString(format);
    }
}

}  // namespace
}  // namespace zorb
