/*
 * Gathers terrain objects, measures the box around their meshes and lifts them for baking, then
 * writes the baked map's settings into the level's materials. Measuring fills in the target size
 * and centre. SetPigmentMap reads the bake camera as it stands, so the camera must be in its
 * baking position when it is called.
 */
#include "world/scene/TerrainMapGenerator.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/math/Geometry.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

void TerrainMapGenerator::Describe(Type<TerrainMapGenerator>& type) {
    type.Field("terrainObjects", &TerrainMapGenerator::terrainObjects)
        .Field("pigmentmapSize", &TerrainMapGenerator::pigmentmapSize)
        .Field("targetSize", &TerrainMapGenerator::targetSize)
        .Field("targetCenterPosition", &TerrainMapGenerator::targetCenterPosition)
        .Field("terrainScaleOffset", &TerrainMapGenerator::terrainScaleOffset)
        .Field("HEIGHTOFFSET", &TerrainMapGenerator::HEIGHTOFFSET)
        .Field("pigmentMap", &TerrainMapGenerator::pigmentMap)
        .Field("pigmentDepthMap", &TerrainMapGenerator::pigmentDepthMap)
        .Field("savePath", &TerrainMapGenerator::savePath)
        .Field("bakeCamera", &TerrainMapGenerator::bakeCamera);
}

void TerrainMapGenerator::OnEnabled() {
    // An object with a mesh of its own replaces whatever list was stored; without one, the stored
    // list stays.
    if (GetSceneObject().GetComponent<MeshRenderer>()) {
        terrainObjects = {Ref<SceneObject>(&GetSceneObject())};
    }
}

void TerrainMapGenerator::GetChildTerrainObjects(const Ref<SceneObject>& parent) {
    // Cleared before the parent is tested, so a null parent leaves an empty list.
    terrainObjects.clear();
    if (!parent) return;
    for (Transform* child : parent->GetTransform().Children())
        terrainObjects.emplace_back(&child->GetSceneObject());
}

void TerrainMapGenerator::GetMeshInfo(std::span<const Ref<SceneObject>> objects) {
    // Empty until the first renderer is found, so that the area starts from a real box and is not
    // stretched to take in the origin.
    std::optional<Bounds> area;
    for (const Ref<SceneObject>& object : objects) {
        if (!object) continue;
        for (const Ref<MeshRenderer>& renderer : object->GetComponentsInChildren<MeshRenderer>()) {
            if (!renderer->IsActiveAndEnabled()) continue;
            const Bounds bounds = renderer->GetBounds();
            if (area) {
                area->Encapsulate(bounds);
            } else {
                area = bounds;
            }
        }
    }
    // Nothing to measure leaves the last measure as it was.
    if (!area) return;
    const Vector3 size = area->Size();
    // The wider ground side goes into x: a size of (300, 40, 500) becomes (500, 40, 500).
    targetSize = {std::max(size.x, size.z), size.y, size.z};
    const Vector3 lift(0, static_cast<float>(HEIGHTOFFSET), 0);
    targetCenterPosition = area->center + lift;
    for (const Ref<SceneObject>& object : terrainObjects) {
        // The lift is added to the current position, so each call raises the objects again: with
        // an offset of 1000, a height of 20 becomes 1020, then 2020.
        if (object) object->GetTransform().SetPosition(object->GetTransform().Position() + lift);
    }
}

void TerrainMapGenerator::SetPigmentMap() {
    if (!bakeCamera || !pigmentMap) return;
    static const ShaderId srcBlend("_SrcBlend"), dstBlend("_DstBlend"), zWrite("_ZWrite"), mode("_Mode"),
        blendMap("_BlendMap_ON"), farClip("_TerrainFarClip"), depthMap("_TerrainBlendDepthMap"),
        blendUv("_TerrainBlendUV");
    const Camera& camera = *bakeCamera;
    const Vector3 eye = camera.GetTransform().Position();
    const float half = camera.orthographicSize;
    // Holds the low x and z corner of the camera's square, its side, and the height of the far
    // plane with the lift taken off. An eye at (100, 1200, 50) with half size 256, far plane 300
    // and offset 1000 gives (-156, -206, 512, -100).
    const Vector4 uv(eye.x - half, eye.z - half, 2 * half,
                     eye.y - static_cast<float>(HEIGHTOFFSET) - camera.farClipPlane);
    for (const Ref<SceneObject>& object : SceneObject::AllActive()) {
        const Ref<MeshRenderer> renderer = object->GetComponent<MeshRenderer>();
        const Ref<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
        const Ref<Shader> shader = material ? material->GetShader() : nullptr;
        // A missing renderer, material or shader all end up here as a null shader.
        if (!shader) continue;
        const std::string& name = shader->Name();
        if (name != "Scene/Standard" && name != "Scene/UI/Standard" && name != "Scene/UI/Ocean2") continue;
        // None of the values depends on the object, so a material met again through another
        // renderer just gets the same settings.
        material->SetInt(srcBlend, 5);
        material->SetInt(dstBlend, 10);
        material->SetInt(zWrite, 1);
        material->SetInt(mode, 1);
        material->SetInt(blendMap, 1);
        material->EnableKeyword(blendMap);
        material->SetFloat(farClip, camera.farClipPlane);
        material->SetTexture(depthMap, pigmentMap);
        material->SetVector(blendUv, uv);
    }
}

}  // namespace zorb
