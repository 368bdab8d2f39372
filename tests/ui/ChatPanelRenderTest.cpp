/*
 * Draws text widgets through a camera into a texture, then checks both the pixels read back and
 * the link boxes the widgets report. Add places a widget by its top left corner, Line also gives
 * it a text, and Render steps a frame, reads the picture and saves it as a PNG to look at. The
 * tests set up their widgets first and read links and pixels after Render. One covers a chat panel
 * with three kinds of text, the other the length of link underlines.
 */
#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/visuals/Image.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "ui/text/EmojiText.h"
#include "ui/text/MixText.h"
#include "ui/text/RichText.h"

namespace zorb {

// Both are declared outside the unnamed namespace because they are defined elsewhere. Inside it
// they would be new functions without a definition.
Ref<Texture2D> DiscAtlas();
Ref<EmojiInfoLoader> EmojiTable();

namespace {

/// A canvas drawn by a camera into a picture of 640 by 360 pixels.
class RenderTest : public EngineTest {
public:
    Ref<Camera> camera = Spawn<Camera>();
    Ref<Canvas> canvas = Spawn<Canvas>();

    RenderTest() {
        camera->targetTexture = New<RenderTexture>(640, 360, 24);
        camera->clearMode = CameraClearMode::SolidColor;
        // The background is dark on purpose for the pixel checks: its green of 0.09 is about 23 of
        // 255, far below the 128 that LongestLitRun counts as lit.
        camera->backgroundColor = {0.08f, 0.09f, 0.12f, 1};
        canvas->renderMode = Canvas::RenderMode::Camera;
        canvas->worldCamera = camera;
    }

    template <class T>
    Ref<T> Add(Vector2 position, Vector2 size) {
        const Ref<T> widget = Spawn<T>(&canvas->GetTransform());
        RectTransform& rect = widget->GetRectTransform();
        // Both anchors and the pivot are the top left corner, so a position runs right and, with
        // negative y, down. The panel at {10, -10} with a size of 620 by 340 leaves a margin of 10
        // on every side of the 640 by 360 picture.
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetPivot({0, 1});
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return widget;
    }

    template <class T>
    Ref<T> Line(const std::string& text, Vector2 position, float width = 600, int size = 22) {
        const Ref<T> line = Add<T>(position, {width, 80});
        line->SetFontSize(size);
        line->SetText(text);
        return line;
    }

    Picture Render(std::string_view name) {
        // The frame has to be stepped first, or the texture would not show the widgets just set
        // up.
        Step();
        Picture picture = camera->targetTexture->ReadPixels();
        File::WriteAllBytes(BuildPath(fmt::format("tests/{}.png", name)), picture.EncodePng());
        return picture;
    }
};

TEST_F(RenderTest, ChatPanel) {
    const Ref<Image> panel = Add<Image>({10, -10}, {620, 340});
    panel->SetColor({0.16f, 0.18f, 0.24f, 1});

    // The chat lines share this one material, so the atlas is set once for all of them.
    const Ref<Material> emojiMaterial = New<Material>(Shader::Get("UI/EmojiText"));
    emojiMaterial->SetTexture("_EmojiTex", DiscAtlas());
    const auto chat = [&](const std::string& text, float y) {
        const Ref<EmojiText> line = Line<EmojiText>(text, {20, y});
        line->emojiInfoLoader = EmojiTable();
        line->SetMaterial(emojiMaterial);
        return line;
    };
    chat("<color=#ffd166>[世界]</color> 小明：大家好{smile}，今晚八点<url=raid>团队副本</url>见！", -20);
    // The literals are split in the middle of a tag and join without a gap, so the end of the
    // first and the start of the second make one closing color tag. The link's text is long enough
    // to wrap at the width of 600.
    const Ref<EmojiText> notice = chat(
        "<u>公告</u>：点击<url=shop><color=#7fdbff>这里打开商城，看看新到的时装、坐骑和限时礼包，快来抢购吧</"
        "color></url>{sun}{leaf}{sea}",
        -70);
    chat("<color=#ff8fa3>[队伍]</color> 阿狸：<b>收到</b>{sun} <i>马上到</i>", -150);
    Line<RichText>("System: see <url=help><color=#9be564>the help page</color></url> or <b>bold</b> text",
                   {20, -200});

    const Ref<MixSpritesInfoLoader> sprites = New<MixSpritesInfoLoader>();
    // Only coin is in the list, so the gem in the text below is a name that the loader does not
    // know.
    sprites->spriteDataList = {{"coin", "coin", 1, 0.5f, 0, 0.5f, 64}};
    const Ref<MixText> mix = Line<MixText>("金币 <sprite=coin> x 99，宝石 <sprite=gem> x 3", {20, -240});
    mix->textureWidth = 40;
    mix->textureHeight = 40;
    mix->SetSignTexture(DiscAtlas());
    const Ref<Material> mixMaterial = New<Material>(Shader::Get("UI/MixText"));
    mixMaterial->SetTexture("_SpriteTex", DiscAtlas());
    mixMaterial->SetTexture("_SignTex", DiscAtlas());
    mix->SetMaterial(mixMaterial);
    mix->spriteInfoLoader = sprites;
    // Line has set the text before the sprites, sizes and textures were given, so the mesh is
    // built again with them.
    mix->RePopulateMesh();

    const Picture picture = Render("ui-chat-panel");
    ASSERT_EQ(notice->Links().size(), 1u);
    EXPECT_GE(notice->Links()[0].boxes.size(), 2u) << "the shop link wraps onto the second line";
    // The text has one u tag and one link, so a link's own line is not counted among the
    // underlines.
    EXPECT_EQ(notice->Underlines().size(), 1u);
    // Some pixels of the panel hold the discs' pure colours, which no glyph has.
    int yellow = 0;
    for (int y = 0; y < 360; ++y) {
        for (int x = 0; x < 640; ++x) {
            const Color c = picture.At(x, y);
            // The thresholds leave out the yellow text: #ffd166 has a blue of 0x66 / 255 = 0.4,
            // above 0.3. The comparison adds 1 for each pixel that matches.
            yellow += c.r > 0.9f && c.g > 0.7f && c.b < 0.3f;
        }
    }
    EXPECT_GT(yellow, 100);
}

/// The longest run of lit pixels in any row of the picture between the two rows.
int LongestLitRun(const Picture& picture, int fromRow, int toRow) {
    int longest = 0;
    // The range is cut to the picture, so a band at its edge reads no row outside. If no row is
    // left, the result is 0. The run starts again in each row and never joins two.
    for (int y = std::max(fromRow, 0); y <= std::min(toRow, picture.height - 1); ++y) {
        for (int x = 0, run = 0; x < picture.width; ++x) {
            run = picture.At(x, y).g > 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

TEST_F(RenderTest, AnUnderlineReachesBeyondBothEndsOfItsLink) {
    // One long link and, on a line of its own, a link of one short word.
    const Ref<RichText> wide =
        Line<RichText>("<url=far>a link that runs across most of the line here</url>", {20, -40});
    // The short link shows that the extra length depends on the font size and not on the width of
    // the link. It lies 160 lower, so the rows measured for one do not touch the other.
    const Ref<RichText> short_ = Line<RichText>("<url=near>a</url>", {20, -200});
    // Full green makes the text and its underline count as lit in LongestLitRun.
    for (const Ref<RichText>& text : {wide, short_}) text->SetColor({0.2f, 1, 0.3f, 1});
    const Picture picture = Render("ui-link-underline");
    for (const Ref<RichText>& text : {wide, short_}) {
        ASSERT_EQ(text->Links().size(), 1u);
        ASSERT_EQ(text->Links()[0].boxes.size(), 1u);
        // The box is in the widget's own space with x and y at its lower left corner, so it goes
        // through world space to the screen to find the row.
        const Rect box = text->Links()[0].boxes[0];
        // The band is 0.2 of the font size high about the glyphs' bottom, 0.1 of it beyond each end.
        const Vector3 bottom = text->GetTransform().TransformPoint(Vector3(box.x, box.y, 0));
        const int row = static_cast<int>(camera->WorldToScreenPoint(bottom).y);
        // At size 22 the band is 0.2 * 22 = 4.4 pixels high, about 2.2 on either side of this row,
        // so 3 rows each way cover it with rounding.
        const int run = LongestLitRun(picture, row - 3, row + 3);
        // Both ends together add 0.1 * 22 * 2 = 4.4 pixels. The lower bound asks for 3.3, which
        // allows for faint end pixels but is more than the 2.2 of one end alone, so an underline
        // that is longer on one side only fails. The upper bound leaves 2 pixels for rounding.
        EXPECT_GE(run, box.width + 0.15f * 22) << text->GetText();
        EXPECT_LE(run, box.width + 0.2f * 22 + 2) << text->GetText();
    }
}

}  // namespace
}  // namespace zorb
