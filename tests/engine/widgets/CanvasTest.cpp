/*
 * Draws widgets on a canvas and checks them from two sides: the triangles a graphic builds and the
 * pixels that reach the screen. Properties set on a widget take effect on a rebuild, so the tests
 * either rebuild the graphic directly or step a frame before they read anything. Counters of draw
 * calls and rebuilds show how much work a frame took. Most rectangles are given as x, y, width and
 * height in screen pixels, with y pointing up.
 */
#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/graphics/Texture2D.h"
#include "engine/widgets/WidgetTest.h"
#include "engine/widgets/canvas/CanvasGroup.h"
#include "engine/widgets/canvas/CanvasScaler.h"
#include "engine/widgets/canvas/CanvasSystem.h"
#include "engine/widgets/canvas/RectMask.h"
#include "engine/widgets/events/EventSystem.h"
#include "engine/widgets/visuals/RawImage.h"
#include "engine/widgets/visuals/ShadowEffect.h"
#include "engine/widgets/visuals/Sprite.h"
#include "support/Paths.h"

namespace zorb {
namespace {

/// The rectangle around a graphic's vertices, in its own space.
Rect BoundsOf(Graphic& graphic) {
    // Brings the triangles up to date with the latest settings before they are measured.
    graphic.Rebuild();
    // Starts inside out so that the first vertex sets both corners. Without vertices it stays that
    // way, so callers have to leave out empty graphics.
    Vector2 low(infinity), high(-infinity);
    for (const WidgetVertex& vertex : graphic.Triangles().Vertices()) {
        low = glm::min(low, Vector2(vertex.position));
        high = glm::max(high, Vector2(vertex.position));
    }
    return Rect::FromCorners(low, high);
}

class CanvasTest : public WidgetTest {
protected:
    /// A 32 by 32 sprite: red with a border of 8 white pixels.
    static Ref<Sprite> Framed() {
        Picture picture(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const bool border = x < 8 || y < 8 || x >= 24 || y >= 24;
                picture.At(x, y) = border ? Color32(255, 255, 255, 255) : Color32(255, 0, 0, 255);
            }
        // The last argument is the border on the four sides, matching the 8 white pixels and
        // leaving a middle of 16 by 16.
        return Sprite::Create(*New<Texture2D>(std::move(picture)), {}, {8, 8, 8, 8});
    }

    // Reads what has already been drawn, so a change shows here after the next step.
    static Color Pixel(int x, int y) { return Graphics::ReadScreen().At(x, y); }

    int DrawCalls() {
        // The counter is a running total, so the calls of one frame are the difference across a
        // step. Calling this therefore advances the engine by a frame.
        const int64_t before = Graphics::Counters().drawCalls;
        Step();
        return static_cast<int>(Graphics::Counters().drawCalls - before);
    }
};

TEST_F(CanvasTest, ImagesAreSimpleSlicedTiledOrFilled) {
    const Ref<Sprite> sprite = Framed();
    const Ref<Image> image = Add<Image>({100, 100, 100, 100});
    image->SetSprite(sprite);
    // The cases share one image and their settings carry over, so their order matters. The hollow
    // sliced case comes after the tiled one, which needs its centre, and the vertical fill still
    // uses the amount of 0.25 set before it: the top quarter, from 75 to 100. Nine quads of four
    // vertices make the 36 of the sliced case, and eight without the centre make 32.
    const struct {
        Image::DrawMode mode;
        std::function<void()> set;
        int vertices;
        Rect bounds;
    } cases[] = {
        {Image::DrawMode::Simple, [] {}, 4, {0, 0, 100, 100}},
        {Image::DrawMode::Sliced, [] {}, 36, {0, 0, 100, 100}},
        // The 84 pixels between the borders take six of the sprite's 16-pixel middles a side, the last cut
        // short; the edges repeat as often, and the corners are drawn once.
        {Image::DrawMode::Tiled, [] {}, 4 * (36 + 24 + 4), {0, 0, 100, 100}},
        {Image::DrawMode::Sliced, [&] { image->SetFillCenter(false); }, 32, {0, 0, 100, 100}},
        {Image::DrawMode::Filled, [&] { image->SetFillAmount(0.25f); }, 4, {0, 0, 25, 100}},
        {Image::DrawMode::Filled,
         [&] {
             image->SetFillMethod(Image::FillMethod::Vertical);
             image->SetFillReversed(true);
         },
         4,
         {0, 75, 100, 25}},
        {Image::DrawMode::Filled, [&] { image->SetFillAmount(0); }, 0, {}},
    };
    for (const auto& c : cases) {
        image->SetDrawMode(c.mode);
        c.set();
        image->Rebuild();
        EXPECT_EQ(image->Triangles().VertexCount(), c.vertices) << static_cast<int>(c.mode);
        // Without vertices there is no rectangle to measure.
        if (c.vertices == 0) continue;
        const Rect bounds = BoundsOf(*image);
        EXPECT_TRUE(IsNear(bounds.Min(), c.bounds.Min(), 0.01f)) << static_cast<int>(c.mode);
        EXPECT_TRUE(IsNear(bounds.Size(), c.bounds.Size(), 0.01f)) << static_cast<int>(c.mode);
    }

    // Drawn sliced and large, the border keeps its 8 pixels and the middle stretches.
    image->SetDrawMode(Image::DrawMode::Sliced);
    // Undoes what a case above switched off; the red middle is needed for the pixels below.
    image->SetFillCenter(true);
    Step();
    EXPECT_TRUE(IsNear(Pixel(104, 150), Color::white));
    // This pixel tells slicing from plain stretching: stretched, the border would be 8 * 100 / 32
    // = 25 pixels wide and 115 would still be white.
    EXPECT_TRUE(IsNear(Pixel(115, 150), Color::red));
    EXPECT_TRUE(IsNear(Pixel(185, 150), Color::red));
    EXPECT_TRUE(IsNear(Pixel(196, 150), Color::white));
}

TEST_F(CanvasTest, ARawImageShowsItsTexturesPartAndAnEffectCastsAShadow) {
    Picture picture(8, 1);
    // Texels 0 to 3 are green and 4 to 7 are blue.
    for (int x = 0; x < 8; ++x) picture.At(x, 0) = x < 4 ? Color32(0, 255, 0, 255) : Color32(0, 0, 255, 255);
    const Ref<RawImage> raw = Add<RawImage>({100, 100, 100, 100});
    raw->SetTexture(New<Texture2D>(std::move(picture)));
    raw->SetUvRect({0.5f, 0, 0.5f, 1});  // Only the blue half.
    const Ref<Image> plate = Add<Image>({300, 100, 100, 100});
    const Ref<ShadowEffect> shadow = plate->GetSceneObject().AddComponent<ShadowEffect>();
    shadow->SetEffectDistance({10, -10});
    shadow->SetEffectColor(Color::black);
    Step();
    // 30% across the widget falls on texel 5 of the blue half; with the whole texture shown it
    // would be texel 2, which is green.
    EXPECT_TRUE(IsNear(Pixel(130, 150), Color::blue));
    EXPECT_TRUE(IsNear(Pixel(180, 150), Color::blue));
    // A plain image has four vertices, but here both copies are stored as separate triangles, two
    // of three vertices each.
    EXPECT_EQ(plate->Triangles().VertexCount(), 12) << "the shadow's two triangles and the plate's";
    EXPECT_TRUE(IsNear(Pixel(350, 150), Color::white));
    // The plate covers 300 to 400 across and 100 to 200 up, and the shadow 310 to 410 and 90 to
    // 190, so this point is in the shadow alone.
    EXPECT_TRUE(IsNear(Pixel(405, 95), Color::black)) << "the shadow, below and right";
    EXPECT_FALSE(IsNear(Pixel(295, 150), Color::black));
}

TEST_F(CanvasTest, AMaskClipsItsChildrenToItsRectangle) {
    const Ref<RectMask> mask = Add<RectMask>({100, 100, 100, 100});
    // Placed relative to the mask, it spans 50 to 350 across the screen and sticks out on both
    // sides.
    const Ref<Image> inside = Add<Image>({-50, 20, 300, 60}, &mask->GetTransform());
    inside->SetColor(Color::green);
    Step();
    // Keeps a picture of the frame to look at; the checks below read the screen again and not this
    // file.
    File::WriteAllBytes(BuildPath("tests/widgets-mask.png"), Graphics::ReadScreen().EncodePng());
    EXPECT_TRUE(IsNear(Pixel(150, 150), Color::green));
    EXPECT_TRUE(IsNear(Pixel(105, 150), Color::green));
    // 95 and 205 are within the image but just outside the mask's 100 to 200.
    EXPECT_FALSE(IsNear(Pixel(95, 150), Color::green));
    EXPECT_FALSE(IsNear(Pixel(205, 150), Color::green));
    // Nor does the pointer find it outside the mask.
    EXPECT_TRUE(EventSystem::RaycastAll({150, 150}).size() >= 1);
    // The image itself covers this point, so an empty result shows that the mask limits picking as
    // well.
    EXPECT_TRUE(EventSystem::RaycastAll({80, 150}).empty());
}

TEST_F(CanvasTest, OnlyChangedWidgetsRebuildAndNeighboursShareADrawCall) {
    std::vector<Ref<Image>> images;
    for (int i = 0; i < 20; ++i) {
        // 25 wide at a spacing of 30, so no two overlap. Their colours differ, which must not cost
        // further draw calls.
        images.push_back(Add<Image>({10.0f + 30 * i, 10, 25, 25}));
        images.back()->SetColor(Color(0.1f * (i % 10), 0.5f, 0.5f));
    }
    // Lets the first rebuilds finish, so that the counts below start from a settled canvas.
    Step(2);
    const auto rebuilt = [] { return CanvasSystem::GetStatistics().graphicsRebuilt; };
    int64_t before = rebuilt();
    EXPECT_EQ(DrawCalls(), 1) << "one material and texture: one call";
    EXPECT_EQ(rebuilt(), before) << "nothing changed";
    images[3]->SetColor(Color::red);
    images[7]->GetRectTransform().SetSizeDelta({20, 20});
    // Taken after the setters, so the two rebuilds counted are those made during the frame.
    before = rebuilt();
    Step();
    EXPECT_EQ(rebuilt(), before + 2);
    // Image 3 starts at 10 + 90 = 100, so this is 5 pixels inside it.
    EXPECT_TRUE(IsNear(Pixel(10 + 30 * 3 + 5, 15), Color::red));

    // Another texture between them splits the run; one that overlaps nothing between joins it.
    const Ref<RawImage> other = Add<RawImage>({10, 100, 25, 25});
    other->SetTexture(New<Texture2D>(4, 4));
    // Added after the raw image but clear of it, so it can be drawn with the first run and the
    // count stays at 2.
    Add<Image>({10, 200, 25, 25});
    Step();
    EXPECT_EQ(DrawCalls(), 2);
    Add<Image>({12, 102, 10, 10});  // Over the raw image, so drawn after it.
    Step();
    // The images below, the raw image, and the small one over it: joining the last to the first
    // run would hide it behind the raw image.
    EXPECT_EQ(DrawCalls(), 3);
}

TEST_F(CanvasTest, GroupsFadeTheirWidgetsAndAScalerFitsTheReference) {
    const Ref<Image> image = Add<Image>({100, 100, 100, 100});
    const Ref<CanvasGroup> group = image->GetSceneObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    // Gives the half-transparent image a plain background to blend with.
    Spawn<Camera>()->clearMode = CameraClearMode::SolidColor;
    Step();
    const Color faded = Pixel(150, 150);
    // The value mixes white with whatever the camera cleared to, so it is checked against a range.
    EXPECT_GT(faded.r, 0.4f);
    EXPECT_LT(faded.r, 0.9f);

    // At twice the reference size, everything is drawn twice as large.
    const Ref<CanvasScaler> scaler = canvas->GetSceneObject().AddComponent<CanvasScaler>();
    scaler->scaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {320, 180};
    // Back to opaque, or the comparisons with white below would fail.
    group->SetAlpha(1);
    Step(2);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
    // The image's 100 to 200 becomes 200 to 400 on the screen, so 250 and 390 are inside and 410
    // is outside.
    EXPECT_TRUE(IsNear(Pixel(250, 250), Color::white));
    EXPECT_TRUE(IsNear(Pixel(390, 350), Color::white));
    EXPECT_FALSE(IsNear(Pixel(410, 250), Color::white));
}

}  // namespace
}  // namespace zorb
