#include "world/WorldTypes.h"

#include "engine/base/Type.h"
#include "world/camera/CameraFollowPlayer.h"
#include "world/camera/MouseMove.h"
#include "world/camera/ThirdPersonController.h"
#include "world/character/FaceController.h"
#include "world/character/FollowBoneUpdate.h"
#include "world/character/OstrelAnimation.h"
#include "world/effects/ChangeMaterial.h"
#include "world/effects/EffecShaderFloatCurve.h"
#include "world/effects/EffectDelay.h"
#include "world/effects/EffectMoveThis.h"
#include "world/effects/EffectQuarnTrail.h"
#include "world/effects/EffectRendererAnimation.h"
#include "world/effects/EffectTrailAdapt.h"
#include "world/effects/EffectTransformAnimation.h"
#include "world/effects/GhostTrail.h"
#include "world/effects/ShatterTool.h"
#include "world/navigation/NavMeshObject.h"
#include "world/scene/EditorDynamicObj.h"
#include "world/scene/GameQualitySetting.h"
#include "world/scene/QuadTreeLoader.h"
#include "world/scene/SceneBlock.h"

namespace zorb {

void RegisterWorldTypes() {
    RegisterTypes<CameraFollowPlayer, MouseMove, ThirdPersonController, WaypointCam, FlyCam,
                  TransparentControl>();
    RegisterTypes<FaceController, BoneArray, FollowBoneUpdate, OverrideMotionMove, OstrelAnimation>();
    RegisterTypes<EffectTransformAnimation, GhostTrail, EffectMoveThis, EffectRotateThis, EffectOffset,
                  EffectKeepRotate, EffectLookCamera, DestoryInTime, ShatterTool, ChangeMaterial,
                  ResetShaderStartTime, RandomMaterial, LookAtCamera, RealTimeParticle, GrabCubeMap,
                  ShinyShadingLookupTexture, EffectRendererAnimation, EffecShaderFloatCurve, EffectTrailAdapt,
                  EffectTrailClear, EffectQuarnTrail, EffectDelay, EffectBuffStack>();
    RegisterTypes<NavMeshObject, NEObject, NEManager, QuadTreeSceneData, QuadTreeLoader, QuadTreePrefab,
                  GameQualitySetting, HouseTop, EditorDynamicObj, SceneBlock, NotSaveToScene,
                  EditorCheckPoint>();
}

}  // namespace zorb
