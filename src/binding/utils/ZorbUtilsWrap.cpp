/*
 * Builds the script table `ZorbUtils` and implements its functions for shader lookup, the attached
 * callback, the UI and the flock. A call from Lua arrives with its arguments on the LuaStack; the
 * function reads them by index, hands them to ZorbUtilsUI, ShaderFind or a component, and returns
 * the number of results pushed, so 0 means none. The readers come in two kinds: ObjectAt, Number,
 * Whole and Flag for arguments a call must give, and Unchecked and WholeOrZero, which turn nil
 * into none or 0. Which kind a function picks decides whether a script may leave that argument
 * nil. No state is kept here between calls; it lives in the classes called.
 */
#include "binding/utils/ZorbUtilsWrap.h"

#include "binding/Wrappers.h"
#include "core/components/ScriptComponents.h"
#include "core/graphics/ShaderFind.h"
#include "engine/math/Scalar.h"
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
int FlockScareHavior(LuaStack& stack) {
    // The type is tested before CheckText reads the value, so a number such as 5 is ignored here
    // and never looked up as the name "5".
    if (stack.Kind(1) != LuaKind::String) return 0;
    const Ref<SceneObject> go = SceneObject::Find(stack.CheckText(1));
    if (!go) return 0;
    if (const Ref<FlockLandingSpots> flock = go->GetComponent<FlockLandingSpots>()) flock->ScareAll();
    return 0;
}

// Pairs the name a script calls with the function that runs. The two can differ: `ShaderFind` runs
// FindShader, `FlockScare` runs FlockScareHavior, `EnableBlobShadows` runs EnableBlobShadow,
// `UpdateSnow` runs UpdateSnowTime and `SkyPlay` runs UpdateSkyPlay, so search by the string when
// following a script call. `&RestartGame` names two overloads, and the Function type of the field
// selects the one that takes a LuaStack. Since each function reads its own arguments, the compiler
// cannot compare a signature text with the code; change both together.
constexpr Entry entries[] = {
    {"SetEnableColor", &SetEnableColor, "fun(go: SceneObject, enabled: boolean, includeClick: boolean)"},
    {"SetHeadMeterial", &SetHeadMeterial, "fun(image: RawImage)"},
    {"SetCanvasLayer", &SetCanvasLayer, "fun(go: SceneObject, layer: integer)"},
    {"AddNavMeshAgent", &AddNavMeshAgent, "fun(go: SceneObject, areaMask: integer): NavMeshAgent?"},
    {"SetLayers", &SetLayers, "fun(obj: SceneObject|Transform|nil, layer: integer)"},
    {"SetUIIsActive", &SetUIIsActive, "fun(go: SceneObject, shown: boolean)"},
    {"SetUILayerTag", &SetUILayerTag, "fun(showLayer: integer, hideLayer: integer, hideTag: string)"},
    {"SetParent", &SetParent,
     "fun(child: SceneObject|Transform|nil, parent: SceneObject|Transform|nil, reset: boolean)"},
    {"AddChild", &AddChild, "fun(parent: SceneObject|nil, template: SceneObject): SceneObject"},
    {"SetObjPos", &SetObjPos, "fun(obj: SceneObject|Component|nil, x: number, y: number, z: number)"},
    {"SetObjLocalPos", &SetObjLocalPos,
     "fun(obj: SceneObject|Component|nil, x: number, y: number, z: number)"},
    {"GetObjPos", &GetObjPos, "fun(obj: SceneObject|Component|nil): number, number, number"},
    {"GetObjPosV", &GetObjPosV, "fun(obj: SceneObject|Component|nil): Vector3"},
    {"GetObjLocalPos", &GetObjLocalPos, "fun(obj: SceneObject|Component|nil): number, number, number"},
    {"GetObjLocalPosV", &GetObjLocalPosV, "fun(obj: SceneObject|Component|nil): Vector3"},
    {"AddObjPos", &AddObjPos, "fun(obj: SceneObject|Component|nil, x: number, y: number, z: number)"},
    {"AddObjLocalPos", &AddObjLocalPos,
     "fun(obj: SceneObject|Component|nil, x: number, y: number, z: number)"},
    {"SetObjRotation", &SetObjRotation,
     "fun(obj: SceneObject|Component|nil, x: number, y: number, z: number)"},
    {"SetObjLocalRotation", &SetObjLocalRotation,
     "fun(obj: SceneObject|Component|nil, x: number, y: number, z: number)"},
    {"GetObjLocalRotation", &GetObjLocalRotation,
     "fun(obj: SceneObject|Component|nil): number, number, number"},
    {"GetObjRotation", &GetObjRotation, "fun(obj: SceneObject|Component|nil): number, number, number"},
    {"SetObjLocalScale", &SetObjLocalScale,
     "fun(obj: SceneObject|Component|nil, x: number, y: number, z: number)"},
    {"GetObjLocalScale", &GetObjLocalScale, "fun(obj: SceneObject|Component|nil): number, number, number"},
    {"GetChild", &GetChild,
     "fun(go: SceneObject, path: string, typeName?: string): SceneObject|Component|nil"},
    {"SetEnableView", &SetEnableView, "fun(go: SceneObject, flag: integer)"},
    {"IsNull", &IsNull, "fun(value: any): boolean"},
    {"UpdateGrass", &UpdateGrass, "fun(x: number, y: number, z: number)"},
    {"ShowDepthOfFiledEffect", &ShowDepthOfFiledEffect, "fun(flag: integer)"},
    {"ShowRadialBlurEffect", &ShowRadialBlurEffect, "fun(flag: integer)"},
    {"ShowDistortEffect", &ShowDistortEffect, "fun(flag: integer)"},
    {"ShowBlurEffect", &ShowBlurEffect, "fun(flag: integer)"},
    {"ShowBloomEffect", &ShowBloomEffect, "fun(flag: integer)"},
    {"ShowFXAAEffectEffect", &ShowFXAAEffectEffect, "fun(flag: integer)"},
    {"ShowColorAjustEffect", &ShowColorAjustEffect, "fun(flag: integer)"},
    {"ShowDrunkEffect", &ShowDrunkEffect, "fun(flag: integer)"},
    {"ShowSharpenEffect", &ShowSharpenEffect, "fun(flag: integer)"},
    {"ShowGlobalFogEffect", &ShowGlobalFogEffect, "fun(flag: integer)"},
    {"ShowGrayScreenEffect", &ShowGrayScreenEffect, "fun(flag: integer)"},
    {"ShowBasicAOEffect", &ShowBasicAOEffect, "fun(flag: integer)"},
    {"SystemGC", &SystemGC, "fun()"},
    {"ShaderFind", &FindShader, "fun(name: string): Shader?"},
    {"GetShaderFindAssets", &GetShaderFindAssets, "fun(): AssetBundle?"},
    {"SetShaderFindAssets", &SetShaderFindAssets, "fun(bundle: AssetBundle|nil)"},
    {"SetDropDownOptions", &SetDropDownOptions, "fun(dropdown: Dropdown, options: string)"},
    {"GetScreenResolution", &GetScreenResolution, "fun(): Vector2"},
    {"UserMd5", &UserMd5, "fun(text: string): string"},
    {"GetDeviceId", &GetDeviceId, "fun(): string"},
    {"Shatter", &Shatter,
     "fun(go: SceneObject, callback: function, type?: integer, force?: number, disappearTime?: number)"},
    {"GetAgentLayer", &GetAgentLayer,
     "fun(position: Vector3, maxDistance: number, areaMask: integer): integer?"},
    {"GetApplicationCurrentDirectory", &GetApplicationCurrentDirectory, "fun(): string"},
    {"AddFollowBone", &AddFollowBone,
     "fun(obj: SceneObject|Transform, bone: Transform|nil, followRotation: boolean)"},
    {"Raycast", &Raycast, "fun(ray: Ray, maxDistance: number, layerMask: integer): boolean, table"},
    {"RaycastSimple", &RaycastSimple,
     "fun(ray: Ray, maxDistance: number, layerMask: integer): SceneObject?, Vector3?"},
    {"RaycastPos", &RaycastPos, "fun(ray: Ray, maxDistance: number, layerMask: integer): Vector3?"},
    {"RaycastAllHouseTop", &RaycastAllHouseTop,
     "fun(from: Vector3, to: Vector3, layerMask: integer): table?, table?, integer"},
    {"FindClosestEdge", &FindClosestEdge,
     "fun(position: Vector3, areaMask: integer, maxDistance: number): Vector3?, number?"},
    {"SamplePosition", &SamplePosition, "fun(position: Vector3, areaMask: integer): Vector3?, number?"},
    {"SamplePositionXZ", &SamplePositionXZ,
     "fun(x: number, z: number, areaMask: integer): Vector3?, number?"},
    {"SetCanvasSortingOrder", &SetCanvasSortingOrder, "fun(go: SceneObject, order: integer)"},
    {"SetCanvasSortingOrderInParent", &SetCanvasSortingOrderInParent, "fun(go: SceneObject)"},
    {"IsFocusOnInputText", &IsFocusOnInputText, "fun(): boolean"},
    {"GetAudioClipLength", &GetAudioClipLength, "fun(source: AudioSource): number"},
    {"AddAttachComponent", &AddAttachComponent, "fun(go: SceneObject, callback: function|nil)"},
    {"OpenReporter", &OpenReporter, "fun(shownOrNotch: boolean|number)"},
    {"GetCurrentNetStatus", &GetCurrentNetStatus, "fun(): integer"},
    {"LoadPb", &LoadPb, "fun(name: string): string"},
    {"WriteFileText", &WriteFileText, "fun(path: string, content: string)"},
    {"RestartLuaClient", &RestartLuaClient, "fun()"},
    {"RestartGame", &RestartGame, "fun()"},
    {"SearchHierarchyForTransform", &SearchHierarchyForTransform,
     "fun(root: SceneObject|Transform|nil, name: string): Transform?"},
    {"AnimatorReBind", &AnimatorReBind, "fun(go: SceneObject)"},
    {"CheckClickObjChild", &CheckClickObjChild, "fun(go: SceneObject|nil): boolean?"},
    {"AddUIEffectSort", &AddUIEffectSort, "fun(go: SceneObject, mask: SceneObject|nil, offset: integer)"},
    {"DisposeUIEffectSort", &DisposeUIEffectSort, "fun(go: SceneObject)"},
    {"DrawSector", &DrawSector,
     "fun(target: string|SceneObject, forward: Vector3, centre: Vector3, angle: number, radius: number): "
     "SceneObject"},
    {"EnablePostEffect", &EnablePostEffect, "fun(flag: integer)"},
    {"ShaderHardWareTier", &ShaderHardWareTier, "fun(tier: integer)"},
    {"ShaderGlobalMaximumLOD", &ShaderGlobalMaximumLOD, "fun(level: integer)"},
    {"GetShaderGlobalMaximumLOD", &GetShaderGlobalMaximumLOD, "fun(): integer"},
    {"GetShaderHardWareTier", &GetShaderHardWareTier, "fun(): integer"},
    {"GetEnablePostEffect", &GetEnablePostEffect, "fun(): boolean"},
    {"SetQualityLevels", &SetQualityLevels, "fun(level: integer)"},
    {"GetGameSettingData", &GetGameSettingData, "fun(key?: string): string|JsonNode"},
    {"EnableGrabEffect", &EnableGrabEffect, "fun(flag: integer)"},
    {"FlockScare", &FlockScareHavior, "fun(name: string)"},
    {"HasChild", &HasChild, "fun(go: SceneObject, path: string): boolean"},
    {"DeleteFilesInDiretory", &DeleteFilesInDiretory, "fun(folder: string)"},
    {"EnableBlobShadows", &EnableBlobShadow, "fun(level: integer)"},
    {"EnableDepthTexture", &EnableDepthTexture, "fun(flag: integer)"},
    {"SetDownSampleRadio", &SetDownSampleRadio, "fun(ratio: number)"},
    {"BakeMesh", &BakeMesh, "fun(source: SceneObject, target: SceneObject)"},
    {"ChangeClothColor", &ChangeClothColor,
     "fun(go: SceneObject, r: Color, g: Color, b: Color, a: Color, power: number, wrap: number)"},
    {"ChangeHairColor", &ChangeHairColor, "fun(go: SceneObject, color: Color)"},
    {"SetShaderPassEnabled", &SetShaderPassEnabled,
     "fun(material: Material, pass: string, enabled: boolean)"},
    {"CreateDelegateBy", &CreateDelegateBy, "fun(type: table|string, callback: function|nil): Delegate"},
    {"ShowErrorAndRestartApp", &ShowErrorAndRestartApp, "fun(code: integer, text: string)"},
    {"DestoryRepairClientView", &DestoryRepairClientView, "fun()"},
    {"ReBuildFont", &ReBuildFont, "fun(font: Font)"},
    {"LogGC", &LogGC, "fun(on: boolean)"},
    {"BufferBlockCopy", &BufferBlockCopy, "fun(source: any[], count: number)"},
    {"GetFileMd5", &GetFileMd5, "fun(path: string): string"},
    {"GetMd5", &GetMd5, "fun(data: string|List): string"},
    {"TransformHashByte", &TransformHashByte, "fun(bytes: string|List): string"},
    {"FindSceneObjectPath", &FindSceneObjectPath, "fun(go: SceneObject): string"},
    {"GetUniqueMd5Str", &GetUniqueMd5Str, "fun(): string"},
    {"ReadAllBytes", &ReadAllBytes, "fun(path: string): List?"},
    {"ReadAllText", &ReadAllText, "fun(path: string): string"},
    {"ShowFps", &ShowFps, "fun(shown: boolean)"},
    {"UnGZip", &UnGZip, "fun(bytes: string|List): string"},
    {"UpdateTimeLine", &UpdateTimeLine, "fun(time: number)"},
    {"UpdateRain", &UpdateRain, "fun(intensity: number)"},
    {"StopRain", &StopRain, "fun()"},
    {"StopSnow", &StopSnow, "fun()"},
    {"UpdateSnow", &UpdateSnowTime, "fun(intensity: number)"},
    {"SkyPlay", &UpdateSkyPlay, "fun(flag: integer)"},
    {"UpdateCloud", &UpdateCloud, "fun(on: number)"},
    {"UpdateFog", &UpdateFog, "fun(on: number)"},
    {"OptimeClearLuaRef", &OptimeClearLuaRef, "fun(clear?: boolean)"},
    {"OptimePrintLuaPool", &OptimePrintLuaPool,
     "fun(path: string, includeDestroyed?: boolean, collect?: boolean)"},
    {"GCMode", &GCMode, "fun(mode?: integer): integer?"},
    {"TestVORKELHotCode", &TestVORKELHotCode, "fun(): Component?"},
    {"ForceCrash", &ForceCrash, "fun(kind: integer)"},
};
// Compilation stops when the number of rows changes, so a row lost in a merge is noticed; update
// the number together with the table. Only rows are counted: a name entered twice in place of
// another would still pass.
static_assert(std::size(entries) == 122);

// For arguments that must be an object. The result is a reference, so the callers have no null
// case to handle; functions that accept nil use Unchecked or ask the stack for a Ref instead.
SceneObject& ObjectAt(LuaStack& stack, int index) {
    return stack.Get<SceneObject&>(index);
}

/// An object taken without a type check: nil and values that are no objects give none, and an object of
/// another class fails.
template <class T>
Ref<T> Unchecked(LuaStack& stack, int index) {
    // Nil and plain values such as 5 or "abc" leave here as none, before any class is compared, so
    // a caller cannot tell a forgotten argument from one of the wrong kind.
    const Ref<Object> object = stack.ObjectOrNone(index);
    if (!object) return nullptr;
    // The cast looks at the object's real class, so an instance of a class derived from T is
    // accepted as well. A Font passed where a Dropdown is wanted gives null here and fails on the
    // next line, with T's registered name in the error.
    auto* typed = dynamic_cast<T*>(object.Get());
    if (!typed) stack.ThrowNot(index, TypeOf<T>().Name());
    return typed;
}

}  // namespace

// Narrowing to float keeps 24 significant bits, so whole numbers above 16777216 may be rounded:
// 16777217 comes out as 16777216.
float Number(LuaStack& stack, int index) {
    return static_cast<float>(stack.CheckNumber(index));
}

// The strict reader of integers: 2.9 gives 2 and -2.9 gives -2. The value has to get through
// CheckNumber first, whereas WholeOrZero lets nil pass as 0.
int Whole(LuaStack& stack, int index) {
    return Truncate(stack.CheckNumber(index));
}

// Used for the layer arguments, so SetCanvasLayer(go, nil) goes ahead with layer 0 and raises no
// error.
int WholeOrZero(LuaStack& stack, int index) {
    return Truncate(stack.NumberOrZero(index));
}

// Reads a number, not a Lua boolean. 1 and 1.9 both truncate to 1 and switch on, while 0, 2 and -1
// switch off, so a nonzero value alone is not enough. Functions whose scripts pass true or false
// use the stack's Truth instead.
bool Flag(LuaStack& stack, int index) {
    return Whole(stack, index) == 1;
}

// Makes the lenient reader available to the other groups of functions, which cannot call Unchecked
// itself because it is a template in the unnamed namespace.
Ref<SceneObject> SceneObjectOrNone(LuaStack& stack, int index) {
    return Unchecked<SceneObject>(stack, index);
}

// The span views the constant array and copies nothing. The array exists for the whole run, so a
// caller may keep the span, and its order is the one Register follows.
std::span<const Entry> Entries() {
    return entries;
}

// The overload without parameters is for C++ callers and has no row in the table; a script that
// calls `RestartGame` reaches the overload taking a LuaStack.
void RestartGame() {
    ZorbUtilsUI::RestartGame();
}

// The shader lookup and the attached callback.

int FindShader(LuaStack& stack) {
    // Taken without a check: nil and values that are no texts name no shader.
    const std::optional<std::string> name = stack.TextOrNone(1);
    // The optional is tested before it is read. Without a text, Find is not called and the script
    // receives the null result. An empty string still counts as a name and is looked up.
    return stack.Return(name ? ShaderFind::Find(*name) : nullptr);
}

// Reads back the bundle held by ShaderFind, the same one SetShaderFindAssets replaces. It may be
// none, which is why the signature marks the result as optional.
int GetShaderFindAssets(LuaStack& stack) {
    return stack.Return(ShaderFind::assets());
}

int SetShaderFindAssets(LuaStack& stack) {
    // Passing nil is the way to take the bundle away, since Unchecked turns it into none. A number
    // or a text does the same without an error; only an object of another class is refused, and
    // then the earlier bundle stays.
    ShaderFind::setAssets(Unchecked<AssetBundle>(stack, 1));
    return 0;
}

int AddAttachComponent(LuaStack& stack) {
    SceneObject& go = ObjectAt(stack, 1);
    // The callback may be nil, as the signature says; the function value then tests false below.
    const LuaFunction function = stack.Get<LuaFunction>(2);
    Ref<AttachComponent> attached = go.GetComponent<AttachComponent>();
    // With neither a component nor a callback there is nothing to attach or replace, so the object
    // is left without a needless component.
    if (!attached && !function) return 0;
    if (!attached) attached = go.AddComponent<AttachComponent>();
    // An AttachComponent already on the object is reused, so repeated calls do not pile up
    // components. When it exists, an empty function is passed on too, which is how a later call
    // with nil reaches it.
    attached->Attach(function);
    return 0;
}

// The UI layer and canvas functions.

int SetUIIsActive(LuaStack& stack) {
    ZorbUtilsUI::SetUIIsActive(ObjectAt(stack, 1), stack.Truth(2));
    return 0;
}

// All three arguments are lenient: SetUILayerTag(5, nil, nil) passes on 5, 0 and no tag. The tag
// stays an optional, so ZorbUtilsUI can tell a missing tag from an empty one.
int SetUILayerTag(LuaStack& stack) {
    ZorbUtilsUI::SetUILayerTag(WholeOrZero(stack, 1), WholeOrZero(stack, 2), stack.TextOrNone(3));
    return 0;
}

// The object is required but the layer is not, in contrast to SetCanvasSortingOrder, where both
// are and the argument count is checked as well.
int SetCanvasLayer(LuaStack& stack) {
    ZorbUtilsUI::SetCanvasLayer(ObjectAt(stack, 1), WholeOrZero(stack, 2));
    return 0;
}

int SetCanvasSortingOrder(LuaStack& stack) {
    // The count is checked before any argument is read, so a call that leaves out the order fails
    // with the message about the number of arguments, not with one about a type.
    ExpectCount(stack, 2);
    // C++ does not fix which of the two arguments is read first, so when both are bad either error
    // may be the one reported.
    ZorbUtilsUI::SetCanvasSortingOrder(ObjectAt(stack, 1), Whole(stack, 2));
    return 0;
}

int SetCanvasSortingOrderInParent(LuaStack& stack) {
    ExpectCount(stack, 1);
    ZorbUtilsUI::SetCanvasSortingOrderInParent(ObjectAt(stack, 1));
    return 0;
}

int SetEnableView(LuaStack& stack) {
    ExpectCount(stack, 2);
    // The switch is a number here: scripts pass 1 to enable, while SetUIIsActive and
    // SetEnableColor take true or false. See Flag for the values that count as 1.
    ZorbUtilsUI::SetEnableView(ObjectAt(stack, 1), Flag(stack, 2));
    return 0;
}

int SetEnableColor(LuaStack& stack) {
    // The grey material is made even for a call that is then refused.
    ZorbUtilsUI::MakeGreyMaterial();
    ExpectCount(stack, 3);
    // Reached only with exactly three arguments. The object is read leniently, so nil arrives in
    // ZorbUtilsUI as none and is not refused here, unlike in SetUIIsActive.
    ZorbUtilsUI::SetEnableColor(Unchecked<SceneObject>(stack, 1), stack.Truth(2), stack.Truth(3));
    return 0;
}

int SetHeadMeterial(LuaStack& stack) {
    // Comes before the count check, as in SetEnableColor, so the materials are made even when the
    // call then fails. SetHeadMeterial below runs with them already made.
    ZorbUtilsUI::MakeCircleMaterials();
    ExpectCount(stack, 1);
    const Ref<RawImage> image = Unchecked<RawImage>(stack, 1);
    // Unchecked has already refused objects of other classes; this covers nil and plain values,
    // which it returns as none. Without the test the next line would dereference a null reference.
    if (!image) stack.ThrowNot(1, "RawImage");
    ZorbUtilsUI::SetHeadMeterial(*image);
    return 0;
}

int SetDropDownOptions(LuaStack& stack) {
    // Nothing is refused for being nil at this level: the dropdown arrives as none and the text is
    // an optional, so ZorbUtilsUI has to deal with both being absent.
    ZorbUtilsUI::SetDropDownOptions(Unchecked<Dropdown>(stack, 1), stack.Get<std::optional<std::string>>(2));
    return 0;
}

int AddUIEffectSort(LuaStack& stack) {
    ExpectCount(stack, 3);
    // Only the mask is read as a Ref and may be nil; the object to sort is required, and the
    // offset goes through Whole, so 1.5 is applied as 1.
    ZorbUtilsUI::AddUIEffectSort(ObjectAt(stack, 1), stack.Get<Ref<SceneObject>>(2), Whole(stack, 3));
    return 0;
}

int DisposeUIEffectSort(LuaStack& stack) {
    ExpectCount(stack, 1);
    ZorbUtilsUI::DisposeUIEffectSort(ObjectAt(stack, 1));
    return 0;
}

int CheckClickObjChild(LuaStack& stack) {
    const Ref<SceneObject> go = Unchecked<SceneObject>(stack, 1);
    // Returns no result at all for a missing object, which a script reads as nil. It can so tell
    // "no object" from the false of a finished check, though a plain `if` treats both alike.
    if (!go) return 0;
    return stack.Return(ZorbUtilsUI::CheckClickObjChild(*go));
}

int IsFocusOnInputText(LuaStack& stack) {
    return stack.Return(ZorbUtilsUI::IsFocusOnInputText());
}

int ReBuildFont(LuaStack& stack) {
    // Takes the font by reference, so ZorbUtilsUI receives an existing font and needs no null test
    // of its own.
    ZorbUtilsUI::ReBuildFont(stack.Get<Font&>(1));
    return 0;
}

int GetScreenResolution(LuaStack& stack) {
    return stack.Return(ZorbUtilsUI::GetScreenResolution());
}

void Register(State& state) {
    // The builder has no C++ type behind it (`void`): the library is a plain table of functions,
    // called as ZorbUtils.Name(...) with no self argument, which is why the arguments are read
    // from index 1.
    ClassBuilder<void> table = state.Library("ZorbUtils");
    // Walks the array in order. The names and signatures are views of string literals, which last
    // for the whole run, so they stay valid for every state registered.
    for (const Entry& entry : entries) table.Function(entry.name, entry.function, entry.signature);
}

}  // namespace zorb::ZorbUtilsWrap
