---@meta _G


---@class ScriptLog
---@field enabled boolean
ScriptLog = {}
---@param a string
function ScriptLog.Log(a) end
---@param a string
function ScriptLog.LogWarning(a) end
---@param a string
function ScriptLog.LogError(a) end

---@class PlayerPrefs
PlayerPrefs = {}
---@param a string
---@param b integer
function PlayerPrefs.SetInt(a, b) end
---@param a string
---@param b? integer
---@return integer
function PlayerPrefs.GetInt(a, b) end
---@param a string
---@param b string
function PlayerPrefs.SetString(a, b) end
---@param a string
---@param b? string
---@return string
function PlayerPrefs.GetString(a, b) end
---@param a string
---@param b number
function PlayerPrefs.SetFloat(a, b) end
---@param a string
---@param b? number
---@return number
function PlayerPrefs.GetFloat(a, b) end
function PlayerPrefs.DeleteAll() end
---@param a string
function PlayerPrefs.DeleteKey(a) end
---@param a string
---@return boolean
function PlayerPrefs.HasKey(a) end
function PlayerPrefs.Save() end

---@class ScriptProfiler
ScriptProfiler = {}
function ScriptProfiler.Start() end
function ScriptProfiler.Stop() end
function ScriptProfiler.Clear() end
---@return string
function ScriptProfiler.Report() end
---@return boolean
function ScriptProfiler.IsRunning() end

---@class UITextGradient: Engine.UI.MeshEffect
---@field topColor Color
---@field bottomColor Color
UITextGradient = {}
---@param a Color
function UITextGradient:SetBottomColor(a) end
---@param a Color
function UITextGradient:SetTopColor(a) end
---@param a Mesh
function UITextGradient:ModifyMesh(a) end

---@class DrawLineByKeyboard: Engine.Component
DrawLineByKeyboard = {}
---@param width number
---@param r number
---@param g number
---@param b number
---@param a number
function DrawLineByKeyboard:SetData(width, r, g, b, a) end
---@param a integer
---@param b number
---@param c number
---@param d number
function DrawLineByKeyboard:SetPoint(a, b, c, d) end
---@param a boolean
function DrawLineByKeyboard:SetStartOrEnd(a) end

---@class PlatformSdkManager
---@field PFSM_InitState integer
---@field PFSM_InitJsonStr string
PlatformSdkManager = {}
---@return PlatformSdkManager
function PlatformSdkManager.PFSM_GetInstance() end
---@param a integer
---@return string
function PlatformSdkManager:PFSM_GetSdkAgentName(a) end
---@param a function
function PlatformSdkManager:PFSM_SetCallBack(a) end
---@return string
function PlatformSdkManager:PFSM_GetCPUName() end
function PlatformSdkManager:PFSM_RestartApp() end
---@param a string
function PlatformSdkManager:PFSM_CopyTextToClipboard(a) end
---@param a number
function PlatformSdkManager:PFSM_SetApplicationBrightness(a) end
---@return number
function PlatformSdkManager:PFSM_GetApplicationBrightness() end
---@param a string
---@return string
function PlatformSdkManager:PFSM_GetCommandArg(a) end
---@return string[]
function PlatformSdkManager:PFSM_GetCommandLineArgs() end
function PlatformSdkManager:PFSM_Init() end
function PlatformSdkManager:PFSM_DoLogin() end
---@param orderId string
---@param goodName string
---@param amount integer
---@param productId string
---@param serverId string
---@param roleName string
---@param roleLevel string
---@param extension string
---@param pcallback string
---@param flag string
function PlatformSdkManager:PFSM_Songqian(orderId, goodName, amount, productId, serverId, roleName, roleLevel, extension, pcallback, flag) end
function PlatformSdkManager:PFSM_DoLogout() end
function PlatformSdkManager:PFSM_Exit() end
function PlatformSdkManager:PFSM_GetPushToken() end
---@param a string
---@param b string
function PlatformSdkManager:PFSM_GameInvokeMethod(a, b) end
---@param a string
function PlatformSdkManager:PFSM_ReportEvent(a) end
---@param a string
---@param b string
---@param c string
function PlatformSdkManager:PFSM_openWebview(a, b, c) end
---@param a string
---@param b string
---@param c string
---@param d string
function PlatformSdkManager:PFSM_in_a_p(a, b, c, d) end
---@param gameOrderId string
---@param sdkOrderId string
---@param productID string
---@param productName string
---@param money string
---@param serverNO string
---@param serverName string
---@param roldId string
---@param roleName string
---@param level string
---@param sex string
---@param vip string
---@param config string
---@param callback string
function PlatformSdkManager:PFSM_channel_p(gameOrderId, sdkOrderId, productID, productName, money, serverNO, serverName, roldId, roleName, level, sex, vip, config, callback) end
---@param type string
---@param role_id string
---@param role_name string
---@param role_level string
---@param server_id string
---@param server_name string
---@param balance string
---@param vip string
---@param role_create_time string
---@param sword string
---@param channel string
function PlatformSdkManager:PFSM_SetRoleData(type, role_id, role_name, role_level, server_id, server_name, balance, vip, role_create_time, sword, channel) end
---@param a string
---@param b string
function PlatformSdkManager:PFSM_PlayVideo(a, b) end
---@return string
function PlatformSdkManager:PFSM_GetUuid() end
---@param a string
function PlatformSdkManager:PFSM_scan(a) end
---@return boolean
function PlatformSdkManager:PFSM_IsOnline() end
---@return boolean
function PlatformSdkManager:PFSM_IsChargingBattery() end
---@return integer
function PlatformSdkManager:PFSM_GetBattery() end
---@return boolean
function PlatformSdkManager:PFSM_HasNotch() end
---@param a string
---@param b? boolean
---@return boolean
function PlatformSdkManager:PFSM_HasPermission(a, b) end
---@param a string
---@param b? boolean
function PlatformSdkManager:PFSM_RequestPermission(a, b) end
function PlatformSdkManager:PFSM_OpenAppSettings() end
---@param a string
---@return boolean
function PlatformSdkManager:PFSM_ShouldShowRequestPermissionRationale(a) end
---@param a integer
function PlatformSdkManager:PFSM_IOSRequestPermission(a) end
---@return string
function PlatformSdkManager:PFSM_GetUniqueDeviceId() end
function PlatformSdkManager:PFSM_setSoftKeyBoardHeightListener() end
function PlatformSdkManager:PFSM_setNetworkStrenListener() end
---@param a string
---@param b string
---@param c integer
---@param d function
function PlatformSdkManager:PFSM_pickerPicture(a, b, c, d) end
---@param a integer
---@param b function
function PlatformSdkManager:PFSM_cutPhoto(a, b) end
---@param a string
function PlatformSdkManager:PFSM_CaptureScreenshot(a) end
---@return boolean
function PlatformSdkManager:PFSM_GetNotchIsEnable() end
---@return integer
function PlatformSdkManager:PFSM_GetNotchWidth() end
---@return integer
function PlatformSdkManager:PFSM_GetNotchHeight() end
---@param a string
---@return zorb.List
function PlatformSdkManager:PFSM_ReadApkFile(a) end
---@param a string
---@return string
function PlatformSdkManager:PFSM_ReadApkAllText(a) end
---@return integer
function PlatformSdkManager:PFSM_GetOccupyMemory() end
---@param a string
function PlatformSdkManager.PFSM_NSLog(a) end
---@param a boolean
function PlatformSdkManager.PFSM_ActiveNSLog(a) end
---@param a function
function PlatformSdkManager:PFSM_WebSdkInitAuth(a) end
---@return string
function PlatformSdkManager:PFSM_WebSdkGetDeviceInfo() end
---@return string
function PlatformSdkManager:PFSM_WebSdkGetCAIDInfo() end
---@param a string
---@param b function
function PlatformSdkManager:PFSM_ShowProtocol(a, b) end
---@param a string
---@param b string
---@param c function
function PlatformSdkManager:PFSM_WebSdkSendCharge(a, b, c) end
---@param a function
function PlatformSdkManager:PCSDK_SetCallBack(a) end
---@param a string
function PlatformSdkManager:PCSDK_InvokeMethod(a) end
function PlatformSdkManager:PCSDK_GameExit() end
---@param a string
---@param b function
function PlatformSdkManager:PFSM_IOSShenheBuy(a, b) end
---@param a function
function PlatformSdkManager:PFSM_WebSdkGetASAInfo(a) end
---@return integer
function PlatformSdkManager:PFSM_GetScreenOrientation() end

---@class JsonAgent
JsonAgent = {}
---@param a string
---@return Json.JsonNode
function JsonAgent.Parse(a) end
---@return Json.JsonNode
function JsonAgent.CreateJsonClass() end
---@param a Json.JsonNode
---@return JsonEnumerator
function JsonAgent.GetEnumerator(a) end
---@param a Json.JsonNode
---@param b integer
---@return Json.JsonNode
---@overload fun(a: Json.JsonNode, b: string): Json.JsonNode
function JsonAgent.GetNode(a, b) end
---@param a Json.JsonNode
---@param b string
---@return string
function JsonAgent.GetStr(a, b) end
---@param a Json.JsonNode
---@param b string
---@return integer
function JsonAgent.GetInt(a, b) end
---@param a Json.JsonNode
---@param b string
---@return number
function JsonAgent.GetFloat(a, b) end
---@param a Json.JsonNode
---@param b string
---@param c boolean
---@overload fun(a: Json.JsonNode, b: string, c: number)
---@overload fun(a: Json.JsonNode, b: string, c: string)
function JsonAgent.SetValue(a, b, c) end
---@param a Json.JsonNode
---@return integer
function JsonAgent.Count(a) end
---@param a Json.JsonNode
---@param b? string
---@return string
function JsonAgent.ToStr(a, b) end
---@return JsonAgent
function JsonAgent.New() end

---@class LuaUIEventListener
LuaUIEventListener = {}
---@param a Engine.SceneObject
---@param b function
function LuaUIEventListener.SetDropDownValueChange(a, b) end
---@param a Engine.SceneObject
---@param b function
function LuaUIEventListener.SetSliderOnValueChanged(a, b) end
---@param a Engine.SceneObject
---@param b function
function LuaUIEventListener.SetToggleOnValueChanged(a, b) end
---@param a Engine.SceneObject
---@param b function
function LuaUIEventListener.SetInputFiledOnValueChanged(a, b) end
---@param a Engine.SceneObject
---@param b function
function LuaUIEventListener.SetOnValueChanged(a, b) end
---@param a Engine.SceneObject
function LuaUIEventListener.RemoveOnValueChanged(a) end
---@param a Engine.SceneObject
---@param b function
function LuaUIEventListener.SetOnEmojiTextClick(a, b) end
---@param a Engine.SceneObject
---@param b function
function LuaUIEventListener.SetOnRichTextClick(a, b) end
---@param a Engine.SceneObject
---@param b function
function LuaUIEventListener.SetOnClick(a, b) end
---@param a Engine.SceneObject
---@return function
function LuaUIEventListener.GetOnClick(a) end
---@param a Engine.SceneObject
---@param b function
---@param c integer
function LuaUIEventListener.SetOnDoubleClick(a, b, c) end
---@param a Engine.SceneObject
---@param b function
function LuaUIEventListener.SetOnClickPoint(a, b) end
---@param a Engine.SceneObject
---@param b function
function LuaUIEventListener.SetOnDown(a, b) end
---@param a Engine.SceneObject
---@param b function
function LuaUIEventListener.SetOnEnter(a, b) end
---@param a Engine.SceneObject
---@param b function
function LuaUIEventListener.SetOnExit(a, b) end
---@param a Engine.SceneObject
---@param b function
function LuaUIEventListener.SetOnUp(a, b) end
---@param a Engine.SceneObject
---@param b function
function LuaUIEventListener.SetOnSelect(a, b) end
---@param a Engine.SceneObject
---@param b function
function LuaUIEventListener.SetOnUpdateSelect(a, b) end
---@param a Engine.SceneObject
---@param b function
function LuaUIEventListener.SetOnDrag(a, b) end
---@param a Engine.SceneObject
---@param b function
function LuaUIEventListener.SetOnBeginDrag(a, b) end
---@param a Engine.SceneObject
---@param b function
function LuaUIEventListener.SetOnEndDrag(a, b) end
---@param a Engine.SceneObject
---@param b function
function LuaUIEventListener.SetOnDrop(a, b) end
---@param a Engine.SceneObject
---@param b function
function LuaUIEventListener.SetOnPress(a, b) end
---@param a Engine.SceneObject
---@param b function
---@param c number
function LuaUIEventListener.SetOnLongPress(a, b, c) end
---@return LuaUIEventListener
function LuaUIEventListener.New() end

---@class EmojiText: Engine.UI.Text
---@field emojiInfoLoader EmojiInfoLoader
---@field UnderLine boolean
---@field text string
---@field onHrefClick any
---@field preferredHeight number Read-only.
---@field preferredWidth number Read-only.
EmojiText = {}
---@param a string
---@return string
function EmojiText.ReplaceStr(a) end
---@param a string
---@return string
function EmojiText.ReplaceEmojiSizeStr(a) end
---@param a Engine.SceneObject
---@param b function
function EmojiText:SetOnHrefClick(a, b) end
---@param a Engine.EventSystems.PointerEvent
function EmojiText:OnPointerClick(a) end
---@param a Engine.EventSystems.PointerEvent
function EmojiText:OnPointerDown(a) end

---@class RichText: Engine.UI.Text
---@field preferredHeight number Read-only.
---@field preferredWidth number Read-only.
RichText = {}
---@param a Engine.SceneObject
---@param b function
function RichText:SetOnHrefClick(a, b) end
---@param a Engine.EventSystems.PointerEvent
function RichText:OnPointerClick(a) end
---@param a Engine.EventSystems.PointerEvent
function RichText:OnPointerDown(a) end

---@class UITabBar: Engine.UI.ToggleGroup
---@field btnlist Engine.UI.Toggle[]
---@field index integer
UITabBar = {}
---@param a Engine.UI.Toggle
function UITabBar:addTabBtn(a) end
---@param a function
function UITabBar:addEvent(a) end
---@param a integer
function UITabBar:setIndex(a) end
---@return integer
function UITabBar:getIndex() end
---@return integer
function UITabBar:getBtnLen() end
---@param a integer
---@param b boolean
function UITabBar:SetEnable(a, b) end

---@class UIWrapContent: Engine.EventSystems.Widget
---@field mCellSize Vector2
---@field mSpacingSize Vector2
---@field mRenderItem Engine.SceneObject
---@field onInitializeItem function
---@field mHorizontal boolean
---@field minIndex integer
---@field maxIndex integer
UIWrapContent = {}
---@param a function
---@overload fun(a: Engine.SceneObject, b: function)
function UIWrapContent:SetOnInitializeItem(a) end
function UIWrapContent:InitScrollDirection() end
---@overload fun(a: Engine.SceneObject): Engine.SceneObject[]
function UIWrapContent:InitRenderList() end
--- Raises "UIWrapContent.SetMaxIndex: N rows is not from 0 to 4194304" for a count outside that range.
---@param count integer
function UIWrapContent:SetMaxIndex(count) end
--- Raises "UIWrapContent.AddItem: N rows is not from 0 to 4194304" when the rows would come to more; a count below 1 adds none.
---@param count integer
function UIWrapContent:AddItem(count) end
---@param a integer
function UIWrapContent:RemoveItem(a) end
function UIWrapContent:UpdateRender() end
---@return number
function UIWrapContent:GetBlockSizeX() end
---@return number
function UIWrapContent:GetBlockSizeY() end
---@param a number
---@param b number
function UIWrapContent:SetCellSize(a, b) end
---@param a integer
---@param b integer
function UIWrapContent:SetSpacingSize(a, b) end
---@param a Engine.SceneObject
---@param b Engine.Rect
function UIWrapContent:UpdateRenderItemPos(a, b) end
---@param a integer
---@param b number
function UIWrapContent:LocateRenderItemAtIndex(a, b) end

---@class UICenterOnChild: Engine.Component
---@field m_AxisType UICenterOnChild.AxisType
---@field centerSpeed number
---@field OnCenter function
---@field OnScrollFinish function
---@field OnScroll function
---@field _scrollView Engine.UI.ScrollRect
---@field _container Engine.Transform
---@field onCenter fun(a: Engine.SceneObject) An event: add and remove handlers with + and -.
UICenterOnChild = {}
---@param a function
function UICenterOnChild:SetOnCenter(a) end
---@param a function
function UICenterOnChild:SetOnScrollFinish(a) end
---@param a function
function UICenterOnChild:SetOnScroll(a) end
function UICenterOnChild:ReSet() end
---@param a integer
function UICenterOnChild:SetLocateAtIndex(a) end
---@return number[]
function UICenterOnChild:GetChildrenPosList() end
---@param a Engine.EventSystems.PointerEvent
function UICenterOnChild:OnEndDrag(a) end
---@param a Engine.EventSystems.PointerEvent
function UICenterOnChild:OnDrag(a) end
---@overload fun(callback: fun(a: Engine.SceneObject), self?: table): OnCenterHandler
function UICenterOnChild.OnCenterHandler(...) end

---@class UICenterOnChild.AxisType
---@field Vertical UICenterOnChild.AxisType A constant.
---@field Horizontal UICenterOnChild.AxisType A constant.
UICenterOnChild.AxisType = {}
---@param a integer
---@return any
function UICenterOnChild.AxisType.FromInt(a) end

---@class ScriptDebugger
ScriptDebugger = {}
---@param level? integer
---@return ValueInfo[]
function ScriptDebugger.GetLocals(level) end
---@param value any
---@return ValueInfo[]
function ScriptDebugger.GetFields(value) end
---@return string
function ScriptDebugger.Traceback() end

---@class ValueInfo
---@field maxTextLength any A constant.
---@field name string Read-only.
---@field valueType string Read-only.
---@field valueText string Read-only.
---@field isValue boolean Read-only.
ValueInfo = {}

---@class FollowBoneUpdate: Engine.Component
---@field target Engine.Transform
---@field targetDestory function
---@field followRotation boolean
FollowBoneUpdate = {}
function FollowBoneUpdate:Clear() end

---@class PostProcessingAgent
---@field postProcessingBehaviour PostProcessingBehaviour Read-only.
PostProcessingAgent = {}
---@param a? string
---@param b? boolean
function PostProcessingAgent.SetCameraName(a, b) end
---@param a boolean
---@param b number
---@param c number
---@param d integer
function PostProcessingAgent.SetBlurEffect(a, b, c, d) end
---@param a boolean
function PostProcessingAgent.ShowBlurEffect(a) end
---@param a boolean
---@param b number
---@param c number
---@param d number
function PostProcessingAgent.SetDepthOfFiledEffect(a, b, c, d) end
---@param a boolean
function PostProcessingAgent.ShowDepthOfFiledEffect(a) end
---@param a boolean
function PostProcessingAgent.ShowScreenColorAdjustEffect(a) end
---@param a boolean
function PostProcessingAgent.ShowScreenColorAdjustNightEffect(a) end
---@param enabled boolean
---@param intensity integer
---@param iterations integer
---@param threshold number
---@param softThreshold? number
function PostProcessingAgent.SetBloomEffect(enabled, intensity, iterations, threshold, softThreshold) end
---@param a boolean
function PostProcessingAgent.ShowBloomEffect(a) end
---@param enabled boolean
---@param scrollSpeedX number
---@param scrollSpeedY number
---@param strengthX number
---@param strengthY number
---@param distortDownSample integer
function PostProcessingAgent.SetDistortEffect(enabled, scrollSpeedX, scrollSpeedY, strengthX, strengthY, distortDownSample) end
---@param a boolean
function PostProcessingAgent.ShowDistortEffect(a) end
---@param enabled boolean
---@param radialBlurFactor number
---@param radialLerpFactor number
---@param radialDownSample integer
---@param radialBlurCenter Vector2
function PostProcessingAgent.SetRadialBlurEffect(enabled, radialBlurFactor, radialLerpFactor, radialDownSample, radialBlurCenter) end
---@param a boolean
function PostProcessingAgent.ShowRadialBlurEffect(a) end
--- Accepted and ignored: the fog is set through the component's record.
---@param enabled boolean
---@param fogMode integer
---@param fogStartDistance number
---@param fogGlobalDensity number
---@param fogSpeed number
---@param fogHeight number
---@param fogGlobalFogColor Color
function PostProcessingAgent.SetGlobalFogEffect(enabled, fogMode, fogStartDistance, fogGlobalDensity, fogSpeed, fogHeight, fogGlobalFogColor) end
---@param a boolean
function PostProcessingAgent.ShowGlobalFogEffect(a) end
---@param enabled boolean
---@param distanceFactor number
---@param timeFactor number
---@param totalFactor number
---@param waveWidth number
---@param waveSpeed number
---@param startPos Vector4
function PostProcessingAgent.SetWaterWaveEffect(enabled, distanceFactor, timeFactor, totalFactor, waveWidth, waveSpeed, startPos) end
---@param a boolean
function PostProcessingAgent.ShowWaterWaveEffect(a) end
---@param a boolean
function PostProcessingAgent.ShowGrayScreenEffect(a) end
---@param a boolean
---@param b number
function PostProcessingAgent.SetSharpenEffect(a, b) end
---@param a boolean
function PostProcessingAgent.ShowSharpenEffect(a) end
function PostProcessingAgent.Dispose() end

---@class FaceController: Engine.Component
---@field bones ModifyBone[]
---@field faceMesh Engine.Renderer
---@field faceTexture Engine.Texture
---@field textures ModifyTexture[]
---@field matValues ModifyMatValue[]
---@field eyeIndex integer
---@field isBlinkEye boolean
---@field blinkEyeValue number
---@field resetBones ResetBonesData[]
---@field _Material Engine.Material Read-only.
FaceController = {}
---@return integer
function FaceController:GetBoneLength() end
---@param a integer
---@return number
function FaceController:GetBoneValue(a) end
---@param a integer
---@param b number
function FaceController:SetBoneValue(a, b) end
---@param a integer
---@return string
function FaceController:GetBoneName(a) end
---@param a integer
function FaceController:SetTexSize(a) end
---@return integer
function FaceController:GetTextureLength() end
---@param a integer
---@param b integer
---@param c Engine.Texture
function FaceController:SetTextureIndex(a, b, c) end
---@param a integer
---@return integer
function FaceController:GetTextureIndex(a) end
---@param a integer
---@return boolean
function FaceController:ShowColor(a) end
---@param a integer
---@param b integer
---@param c Color
function FaceController:SetTextureColor(a, b, c) end
---@param a integer
---@return integer
function FaceController:GetColorIndex(a) end
function FaceController:UpdateBones() end
function FaceController:UpdateTextures() end
---@return integer
function FaceController:GetMatValuesLength() end
---@param a integer
---@return string
function FaceController:GetMatValueName(a) end
---@param a integer
---@return number
function FaceController:GetMatValue(a) end
---@param a integer
---@param b number
function FaceController:SetMatValue(a, b) end
function FaceController:UpdateMatValues() end
function FaceController:BlinkEye() end

---@class GhostTrail: Engine.Component
---@field openGhostTrail boolean
---@field ghostMaterial Engine.Material
---@field tintColor Color
---@field intervalTime number
---@field lifeTime number
---@field fadeTime number
GhostTrail = {}
---@param a Engine.Material
function GhostTrail:SetMaterial(a) end
---@param a number
---@param b number
---@param c number
function GhostTrail:SetTimeParams(a, b, c) end
---@param a boolean
function GhostTrail:SetIsShow(a) end

---@class EffectQuarnTrail: Engine.Component
---@field Version string
---@field UseWith2D boolean
---@field SortingLayerName string
---@field SortingOrder integer
---@field PointStart Engine.Transform
---@field PointEnd Engine.Transform
---@field MaxFrame integer
---@field granularity integer
---@field trailStopTime number
---@field MyVetexColor Color
---@field sharedMaterial Engine.Material
---@field mMaterial Engine.Material
---@field matColorCurve AnimationCurve
---@field startMatColor Color
---@field endMatColor Color
---@field durationTime number
---@field startTime number
---@field IsPause boolean
---@field CurHeadPos Vector3 Read-only.
---@field TrailWidth number Read-only.
---@field MyMaterial Engine.Material
EffectQuarnTrail = {}
---@param a boolean
---@param b integer
function EffectQuarnTrail.SetQuality(a, b) end
---@param a Engine.Material
---@return boolean
function EffectQuarnTrail:SetSharedMaterial(a) end
function EffectQuarnTrail:Init() end
function EffectQuarnTrail:Activate() end
function EffectQuarnTrail:Deactivate() end
---@param a number
function EffectQuarnTrail:StopSmoothly(a) end
function EffectQuarnTrail:Clear() end
---@param a Engine.Material
---@return string
function EffectQuarnTrail:GetMaterialColorName(a) end

---@class EffectBuffStack: Engine.Component
---@field objList Engine.SceneObject[]
EffectBuffStack = {}
---@param a integer
function EffectBuffStack:SetStack(a) end

---@class VeltraComponent: Engine.Component
---@field isAutoVeltra boolean
---@field _lstItems VeltraComponent.VeltraItem[]
---@field _OnStart any
---@field _OnComplete any
VeltraComponent = {}
function VeltraComponent:OnCreated() end
function VeltraComponent:OnDisabled() end
---@param a boolean
function VeltraComponent:CancelAllTween(a) end
---@param a integer
---@param b boolean
function VeltraComponent:CancelTween(a, b) end
---@param a VeltraComponent.VeltraItem
function VeltraComponent:AddTweenItem(a) end
---@return integer
function VeltraComponent:GetCount() end
function VeltraComponent:ClearTweenList() end
---@param a integer
---@return VeDescrInfo
function VeltraComponent:RunTween(a) end
---@param a VeltraComponent.VeltraItem
---@return VeltraDescr
function VeltraComponent:UseRotate(a) end
---@param a Engine.SceneObject
---@return VeltraComponent
function VeltraComponent.Get(a) end
function VeltraComponent:DelayRunAllTween() end
function VeltraComponent:RunAllTween() end
---@param a integer
function VeltraComponent:RunGroup(a) end
---@param a integer
---@return boolean
function VeltraComponent:IsGroupTweening(a) end
---@return boolean
---@overload fun(a: integer): boolean
function VeltraComponent:IsTweening() end

---@class HttpRequest
---@field TIMEOUT integer
---@field WaitDuration number
---@field BufferSize integer
---@field compressPriority ThreadPriority
---@field isStopBreakPoint boolean
HttpRequest = {}
---@param a string
---@param b Engine.WebForm
---@param c function
---@param d? string[]
function HttpRequest.Post(a, b, c, d) end
---@param a string
---@param b function
---@param c? string[]
function HttpRequest.Get(a, b, c) end
---@param a string
---@param b function
---@param c boolean
function HttpRequest.GetAssetBundle(a, b, c) end
---@param a string
---@param b function
---@param c boolean
---@param d boolean
function HttpRequest.GetTexture(a, b, c, d) end
---@param url string
---@param localPath string
---@param func function
---@param updateProcess boolean
---@param md5Value string
---@param duration? integer
---@param bufferLimit? integer
function HttpRequest.UpdateRes(url, localPath, func, updateProcess, md5Value, duration, bufferLimit) end
---@param a string
---@param b function
---@param c Engine.WebForm
function HttpRequest.WWWLoad(a, b, c) end

---@class HttpDownload
---@field httpVersion integer
---@field DefaultUserAgent string
---@field buffSize integer
---@field useThreadPool boolean
---@field deleteExceptionFile boolean
---@field bKeeyBytes boolean
---@field dynamicCheckMD5 boolean
---@field waitThreadTime integer
---@field requestTimeOut integer
---@field readWriteTimeOut integer
---@field responseTimeOut integer
---@field threadPriority integer
---@field createTempFile boolean
---@field writeBufferValue integer
---@field writeAsync boolean
---@field flushToDisk boolean
---@field limitSpeed number
---@field showDebugLog boolean
---@field useThreadLock boolean
---@field totalSize integer Read-only.
---@field downloadSize integer Read-only.
---@field progress number Read-only.
---@field isDone boolean Read-only.
---@field error boolean Read-only.
---@field errorCode integer Read-only.
---@field errorMsg string Read-only.
---@field data string Read-only.
---@field md5 string Read-only.
---@field url string
---@field savePath string
---@field downSpeed number Read-only.
HttpDownload = {}
---@param a integer
---@param b integer
function HttpDownload.SetThreadPoolParams(a, b) end
function HttpDownload:SendWebRequest() end
function HttpDownload:Dispose() end
---@return HttpDownload
---@overload fun(a: string, b: string): HttpDownload
function HttpDownload.New() end

---@class VeltraDescr
---@field uniqueId integer Read-only.
---@field id integer Read-only.
---@field isRunning boolean Read-only.
VeltraDescr = {}
---@param a VeltraEase
---@return VeltraDescr
---@overload fun(a: integer): VeltraDescr
function VeltraDescr:setEase(a) end
---@param a number
---@return VeltraDescr
function VeltraDescr:setDelay(a) end
---@param a number
---@return VeltraDescr
---@overload fun(a: Vector3): VeltraDescr
---@overload fun(a: Color): VeltraDescr
function VeltraDescr:setFrom(a) end
---@param a integer
---@return VeltraDescr
function VeltraDescr:setLoopCount(a) end
---@param a? integer
---@return VeltraDescr
function VeltraDescr:setLoopPingPong(a) end
---@param a boolean
---@return VeltraDescr
function VeltraDescr:setIgnoreTimeScale(a) end
---@return VeltraDescr
function VeltraDescr:pause() end
---@return VeltraDescr
function VeltraDescr:resume() end
---@param a fun()
---@return VeltraDescr
function VeltraDescr:setOnComplete(a) end
---@param a fun(a: number)
---@return VeltraDescr
function VeltraDescr:setOnUpdate(a) end
---@param a fun(a: Vector3)
---@return VeltraDescr
function VeltraDescr:setOnUpdateVector3(a) end
---@param a fun(a: Color)
---@return VeltraDescr
function VeltraDescr:setOnUpdateColor(a) end
---@param a? boolean
function VeltraDescr:cancel(a) end

---@class VeltraEase
---@field Linear VeltraEase A constant.
---@field InSine VeltraEase A constant.
---@field OutSine VeltraEase A constant.
---@field InOutSine VeltraEase A constant.
---@field InQuad VeltraEase A constant.
---@field OutQuad VeltraEase A constant.
---@field InOutQuad VeltraEase A constant.
---@field InCubic VeltraEase A constant.
---@field OutCubic VeltraEase A constant.
---@field InOutCubic VeltraEase A constant.
---@field InQuart VeltraEase A constant.
---@field OutQuart VeltraEase A constant.
---@field InOutQuart VeltraEase A constant.
---@field InQuint VeltraEase A constant.
---@field OutQuint VeltraEase A constant.
---@field InOutQuint VeltraEase A constant.
---@field InExpo VeltraEase A constant.
---@field OutExpo VeltraEase A constant.
---@field InOutExpo VeltraEase A constant.
---@field InCircle VeltraEase A constant.
---@field OutCircle VeltraEase A constant.
---@field InOutCircle VeltraEase A constant.
---@field InBack VeltraEase A constant.
---@field OutBack VeltraEase A constant.
---@field InOutBack VeltraEase A constant.
---@field InElastic VeltraEase A constant.
---@field OutElastic VeltraEase A constant.
---@field InOutElastic VeltraEase A constant.
---@field InBounce VeltraEase A constant.
---@field OutBounce VeltraEase A constant.
---@field InOutBounce VeltraEase A constant.
VeltraEase = {}
---@param a integer
---@return any
function VeltraEase.FromInt(a) end

---@class Veltra
---@field tweensRunning integer Read-only.
Veltra = {}
---@param a Engine.SceneObject
---@param b Vector3
---@param c number
---@return VeltraDescr
function Veltra.move(a, b, c) end
---@param a Engine.SceneObject
---@param b number
---@param c number
---@return VeltraDescr
function Veltra.moveX(a, b, c) end
---@param a Engine.SceneObject
---@param b number
---@param c number
---@return VeltraDescr
function Veltra.moveY(a, b, c) end
---@param a Engine.SceneObject
---@param b number
---@param c number
---@return VeltraDescr
function Veltra.moveZ(a, b, c) end
---@param a Engine.SceneObject
---@param b Vector3
---@param c number
---@return VeltraDescr
function Veltra.moveLocal(a, b, c) end
---@param a Engine.SceneObject
---@param b number
---@param c number
---@return VeltraDescr
function Veltra.moveLocalX(a, b, c) end
---@param a Engine.SceneObject
---@param b number
---@param c number
---@return VeltraDescr
function Veltra.moveLocalY(a, b, c) end
---@param a Engine.SceneObject
---@param b number
---@param c number
---@return VeltraDescr
function Veltra.moveLocalZ(a, b, c) end
---@param a Engine.SceneObject
---@param b Vector3[]
---@param c number
---@return VeltraDescr
function Veltra.moveLocalAlong(a, b, c) end
---@param a Engine.RectTransform
---@param b Vector3
---@param c number
---@return VeltraDescr
function Veltra.moveAnchored(a, b, c) end
---@param a Engine.RectTransform
---@param b number
---@param c number
---@return VeltraDescr
function Veltra.moveAnchoredX(a, b, c) end
---@param a Engine.RectTransform
---@param b number
---@param c number
---@return VeltraDescr
function Veltra.moveAnchoredY(a, b, c) end
---@param a Engine.RectTransform
---@param b number
---@param c number
---@return VeltraDescr
function Veltra.moveAnchoredZ(a, b, c) end
---@param a Engine.SceneObject
---@param b Vector3
---@param c number
---@return VeltraDescr
function Veltra.scale(a, b, c) end
---@param a Engine.SceneObject
---@param b number
---@param c number
---@return VeltraDescr
function Veltra.scaleX(a, b, c) end
---@param a Engine.SceneObject
---@param b number
---@param c number
---@return VeltraDescr
function Veltra.scaleY(a, b, c) end
---@param a Engine.SceneObject
---@param b number
---@param c number
---@return VeltraDescr
function Veltra.scaleZ(a, b, c) end
---@param a Engine.SceneObject
---@param b Vector3
---@param c number
---@return VeltraDescr
function Veltra.rotate(a, b, c) end
---@param a Engine.SceneObject
---@param b number
---@param c number
---@return VeltraDescr
function Veltra.rotateX(a, b, c) end
---@param a Engine.SceneObject
---@param b number
---@param c number
---@return VeltraDescr
function Veltra.rotateY(a, b, c) end
---@param a Engine.SceneObject
---@param b number
---@param c number
---@return VeltraDescr
function Veltra.rotateZ(a, b, c) end
---@param a Engine.SceneObject
---@param b Vector3
---@param c number
---@return VeltraDescr
function Veltra.rotateLocal(a, b, c) end
---@param a Engine.SceneObject
---@param b number
---@param c number
---@return VeltraDescr
function Veltra.alpha(a, b, c) end
---@param a Engine.RectTransform
---@param b number
---@param c number
---@return VeltraDescr
function Veltra.alphaGraphics(a, b, c) end
---@param a Engine.CanvasGroup
---@param b number
---@param c number
---@return VeltraDescr
function Veltra.alphaCanvas(a, b, c) end
---@param a Engine.SceneObject
---@param b Color
---@param c number
---@return VeltraDescr
function Veltra.color(a, b, c) end
---@param a Engine.RectTransform
---@param b Color
---@param c number
---@return VeltraDescr
function Veltra.colorGraphics(a, b, c) end
---@param a Engine.RectTransform
---@param b Color
---@param c number
---@return VeltraDescr
function Veltra.colorText(a, b, c) end
---@param a Engine.SceneObject
---@param b number
---@param c number
---@param d number
---@return VeltraDescr
---@overload fun(a: Engine.SceneObject, b: Vector3, c: Vector3, d: number): VeltraDescr
---@overload fun(a: Engine.SceneObject, b: Color, c: Color, d: number): VeltraDescr
function Veltra.value(a, b, c, d) end
---@param a number
---@param b fun()
---@return VeltraDescr
---@overload fun(a: Engine.SceneObject, b: number, c: fun()): VeltraDescr
function Veltra.delayedCall(a, b) end
---@param a Engine.SceneObject
---@param b? boolean
function Veltra.cancel(a, b) end
---@param a? boolean
function Veltra.cancelAll(a) end
---@param a Engine.SceneObject
---@return boolean
---@overload fun(a: integer): boolean
function Veltra.isTweening(a) end
---@param a integer
---@param b fun(a: TweenEvent)
function Veltra.addListener(a, b) end
---@param a integer
---@param b fun(a: TweenEvent)
function Veltra.removeListener(a, b) end
---@param a integer
---@param b? Object
function Veltra.dispatchEvent(a, b) end

---@class FingerScaleTouch: Engine.Component
FingerScaleTouch = {}
---@param scaleArea Engine.RectTransform
---@param target Engine.RectTransform
---@param rectCam Engine.Camera
---@param scaleMin number
---@param scaleMax number
---@param speed number
---@param scrollObject Engine.SceneObject
function FingerScaleTouch:InitData(scaleArea, target, rectCam, scaleMin, scaleMax, speed, scrollObject) end

---@class DrawLine: Engine.Component
DrawLine = {}
---@param width number
---@param r number
---@param g number
---@param b number
---@param a number
function DrawLine:InitData(width, r, g, b, a) end

---@class Compass: Engine.Component
---@field isLocationEnable boolean
Compass = {}

---@class LuaManager
---@field logicAB Engine.AssetBundle[]
---@field coreAB Engine.AssetBundle
LuaManager = {}
---@param ... Engine.AssetBundle
function LuaManager.SetLogicAbList(...) end
function LuaManager.Dispose() end
function LuaManager.LoadLuaCore() end
function LuaManager.CloseLuaCore() end
---@param a string
---@return Engine.EngineObject
function LuaManager.GetCoreAsset(a) end
---@param a string
---@return string
function LuaManager.GetLuaData(a) end
---@return string
function LuaManager.GetLuaDir() end
---@return LuaManager
function LuaManager.New() end

---@class LuaCheckEnum
LuaCheckEnum = {}
---@return LuaCheckEnum
function LuaCheckEnum.New() end

---@class AESEncryptScript
AESEncryptScript = {}
---@param a string
---@param b string
function AESEncryptScript.WritePngToBase64(a, b) end
---@param a string
---@return string
function AESEncryptScript.ReadPngFromBase64(a) end
---@param a string
---@param b string
---@param c? boolean
---@return string
function AESEncryptScript.EncryptStrToStr(a, b, c) end
---@param a string
---@param b string
---@param c? boolean
---@return string
function AESEncryptScript.DecryptStrToStr(a, b, c) end
---@param a string
---@param b string
---@return string
function AESEncryptScript.EncryptFileToStr(a, b) end
---@param a string
---@param b string
---@return string
function AESEncryptScript.DecryptFileToStr(a, b) end
---@param a string
---@param b string
---@param c? boolean
---@return string
function AESEncryptScript.EncryptFileToByte(a, b, c) end
---@param a string
---@param b string
---@param c? boolean
---@return string
function AESEncryptScript.DecryptFileToByte(a, b, c) end
---@param a string
---@param b string
---@param c string
---@param d? boolean
---@return boolean
function AESEncryptScript.EncryptFileToFile(a, b, c, d) end
---@param a string
---@param b string
---@param c string
---@param d? boolean
---@return boolean
function AESEncryptScript.DecryptFileToFile(a, b, c, d) end
---@param a string
---@param b string
---@return string
function AESEncryptScript.PlatformDecryptStr(a, b) end
---@return AESEncryptScript
function AESEncryptScript.New() end

---@class BoneArray: Engine.Component
---@field rootName string
---@field boneNames string[]
BoneArray = {}
---@param a Engine.SceneObject
function BoneArray:UpdateBone(a) end

---@class AssetLoaderManager
---@field NeedOffSetFile any A constant.
---@field UpdateAssetPath any A constant.
---@field IsNewApp boolean
---@field PlayerPrefs_ResVersionMd5 any A constant.
---@field PlayerPrefs_RepairResources any A constant.
---@field ResVersionMd5 string
---@field WebAssetbundleBasePath string Write-only.
AssetLoaderManager = {}
---@param a? boolean
function AssetLoaderManager.ResetResVersionMd5(a) end
function AssetLoaderManager.WriteResVersionMd5() end
function AssetLoaderManager.CheckIsNewApp() end
---@param a AssetSource
---@return string
function AssetLoaderManager.GetBasePath(a) end
---@param a string
---@param b integer
---@param c? string
---@return Engine.AssetBundle
function AssetLoaderManager.LoadFromMemory(a, b, c) end
---@param a string
---@param b string
---@param c? integer
---@return string
function AssetLoaderManager.AddOffsetAssetBunlde(a, b, c) end
---@param a string
---@param b string
---@param c? integer
---@return string
function AssetLoaderManager.RemoveOffsetAssetBundle(a, b, c) end
---@return string
function AssetLoaderManager.GetStreamingAssetsPath() end
---@return string
function AssetLoaderManager.GetPlatformName() end

---@class HttpDownloadHandler: Engine.Networking.ScriptedDownloadHandler
---@field CurFileSize integer
---@field localPath string
---@field _writeFile string
---@field md5 boolean
---@field hashStr string
---@field errorStr string
---@field _writeDuration number
---@field _passTime number
---@field _cacheOffset integer
---@field _lastOffset integer
---@field cacheBuffer string
---@field cacheStream string
---@field LastTime number
---@field LastDataSize number
---@field DownloadSpeed number
---@field TotalFileSize integer
---@field IsCanWrite boolean Read-only.
---@field RealByte integer Read-only.
---@field Speed number Read-only.
---@field FileSize integer Read-only.
---@field DownloadProgress number Read-only.
HttpDownloadHandler = {}
function HttpDownloadHandler:GetWriteFile() end
---@return boolean
function HttpDownloadHandler:UpdateWrite() end
function HttpDownloadHandler:Clear() end
---@param a string
---@param b string
---@param c number
---@param d integer
function HttpDownloadHandler:Init(a, b, c, d) end
---@param a string
---@return boolean
function HttpDownloadHandler:CheckMd5(a) end
---@param buffer string
---@param filePath string
---@param hashStr string
---@param writeDuration number
---@param writeLimit integer
---@return HttpDownloadHandler
function HttpDownloadHandler.New(buffer, filePath, hashStr, writeDuration, writeLimit) end

---@class VeskVoiceEngine: Engine.Component
---@field sensitivity number
---@field loudness number
---@field RECORD_RATE integer
---@field authKey string
---@field serverGetPath string
---@field serverPostPath string
---@field localRecordPath string
---@field localDownLoadPath string
---@field needCompress boolean
---@field OnUploadReccordFileComplete function
---@field OnDownloadRecordFileComplete function
---@field OnPlayRecordFileComplete function
VeskVoiceEngine = {}
---@return VeskVoiceEngine
function VeskVoiceEngine.GetInstance() end
function VeskVoiceEngine:StartRecording() end
---@param a string
function VeskVoiceEngine:StopRecording(a) end
---@param a string
---@param b integer
---@param c string
function VeskVoiceEngine:UploadRecordedFile(a, b, c) end
---@param a string
---@param b integer
---@param c string
function VeskVoiceEngine:DownloadRecordedFile(a, b, c) end
---@param a string
function VeskVoiceEngine:PlayRecordedFile(a) end
function VeskVoiceEngine:StopPlayFile() end
---@param a number
function VeskVoiceEngine:SetSpeakerVolume(a) end
---@return number
function VeskVoiceEngine:GetSpeakerLevel() end

---@class SunOcclusion: Engine.Component
---@field sun Engine.Light
---@field sunColorInShadow Color
---@field occlusionLayers LayerMask
---@field characterLayers LayerMask
---@field near number
---@field far number
---@field rayCount integer
---@field receiverLength number
---@field occlusionDistanceFade number
---@field debug boolean
---@field affected Engine.Renderer[]
SunOcclusion = {}
---@param a Engine.SceneObject
---@return Engine.Renderer[]
function SunOcclusion.CollectRenderers(a) end

---@class LuaTableView: Engine.Component
---@field data KeyValueData
---@field myLuaFunc function
---@field vo table
LuaTableView = {}
---@param a table
function LuaTableView:UpdateVo(a) end
---@param a function
function LuaTableView:SetUpdateFunc(a) end
function LuaTableView:DisposeVo() end
---@param a table
---@param b KeyValueData
function LuaTableView:SetKeyValue(a, b) end

---@class ResetShaderStartTime: Engine.Component
ResetShaderStartTime = {}
---@param a string
---@param b Engine.Texture
function ResetShaderStartTime:SetTexture(a, b) end
---@param a string
---@param b number
function ResetShaderStartTime:SetFloat(a, b) end

---@class LuaBehaviour: Engine.Component
---@field luaName string
LuaBehaviour = {}

---@class ZlibCompress
ZlibCompress = {}
---@param a string
---@param b string
---@return boolean
function ZlibCompress.CompressFile(a, b) end
---@param a string
---@param b string
---@return boolean
function ZlibCompress.DecompressFile(a, b) end
---@param a string
---@return string
function ZlibCompress.CompressBytes(a) end
---@param a string
---@return string
function ZlibCompress.DecompressBytes(a) end
---@param a string
---@return string
function ZlibCompress.CompressStream(a) end
---@param a string
---@return string
function ZlibCompress.DecompressStream(a) end

---@class CrashReporter
---@field maxReportsPerRun any A constant.
CrashReporter = {}
---@param a string
function CrashReporter.Init(a) end
function CrashReporter.EnableExceptionHandler() end
---@param a Engine.LogType
function CrashReporter.SetAutoReportLevel(a) end
---@param a boolean
function CrashReporter.SetDebugMode(a) end
---@param a string
function CrashReporter.SetUserId(a) end
---@param a Engine.LogType
---@param b string
function CrashReporter.PrintLog(a, b) end
---@param a string
---@param b string
---@param c string
function CrashReporter.ReportException(a, b, c) end
---@param a fun(): table<string, string>
function CrashReporter.SetExtrasHandler(a) end
---@param a fun(a: string, b: string, c: Engine.LogType)
function CrashReporter.RegisterLogCallback(a) end
---@param a fun(a: string, b: string, c: Engine.LogType)
function CrashReporter.UnregisterLogCallback(a) end
---@overload fun(callback: fun(a: string, b: string, c: Engine.LogType), self?: table): LogCallback
function CrashReporter.LogCallback(...) end

---@class MouseMove: Engine.Component
---@field shadow UniqueShadow
---@field minDistance number
---@field midDistance number
---@field maxDistance number
MouseMove = {}
---@param a Vector3
---@param b Vector3
---@param c Vector3
function MouseMove:SetDefaultPosition(a, b, c) end
---@param a? integer
function MouseMove:ResetFieldOfView(a) end

---@class ChangeMaterial: Engine.Component
---@field baseMaterial Engine.Material
---@field dissolveMaterial Engine.Material
ChangeMaterial = {}
---@param a number
---@param b function
function ChangeMaterial:DissolveImage(a, b) end
function ChangeMaterial:RevertImage() end

---@class PostProcessingBehaviour: Engine.Component
---@field m_BlurSetting BlurSettings
---@field m_DepthOfFiledSettings DepthOfFiledSettings
---@field m_BloomSettings BloomSettings
---@field m_advanceBloomSettings AdvanceBloomSettings
---@field m_RadialBlurSettings RadialBlurSettings
---@field m_DistortSettings DistortSettings
---@field m_FogSettings FogSettings
---@field m_WaterWaveSettings WaterWaveSettings
---@field m_GrayScreenSettings GrayScreenSettings
---@field m_SharpenSettings SharpenSettings
---@field m_ScreenColorAdjustSettings ScreenColorAdjustSettings
---@field m_ScreenColorNightAdjustSettings ScreenColorAdjustSettings
---@field m_ScreenVignetteSettings ScreenVignetteSettings
---@field m_BasicAOSettings BasicAOSettings
---@field m_DrunkSettings DrunkSettings
---@field m_FXAASettings FXAASettings
---@field UpdateByEditor boolean
---@field blurSetting BlurSettings
---@field depthOfFiledSettings DepthOfFiledSettings
---@field bloomSettings BloomSettings
---@field advanceBloomSettings AdvanceBloomSettings
---@field radialBlurSettings RadialBlurSettings
---@field distortSettings DistortSettings
---@field fogSettings FogSettings
---@field waterWaveSettings WaterWaveSettings
---@field grayScreenSettings GrayScreenSettings
---@field sharpenSettings SharpenSettings
---@field screenColorAdjustSettings ScreenColorAdjustSettings
---@field screenColorAdjustNightSettings ScreenColorAdjustSettings
---@field screenVignetteSettings ScreenVignetteSettings
---@field basicAOSettings BasicAOSettings
---@field drunkSettings DrunkSettings
---@field fxaaSettings FXAASettings
PostProcessingBehaviour = {}
---@param a boolean
function PostProcessingBehaviour:ShowDepthOfFiledEffect(a) end
---@param a boolean
function PostProcessingBehaviour:ShowBlurEffect(a) end
---@param a boolean
function PostProcessingBehaviour:ShowBloomEffect(a) end
---@param a boolean
function PostProcessingBehaviour:ShowAdvanceBloomEffect(a) end
---@param a boolean
function PostProcessingBehaviour:ShowDistortEffect(a) end
---@param a boolean
function PostProcessingBehaviour:ShowRadialBlurEffect(a) end
---@param a boolean
function PostProcessingBehaviour:ShowGlobalFogEffect(a) end
---@param a boolean
function PostProcessingBehaviour:ShowWaterWaveEffect(a) end
---@param a boolean
function PostProcessingBehaviour:ShowGrayScreenEffect(a) end
---@param a boolean
function PostProcessingBehaviour:ShowSharpenEffect(a) end
---@param a boolean
function PostProcessingBehaviour:ShowScreenColorAdjustEffect(a) end
---@param a boolean
function PostProcessingBehaviour:ShowScreenColorAdjustNightEffect(a) end
---@param a boolean
function PostProcessingBehaviour:ShowScreenVignetteEffect(a) end
---@param a boolean
function PostProcessingBehaviour:ShowBasicAOEffect(a) end
---@param a boolean
function PostProcessingBehaviour:ShowDrunkEffect(a) end
---@param a boolean
function PostProcessingBehaviour:ShowFXAAEffectEffect(a) end

---@class SkyDemo: Engine.Component
---@field CanUpdate boolean
---@field NeedScreenColorAdjust boolean
---@field sunLight Engine.Light
---@field sunDirection number
---@field moonDirection number
---@field isSnowOn boolean
---@field Times number[]
---@field DayBlueprint Engine.SceneObject[]
---@field NightBlueprint Engine.SceneObject[]
---@field RainBlueprint Engine.SceneObject[]
---@field SnowBlueprint Engine.SceneObject[]
---@field SunnyBlueprint Engine.SceneObject[]
---@field FogBlueprint Engine.SceneObject[]
---@field rainTexture Engine.Texture
---@field thunderSound Engine.AudioSource
---@field thunderTime number
---@field EmissionMaterial Engine.Material[]
---@field waterMaterial Engine.Material
---@field emissionColor Color
---@field waterColor Gradient
---@field CurveAmount AnimationCurve
---@field Timeline number
---@field rainIntensity number
---@field snowIntensity number
---@field CloudOn boolean
---@field CloudTexture Engine.Texture
---@field CloudParams Vector4
---@field fogOn boolean
---@field fogTime number
---@field DayAndNight WeatherCurve
---@field Rain WeatherCurve
---@field currentTime number Read-only.
---@field ambient WeatherCurve Read-only.
---@field FogStart number Read-only.
---@field FogEnd number Read-only.
---@field SunColor Color Read-only.
---@field FogColor Color Read-only.
---@field RainIntensity number Read-only.
---@field SnowIntensity number Read-only.
---@field EmissionColor Color Read-only.
---@field WaterColor Color Read-only.
SkyDemo = {}
function SkyDemo:UpdateWeather() end
function SkyDemo:UpdateColorAjust() end
---@param a boolean
function SkyDemo:UpdateFog(a) end
---@param a boolean
function SkyDemo:UpdateCloud(a) end
---@param a number
function SkyDemo:UpdateTimeLine(a) end
function SkyDemo:StopRain() end
function SkyDemo:StopSnow() end
---@param a number
function SkyDemo:UpdateSnowTime(a) end
---@param a number
function SkyDemo:UpdateRainTime(a) end

---@class CommandBufferRefraction: Engine.Component
---@field CameraDepthON boolean
---@field WaterGrabON boolean
---@field DownSampleON boolean
---@field cameraDepth boolean
---@field ScreenSize integer
---@field useCameraDepthMode boolean
---@field colorRT Engine.RenderTexture
---@field depthRT Engine.RenderTexture
---@field depthTex Engine.RenderTexture
---@field dowmSampleRadio number
CommandBufferRefraction = {}
---@param a boolean
function CommandBufferRefraction:UpdateWaterDepth(a) end
function CommandBufferRefraction:OnEnabled() end
function CommandBufferRefraction:OnDisabled() end
function CommandBufferRefraction:GetGrabBuffer() end
function CommandBufferRefraction:DisposeGrabBuffer() end
function CommandBufferRefraction:EnableDepthTex() end
function CommandBufferRefraction:DisableDepthTex() end
---@param a number
function CommandBufferRefraction:SetDownSampleRadio(a) end
function CommandBufferRefraction:GetCommandBuffer() end
function CommandBufferRefraction:DisposeCommandBuffer() end
---@return Engine.RenderTexture
function CommandBufferRefraction:GetCaptureTex() end

---@class LightManager: Engine.Component
---@field allLight CustomPointLight[]
---@field lightColor Vector4[]
---@field lightPosX Vector4
---@field lightPosY Vector4
---@field lightPosZ Vector4
---@field lightAttenSq Vector4
---@field Frequency number
---@field needSort boolean
LightManager = {}
function LightManager:UpdateLight() end

---@class UpdateSound: Engine.Component
---@field SoundValue number
UpdateSound = {}

---@class GameQualitySetting: Engine.Component
---@field GameQualityList GameQualitySetting[]
---@field highLevel Engine.SceneObject[]
---@field lowLevel Engine.SceneObject[]
GameQualitySetting = {}
---@param a integer
function GameQualitySetting:SetQualityLevel(a) end

---@class ShaderFind
---@field assets Engine.AssetBundle
ShaderFind = {}
---@param a string
---@return Engine.Shader
function ShaderFind.Find(a) end
function ShaderFind.RestartGame() end
---@return ShaderFind
function ShaderFind.New() end

---@class OverrideMotionMove: Engine.Component
---@field animator Engine.Animator
OverrideMotionMove = {}

---@class ImageEffect: Engine.Component
---@field Hue number
---@field Sat number
---@field Instance ImageEffect Read-only.
---@field effectMaterial Engine.Material Read-only.
ImageEffect = {}
---@param a string
function ImageEffect:CreateImageEffect(a) end
---@param a boolean
function ImageEffect:EnableEffect(a) end

---@class Bootstrap
Bootstrap = {}
---@return string
function Bootstrap.get_arch_abi() end
---@param a string
---@param b string
---@return string
function Bootstrap.use_data_dir(a, b) end
function Bootstrap.reboot_app() end
---@return Bootstrap
function Bootstrap.New() end

---@class ZipHelper
ZipHelper = {}
---@param a string
---@param b string
---@overload fun(a: string, b: string, c: string, d: integer)
function ZipHelper.ZipFile(a, b) end
---@param a string
---@param b string
function ZipHelper.ZipFileDirectory(a, b) end
---@param a string
---@param b string
---@param c string
---@param d boolean
function ZipHelper.UnZip(a, b, c, d) end
---@param a string
---@param b string
---@param c string
---@param d boolean
function ZipHelper.UnZipBytes(a, b, c, d) end
---@return ZipHelper
function ZipHelper.New() end

---@class TestHotCode: Engine.Component
TestHotCode = {}
function TestHotCode:Test() end

---@class OstrelAnimation: Engine.Component
---@field this any Read-only.
---@field GetClipFunc function
---@field animator Engine.Animator Read-only.
---@field deltaPosition Vector3 Read-only.
---@field deltaRotation Quaternion Read-only.
---@field animatePhysics boolean
---@field cullingMode Engine.AnimatorCullingMode
---@field isPlaying boolean Read-only.
---@field playAutomatically boolean
---@field speed number
---@field layerCount integer
---@field ClipABName string
---@field clip Engine.AnimationClip
---@field wrapMode Engine.WrapMode
OstrelAnimation = {}
---@param a Engine.AnimationClip
---@param b string
---@param c? integer
function OstrelAnimation:AddClip(a, b, c) end
---@param a Engine.AnimationClip[]
---@param b integer
---@param c Engine.AvatarMask
function OstrelAnimation:AddClipsInEditor(a, b, c) end
---@param a integer
---@param b string
---@param c number
---@param d number
function OstrelAnimation:Blend(a, b, c, d) end
---@param a string
---@param b number
---@param c? integer
function OstrelAnimation:CrossFade(a, b, c) end
---@param a integer
---@param b string
---@param c number
---@param d Engine.QueueMode
function OstrelAnimation:CrossFadeQueued(a, b, c, d) end
---@param a integer
---@return integer
function OstrelAnimation:GetClipCount(a) end
---@param a integer
---@param b string
---@return boolean
function OstrelAnimation:IsPlaying(a, b) end
---@overload fun(a: integer, b: string)
function OstrelAnimation:Stop() end
function OstrelAnimation:Sample() end
---@param a? integer
---@return boolean
---@overload fun(a: string, b?: integer, c?: number): boolean
function OstrelAnimation:Play(a) end
---@param a integer
---@param b Engine.AnimationClip
---@param c string
function OstrelAnimation:AddState(a, b, c) end
---@param a integer
---@param b string
function OstrelAnimation:RemoveState(a, b) end
---@param a integer
---@param b string
---@return boolean
function OstrelAnimation:CheckAndAddClip(a, b) end
---@param a string
---@param b Engine.QueueMode
---@param c? integer
function OstrelAnimation:PlayQueued(a, b, c) end
---@param a Engine.AnimationClip
---@param b? integer
function OstrelAnimation:RemoveClip(a, b) end
---@param a? integer
---@overload fun(a: string, b?: integer)
function OstrelAnimation:Rewind(a) end
---@param a string
---@param b? integer
---@return State
function OstrelAnimation:GetState(a, b) end
---@param a integer
---@return State[]
function OstrelAnimation:GetStates(a) end
---@param a string
---@return State
function OstrelAnimation:get_Item(a) end
---@param a string
---@param b? integer
---@return boolean
function OstrelAnimation:IsStateExist(a, b) end
---@param a integer
---@param b number
function OstrelAnimation:SetLayerWeight(a, b) end
---@param a EditorState[]
function OstrelAnimation:UpdateEditorStates(a) end
---@param a Engine.AnimationClip[]
function OstrelAnimation:GetAnimationClips(a) end

---@class TcpSocket
---@field _VERSION any A constant.
---@field onConnected fun(a: integer)
---@field onMessage fun(a: string)
---@field onError fun(a: string)
---@field printDebugLog boolean
TcpSocket = {}
---@return string
function TcpSocket:GetBuffer() end
---@return boolean
function TcpSocket:CallRunInMainFunc() end
---@param a string
---@param b integer
function TcpSocket:ConnectServer(a, b) end
---@param a string
function TcpSocket:SendMessage(a) end
function TcpSocket:Close() end
---@return TcpSocket
function TcpSocket.New() end

---@class VeltraComponent.VeltraItem
---@field _nGroup integer
---@field _sceneobject Engine.SceneObject
---@field _animType VeltraEase
---@field _fTime number
---@field _fDelay number
---@field _fInterval number
---@field _bMoveOnTweening boolean
---@field _veDescr VeltraDescr
---@field _veType VeltraComponent.VeTweenType
---@field _vtMode VeltraComponent.VeVector3Mode
---@field _vtFromValue Vector3
---@field _vtToValue Vector3
---@field _vtValue Vector3
---@field _clrFromValue Color
---@field _clrValue Color
---@field _fFromValue number
---@field _fValue number
---@field _mode_move VeltraComponent.VeCoordMode
---@field _mode_alpha VeltraComponent.VeAlphaMode
---@field _mode_scale VeltraComponent.VeScaleMode
---@field _mode_rotate VeltraComponent.VeRotateMode
---@field _mode_color VeltraComponent.VeColorMode
VeltraComponent.VeltraItem = {}
---@return VeltraComponent.VeltraItem
function VeltraComponent.VeltraItem.New() end

---@class VeltraComponent.VeTweenType
---@field UIMove VeltraComponent.VeTweenType A constant.
---@field Move VeltraComponent.VeTweenType A constant.
---@field Alpha VeltraComponent.VeTweenType A constant.
---@field Scale VeltraComponent.VeTweenType A constant.
---@field Rotate VeltraComponent.VeTweenType A constant.
---@field Color VeltraComponent.VeTweenType A constant.
VeltraComponent.VeTweenType = {}
---@param a integer
---@return any
function VeltraComponent.VeTweenType.FromInt(a) end

---@class VeltraComponent.VeCoordMode
---@field World VeltraComponent.VeCoordMode A constant.
---@field Local VeltraComponent.VeCoordMode A constant.
---@field WorldAppend VeltraComponent.VeCoordMode A constant.
---@field LocalAppend VeltraComponent.VeCoordMode A constant.
---@field LocalFromTo VeltraComponent.VeCoordMode A constant.
---@field WorldFromTo VeltraComponent.VeCoordMode A constant.
VeltraComponent.VeCoordMode = {}
---@param a integer
---@return any
function VeltraComponent.VeCoordMode.FromInt(a) end

---@class VeltraComponent.VeVector3Mode
---@field X VeltraComponent.VeVector3Mode A constant.
---@field Y VeltraComponent.VeVector3Mode A constant.
---@field Z VeltraComponent.VeVector3Mode A constant.
---@field XYZ VeltraComponent.VeVector3Mode A constant.
VeltraComponent.VeVector3Mode = {}
---@param a integer
---@return any
function VeltraComponent.VeVector3Mode.FromInt(a) end

---@class VeltraComponent.VeAlphaMode
---@field alpha_RectTransform VeltraComponent.VeAlphaMode A constant.
---@field alpha_SceneObject VeltraComponent.VeAlphaMode A constant.
---@field alphaVertex_SceneObject VeltraComponent.VeAlphaMode A constant.
---@field alphaCanvas_CanvasGroup VeltraComponent.VeAlphaMode A constant.
---@field alphaText_RectTransform VeltraComponent.VeAlphaMode A constant.
VeltraComponent.VeAlphaMode = {}
---@param a integer
---@return any
function VeltraComponent.VeAlphaMode.FromInt(a) end

---@class VeltraComponent.VeScaleMode
---@field scale_RectTransform VeltraComponent.VeScaleMode A constant.
---@field scale_SceneObject VeltraComponent.VeScaleMode A constant.
VeltraComponent.VeScaleMode = {}
---@param a integer
---@return any
function VeltraComponent.VeScaleMode.FromInt(a) end

---@class VeltraComponent.VeRotateMode
---@field rotate_RectTransform VeltraComponent.VeRotateMode A constant.
---@field rotate_SceneObject VeltraComponent.VeRotateMode A constant.
---@field rotateLocal_SceneObject VeltraComponent.VeRotateMode A constant.
VeltraComponent.VeRotateMode = {}
---@param a integer
---@return any
function VeltraComponent.VeRotateMode.FromInt(a) end

---@class VeltraComponent.VeColorMode
---@field color_SceneObject VeltraComponent.VeColorMode A constant.
---@field color_RectTransform VeltraComponent.VeColorMode A constant.
---@field colorText_RectTransform VeltraComponent.VeColorMode A constant.
VeltraComponent.VeColorMode = {}
---@param a integer
---@return any
function VeltraComponent.VeColorMode.FromInt(a) end
