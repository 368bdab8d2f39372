/*
 * Builds water meshes over box colliders and checks which grid cells remain, then exports one and
 * reads the OBJ text back. Ground below the tool leaves the whole grid, ground above it removes
 * the water, and the preview mesh ignores the ground.
 */
#include "engine/base/File.h"
#include "engine/physics/Collider.h"
#include "render/water/WaterGenerateTool.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

using WaterGenerateToolTest = EngineTest;

TEST_F(WaterGenerateToolTest, FlatGroundBelowGivesTheWholeGridAndAnObjFile) {
    const Ref<BoxCollider> ground = Spawn<BoxCollider>();
    ground->size = {100, 1, 100};
    // A box one unit high centred at -0.5 has its top at 0, half a unit below the tool.
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    const Ref<WaterGenerateTool> tool = Spawn<WaterGenerateTool>();
    tool->GetSceneObject().SetName("Lake/../x");
    tool->halfWidth = 2;
    tool->halfHeight = 1;
    tool->gridSize = 2;
    tool->GetTransform().SetPosition({0, 0.5f, 0});

    const Ref<Mesh> water = tool->CreateMesh(MeshType::WaterMesh);
    // Half sizes 2 and 1 make 4 by 2 cells, each with its own 4 vertices and 6 indices: 32 and 48
    // in total.
    EXPECT_EQ(water->Vertices().size(), 4u * 4 * 2);
    EXPECT_EQ(water->Triangles().size(), 6u * 4 * 2);
    EXPECT_EQ(water->Triangles()[1], 2);
    // The far corner of the first cell lies one cell in, at 1 / 4 across and 1 / 2 along.
    EXPECT_EQ(water->UVs()[3], Vector2(0.25f, 0.5f));
    // A value outside the enum gives an empty mesh, not null.
    EXPECT_EQ(tool->CreateMesh(static_cast<MeshType>(7))->Vertices().size(), 0u);

    const std::string path = tool->GenerateWater();
    EXPECT_EQ(path.find("/../"), std::string::npos);  // The name cannot leave the folder.
    const std::string obj = File::ReadAllText(path);
    EXPECT_EQ(obj.rfind("g ", 0), 0u);
    EXPECT_NE(obj.find("\nv 4 0.5 -2\n"), std::string::npos);  // x mirrored: the first corner is at (-4, -2).
    // OBJ counts from one, so these are vertices 2, 0 and 3. The order is turned to keep the
    // face's side after x is mirrored.
    EXPECT_NE(obj.find("\nf 3/3/3 1/1/1 4/4/4\n"), std::string::npos);
    EXPECT_EQ(tool->GetTransform().Children().size(), 1u);
}

TEST_F(WaterGenerateToolTest, HighGroundLeavesNoWaterButThePreviewShowsTheGrid) {
    const Ref<BoxCollider> hill = Spawn<BoxCollider>();
    // Centred on the origin, the box reaches up to 5, above the tool.
    hill->size = {100, 10, 100};
    const Ref<WaterGenerateTool> tool = Spawn<WaterGenerateTool>();
    tool->halfWidth = tool->halfHeight = 1;
    EXPECT_EQ(tool->CreateMesh(MeshType::WaterMesh)->Vertices().size(), 0u);
    EXPECT_EQ(tool->CreateMesh(MeshType::Gizmos_WaterMesh)->Vertices().size(), 4u * 4);
}

}  // namespace
}  // namespace zorb
