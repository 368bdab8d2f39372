/*
 * Draws one 640 by 360 sheet of UI effects through a camera canvas into a render texture, saves it
 * as a PNG and checks a few pixels of it. The fixture ties the canvas to the camera, Add places a
 * widget by its top left corner, and Label builds a text on Add. The textures are painted in code,
 * so the sheet needs no picture files. The assertions cover the clipped effect quad; the gradient,
 * outlines, mirrors and soft mask can be judged from the written picture.
 */
#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/text/Text.h"
#include "engine/widgets/visuals/Image.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "ui/effects/MeshEffects.h"
#include "ui/widgets/UIEffectSort.h"
#include "ui/widgets/UISoftMask.h"

namespace zorb {
namespace {

/// A picture whose left half is an orange wedge pointing left, for mirroring.
Ref<Texture2D> Wedge() {
    const Ref<Texture2D> texture = New<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The division is a whole-number one, so the wedge widens by a row on either side
            // every two columns: at x = 0 it covers rows 29 to 35, at x = 31 rows 14 to 50.
            const bool inside = std::abs(y - 32) < x / 2 + 4;
            texture->SetPixel(x, y, inside ? Color(1, 0.55f + y / 256.0f, 0.1f) : Color::clear);
        }
    }
    texture->Apply();
    return texture;
}

/// White in the middle, fading to nothing at the edges: the shape of a soft mask.
Ref<Texture2D> Vignette() {
    const Ref<Texture2D> texture = New<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The nearest edge decides: a pixel 10 in from it gets alpha 0.5, and from 20 pixels
            // on the value passes 1 and is clamped.
            const float edge = std::min({x, y, 63 - x, 63 - y}) / 20.0f;
            texture->SetPixel(x, y, Color(1, 1, 1, Clamp01(edge)));
        }
    }
    texture->Apply();
    return texture;
}

class EffectsSheet : public EngineTest {
public:
    Ref<Camera> camera = Spawn<Camera>();
    Ref<Canvas> canvas = Spawn<Canvas>();

    EffectsSheet() {
        // The positions in the test are worked out for this size, whose centre is (320, 180);
        // another size would move the pixels that are checked at the end.
        camera->targetTexture = New<RenderTexture>(640, 360, 24);
        camera->clearMode = CameraClearMode::SolidColor;
        camera->backgroundColor = {0.1f, 0.1f, 0.13f, 1};
        // The canvas has to be drawn by the camera, or it would not end up in the render texture
        // that is read back.
        canvas->renderMode = Canvas::RenderMode::Camera;
        canvas->worldCamera = camera;
    }

    template <class T>
    Ref<T> Add(Vector2 position, Vector2 size, const Ref<Transform>& parent = nullptr) {
        const Ref<T> widget = Spawn<T>(parent ? parent : Ref<Transform>(&canvas->GetTransform()));
        RectTransform& rect = widget->GetRectTransform();
        // With anchors and pivot all at the top left, a position is the offset from the parent's
        // top left corner and y goes down as a negative number: {20, -20} is 20 right and 20 down.
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetPivot({0, 1});
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return widget;
    }

    Ref<Text> Label(const std::string& text, Vector2 position, int size = 34) {
        const Ref<Text> label = Add<Text>(position, {190, 50});
        label->SetFontSize(size);
        label->SetText(text);
        return label;
    }
};

TEST_F(EffectsSheet, MeshEffectsAndMasks) {
    // Top row: a gradient, an eight-way outline, a bold outline.
    const Ref<UITextGradient> gradient =
        Label("渐变 Grad", {20, -20})->GetSceneObject().AddComponent<UITextGradient>();
    gradient->SetTopColor({1, 0.9f, 0.3f, 1});
    gradient->SetBottomColor({0.9f, 0.2f, 0.4f, 1});
    const Ref<Outline8> outline = Label("描边 Line", {230, -20})->GetSceneObject().AddComponent<Outline8>();
    outline->SetEffectColor({0.1f, 0.5f, 1, 1});
    outline->SetEffectDistance({2, 2});
    const Ref<OutlineBold> bold =
        Label("粗体 Bold", {440, -20})->GetSceneObject().AddComponent<OutlineBold>();
    bold->SetEffectColor({0, 0, 0, 1});
    bold->SetEffectDistance({0, 2});
    bold->shadowColor = {0.3f, 1, 0.5f, 1};

    // Middle row: a dotted line, a mirrored wedge, a reflected text.
    const Ref<Image> dot = Add<Image>({20, -120}, {12, 12});
    dot->SetColor({0.5f, 0.9f, 1, 1});
    const Ref<UIImageDotLine> dots = dot->GetSceneObject().AddComponent<UIImageDotLine>();
    dots->number = 9;
    dots->interval = 20;
    const Ref<Texture2D> wedge = Wedge();
    const Ref<Image> mirrored = Add<Image>({230, -100}, {160, 80});
    // The sprite takes just the left 32 columns, so the right half of the 160 wide image has to
    // come from the Mirror.
    mirrored->SetSprite(Sprite::Create(*wedge, {0, 0, 32, 64}));
    mirrored->GetSceneObject().AddComponent<Mirror>()->SetMirrorType(Mirror::MirrorType::Horizontal);
    const Ref<Text> reflected = Label("倒影 Echo", {440, -95});
    const Ref<UIMirrorReflection> reflection = reflected->GetSceneObject().AddComponent<UIMirrorReflection>();
    reflection->SetHeight(40);
    reflection->SetSpacing(4);

    // Bottom row: a picture faded by a soft mask, and an effect quad clipped to a mask.
    const Ref<Material> soft = New<Material>(Shader::Get("UI/SoftMask"));
    soft->SetTexture("_SoftMaskTex", Vignette());
    const Ref<UISoftMask> mask = Add<UISoftMask>({20, -220}, {180, 120});
    // The mask and the image below it hold the same material object, so whatever is set on it
    // counts for both.
    mask->maskMaterial = soft;
    mask->UpdateTransformInfo();
    // The image reaches 20 units past the mask on all four sides: from -20 to 200 across a mask
    // 180 wide. Its own edges therefore lie outside the fade.
    const Ref<Image> masked = Add<Image>({-20, 20}, {220, 160}, &mask->GetTransform());
    masked->SetColor({0.95f, 0.4f, 0.3f, 1});
    masked->SetMaterial(soft);

    const Ref<Image> clipFrame = Add<Image>({330, -220}, {120, 120});
    clipFrame->SetColor({1, 1, 1, 0.08f});
    const Ref<SceneObject> effect = Primitives::Create(PrimitiveType::Quad);
    effect->GetTransform().SetParent(&canvas->GetTransform(), false);
    // Sheet position (390, 280), counted from the top left, becomes an offset from the canvas
    // centre with y up: (70, -100). That is the centre of the frame, 330 + 60 and 220 + 60.
    effect->GetTransform().SetLocalPosition({390 - 320, 180 - 280, -1});
    // Unclipped, the quad would reach from x = 280 to 500, well past the frame's 330 to 450 on
    // both sides.
    effect->GetTransform().SetLocalScale({220, 60, 1});
    const Ref<Material> glow = New<Material>(Shader::Get("UI/EffectBlended"));
    glow->SetMainColor({0.4f, 1, 0.6f, 0.9f});
    effect->GetComponent<MeshRenderer>()->SetSharedMaterial(glow);
    // The sorter sits on an empty parent instead of the quad itself, so the one renderer it
    // reports further down was found below its own object.
    const Ref<SceneObject> holder = New<SceneObject>("Effect");
    holder->GetTransform().SetParent(&canvas->GetTransform(), false);
    effect->GetTransform().SetParent(&holder->GetTransform(), false);
    const Ref<UIEffectSort> sort = holder->AddComponent<UIEffectSort>();
    sort->parentCanvas = canvas;
    sort->mask = &clipFrame->GetRectTransform();

    // The canvas takes its place before the camera in the first frame; clipping follows the mask from then on
    // only when asked.
    Step();
    sort->needUpdate = true;
    Step();
    const Picture picture = camera->targetTexture->ReadPixels();
    File::WriteAllBytes(BuildPath("tests/ui-effects-sheet.png"), picture.EncodePng());

    EXPECT_EQ(sort->Renderers().size(), 1u);
    EXPECT_EQ(effect->GetComponent<MeshRenderer>()->sortingOrder, 1) << "above its canvas";
    // The clipped quad shows inside its frame and not beside it.
    const auto green = [&](int x, int y) {
        // The callers pass 360 - 280 = 80, which turns a row counted from the top into one counted
        // from the bottom.
        const Color pixel = picture.At(x, y);
        // Blended at 0.9 over the dark background, the quad's colour comes to about 0.37 red and
        // 0.91 green. The faint frame alone has far too little green to pass.
        return pixel.g > 0.6f && pixel.r < 0.6f;
    };
    EXPECT_TRUE(green(390, 360 - 280));
    // x = 300 is 30 left of the frame but 20 inside the unclipped quad, so without clipping this
    // pixel would be green.
    EXPECT_FALSE(green(300, 360 - 280));
}

}  // namespace
}  // namespace zorb
