#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"

namespace zorb {

enum class MeshType { Gizmos_FullMesh = 0, Gizmos_WaterMesh = 1, WaterMesh = 2 };

/// Builds a water surface over a grid around its object, keeping only the cells where the ground lies below
/// the object's height, hangs it under the object and writes it as a Wavefront OBJ file. An authoring tool.
class WaterGenerateTool final : public Component {
public:
    int halfWidth = 20;   ///< Half the cells along x.
    int halfHeight = 20;  ///< Half the cells along z.
    float gridSize = 8;   ///< Side of a cell.
    float maxWaterDepth = 4;
    Ref<Material> material;
    std::string m_ShaderName = "Scene/Ocean";
    Ref<Mesh> m_GizmosMesh;
    Vector3 m_LocalPos;

    static void Describe(Type<WaterGenerateTool>& type);

    /// Builds the water mesh, replaces the children with an object that shows it and writes the OBJ file
    /// into the "Assets" folder of the data folder. Returns the file's path.
    std::string GenerateWater();
    Ref<Mesh> CreateMesh(MeshType type);

    /// The mesh in the world, x mirrored, in OBJ text.
    static std::string MeshToString(const MeshFilter& meshFilter);
    static void MeshToFile(const MeshFilter& meshFilter, const std::string& fileName);

private:
    void FlagVertices();
    bool CellValid(int x, int z) const;
    int Index(int x, int z) const { return x + z * (m_GridNumX + 1); }

    int m_GridNumX = 0, m_GridNumZ = 0;
    std::vector<bool> m_VerticesFlag;
    std::vector<float> m_VerticesAlpha;
};

}  // namespace zorb
