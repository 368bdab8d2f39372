#include "ui/effects/UIVertexUtil.h"

#include <gtest/gtest.h>

namespace zorb {
namespace {

using namespace UIVertexUtil;

/// A quad as an image builds it, as a stream: bottom left, top left, top right, top right, bottom right,
/// bottom left.
std::vector<WidgetVertex> Quad(const Rect& area, Color32 color = Color32(255, 255, 255, 128)) {
    VertexBuilder builder;
    builder.AddRect(area, {0, 0, 1, 1}, color);
    std::vector<WidgetVertex> stream;
    builder.GetStream(stream);
    return stream;
}

TEST(UIVertexUtil, OutlinesMultiplyTheStreamInDrawingOrder) {
    std::vector<WidgetVertex> stream = Quad({0, 0, 10, 10});
    Outline8(stream, {2, 3}, Color32(0, 0, 0, 255), true);
    ASSERT_EQ(stream.size(), 54u);
    EXPECT_EQ(stream[0].position, Vector3(-2, -3, 0)) << "the first shadow goes down and left";
    EXPECT_EQ(stream[0].color, Color32(0, 0, 0, 128)) << "with the graphic's alpha";
    EXPECT_EQ(stream[7 * 6].position, Vector3(2, 3, 0));
    EXPECT_EQ(stream[8 * 6].position, Vector3(0, 0, 0)) << "the graphic itself comes last";
    EXPECT_EQ(stream[8 * 6].color, Color32(255, 255, 255, 128));

    stream = Quad({0, 0, 10, 10});
    OutlineBold(stream, 2, Color32(0, 0, 255), Color32(255, 0, 0), false);
    ASSERT_EQ(stream.size(), 24u);
    const std::pair<float, Color32> expected[] = {{-2, Color32(0, 0, 255)},
                                                  {4, Color32(255, 0, 0)},
                                                  {0, Color32(255, 255, 255, 128)},
                                                  {2, Color32(0, 0, 255)}};
    for (int part = 0; part < 4; ++part) {
        EXPECT_EQ(stream[part * 6].position.y, expected[part].first) << part;
        EXPECT_EQ(stream[part * 6].color, expected[part].second) << part;
    }
}

TEST(UIVertexUtil, DotLineRepeatsToTheRight) {
    std::vector<WidgetVertex> stream = Quad({0, 0, 4, 4});
    DotLine(stream, 3, 10);
    ASSERT_EQ(stream.size(), 18u);
    EXPECT_EQ(stream[6].position.x, 10);
    EXPECT_EQ(stream[12].position.x, 20);
    EXPECT_EQ(stream[12].uv0, stream[0].uv0);
    DotLine(stream, 1, 10);
    EXPECT_EQ(stream.size(), 18u);
}

TEST(UIVertexUtil, GradientRunsBottomToTopAndKeepsAlpha) {
    std::vector<WidgetVertex> stream = Quad({0, 0, 10, 10});
    Gradient(stream, Color32(255, 255, 255), Color32(0, 0, 0));
    EXPECT_EQ(stream[0].color, Color32(0, 0, 0, 128));  // Bottom left.
    EXPECT_EQ(stream[1].color, Color32(255, 255, 255, 128));

    // No height: one vertex against the starting bottom of 99999, and a flat line, both take the top colour.
    std::vector<WidgetVertex> one = {stream[0]};
    Gradient(one, Color32(10, 20, 30), Color32(0, 0, 0));
    EXPECT_EQ(one[0].color, Color32(10, 20, 30, 128));
    std::vector<WidgetVertex> flat = {stream[0], stream[0]};
    Gradient(flat, Color32(10, 20, 30), Color32(0, 0, 0));
    EXPECT_EQ(flat[1].color, Color32(10, 20, 30, 128));
}

TEST(UIVertexUtil, MirrorSqueezesAndCopies) {
    const Rect rect{0, 0, 100, 50};
    std::vector<WidgetVertex> stream = Quad(rect);
    MirrorSimple(stream, MirrorType::Quarter, rect);
    ASSERT_EQ(stream.size(), 24u);
    EXPECT_EQ(stream[2].position, Vector3(50, 25, 0));
    EXPECT_EQ(stream[6 + 2].position, Vector3(50, 25, 0)) << "mirrored in x about the centre";
    EXPECT_EQ(stream[6].position, Vector3(100, 0, 0));
    EXPECT_EQ(stream[18].position, Vector3(100, 50, 0));

    stream = Quad(rect);
    MirrorSimple(stream, MirrorType::Vertical, rect);
    EXPECT_EQ(stream.size(), 12u);

    // Sliced: a wide border keeps the left cells; a triangle squeezed flat is dropped.
    std::vector<WidgetVertex> sliced = Quad({0, 0, 10, 50});
    const std::vector<WidgetVertex> right = Quad({60, 0, 40, 50});
    sliced.insert(sliced.end(), right.begin(), right.end());
    MirrorSliced(sliced, MirrorType::Horizontal, {0, 0, 100, 50}, {60, 0, 0, 0});
    ASSERT_EQ(sliced.size(), 12u);
    EXPECT_EQ(sliced[2].position.x, 10);
}

TEST(UIVertexUtil, ReflectionFadesTheBottomBand) {
    // The graphic's bottom 80 units high; only the lowest 50 are reflected.
    const Rect rect{0, 0, 10, 80};
    const std::vector<WidgetVertex> input = Quad(rect, Color32(255, 255, 255, 255));
    std::vector<WidgetVertex> output;
    Reflect(input, output, rect, false, {});
    ASSERT_EQ(output.size(), 12u);
    // Top left, bottom left, bottom right, top right of the reflection.
    EXPECT_EQ(output[6].position.y, -100);
    EXPECT_EQ(output[7].position.y, -50);
    EXPECT_EQ(output[6].color.a, 0);
    EXPECT_EQ(output[7].color.a, 191);

    // A quad wholly above the band has no reflection; a torn quad is left out.
    std::vector<WidgetVertex> high = Quad({0, 60, 10, 10});
    high.pop_back();
    output.clear();
    Reflect(Quad({0, 60, 10, 10}), output, rect, false, {});
    EXPECT_EQ(output.size(), 6u);
    output.clear();
    Reflect(high, output, rect, false, {});
    EXPECT_TRUE(output.empty());
}

}  // namespace
}  // namespace zorb
