#include "binding/Wrappers.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "world/character/FaceController.h"

namespace zorb {

void FaceControllerWrap::Register(State& state) {
    using F = FaceController;
    state.Class<F, Component>("FaceController")
        .Method<&F::GetBoneLength>("GetBoneLength")
        .Method<&F::GetBoneValue>("GetBoneValue")
        .Method<&F::SetBoneValue>("SetBoneValue")
        .Method<&F::GetBoneName>("GetBoneName")
        .Method<&F::SetTexSize>("SetTexSize")
        .Method<&F::GetTextureLength>("GetTextureLength")
        .Method<&F::SetTextureIndex>("SetTextureIndex")
        .Method<&F::GetTextureIndex>("GetTextureIndex")
        .Method<&F::ShowColor>("ShowColor")
        .Method<&F::SetTextureColor>("SetTextureColor")
        .Method<&F::GetColorIndex>("GetColorIndex")
        .Method<&F::UpdateBones>("UpdateBones")
        .Method<&F::UpdateTextures>("UpdateTextures")
        .Method<&F::GetMatValuesLength>("GetMatValuesLength")
        .Method<&F::GetMatValueName>("GetMatValueName")
        .Method<&F::GetMatValue>("GetMatValue")
        .Method<&F::SetMatValue>("SetMatValue")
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
