#pragma once

#include "script/LuaStack.h"

namespace zorb {

class SceneObject;
class State;
class Transform;

/// The script utility table `ZorbUtils`: hand-written functions that read their own arguments and push
/// their own results, for work that the class bindings make slow or awkward. Registered into every new
/// script state; what it keeps for the run (the shared UI materials) lives in the functions it calls.
namespace ZorbUtilsWrap {

void Register(State& state);

/// At a full restart: drops the shared UI materials, which are made again on next use.
void RestartGame();

// The object argument of the transform functions: a scene object, a transform or a component stands for
// a transform; nil and values that are not objects for none. An object of another class fails.
Transform* TransformOrNone(LuaStack& stack, int index);

// The groups of functions, by topic; each registers its own in the table's order through `Add`.
using Function = int (*)(LuaStack&);
struct Entry {
    std::string_view name;
    Function function;
    std::string_view signature;  ///< As Lua editors read it: "fun(go: SceneObject, shown: boolean)".
};

/// Every entry, in registration order.
std::span<const Entry> Entries();

// Defined by topic.
int SetParent(LuaStack&);
int AddChild(LuaStack&);
int SetLayers(LuaStack&);
int SetObjPos(LuaStack&);
int SetObjLocalPos(LuaStack&);
int GetObjPos(LuaStack&);
int GetObjPosV(LuaStack&);
int GetObjLocalPos(LuaStack&);
int GetObjLocalPosV(LuaStack&);
int AddObjPos(LuaStack&);
int AddObjLocalPos(LuaStack&);
int SetObjRotation(LuaStack&);
int SetObjLocalRotation(LuaStack&);
int GetObjLocalRotation(LuaStack&);
int GetObjRotation(LuaStack&);
int SetObjLocalScale(LuaStack&);
int GetObjLocalScale(LuaStack&);
int GetChild(LuaStack&);
int HasChild(LuaStack&);
int IsNull(LuaStack&);
int SearchHierarchyForTransform(LuaStack&);
int FindSceneObjectPath(LuaStack&);

int UserMd5(LuaStack&);
int GetMd5(LuaStack&);
int GetFileMd5(LuaStack&);
int TransformHashByte(LuaStack&);
int GetUniqueMd5Str(LuaStack&);
int ReadAllBytes(LuaStack&);
int ReadAllText(LuaStack&);
int WriteFileText(LuaStack&);
int DeleteFilesInDiretory(LuaStack&);
int UnGZip(LuaStack&);
int LoadPb(LuaStack&);
int BufferBlockCopy(LuaStack&);
int GetGameSettingData(LuaStack&);
int GetDeviceId(LuaStack&);
int GetApplicationCurrentDirectory(LuaStack&);
int GetCurrentNetStatus(LuaStack&);
int CreateDelegateBy(LuaStack&);
int RestartLuaClient(LuaStack&);
int RestartGame(LuaStack&);  // The script's full restart; the one above only clears.
int ShowErrorAndRestartApp(LuaStack&);
int DestoryRepairClientView(LuaStack&);
int OpenReporter(LuaStack&);
int ShowFps(LuaStack&);
int LogGC(LuaStack&);
int SystemGC(LuaStack&);
int GCMode(LuaStack&);
int OptimeClearLuaRef(LuaStack&);
int OptimePrintLuaPool(LuaStack&);
int TestVORKELHotCode(LuaStack&);
int ForceCrash(LuaStack&);

int FindShader(LuaStack&);
int GetShaderFindAssets(LuaStack&);
int SetShaderFindAssets(LuaStack&);
int AddAttachComponent(LuaStack&);

int SetUIIsActive(LuaStack&);
int SetUILayerTag(LuaStack&);
int SetCanvasLayer(LuaStack&);
int SetCanvasSortingOrder(LuaStack&);
int SetCanvasSortingOrderInParent(LuaStack&);
int SetEnableView(LuaStack&);
int SetEnableColor(LuaStack&);
int SetHeadMeterial(LuaStack&);
int SetDropDownOptions(LuaStack&);
int AddUIEffectSort(LuaStack&);
int DisposeUIEffectSort(LuaStack&);
int CheckClickObjChild(LuaStack&);
int IsFocusOnInputText(LuaStack&);
int ReBuildFont(LuaStack&);
int GetScreenResolution(LuaStack&);

/// "no overload for method takes '{0}' arguments" unless exactly that many were given.
void ExpectCount(LuaStack& stack, int count);

// The argument readers of every group. A number becomes an integer one way only, by `Truncate`: toward
// zero, saturating out of range, and 0 for NaN.
float Number(LuaStack& stack, int index);
int Whole(LuaStack& stack, int index);
/// Taken without a check: any value that is no number counts as 0.
int WholeOrZero(LuaStack& stack, int index);
/// On exactly when the number, truncated, is 1.
bool Flag(LuaStack& stack, int index);
/// None for nil and for values that are not script objects; a script object of another class fails.
Ref<SceneObject> SceneObjectOrNone(LuaStack& stack, int index);

// The graphics settings, screen effects and weather, in ZorbUtilsRenderWrap.cpp.
int UpdateGrass(LuaStack&);
int ShowDepthOfFiledEffect(LuaStack&);
int ShowRadialBlurEffect(LuaStack&);
int ShowDistortEffect(LuaStack&);
int ShowBlurEffect(LuaStack&);
int ShowBloomEffect(LuaStack&);
int ShowFXAAEffectEffect(LuaStack&);
int ShowColorAjustEffect(LuaStack&);
int ShowDrunkEffect(LuaStack&);
int ShowSharpenEffect(LuaStack&);
int ShowGlobalFogEffect(LuaStack&);
int ShowGrayScreenEffect(LuaStack&);
int ShowBasicAOEffect(LuaStack&);
int EnablePostEffect(LuaStack&);
int ShaderHardWareTier(LuaStack&);
int ShaderGlobalMaximumLOD(LuaStack&);
int GetShaderGlobalMaximumLOD(LuaStack&);
int GetShaderHardWareTier(LuaStack&);
int GetEnablePostEffect(LuaStack&);
int EnableGrabEffect(LuaStack&);
int EnableBlobShadow(LuaStack&);
int EnableDepthTexture(LuaStack&);
int SetDownSampleRadio(LuaStack&);
int SetShaderPassEnabled(LuaStack&);
int UpdateTimeLine(LuaStack&);
int UpdateRain(LuaStack&);
int StopRain(LuaStack&);
int StopSnow(LuaStack&);
int UpdateSnowTime(LuaStack&);
int UpdateSkyPlay(LuaStack&);
int UpdateCloud(LuaStack&);
int UpdateFog(LuaStack&);

// Characters, meshes, ray casts and the navigation mesh, in ZorbUtilsWorldWrap.cpp.
int ChangeHairColor(LuaStack&);
int ChangeClothColor(LuaStack&);
int BakeMesh(LuaStack&);
int AnimatorReBind(LuaStack&);
int Shatter(LuaStack&);
int DrawSector(LuaStack&);
int AddFollowBone(LuaStack&);
int GetAudioClipLength(LuaStack&);
int SetQualityLevels(LuaStack&);
int Raycast(LuaStack&);
int RaycastSimple(LuaStack&);
int RaycastPos(LuaStack&);
int RaycastAllHouseTop(LuaStack&);
int FindClosestEdge(LuaStack&);
int SamplePosition(LuaStack&);
int SamplePositionXZ(LuaStack&);
int GetAgentLayer(LuaStack&);
int AddNavMeshAgent(LuaStack&);

}  // namespace ZorbUtilsWrap
}  // namespace zorb
