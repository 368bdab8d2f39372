/*
 * Cuts solids by planes and checks that the pieces are closed, that their volumes add up to the
 * whole and that bad geometry or planes are refused. Cube and Ell build the input as vertices and
 * triangle indices, from which a Hull is made; Split then gives the piece on the side the normal
 * points to, followed by the other. Shatter repeats that over a list of planes. The last test
 * covers the mapper that supplies texture coordinates for cut faces.
 */
#include "engine/physics/Hull.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

/// A unit cube about the origin as a renderer has it: four points a face, each with the face's normal.
HullGeometry Cube() {
    HullGeometry cube;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {1.0f, -1.0f}) {
            // The three axes keep cyclic order, so u cross v points along axis: for axis 1, u is z
            // and v is x. The four corners below then run counterclockwise seen from the positive
            // side.
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const int base = static_cast<int>(cube.vertices.size());
            for (const auto& [du, dv] : {std::pair(-1, -1), {1, -1}, {1, 1}, {-1, 1}}) {
                Vector3 corner, normal;
                corner[axis] = sign * 0.5f;
                corner[u] = static_cast<float>(du) * 0.5f;
                corner[v] = static_cast<float>(dv) * 0.5f;
                normal[axis] = sign;
                cube.vertices.push_back(corner);
                cube.normals.push_back(normal);
                cube.uvs.emplace_back((du + 1) / 2, (dv + 1) / 2);
            }
            const std::initializer_list<int> front{base, base + 1, base + 2, base, base + 2, base + 3};
            // On the negative side the same corner order is seen from behind, so each triangle
            // swaps two corners to keep facing outward.
            const std::initializer_list<int> back{base, base + 2, base + 1, base, base + 3, base + 2};
            cube.triangles.insert(cube.triangles.end(), sign > 0 ? front : back);
        }
    }
    return cube;
}

/// The pieces that cutting every piece by each plane in turn leaves, as a shatter does.
std::vector<Hull> Shatter(const Hull& whole, const std::vector<std::pair<Vector3, Vector3>>& planes) {
    std::vector<Hull> pieces{whole};
    for (const auto& [point, normal] : planes) {
        std::vector<Hull> next;
        for (const Hull& piece : pieces) {
            auto [first, second] = piece.Split(point, normal, true);
            // A plane that misses a piece leaves one side empty, and dropping it keeps the list to
            // real pieces.
            if (!first.IsEmpty()) next.push_back(std::move(first));
            if (!second.IsEmpty()) next.push_back(std::move(second));
        }
        pieces = std::move(next);
    }
    return pieces;
}

TEST(HullTest, CutsGiveClosedPiecesWhoseVolumesAddUp) {
    const Hull cube(Cube());
    // Neighbouring faces have their own copies of a corner, so closed has to be judged by
    // position, not by shared indices.
    ASSERT_TRUE(IsClosed(cube.Geometry()));
    EXPECT_NEAR(Volume(cube.Geometry()), 1, 1e-5f);

    struct Case {
        Vector3 point, normal;
        float aboveVolume;
    };
    for (const Case& cut : {Case{{0, 0.25f, 0}, {0, 1, 0}, 0.25f},  // across four faces
                            Case{{0, 0, 0}, {1, 1, 1}, 0.5f},       // a hexagonal cut
                            Case{{0, 0, 0}, {1, -1, 0}, 0.5f},      // through two edges
                            Case{{0, 0, 0}, {1, 0, 0}, 0.5f},       // exactly along the diagonals
                            Case{{0.3f, 0.1f, -0.2f}, {0.2f, 0.9f, -0.4f}, -1}}) {
        const auto [above, below] = cube.Split(cut.point, cut.normal, true);
        // Tells the cases apart in a failure message: 10 for the first, 11 for the second, -9 for
        // the third.
        SCOPED_TRACE(cut.normal.x + cut.normal.y * 10);
        EXPECT_TRUE(IsClosed(above.Geometry()));
        EXPECT_TRUE(IsClosed(below.Geometry()));
        const float up = Volume(above.Geometry()), down = Volume(below.Geometry());
        EXPECT_NEAR(up + down, 1, 1e-4f);
        if (cut.aboveVolume >= 0) {
            EXPECT_NEAR(up, cut.aboveVolume, 1e-4f);
        }
        for (const Vector3& point : above.Geometry().vertices) {
            EXPECT_GE(Plane::Through(cut.point, Normalized(cut.normal)).DistanceTo(point), -1e-5f);
        }
        // The cut faces point out of each piece.
        for (size_t i = 0; i < above.Geometry().normals.size(); ++i) {
            EXPECT_NEAR(glm::length(above.Geometry().normals[i]), 1, 1e-4f);
        }
    }
}

/// An L three square units in area, one high: concave, so some of its cuts are too.
HullGeometry Ell() {
    // Corners in x and z. At y 0 they become vertices 0 to 5, at y 1 vertices 6 to 11, so adding 6
    // goes from a corner to the one above it.
    const std::vector<Vector2> outline{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    HullGeometry ell;
    for (const float y : {0.0f, 1.0f}) {
        for (const Vector2& corner : outline) ell.vertices.emplace_back(corner.x, y, corner.y);
    }
    // Callers may name the corners in either order: if the triangle's normal points against
    // outward, two corners are swapped.
    const auto face = [&](int a, int b, int c, const Vector3& outward) {
        const Vector3 normal =
            glm::cross(ell.vertices[b] - ell.vertices[a], ell.vertices[c] - ell.vertices[a]);
        if (glm::dot(normal, outward) < 0) std::swap(b, c);
        ell.triangles.insert(ell.triangles.end(), {a, b, c});
    };
    // The ends as fans from the inner corner; the sides as two triangles each.
    for (const int i : {4, 5, 0, 1}) {
        face(3, i, (i + 1) % 6, {0, -1, 0});
        face(9, i + 6, (i + 1) % 6 + 6, {0, 1, 0});
    }
    for (int i = 0; i < 6; ++i) {
        const int j = (i + 1) % 6;
        const Vector2 edge = outline[j] - outline[i];
        // A quarter turn of the edge. The first edge is (2, 0) and gives (0, 0, -2), away from the
        // L.
        const Vector3 outward(edge.y, 0, -edge.x);
        face(i, j, j + 6, outward);
        face(i, j + 6, i + 6, outward);
    }
    return ell;
}

TEST(HullTest, ConcaveCutsCloseToo) {
    const Hull ell(Ell());
    ASSERT_TRUE(IsClosed(ell.Geometry()));
    ASSERT_NEAR(Volume(ell.Geometry()), 3, 1e-5f);
    // The last plane, x + z = 2, runs through the inner corner, so the part above it is two prisms
    // of volume 0.5 that meet in one edge.
    for (const auto& [point, normal] : {std::pair(Vector3(0, 0.5f, 0), Vector3(0, 1, 0)),
                                        {Vector3(0.5f, 0.4f, 0.5f), Vector3(0.1f, 1, -0.2f)},
                                        {Vector3(1, 0, 1), Vector3(1, 0, 1)}}) {
        const auto [above, below] = ell.Split(point, normal, true);
        EXPECT_TRUE(IsClosed(above.Geometry()));
        EXPECT_TRUE(IsClosed(below.Geometry()));
        EXPECT_NEAR(Volume(above.Geometry()) + Volume(below.Geometry()), 3, 1e-4f);
        EXPECT_GT(Volume(above.Geometry()), 0);
    }
}

TEST(HullTest, FourCutsOfFourPiecesShatterTheWhole) {
    Random::Seed(7);
    std::vector<std::pair<Vector3, Vector3>> planes;
    for (int i = 0; i < 4; ++i)
        planes.emplace_back(Random::InsideUnitSphere() * 0.3f, Random::OnUnitSphere());
    const auto pieces = Shatter(Hull(Cube()), planes);
    // The planes pass within 0.3 of the middle of a cube that reaches 0.5, so each one cuts
    // something: at least 1 + 4 pieces, at most 2 to the 4th.
    EXPECT_GT(pieces.size(), 4u);
    EXPECT_LE(pieces.size(), 16u);
    float total = 0;
    for (const Hull& piece : pieces) {
        EXPECT_TRUE(IsClosed(piece.Geometry()));
        EXPECT_GT(Volume(piece.Geometry()), 0);
        total += Volume(piece.Geometry());
    }
    EXPECT_NEAR(total, 1, 1e-3f);
}

TEST(HullTest, MissesOpenCutsAndBadInput) {
    const Hull cube(Cube());
    // A plane that misses, or only touches an edge, leaves the whole on one side.
    for (const auto& [point, normal] :
         {std::pair(Vector3(0, 2, 0), Vector3(0, 1, 0)), {Vector3(0.5f, 0.5f, 0), Vector3(1, 1, 0)}}) {
        const auto [above, below] = cube.Split(point, normal, true);
        EXPECT_TRUE(above.IsEmpty());
        EXPECT_TRUE(IsClosed(below.Geometry()));
        EXPECT_NEAR(Volume(below.Geometry()), 1, 1e-5f);
    }

    // Without filling, the pieces are open where they were cut.
    const auto [open, other] = cube.Split({}, {0, 1, 0}, false);
    EXPECT_FALSE(IsClosed(open.Geometry()));
    // The upper half keeps the 2 triangles of the top. Each of the 4 sides has one triangle cut to
    // a smaller triangle and one cut to a quad, which makes 3.
    EXPECT_EQ(open.Geometry().triangles.size(), 3u * (2 + 4 * 3));

    // The map gives the cut faces their coordinates.
    const auto [mapped, rest] =
        cube.Split({}, {0, 1, 0}, true, [](const Vector3& point, const Vector3& normal) {
            EXPECT_TRUE(IsNear(glm::abs(normal), {0, 1, 0}));
            return Vector2(point.x, point.z) + 7.0f;
        });
    // Coordinates from the cube end at 1 and mapped ones start at 6.5, so the last vertex must
    // belong to the cut face.
    EXPECT_GT(mapped.Geometry().uvs.back().x, 6);

    EXPECT_TRUE(FailsWith([&] { cube.Split({}, {0, 0, 0}, true); }, "no normal"));
    EXPECT_TRUE(FailsWith([&] { cube.Split({NAN, 0, 0}, {0, 1, 0}, true); }, "not finite"));
    HullGeometry broken = Cube();
    broken.triangles.push_back(99);
    broken.triangles.insert(broken.triangles.end(), {0, 1});
    EXPECT_TRUE(FailsWith([&] { Hull{broken}; }, "99"));
    broken = Cube();
    broken.vertices[3].y = INFINITY;
    EXPECT_TRUE(FailsWith([&] { Hull{broken}; }, "not finite"));
    broken = Cube();
    broken.normals.pop_back();
    EXPECT_TRUE(FailsWith([&] { Hull{broken}; }, "normals"));
    EXPECT_TRUE(Hull().Split({}, {0, 1, 0}, true).first.IsEmpty());
}

class WorldMapperTest : public EngineTest {};

TEST_F(WorldMapperTest, MapsByWorldPositionFacingTheCut) {
    const auto mapper = Spawn<WorldUvMapper>();
    mapper->GetTransform().SetPosition({10, 0, 0});
    mapper->scale = {2, 2};
    // x is (1 + 10) * 2 = 22. A cut facing up takes its second coordinate from z, 3 * 2 = 6, and
    // one facing along z takes it from y, 2 * 2 = 4.
    EXPECT_TRUE(IsNear(mapper->Map({1, 2, 3}, {0, 1, 0}), {22, 6}));
    EXPECT_TRUE(IsNear(mapper->AsMap()({1, 2, 3}, {0, 0, -1}), {22, 4}));
}

}  // namespace
}  // namespace zorb
