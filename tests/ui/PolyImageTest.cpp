/*
 * Checks images that are drawn from a sprite's own polygon: their corners, quarter turns and
 * sliced borders. It also covers the image that is hit through its polygon collider and the helper
 * that cuts triangles along a line. The fixture's Vertices rebuilds the mesh before it returns it,
 * so a changed property shows up after the next call.
 */
#include "ui/effects/PolyImage.h"

#include "engine/graphics/Texture2D.h"
#include "engine/widgets/canvas/Canvas.h"
#include "support/EngineTest.h"
#include "ui/effects/UIVertexUtil.h"
#include "ui/widgets/PolyColliderImage.h"

namespace zorb {
namespace {

class PolyImageTest : public EngineTest {
public:
    Ref<Texture2D> texture = New<Texture2D>(64, 64);
    Ref<Canvas> canvas = Spawn<Canvas>();
    Ref<PolyImage> image = Spawn<PolyImage>(&canvas->GetTransform());

    /// A diamond that touches the middles of the picture's edges.
    Ref<Sprite> Diamond(const Vector4& border = {}) {
        const Ref<Sprite> sprite = Sprite::Create(*texture, {}, border);
        sprite->pixelsPerUnit = 100;
        // The points are in texture pixels and run bottom, right, top, left, so vertex 1 is the
        // right corner that the tests look for. Both triangles share the edge from point 0 to
        // point 2.
        sprite->points = {{32, 0}, {64, 32}, {32, 64}, {0, 32}};
        sprite->triangles = {0, 1, 2, 0, 2, 3};
        return sprite;
    }

    std::span<const WidgetVertex> Vertices() {
        // The returned span looks into the image's own mesh, so the tests fetch it again after a
        // change instead of keeping the old one.
        image->Rebuild();
        return image->Triangles().Vertices();
    }
};

TEST_F(PolyImageTest, DrawsTheOutlineAndTurnsIt) {
    image->GetRectTransform().SetSizeDelta({100, 50});
    image->SetSprite(Diamond());
    auto vertices = Vertices();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(image->Triangles().Indexes().size(), 6u);
    EXPECT_TRUE(IsNear(Vector3(vertices[1].position), {50, 0, 0})) << "the right corner";
    image->SetSpriteRotation(PolyImage::SpriteRotation::CCW90);
    vertices = Vertices();
    // The picture turns inside the rectangle and is fitted to it again: the corner ends at half
    // the height, 25, not at the 50 it was away from the centre before.
    EXPECT_TRUE(IsNear(Vector3(vertices[1].position), {0, 25, 0})) << "turned to the top";
    image->SetDrawMode(Image::DrawMode::Tiled);
    EXPECT_EQ(Vertices().size() % 4, 0u) << "a tiled image draws as an image does";
}

TEST_F(PolyImageTest, SlicedKeepsItsBordersAndCanLeaveOutTheCentre) {
    image->GetRectTransform().SetSizeDelta({200, 200});
    image->SetSprite(Diamond({16, 16, 16, 16}));
    image->SetDrawMode(Image::DrawMode::Sliced);
    // The right corner of the outline stays on the rectangle's right edge, however wide it is.
    bool found = false;
    // Cutting adds vertices, so the corner's index is not known and the whole mesh is searched for
    // it. In a rectangle 200 wide it belongs at (100, 0).
    for (const WidgetVertex& vertex : Vertices())
        found |= glm::distance(Vector2(vertex.position), {100, 0}) < 1e-3f;
    EXPECT_TRUE(found);
    const size_t all = image->Triangles().Indexes().size();
    EXPECT_GT(all, 6u) << "cut into the cells";
    image->SetFillCenter(false);
    // Called just for its rebuild; the index count read next would otherwise still include the
    // centre.
    Vertices();
    const size_t rim = image->Triangles().Indexes().size();
    EXPECT_LT(rim, all);
    EXPECT_GT(rim, 0u) << "triangles that touch the border cells stay";
}

TEST_F(PolyImageTest, AColliderImageIsHitOnlyInsideItsPolygon) {
    const Ref<SceneObject> object = New<SceneObject>("Irregular");
    object->GetTransform().SetParent(&canvas->GetTransform(), false);
    // The collider is a diamond that touches the middles of the 100 by 100 rectangle's edges. A
    // point 45 right and 45 up is within the rectangle's 50, but outside the diamond, where the
    // two distances may add up to 50 at most.
    object->AddComponent<PolygonCollider2D>()->points = {{0, -50}, {50, 0}, {0, 50}, {-50, 0}};
    const Ref<PolyColliderImage> irregular = object->AddComponent<PolyColliderImage>();
    irregular->GetRectTransform().SetSizeDelta({100, 100});
    Step();
    const Vector2 centre(640, 360);
    EXPECT_TRUE(irregular->IsHitBy({.screenPoint = centre}));
    EXPECT_FALSE(irregular->IsHitBy({.screenPoint = centre + Vector2(45, 45)}))
        << "inside the rectangle only";
}

TEST(PolyCut, PiecesKeepTheTriangleAndItsWinding) {
    std::vector<Vector2> points = {{0, 0}, {0, 2}, {2, 0}};
    const std::vector<int> pieces = UIVertexUtil::CutAlongLine(points, std::vector{0, 1, 2}, {1, 0}, {0, 1});
    // The line crosses two sides of the triangle, and the two crossings are appended to the three
    // points passed in.
    EXPECT_EQ(points.size(), 5u);
    float area = 0;
    for (size_t t = 0; t < pieces.size(); t += 3) {
        // A clockwise triangle has a negative cross product, here -4 for the whole one. The halves
        // must add up to -2, so no area is lost or counted twice.
        const float signedArea = UIVertexUtil::Cross(points[pieces[t + 1]] - points[pieces[t]],
                                                     points[pieces[t + 2]] - points[pieces[t]]);
        EXPECT_LT(signedArea, 0) << "clockwise, as the triangle";
        area += signedArea / 2;
    }
    EXPECT_FLOAT_EQ(area, -2);
    EXPECT_EQ(PolyImage::Cross({1, 0}, {0, 1}), 1);
}

}  // namespace
}  // namespace zorb
