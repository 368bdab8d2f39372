#include "binding/utils/ZorbUtilsWrap.h"

#include "binding/Wrappers.h"
#include "core/components/ScriptComponents.h"
#include "core/graphics/ShaderFind.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/visuals/RawImage.h"
#include "script/Convert.h"
#include "script/LuaFunction.h"
#include "ui/layer/ZorbUtilsUI.h"
#include "world/scene/FlockLandingSpots.h"

namespace zorb::ZorbUtilsWrap {
namespace {

/// Scares the birds of the flock on the active object of that name or path. Only a string names one;
/// another value, a name that finds nothing or an object without a flock does nothing.
int FlockScare(LuaStack& stack) {
    if (stack.Kind(1) != LuaKind::String) return 0;
    const Ref<SceneObject> go = SceneObject::Find(stack.CheckText(1));
    if (!go) return 0;
    if (const Ref<FlockLandingSpots> flock = go->GetComponent<FlockLandingSpots>()) flock->ScareAll();
    return 0;
}

constexpr Entry entries[] = {
    {"SetEnableColor", &SetEnableColor},
    {"SetHeadMeterial", &SetHeadMeterial},
    {"SetCanvasLayer", &SetCanvasLayer},
    {"AddNavMeshAgent", &AddNavMeshAgent},
    {"SetLayers", &SetLayers},
    {"SetUIIsActive", &SetUIIsActive},
    {"SetUILayerTag", &SetUILayerTag},
    {"SetParent", &SetParent},
    {"AddChild", &AddChild},
    {"SetObjPos", &SetObjPos},
    {"SetObjLocalPos", &SetObjLocalPos},
    {"GetObjPos", &GetObjPos},
    {"GetObjPosV", &GetObjPosV},
    {"GetObjLocalPos", &GetObjLocalPos},
    {"GetObjLocalPosV", &GetObjLocalPosV},
    {"AddObjPos", &AddObjPos},
    {"AddObjLocalPos", &AddObjLocalPos},
    {"SetObjRotation", &SetObjRotation},
    {"SetObjLocalRotation", &SetObjLocalRotation},
    {"GetObjLocalRotation", &GetObjLocalRotation},
    {"GetObjRotation", &GetObjRotation},
    {"SetObjLocalScale", &SetObjLocalScale},
    {"GetObjLocalScale", &GetObjLocalScale},
    {"GetChild", &GetChild},
    {"SetEnableView", &SetEnableView},
    {"IsNull", &IsNull},
    {"UpdateGrass", &UpdateGrass},
    {"ShowDepthOfFiledEffect", &ShowDepthOfFiledEffect},
    {"ShowRadialBlurEffect", &ShowRadialBlurEffect},
    {"ShowDistortEffect", &ShowDistortEffect},
    {"ShowBlurEffect", &ShowBlurEffect},
    {"ShowBloomEffect", &ShowBloomEffect},
    {"ShowFXAAEffectEffect", &ShowFXAAEffectEffect},
    {"ShowColorAjustEffect", &ShowColorAjustEffect},
    {"ShowDrunkEffect", &ShowDrunkEffect},
    {"ShowSharpenEffect", &ShowSharpenEffect},
    {"ShowGlobalFogEffect", &ShowGlobalFogEffect},
    {"ShowGrayScreenEffect", &ShowGrayScreenEffect},
    {"ShowBasicAOEffect", &ShowBasicAOEffect},
    {"SystemGC", &SystemGC},
    {"ShaderFind", &FindShader},
    {"GetShaderFindAssets", &GetShaderFindAssets},
    {"SetShaderFindAssets", &SetShaderFindAssets},
    {"SetDropDownOptions", &SetDropDownOptions},
    {"GetScreenResolution", &GetScreenResolution},
    {"UserMd5", &UserMd5},
    {"GetDeviceId", &GetDeviceId},
    {"Shatter", &Shatter},
    {"GetAgentLayer", &GetAgentLayer},
    {"GetApplicationCurrentDirectory", &GetApplicationCurrentDirectory},
    {"AddFollowBone", &AddFollowBone},
    {"Raycast", &Raycast},
    {"RaycastSimple", &RaycastSimple},
    {"RaycastPos", &RaycastPos},
    {"RaycastAllHouseTop", &RaycastAllHouseTop},
    {"FindClosestEdge", &FindClosestEdge},
    {"SamplePosition", &SamplePosition},
    {"SamplePositionXZ", &SamplePositionXZ},
    {"SetCanvasSortingOrder", &SetCanvasSortingOrder},
    {"SetCanvasSortingOrderInParent", &SetCanvasSortingOrderInParent},
    {"IsFocusOnInputText", &IsFocusOnInputText},
    {"GetAudioClipLength", &GetAudioClipLength},
    {"AddAttachComponent", &AddAttachComponent},
    {"OpenReporter", &OpenReporter},
    {"GetCurrentNetStatus", &GetCurrentNetStatus},
    {"LoadPb", &LoadPb},
    {"WriteFileText", &WriteFileText},
    {"RestartLuaClient", &RestartLuaClient},
    {"RestartGame", &RestartGameFunction},
    {"SearchHierarchyForTransform", &SearchHierarchyForTransform},
    {"AnimatorReBind", &AnimatorReBind},
    {"CheckClickObjChild", &CheckClickObjChild},
    {"AddUIEffectSort", &AddUIEffectSort},
    {"DisposeUIEffectSort", &DisposeUIEffectSort},
    {"DrawSector", &DrawSector},
    {"EnablePostEffect", &EnablePostEffect},
    {"ShaderHardWareTier", &ShaderHardWareTier},
    {"ShaderGlobalMaximumLOD", &ShaderGlobalMaximumLOD},
    {"GetShaderGlobalMaximumLOD", &GetShaderGlobalMaximumLOD},
    {"GetShaderHardWareTier", &GetShaderHardWareTier},
    {"GetEnablePostEffect", &GetEnablePostEffect},
    {"SetQualityLevels", &SetQualityLevels},
    {"GetGameSettingData", &GetGameSettingData},
    {"EnableGrabEffect", &EnableGrabEffect},
    {"FlockScare", &FlockScare},
    {"HasChild", &HasChild},
    {"DeleteFilesInDiretory", &DeleteFilesInDiretory},
    {"EnableBlobShadows", &EnableBlobShadows},
    {"EnableDepthTexture", &EnableDepthTexture},
    {"SetDownSampleRadio", &SetDownSampleRadio},
    {"BakeMesh", &BakeMesh},
    {"ChangeClothColor", &ChangeClothColor},
    {"ChangeHairColor", &ChangeHairColor},
    {"SetShaderPassEnabled", &SetShaderPassEnabled},
    {"CreateDelegateBy", &CreateDelegateBy},
    {"ShowErrorAndRestartApp", &ShowErrorAndRestartApp},
    {"DestoryRepairClientView", &DestoryRepairClientView},
    {"ReBuildFont", &ReBuildFont},
    {"LogGC", &LogGC},
    {"BufferBlockCopy", &BufferBlockCopy},
    {"GetFileMd5", &GetFileMd5},
    {"GetMd5", &GetMd5},
    {"TransformHashByte", &TransformHashByte},
    {"FindSceneObjectPath", &FindSceneObjectPath},
    {"GetUniqueMd5Str", &GetUniqueMd5Str},
    {"ReadAllBytes", &ReadAllBytes},
    {"ReadAllText", &ReadAllText},
    {"ShowFps", &ShowFps},
    {"UnGZip", &UnGZip},
    {"UpdateTimeLine", &UpdateTimeLine},
    {"UpdateRain", &UpdateRain},
    {"StopRain", &StopRain},
    {"StopSnow", &StopSnow},
    {"UpdateSnow", &UpdateSnow},
    {"SkyPlay", &SkyPlay},
    {"UpdateCloud", &UpdateCloud},
    {"UpdateFog", &UpdateFog},
    {"OptimeClearLuaRef", &OptimeClearLuaRef},
    {"OptimePrintLuaPool", &OptimePrintLuaPool},
    {"GCMode", &GCMode},
    {"TestVORKELHotCode", &TestVORKELHotCode},
    {"ForceCrash", &ForceCrash},
};
static_assert(std::size(entries) == 122);

SceneObject& ObjectAt(LuaStack& stack, int index) {
    return stack.Get<SceneObject&>(index);
}

int Flag(LuaStack& stack, int index) {
    return static_cast<int>(stack.CheckNumber(index)) == 1;
}

/// A number taken without a check: any other value counts as 0.
int IntegerOrZero(LuaStack& stack, int index) {
    return static_cast<int>(stack.NumberOrZero(index));
}

/// An object taken without a type check: nil and values that are no objects give none, and an object of
/// another class fails.
template <class T>
Ref<T> Unchecked(LuaStack& stack, int index) {
    const Ref<Object> object = stack.ObjectOrNone(index);
    if (!object) return nullptr;
    auto* typed = dynamic_cast<T*>(object.Get());
    if (!typed) stack.ThrowNot(index, TypeOf<T>().Name());
    return typed;
}

}  // namespace

std::span<const Entry> Entries() {
    return entries;
}

void RestartGame() {
    ZorbUtilsUI::RestartGame();
}

// The shader lookup and the attached callback.

int FindShader(LuaStack& stack) {
    return stack.Return(ShaderFind::Find(stack.Get<std::string>(1)));
}

int GetShaderFindAssets(LuaStack& stack) {
    return stack.Return(ShaderFind::assets());
}

int SetShaderFindAssets(LuaStack& stack) {
    ShaderFind::setAssets(stack.Get<Ref<AssetBundle>>(1));
    return 0;
}

int AddAttachComponent(LuaStack& stack) {
    SceneObject& go = ObjectAt(stack, 1);
    const LuaFunction function = stack.Get<LuaFunction>(2);
    Ref<AttachComponent> attached = go.GetComponent<AttachComponent>();
    if (!attached && !function) return 0;
    if (!attached) attached = go.AddComponent<AttachComponent>();
    attached->Attach(function);
    return 0;
}

// The UI layer and canvas functions.

int SetUIIsActive(LuaStack& stack) {
    ZorbUtilsUI::SetUIIsActive(ObjectAt(stack, 1), stack.Truth(2));
    return 0;
}

int SetUILayerTag(LuaStack& stack) {
    ZorbUtilsUI::SetUILayerTag(IntegerOrZero(stack, 1), IntegerOrZero(stack, 2), stack.TextOrNone(3));
    return 0;
}

int SetCanvasLayer(LuaStack& stack) {
    ZorbUtilsUI::SetCanvasLayer(ObjectAt(stack, 1), IntegerOrZero(stack, 2));
    return 0;
}

int SetCanvasSortingOrder(LuaStack& stack) {
    ExpectCount(stack, 2);
    ZorbUtilsUI::SetCanvasSortingOrder(ObjectAt(stack, 1), static_cast<int>(stack.CheckNumber(2)));
    return 0;
}

int SetCanvasSortingOrderInParent(LuaStack& stack) {
    ExpectCount(stack, 1);
    ZorbUtilsUI::SetCanvasSortingOrderInParent(ObjectAt(stack, 1));
    return 0;
}

int SetEnableView(LuaStack& stack) {
    ExpectCount(stack, 2);
    ZorbUtilsUI::SetEnableView(ObjectAt(stack, 1), Flag(stack, 2));
    return 0;
}

int SetEnableColor(LuaStack& stack) {
    // The grey material is made even for a call that is then refused.
    ZorbUtilsUI::MakeGreyMaterial();
    ExpectCount(stack, 3);
    ZorbUtilsUI::SetEnableColor(Unchecked<SceneObject>(stack, 1), stack.Truth(2), stack.Truth(3));
    return 0;
}

int SetHeadMeterial(LuaStack& stack) {
    ZorbUtilsUI::MakeCircleMaterials();
    ExpectCount(stack, 1);
    const Ref<RawImage> image = Unchecked<RawImage>(stack, 1);
    if (!image) stack.ThrowNot(1, "RawImage");
    ZorbUtilsUI::SetHeadMeterial(*image);
    return 0;
}

int SetDropDownOptions(LuaStack& stack) {
    ZorbUtilsUI::SetDropDownOptions(Unchecked<Dropdown>(stack, 1), stack.Get<std::optional<std::string>>(2));
    return 0;
}

int AddUIEffectSort(LuaStack& stack) {
    ExpectCount(stack, 3);
    ZorbUtilsUI::AddUIEffectSort(ObjectAt(stack, 1), stack.Get<Ref<SceneObject>>(2),
                                 static_cast<int>(stack.CheckNumber(3)));
    return 0;
}

int DisposeUIEffectSort(LuaStack& stack) {
    ExpectCount(stack, 1);
    ZorbUtilsUI::DisposeUIEffectSort(ObjectAt(stack, 1));
    return 0;
}

int CheckClickObjChild(LuaStack& stack) {
    const Ref<SceneObject> go = Unchecked<SceneObject>(stack, 1);
    if (!go) return 0;
    return stack.Return(ZorbUtilsUI::CheckClickObjChild(*go));
}

int IsFocusOnInputText(LuaStack& stack) {
    return stack.Return(ZorbUtilsUI::IsFocusOnInputText());
}

int ReBuildFont(LuaStack& stack) {
    ZorbUtilsUI::ReBuildFont(stack.Get<Font&>(1));
    return 0;
}

int GetScreenResolution(LuaStack& stack) {
    return stack.Return(ZorbUtilsUI::GetScreenResolution());
}

void Register(State& state) {
    ClassBuilder<void> table = state.Library("ZorbUtils");
    for (const Entry& entry : entries) table.Function(entry.name, entry.function);
}

}  // namespace zorb::ZorbUtilsWrap
