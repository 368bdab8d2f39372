/*
 * Exposes FaceController to Lua as one class derived from Component. Bones, textures and material
 * values follow the same pattern: a length, access by index, and an update method bound as a call
 * of its own. Scripts therefore decide when UpdateBones, UpdateTextures and UpdateMatValues are
 * called.
 */
#include "binding/Wrappers.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "world/character/FaceController.h"

namespace zorb {

// Script names match the C++ members except for one: CombineMaterial is reached as `_Material`, so
// searching for the C++ name will not find its uses in scripts.
void FaceControllerWrap::Register(State& state) {
    using F = FaceController;
    // The names in Describe follow the order of the C++ parameters. SetTextureIndex(2, 5, tex)
    // passes index 2, textureIndex 5 and the texture; swapping the first two would still be two
    // valid numbers, so no type error would show it.
    state.Class<F, Component>("FaceController")
        .Method<&F::GetBoneLength>("GetBoneLength")
        .Method<&F::GetBoneValue>("GetBoneValue")
        .Describe({"index"})
        .Method<&F::SetBoneValue>("SetBoneValue")
        .Describe({"index", "value"})
        .Method<&F::GetBoneName>("GetBoneName")
        .Describe({"index"})
        .Method<&F::SetTexSize>("SetTexSize")
        .Describe({"size"})
        .Method<&F::GetTextureLength>("GetTextureLength")
        .Method<&F::SetTextureIndex>("SetTextureIndex")
        .Describe({"index", "textureIndex", "texture"})
        .Method<&F::GetTextureIndex>("GetTextureIndex")
        .Describe({"index"})
        .Method<&F::ShowColor>("ShowColor")
        .Describe({"index"})
        .Method<&F::SetTextureColor>("SetTextureColor")
        .Describe({"index", "colorIndex", "color"})
        .Method<&F::GetColorIndex>("GetColorIndex")
        .Describe({"index"})
        .Method<&F::UpdateBones>("UpdateBones")
        .Method<&F::UpdateTextures>("UpdateTextures")
        .Method<&F::GetMatValuesLength>("GetMatValuesLength")
        .Method<&F::GetMatValueName>("GetMatValueName")
        .Describe({"index"})
        .Method<&F::GetMatValue>("GetMatValue")
        .Describe({"index"})
        .Method<&F::SetMatValue>("SetMatValue")
        .Describe({"index", "value"})
        .Method<&F::UpdateMatValues>("UpdateMatValues")
        .Method<&F::BlinkEye>("BlinkEye")
        .Variable<&F::bones>("bones")
        .Variable<&F::faceMesh>("faceMesh")
        .Variable<&F::faceTexture>("faceTexture")
        .Variable<&F::textures>("textures")
        .Variable<&F::matValues>("matValues")
        .Variable<&F::eyeIndex>("eyeIndex")
        .Variable<&F::isBlinkEye>("isBlinkEye")
        .Variable<&F::blinkEyeValue>("blinkEyeValue")
        .Variable<&F::resetBones>("resetBones")
        .Variable<&F::CombineMaterial>("_Material");
}

}  // namespace zorb
