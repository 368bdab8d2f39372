#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zorb {

class Camera;
class RenderTexture;
class Texture;

/// Level authoring: measures the terrain objects for a top-down bake of their depth, and sets up the
/// level's materials to blend with the baked map. Distances are world units.
class TerrainMapGenerator : public Component {
public:
    /// How high the terrain is lifted above the level while it is baked.
    static constexpr int defaultHeightOffset = 1000;

    std::vector<Ref<SceneObject>> terrainObjects;
    int pigmentmapSize = 512;  ///< Side of the baked map, in pixels.
    Vector3 targetSize{0};     ///< What the bake camera must take in; x is the larger of the two sides.
    Vector3 targetCenterPosition{0};
    Vector4 terrainScaleOffset{0};
    int HEIGHTOFFSET = defaultHeightOffset;
    Ref<Texture> pigmentMap;
    Ref<RenderTexture> pigmentDepthMap;
    std::string savePath;
    Ref<Camera> bakeCamera;  ///< Orthographic, looking down on the lifted terrain.

    static void Describe(Type<TerrainMapGenerator>& type);

    /// Measures every active, enabled mesh renderer under the objects and lifts the terrain objects.
    void GetMeshInfo(std::span<const Ref<SceneObject>> objects);
    /// The terrain objects become the parent's direct children.
    void GetChildTerrainObjects(const Ref<SceneObject>& parent);
    /// Every mesh renderer of the level with a scene shader blends with the baked map from now on.
    void SetPigmentMap();

    void OnEnabled() override;
};

}  // namespace zorb
