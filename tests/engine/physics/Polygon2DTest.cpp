/*
 * Checks point containment and polygon overlap on one concave outline, first through the plain
 * functions and then through a collider that carries the same outline in a scene. The notch of the
 * L gives the cases their bite, because it lies inside the bounding box yet outside the shape.
 */
#include "engine/physics/Polygon2D.h"

#include "support/EngineTest.h"

namespace zorb {
namespace {

/// An L: the unit square at the origin with another on its right and one above it.
const std::vector<Vector2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

TEST(Polygon2DTest, ContainsPointsOfConcaveOutlines) {
    struct Case {
        Vector2 point;
        bool inside;
    };
    for (const Case& each : {Case{{0.5f, 0.5f}, true}, Case{{1.5f, 0.5f}, true}, Case{{0.5f, 1.5f}, true},
                             Case{{1.5f, 1.5f}, false},  // the notch
                             Case{{2, 0.5f}, true},      // on an edge
                             Case{{1, 1}, true},         // on the inner corner
                             Case{{-0.1f, 1}, false}, Case{{3, 0.5f}, false}}) {
        EXPECT_EQ(PolygonContains(ell, each.point), each.inside) << each.point.x << "," << each.point.y;
        // The answer must not depend on the winding, so the same corners are tried in the opposite
        // order too.
        std::vector<Vector2> reversed(ell.rbegin(), ell.rend());
        EXPECT_EQ(PolygonContains(reversed, each.point), each.inside);
    }
    // The point lies right on the segment between the two corners, but fewer than three corners
    // enclose nothing.
    EXPECT_FALSE(PolygonContains(std::vector<Vector2>{{0, 0}, {1, 1}}, {0.5f, 0.5f}));
}

TEST(Polygon2DTest, OverlapsByCrossingOrHolding) {
    const std::vector<Vector2> inNotch{{1.2f, 1.2f}, {1.8f, 1.2f}, {1.8f, 1.8f}};
    // The first corner is in the notch and the last, (1.5, 0.5), is inside the L, so edges must
    // cross.
    const std::vector<Vector2> crossing{{1.5f, 1.5f}, {3, 1.5f}, {1.5f, 0.5f}};
    const std::vector<Vector2> inside{{0.2f, 0.2f}, {0.4f, 0.2f}, {0.3f, 0.4f}};
    EXPECT_FALSE(PolygonsOverlap(ell, inNotch));
    EXPECT_TRUE(PolygonsOverlap(ell, crossing));
    // No edges cross here, so the overlap has to be found by containment, whichever polygon is
    // passed first.
    EXPECT_TRUE(PolygonsOverlap(ell, inside));
    EXPECT_TRUE(PolygonsOverlap(inside, ell));
}

class PolygonColliderTest : public EngineTest {};

TEST_F(PolygonColliderTest, TestsWorldPointsInItsObjectsPlane) {
    const auto collider = Spawn<PolygonCollider2D>();
    collider->points = ell;
    collider->offset = {1, 0};
    collider->GetTransform().SetPosition({10, 0, 5});
    collider->GetTransform().SetLocalScale({2, 2, 1});
    EXPECT_TRUE(collider->OverlapPoint(Vector2(13, 1)));   // local (1.5, 0.5) less the offset: (0.5, 0.5)
    EXPECT_FALSE(collider->OverlapPoint(Vector2(15, 3)));  // the notch
    // Local (1.5, 1.5) less the offset is (0.5, 1.5), in the upper square. The z of -4 against the
    // object's 5 plays no part.
    EXPECT_TRUE(collider->OverlapPoint(Vector3(13, 3, -4)));
    EXPECT_TRUE(FailsWith([&] { collider->OverlapPoint(Vector2(NAN, 0)); }, "not finite"));
    collider->SetEnabled(false);
    EXPECT_FALSE(collider->OverlapPoint(Vector2(13, 1)));
}

}  // namespace
}  // namespace zorb
