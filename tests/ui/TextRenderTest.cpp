/*
 * Checks RichText, EmojiText and MixText on an overlay canvas, from the text that is set to the
 * mesh, the link boxes and the Lua function a click calls. Line creates a text of a given type,
 * Step lets it build its mesh, and then the vertex counts tell what was drawn, four to a quad.
 * Clicks are injected as input at screen points taken from the link boxes.
 */
#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/device/Input.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/events/GraphicRaycaster.h"
#include "engine/widgets/events/PointerEvent.h"
#include "engine/widgets/visuals/Image.h"
#include "support/Paths.h"
#include "support/ScriptTest.h"
#include "ui/input/LuaUIEventListener.h"
#include "ui/text/EmojiText.h"
#include "ui/text/MixText.h"
#include "ui/text/RichText.h"

namespace zorb {

/// A 64 by 64 atlas of four discs: red, yellow, green and blue, from the bottom left.
Ref<Texture2D> DiscAtlas() {
    // This function and EmojiTable stand outside the unnamed namespace, so they have external
    // linkage and their names must stay unique in zorb across the program.
    const Ref<Texture2D> atlas = New<Texture2D>(64, 64);
    const Color colours[] = {{0.95f, 0.3f, 0.35f}, {1, 0.82f, 0.2f}, {0.3f, 0.85f, 0.4f}, {0.3f, 0.6f, 1}};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Cells count from the bottom left, row by row: pixel (40, 10) is in cell 1, yellow,
            // and (10, 40) in cell 2, green.
            const int cell = (x / 32) + 2 * (y / 32);
            // The half moves the sample to the pixel's middle. A radius of 13 in a cell with a
            // half width of 16 leaves a clear rim, which keeps neighbouring discs apart.
            const float distance = glm::distance(Vector2(x % 32, y % 32) + 0.5f, Vector2(16));
            atlas->SetPixel(x, y, distance < 13 ? colours[cell] : Color::clear);
        }
    }
    atlas->Apply();
    return atlas;
}

/// The atlas's discs as the emoji {smile}, {sun}, {leaf} and {sea}.
Ref<EmojiInfoLoader> EmojiTable() {
    const Ref<EmojiInfoLoader> table = New<EmojiInfoLoader>();
    // The last three numbers are a cell's corner and size as fractions of the atlas: {sun} at 0.5,
    // 0 with size 0.5 is the bottom right cell, the yellow disc.
    table->emojiInfoList = {{"smile", "{smile}", 1, 0, 0, 0.5f},
                            {"sun", "{sun}", 1, 0.5f, 0, 0.5f},
                            {"leaf", "{leaf}", 1, 0, 0.5f, 0.5f},
                            {"sea", "{sea}", 1, 0.5f, 0.5f, 0.5f}};
    return table;
}

namespace {

/// An overlay canvas of 1280 by 720 pixels, in which a unit is a pixel.
class TextTest : public ScriptTest {
public:
    Ref<Canvas> canvas = Spawn<Canvas>();

    // Injected clicks reach the texts through the raycaster, so the link tests depend on it.
    TextTest() { canvas->GetSceneObject().AddComponent<GraphicRaycaster>(); }

    template <class T>
    Ref<T> Line(const std::string& text, Vector2 position, float width = 560, int size = 26) {
        const Ref<T> line = Spawn<T>(&canvas->GetTransform());
        RectTransform& rect = line->GetRectTransform();
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetPivot({0, 1});
        rect.SetAnchoredPosition(position);
        // The height is fixed, so a test decides through the width alone where its text wraps.
        rect.SetSizeDelta({width, 120});
        line->SetFontSize(size);
        line->SetText(text);
        return line;
    }

    /// The screen point of a point of the text's rectangle.
    static Vector2 OnScreen(const Graphic& text, const Vector2& local) {
        // On an overlay canvas world units are screen pixels, so no camera is needed for the
        // conversion.
        return Vector2(text.GetTransform().TransformPoint(Vector3(local, 0)));
    }
};

TEST_F(TextTest, AWrappedLinkReportsItsNameFromEitherLine) {
    const Ref<RichText> text =
        Line<RichText>("Read <url=rules>the rules of the guild hall</url> now", {40, -40}, 230);
    EXPECT_TRUE(Runs("function clicked(name, point) names = (names or '') .. '[' .. name .. ']' end"));
    // The Lua function must be defined before it is looked up here. It appends every name in
    // brackets, so one string shows how many calls came and in what order.
    text->SetOnHrefClick(text->GetSceneObject(), state->Globals().Get<LuaFunction>("clicked"));
    Step();
    ASSERT_EQ(text->Links().size(), 1u);
    const std::vector<Rect>& boxes = text->Links()[0].boxes;
    ASSERT_GE(boxes.size(), 2u) << "the link wraps";
    for (const Rect& box : boxes) {
        Input::InjectClick(OnScreen(*text, box.Center()));
        Step(2);
    }
    // This point is 30 pixels left of the link's first box, on the word before it: the text is hit
    // but no link is, which reports an empty name.
    Input::InjectClick(OnScreen(*text, boxes[0].Min() + Vector2(-30, 5)));
    Step(2);
    // Two link names are expected, so the width of 230 has to wrap the link onto exactly two
    // lines; another font size or width would change this string.
    EXPECT_EQ(Eval<std::string>("names"), "[rules][rules][]");
    // Each box has its band under it: the glyphs and one underline quad a box.
    EXPECT_EQ(text->Triangles().VertexCount(),
              4 * (TextTags::GlyphCount("Readtherulesoftheguildhallnow") + int(boxes.size())));
}

TEST_F(TextTest, AClickWhosePointCannotBeConvertedStillReportsTheEmptyName) {
    const Ref<RichText> text = Line<RichText>("<url=rules>the rules</url>", {40, -40});
    EXPECT_TRUE(Runs("function clicked(name, point) names = (names or '') .. '[' .. name .. ']' end"));
    text->SetOnHrefClick(text->GetSceneObject(), state->Globals().Get<LuaFunction>("clicked"));
    Step();
    // A position that no ray can be made from, as a broken pointer device may send.
    PointerEvent event;
    event.position = Vector2(std::numeric_limits<float>::quiet_NaN());
    // The handler is called directly instead of through injected input, so that the unusable
    // position is sure to reach it.
    text->OnPointerClick(event);
    EXPECT_EQ(Eval<std::string>("names"), "[]");
}

TEST_F(TextTest, EmojiTakeOneGlyphAndCodesTheTableLacksStay) {
    const Ref<EmojiText> text =
        Line<EmojiText>("x{smile}y{zz}<url=p2>go{sun}</url><url=p3>!</url>", {40, -40}, 900);
    text->emojiInfoLoader = EmojiTable();
    Step();
    // x, the emoji, y, the four glyphs of {zz}, g, o, the emoji, then !: 11 quads and two underlines.
    EXPECT_EQ(text->Triangles().VertexCount(), 4 * (11 + 2));
    ASSERT_EQ(text->Links().size(), 2u);
    // The index counts vertices after the emoji have closed up to one quad: x, an emoji, y, four
    // for {zz}, g, o and an emoji are 10 quads before the exclamation mark, and 10 * 4 = 40.
    EXPECT_EQ(text->Links()[1].startIndex, 40);
    EXPECT_EQ(text->Links()[1].name, "p3");
    EXPECT_EQ(text->LinkAt(text->Links()[1].boxes[0].Center()), "p3");
    // In the real text an emoji still takes three placeholder characters, 111, which the mesh
    // later replaces by one picture.
    EXPECT_EQ(text->GetRealText(true, true), "x111y{zz}go111!");
    EXPECT_EQ(EmojiText::ReplaceEmojiSizeStr("{sun}"), "<size=35>{sun}</size>");

    text->SetText("end {sea}");
    EXPECT_EQ(text->GetRealText(true, false), "end {") << "a code at the end measures as one glyph";
    text->SetSupportRichText(false);
    text->SetText("{smile}");
    Step();
    // Three placeholder characters at four vertices each make 12; a picture would have left 4.
    EXPECT_EQ(text->Triangles().VertexCount(), 12) << "no pictures: the placeholder shows as text";
}

TEST_F(TextTest, HostileTextsDrawWithinTheirVertices) {
    std::string huge;
    // The piece repeats until the text passes 100 KB. Its u and b tags are never closed, so they
    // nest ever deeper, and it ends in a four-byte character and bytes that are not valid UTF-8.
    while (huge.size() < 100 * 1024)
        huge += "<url=a>链接{smile}</url><u>下划线<b>{sun}\xF0\x9F\x98\x80\xED\xA0\x80";
    const std::string texts[] = {huge,
                                 "<url=a><url=b>x</url>",
                                 "<u><u><u>",
                                 "{smile",
                                 "<sprite=coin><sprite=>",
                                 "\xC3\x28\xA0\xA1",
                                 "<color=#ff0000><url=x>red</color></url>"};
    const Ref<EmojiText> emoji = Line<EmojiText>("", {40, -40}, 900);
    emoji->emojiInfoLoader = EmojiTable();
    const Ref<MixText> mix = Line<MixText>("", {40, -300}, 900);
    for (const std::string& text : texts) {
        emoji->SetText(text);
        mix->SetText(text);
        Step();
        // Getting through every text is the main check here; besides that, no link may collect
        // more than 2000 boxes, even in the huge text.
        for (const TextRegion& region : emoji->Links()) EXPECT_LE(region.boxes.size(), 2000u);
    }
    EXPECT_GT(emoji->Triangles().VertexCount(), 0);
}

TEST_F(TextTest, MixTextPutsSpritesOnTheirPlaceholdersBelowItsSign) {
    const Ref<MixSpritesInfoLoader> table = New<MixSpritesInfoLoader>();
    table->spriteDataList = {{"coin", "coin", 1, 0.5f, 0, 0.5f, 64}};
    const Ref<MixText> text = Line<MixText>("a<sprite=a-long-unknown-key>b<sprite=coin>c", {40, -40}, 900);
    text->spriteInfoLoader = table;
    // The table is given after the text was set, so the mesh is asked for again.
    text->RePopulateMesh();
    Step();
    // a, three braces, b, the coin, c.
    EXPECT_EQ(text->Triangles().VertexCount(), 4 * 7);
    // Read before the sign is set, since the next step builds a new mesh.
    const float top = text->Triangles().Vertices()[0].position.y;
    text->SetSignTexture(DiscAtlas());
    Step();
    // The sign adds one quad and comes first in the mesh, so the letter a, which began at vertex
    // 0, now begins at vertex 4. These two are compared below.
    EXPECT_EQ(text->Triangles().VertexCount(), 4 * 8);
    EXPECT_NEAR(text->Triangles().Vertices()[4].position.y, top - 50, 0.01f)
        << "the text moves down by the sign";

    text->SetText("");
    Step();
    EXPECT_EQ(text->Triangles().VertexCount(), 0) << "a sign over no text draws nothing";
}

}  // namespace
}  // namespace zorb
