/*
 * Checks a mesh's vertex lists, indices, bounds, combining and batching, partly as data and partly
 * as drawn pixels. Several tests start from the same small triangle, change it through its setters
 * and read back what followed. Those that look at the picture run a step and sample the middle
 * pixel, which stays blue where nothing is drawn. Draw calls and uploads are running totals, so
 * they are compared as differences around one step.
 */
#include "engine/graphics/GraphicsTest.h"

namespace zorb {
namespace {

using MeshTest = GraphicsTest;

// One triangle that winds clockwise for a viewer who looks along +z: origin, up, right. The name
// matters too, since an error message below quotes it.
Ref<Mesh> Triangle() {
    const Ref<Mesh> mesh = New<Mesh>();
    mesh->SetName("Triangle");
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

// A refused call must throw before it stores anything. The version, the indices and the normals
// are therefore compared once, after the whole row of failures.
TEST_F(MeshTest, ListsAndIndicesThatDoNotFitChangeNothing) {
    const Ref<Mesh> mesh = Triangle();
    const uint32_t version = mesh->Version();
    EXPECT_TRUE(FailsWith(
        [&] {
            mesh->SetNormals({{0, 0, -1}});
        },
        "has 3 vertices and cannot take 1 normals"));
    EXPECT_TRUE(FailsWith(
        [&] {
            mesh->SetTriangles({0, 1, 5});
        },
        "index 5 lies past the 3 vertices of mesh \"Triangle\""));
    EXPECT_TRUE(FailsWith([&] { mesh->SetTriangles({0, -1, 2}); }, "index -1"));
    EXPECT_TRUE(FailsWith([&] { mesh->SetTriangles({0, 1}); }, "three indices a triangle"));
    // The indices 0, 1, 2 are still in place, so a single vertex is too few: index 0 fits and 1 is
    // the first that does not.
    EXPECT_TRUE(FailsWith([&] { mesh->SetVertices({{0, 0, 0}}); }, "uses vertex 1"));
    EXPECT_TRUE(FailsWith([&] { mesh->SetUVs(4, {}); }, "4"));
    // The mesh has one sub mesh, number 0, so 1 is already past the end.
    EXPECT_TRUE(FailsWith([&] { mesh->GetTriangles(1); }, "1"));
    EXPECT_EQ(mesh->Version(), version);
    EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(mesh->Normals().empty());
}

TEST_F(MeshTest, ListsFollowTheVerticesAndSoDoTheBounds) {
    const Ref<Mesh> mesh = Triangle();
    mesh->SetColors({Color::red, Color::green, Color::blue});
    // A fourth vertex makes the colour list grow from 3 to 4, while the normals, which were not
    // set, stay empty and are not filled in.
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {2, 2, 2}});
    EXPECT_EQ(mesh->Colors().size(), 4u);
    EXPECT_TRUE(mesh->Normals().empty());
    EXPECT_EQ(mesh->GetBounds(), Bounds::FromCorners({0, 0, 0}, {2, 2, 2}));
    // Bounds set by hand hold until the vertices are set again: the next SetVertices measures them
    // afresh and drops the 10.
    mesh->SetBounds({{}, Vector3(10)});
    EXPECT_EQ(mesh->GetBounds().extents, Vector3(10));
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    EXPECT_EQ(mesh->GetBounds(), Bounds::FromCorners({0, 0, 0}, {1, 1, 0}));
}

TEST_F(MeshTest, NormalsFaceTheSideFromWhichTheTrianglesWindClockwise) {
    const Ref<Mesh> mesh = Triangle();
    mesh->RecalculateNormals();
    // From the first corner the edges are (0, 1, 0) and (1, 0, 0); their cross product is (0, 0,
    // -1), toward a viewer who looks along +z.
    for (const Vector3& normal : mesh->Normals()) EXPECT_TRUE(IsNear(normal, {0, 0, -1}));
    mesh->SetUVs(0, {{0, 0}, {0, 1}, {1, 0}});
    mesh->RecalculateTangents();
    // The tangent points where u grows: u goes from 0 at the origin to 1 at (1, 0, 0), hence +x.
    EXPECT_TRUE(IsNear(Vector3(mesh->Tangents()[0]), {1, 0, 0}));

    // And the camera, which looks along +z, sees that side.
    const Ref<Camera> camera = MakeCamera();
    const Ref<SceneObject> object = New<SceneObject>();
    object->AddComponent<MeshFilter>()->sharedMesh = Primitives::GetMesh(PrimitiveType::Quad);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(New<Material>(Shader::Get("Unlit/Texture")));
    Step();
    // No texture is set on the material, and the quad is then drawn white.
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::white));
    object->GetTransform().SetEulerAngles({0, 180, 0});
    Step();
    // After half a turn the quad shows its back, which is culled, so the background comes through.
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::blue));
}

TEST_F(MeshTest, SubMeshesKeepTheirPlaces) {
    const Ref<Mesh> mesh = Triangle();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
    mesh->SetSubMeshCount(3);
    mesh->SetSubMeshTriangles(2, {1, 3, 2});
    // Sub mesh 2 is filled before sub mesh 1, so these six indices push it back: 3 for the first,
    // 6 for the second, and the third now starts at 9.
    mesh->SetSubMeshTriangles(1, {0, 1, 3, 0, 3, 2});
    EXPECT_EQ(mesh->SubMeshRange(0).count, 3);
    EXPECT_EQ(mesh->SubMeshRange(1).first, 3);
    EXPECT_EQ(mesh->SubMeshRange(2).first, 9);
    EXPECT_EQ(std::vector<int>(mesh->GetTriangles(2).begin(), mesh->GetTriangles(2).end()),
              (std::vector<int>{1, 3, 2}));
    // Fewer sub meshes cut off the indices of those dropped, leaving the first triangle.
    mesh->SetSubMeshCount(1);
    EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 1, 2}));
}

TEST_F(MeshTest, CombinedMeshesCarryEachPartWhereItStood) {
    const Ref<Mesh> plain = Triangle();
    const Ref<Mesh> coloured = Triangle();
    coloured->SetColors({Color::red, Color::red, Color::red});
    // The second part is scaled by 2 and then moved by 5 along x. Its vertex 1, at (0, 1, 0),
    // becomes (5, 2, 0) and lands at place 3 + 1 = 4 in the combined list.
    const MeshPlacement parts[] = {{plain, 0, Matrix4(1)}, {coloured, 0, Compose({5, 0, 0}, {}, Vector3(2))}};
    const Ref<Mesh> combined = New<Mesh>();
    combined->Combine(parts, false);
    EXPECT_EQ(combined->VertexCount(), 6);
    EXPECT_EQ(combined->SubMeshCount(), 2);
    EXPECT_EQ(combined->Vertices()[4], Vector3(5, 2, 0));
    EXPECT_EQ(combined->Colors()[0], Color::white);  // The plain part is padded with white.
    EXPECT_EQ(combined->Colors()[3], Color::red);
    // The second part's indices are raised by the 3 vertices that stand before it.
    EXPECT_EQ(combined->Triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Without the false, the parts are merged into a single sub mesh.
    combined->Combine(parts);
    EXPECT_EQ(combined->SubMeshCount(), 1);
}

TEST_F(MeshTest, ADrawPastTheIndicesIsAnErrorAndNotACrash) {
    MakeCamera();
    const Ref<Mesh> mesh = Triangle();
    EXPECT_TRUE(FailsWith(
        [&] {
            // The mesh has 3 indices, so a range of 30 must be refused before it reaches the
            // driver.
            Graphics::DrawNow({.mesh = mesh, .material = &Material::Default(), .range = IndexRange{0, 30}});
        },
        "indices 0 to 30 lie outside the 3"));
    EXPECT_TRUE(
        FailsWith([&] { Graphics::DrawMesh(*mesh, Matrix4(1), Material::Default(), 0, nullptr, 3); }, "3"));
}

TEST_F(MeshTest, StaticBatchesDrawSharedMaterialsTogetherAndStillCull) {
    const Ref<Camera> camera = MakeCamera({0, 0, -10});
    const Ref<Material> red = Flat(Color::red);
    const Ref<SceneObject> root = New<SceneObject>("Root");
    std::vector<Ref<SceneObject>> cubes;
    for (int index = 0; index < 4; ++index) {
        const Ref<SceneObject> cube = Shape(Color::red, {index - 1.5f, 0, 0});
        // Shape makes a new material for each cube; one draw call for the four needs them to share
        // this one.
        cube->GetComponent<MeshRenderer>()->SetSharedMaterial(red);
        cube->GetTransform().SetParent(&root->GetTransform());
        cubes.push_back(cube);
    }
    // The cubes already have their places, material and parent when they are combined under the
    // root.
    MeshRenderer::CombineStatic(std::span(&root, 1), root);
    EXPECT_TRUE(cubes[0]->GetComponent<MeshRenderer>()->IsPartOfStaticBatch());
    Step();
    // Read after a first step, so that the difference covers one settled frame: four cubes, one
    // draw call.
    const int64_t before = Graphics::Counters().drawCalls;
    Step();
    EXPECT_EQ(Graphics::Counters().drawCalls - before, 1);
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::red));

    // The batch moves with its root; a hidden part is left out.
    root->GetTransform().SetPosition({0, 20, 0});
    Step();
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::blue));
    // Being part of a batch does not stop a renderer from being culled by itself.
    EXPECT_FALSE(cubes[1]->GetComponent<MeshRenderer>()->IsVisible());
}

}  // namespace
}  // namespace zorb

namespace zorb {
namespace {

TEST_F(MeshTest, OnlyListsThatChangedAreUploadedAndEmptyOnesNever) {
    const Ref<Camera> camera = MakeCamera();
    const Ref<Mesh> mesh = New<Mesh>();
    const std::vector<Vector3> square = {{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}};
    mesh->SetVertices(square);
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    const Ref<SceneObject> object = Shape(Color::red);
    // The square replaces the cube's own mesh and spans -2 to 2, so it still covers the middle
    // pixel when shifted by 0.25 either way.
    object->GetComponent<MeshFilter>()->sharedMesh = mesh;
    Step();
    const GraphicsCounters& counters = Graphics::Counters();  // The live context's, once it is made.
    // Counted after the first step, when the buffers for positions and indices already exist.
    const int64_t live = counters.liveGpuObjects;

    // A list of positions each frame, as a mesh that the game rebuilds: that list alone goes to the driver.
    for (const float shift : {0.25f, -0.25f}) {
        std::vector<Vector3> moved = square;
        for (Vector3& corner : moved) corner.x += shift;
        // A copy, since counters is a reference whose values move on during the step.
        const int64_t uploaded = counters.uploadedBytes;
        mesh->SetVertices(moved);
        Step();
        // Four positions of 12 bytes make 48; the six indices have not changed and are not sent
        // again.
        EXPECT_EQ(counters.uploadedBytes - uploaded, static_cast<int64_t>(sizeof(Vector3) * 4));
        EXPECT_EQ(counters.liveGpuObjects, live);
        EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::red));
    }

    // A list that is emptied lets its buffer go, and the mesh draws on without it.
    mesh->SetColors(std::vector<Color>(4, Color::white));
    Step();
    // The new colour list takes exactly one more buffer, which the empty list below must give
    // back.
    EXPECT_EQ(counters.liveGpuObjects, live + 1);
    mesh->SetColors({});
    Step();
    EXPECT_EQ(counters.liveGpuObjects, live);
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::red));
}

}  // namespace
}  // namespace zorb
