/*
 * Passes the world's types to RegisterTypes in five batches: characters, cameras, level pieces,
 * navigation and landing spots. The types are template arguments, so each must be declared by one
 * of the headers included here. A new world type that scenes or scripts are to name has to be
 * added to a batch as well as included.
 */
#include "world/WorldTypes.h"

#include "world/camera/CameraFollowPlayer.h"
#include "world/camera/MouseMove.h"
#include "world/camera/ThirdPersonController.h"
#include "world/character/FaceController.h"
#include "world/character/FollowBoneUpdate.h"
#include "world/character/OstrelAnimation.h"
#include "world/navigation/NavMeshObject.h"
#include "world/scene/EditorDynamicObj.h"
#include "world/scene/FlockLandingSpots.h"
#include "world/scene/GameQualitySetting.h"
#include "world/scene/QuadTreeLoader.h"
#include "world/scene/SceneBlock.h"
#include "world/scene/StaticBatching.h"
#include "world/scene/TerrainMapGenerator.h"

namespace zorb {

void RegisterWorldTypes() {
    RegisterTypes<FaceController, OstrelAnimation, BoneArray, FollowBoneUpdate, OverrideMotionMove>();
    // WaypointCam, FlyCam and TransparentControl have no header of their own name above; their
    // declarations arrive through the other includes.
    RegisterTypes<CameraFollowPlayer, MouseMove, ThirdPersonController, WaypointCam, FlyCam,
                  TransparentControl>();
    RegisterTypes<SceneBlock, NotSaveToScene, EditorCheckPoint, EditorDynamicObj, EditorTerrainObj,
                  EditorJumpPoint, EditorPlantObjSC, GameQualitySetting, HouseTop, QuadTreeSceneData,
                  QuadTreeLoader, QuadTreePrefab, StaticBatching, TerrainMapGenerator>();
    RegisterTypes<NavMeshObject, NEObject, NEManager>();
    RegisterTypes<FlockLandingSpots>();
}

}  // namespace zorb
