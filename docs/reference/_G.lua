---@meta _G


---@class ScriptLog
---@field enabled boolean
ScriptLog = {}
---@param message string
function ScriptLog.Log(message) end
---@param message string
function ScriptLog.LogWarning(message) end
---@param message string
function ScriptLog.LogError(message) end

---@class PlayerPrefs
PlayerPrefs = {}
---@param key string
---@param value integer
function PlayerPrefs.SetInt(key, value) end
---@param key string
---@param fallback? integer
---@return integer
function PlayerPrefs.GetInt(key, fallback) end
---@param key string
---@param value string
function PlayerPrefs.SetString(key, value) end
---@param key string
---@param fallback? string
---@return string
function PlayerPrefs.GetString(key, fallback) end
---@param key string
---@param value number
function PlayerPrefs.SetFloat(key, value) end
---@param key string
---@param fallback? number
---@return number
function PlayerPrefs.GetFloat(key, fallback) end
function PlayerPrefs.DeleteAll() end
---@param key string
function PlayerPrefs.DeleteKey(key) end
---@param key string
---@return boolean
function PlayerPrefs.HasKey(key) end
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
---@param color Color
function UITextGradient:SetBottomColor(color) end
---@param color Color
function UITextGradient:SetTopColor(color) end
---@param mesh Mesh
function UITextGradient:ModifyMesh(mesh) end

---@class DrawLineByKeyboard: Engine.Component
DrawLineByKeyboard = {}
---@param width number
---@param r number
---@param g number
---@param b number
---@param a number
function DrawLineByKeyboard:SetData(width, r, g, b, a) end
---@param index integer
---@param x number
---@param y number
---@param z number
function DrawLineByKeyboard:SetPoint(index, x, y, z) end
---@param start boolean
function DrawLineByKeyboard:SetStartOrEnd(start) end

---@class PlatformSdkManager
---@field PFSM_InitState integer
---@field PFSM_InitJsonStr string
PlatformSdkManager = {}
---@return PlatformSdkManager
function PlatformSdkManager.PFSM_GetInstance() end
---@param type integer
---@return string
function PlatformSdkManager:PFSM_GetSdkAgentName(type) end
---@param cb function
function PlatformSdkManager:PFSM_SetCallBack(cb) end
---@return string
function PlatformSdkManager:PFSM_GetCPUName() end
function PlatformSdkManager:PFSM_RestartApp() end
---@param str string
function PlatformSdkManager:PFSM_CopyTextToClipboard(str) end
---@param value number
function PlatformSdkManager:PFSM_SetApplicationBrightness(value) end
---@return number
function PlatformSdkManager:PFSM_GetApplicationBrightness() end
---@param name string
---@return string
function PlatformSdkManager:PFSM_GetCommandArg(name) end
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
---@param methodName string
---@param jsonParams string
function PlatformSdkManager:PFSM_GameInvokeMethod(methodName, jsonParams) end
---@param content string
function PlatformSdkManager:PFSM_ReportEvent(content) end
---@param url string
---@param js string
---@param config string
function PlatformSdkManager:PFSM_openWebview(url, js, config) end
---@param arg0 string
---@param arg1 string
---@param arg2 string
---@param arg3 string
function PlatformSdkManager:PFSM_in_a_p(arg0, arg1, arg2, arg3) end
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
---@param videoName string
---@param suffix string
function PlatformSdkManager:PFSM_PlayVideo(videoName, suffix) end
---@return string
function PlatformSdkManager:PFSM_GetUuid() end
---@param ext string
function PlatformSdkManager:PFSM_scan(ext) end
---@return boolean
function PlatformSdkManager:PFSM_IsOnline() end
---@return boolean
function PlatformSdkManager:PFSM_IsChargingBattery() end
---@return integer
function PlatformSdkManager:PFSM_GetBattery() end
---@return boolean
function PlatformSdkManager:PFSM_HasNotch() end
---@param permission string
---@param useSdk? boolean
---@return boolean
function PlatformSdkManager:PFSM_HasPermission(permission, useSdk) end
---@param permission string
---@param useSdk? boolean
function PlatformSdkManager:PFSM_RequestPermission(permission, useSdk) end
function PlatformSdkManager:PFSM_OpenAppSettings() end
---@param permission string
---@return boolean
function PlatformSdkManager:PFSM_ShouldShowRequestPermissionRationale(permission) end
---@param permission integer
function PlatformSdkManager:PFSM_IOSRequestPermission(permission) end
---@return string
function PlatformSdkManager:PFSM_GetUniqueDeviceId() end
function PlatformSdkManager:PFSM_setSoftKeyBoardHeightListener() end
function PlatformSdkManager:PFSM_setNetworkStrenListener() end
---@param title string
---@param outputFileName string
---@param maxSize integer
---@param callBack function
function PlatformSdkManager:PFSM_pickerPicture(title, outputFileName, maxSize, callBack) end
---@param size integer
---@param callBack function
function PlatformSdkManager:PFSM_cutPhoto(size, callBack) end
---@param name string
function PlatformSdkManager:PFSM_CaptureScreenshot(name) end
---@return boolean
function PlatformSdkManager:PFSM_GetNotchIsEnable() end
---@return integer
function PlatformSdkManager:PFSM_GetNotchWidth() end
---@return integer
function PlatformSdkManager:PFSM_GetNotchHeight() end
---@param path string
---@return zorb.List
function PlatformSdkManager:PFSM_ReadApkFile(path) end
---@param path string
---@return string
function PlatformSdkManager:PFSM_ReadApkAllText(path) end
---@return integer
function PlatformSdkManager:PFSM_GetOccupyMemory() end
---@param str string
function PlatformSdkManager.PFSM_NSLog(str) end
---@param value boolean
function PlatformSdkManager.PFSM_ActiveNSLog(value) end
---@param callBack function
function PlatformSdkManager:PFSM_WebSdkInitAuth(callBack) end
---@return string
function PlatformSdkManager:PFSM_WebSdkGetDeviceInfo() end
---@return string
function PlatformSdkManager:PFSM_WebSdkGetCAIDInfo() end
---@param jsonStr string
---@param callBack function
function PlatformSdkManager:PFSM_ShowProtocol(jsonStr, callBack) end
---@param orderId string
---@param productId string
---@param callBack function
function PlatformSdkManager:PFSM_WebSdkSendCharge(orderId, productId, callBack) end
---@param cb function
function PlatformSdkManager:PCSDK_SetCallBack(cb) end
---@param json_str string
function PlatformSdkManager:PCSDK_InvokeMethod(json_str) end
function PlatformSdkManager:PCSDK_GameExit() end
---@param productId string
---@param callBack function
function PlatformSdkManager:PFSM_IOSShenheBuy(productId, callBack) end
---@param callBack function
function PlatformSdkManager:PFSM_WebSdkGetASAInfo(callBack) end
---@return integer
function PlatformSdkManager:PFSM_GetScreenOrientation() end

---@class JsonAgent
JsonAgent = {}
---@param str string
---@return Json.JsonNode
function JsonAgent.Parse(str) end
---@return Json.JsonNode
function JsonAgent.CreateJsonClass() end
---@param node Json.JsonNode
---@return JsonEnumerator
function JsonAgent.GetEnumerator(node) end
---@param node Json.JsonNode
---@param key integer
---@return Json.JsonNode
---@overload fun(node: Json.JsonNode, key: string): Json.JsonNode
function JsonAgent.GetNode(node, key) end
---@param node Json.JsonNode
---@param key string
---@return string
function JsonAgent.GetStr(node, key) end
---@param node Json.JsonNode
---@param key string
---@return integer
function JsonAgent.GetInt(node, key) end
---@param node Json.JsonNode
---@param key string
---@return number
function JsonAgent.GetFloat(node, key) end
---@param node Json.JsonNode
---@param key string
---@param value boolean
---@overload fun(node: Json.JsonNode, key: string, value: number)
---@overload fun(node: Json.JsonNode, key: string, value: string)
function JsonAgent.SetValue(node, key, value) end
---@param node Json.JsonNode
---@return integer
function JsonAgent.Count(node) end
---@param node Json.JsonNode
---@param aPrefix? string
---@return string
function JsonAgent.ToStr(node, aPrefix) end
---@return JsonAgent
function JsonAgent.New() end

---@class LuaUIEventListener
LuaUIEventListener = {}
---@param go Engine.SceneObject
---@param func function
function LuaUIEventListener.SetDropDownValueChange(go, func) end
---@param go Engine.SceneObject
---@param func function
function LuaUIEventListener.SetSliderOnValueChanged(go, func) end
---@param go Engine.SceneObject
---@param func function
function LuaUIEventListener.SetToggleOnValueChanged(go, func) end
---@param go Engine.SceneObject
---@param func function
function LuaUIEventListener.SetInputFiledOnValueChanged(go, func) end
---@param go Engine.SceneObject
---@param func function
function LuaUIEventListener.SetOnValueChanged(go, func) end
---@param go Engine.SceneObject
function LuaUIEventListener.RemoveOnValueChanged(go) end
---@param go Engine.SceneObject
---@param func function
function LuaUIEventListener.SetOnEmojiTextClick(go, func) end
---@param go Engine.SceneObject
---@param func function
function LuaUIEventListener.SetOnRichTextClick(go, func) end
---@param go Engine.SceneObject
---@param func function
function LuaUIEventListener.SetOnClick(go, func) end
---@param go Engine.SceneObject
---@return function
function LuaUIEventListener.GetOnClick(go) end
---@param go Engine.SceneObject
---@param func function
---@param intervalTime integer
function LuaUIEventListener.SetOnDoubleClick(go, func, intervalTime) end
---@param go Engine.SceneObject
---@param func function
function LuaUIEventListener.SetOnClickPoint(go, func) end
---@param go Engine.SceneObject
---@param func function
function LuaUIEventListener.SetOnDown(go, func) end
---@param go Engine.SceneObject
---@param func function
function LuaUIEventListener.SetOnEnter(go, func) end
---@param go Engine.SceneObject
---@param func function
function LuaUIEventListener.SetOnExit(go, func) end
---@param go Engine.SceneObject
---@param func function
function LuaUIEventListener.SetOnUp(go, func) end
---@param go Engine.SceneObject
---@param func function
function LuaUIEventListener.SetOnSelect(go, func) end
---@param go Engine.SceneObject
---@param func function
function LuaUIEventListener.SetOnUpdateSelect(go, func) end
---@param go Engine.SceneObject
---@param func function
function LuaUIEventListener.SetOnDrag(go, func) end
---@param go Engine.SceneObject
---@param func function
function LuaUIEventListener.SetOnBeginDrag(go, func) end
---@param go Engine.SceneObject
---@param func function
function LuaUIEventListener.SetOnEndDrag(go, func) end
---@param go Engine.SceneObject
---@param func function
function LuaUIEventListener.SetOnDrop(go, func) end
---@param go Engine.SceneObject
---@param func function
function LuaUIEventListener.SetOnPress(go, func) end
---@param go Engine.SceneObject
---@param func function
---@param interval number
function LuaUIEventListener.SetOnLongPress(go, func, interval) end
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
---@param match string
---@return string
function EmojiText.ReplaceStr(match) end
---@param match string
---@return string
function EmojiText.ReplaceEmojiSizeStr(match) end
---@param go Engine.SceneObject
---@param func function
function EmojiText:SetOnHrefClick(go, func) end
---@param event Engine.EventSystems.PointerEvent
function EmojiText:OnPointerClick(event) end
---@param event Engine.EventSystems.PointerEvent
function EmojiText:OnPointerDown(event) end

---@class RichText: Engine.UI.Text
---@field preferredHeight number Read-only.
---@field preferredWidth number Read-only.
RichText = {}
---@param go Engine.SceneObject
---@param func function
function RichText:SetOnHrefClick(go, func) end
---@param event Engine.EventSystems.PointerEvent
function RichText:OnPointerClick(event) end
---@param event Engine.EventSystems.PointerEvent
function RichText:OnPointerDown(event) end

---@class UITabBar: Engine.UI.ToggleGroup
---@field btnlist Engine.UI.Toggle[]
---@field index integer
UITabBar = {}
---@param toggle Engine.UI.Toggle
function UITabBar:addTabBtn(toggle) end
---@param callback function
function UITabBar:addEvent(callback) end
---@param i integer
function UITabBar:setIndex(i) end
---@return integer
function UITabBar:getIndex() end
---@return integer
function UITabBar:getBtnLen() end
---@param i integer
---@param visible boolean
function UITabBar:SetEnable(i, visible) end

---@class UIWrapContent: Engine.EventSystems.Widget
---@field mCellSize Vector2
---@field mSpacingSize Vector2
---@field mRenderItem Engine.SceneObject
---@field onInitializeItem function
---@field mHorizontal boolean
---@field minIndex integer
---@field maxIndex integer
UIWrapContent = {}
---@param callback function
---@overload fun(object: Engine.SceneObject, callback: function)
function UIWrapContent:SetOnInitializeItem(callback) end
function UIWrapContent:InitScrollDirection() end
---@overload fun(renderItem: Engine.SceneObject): Engine.SceneObject[]
function UIWrapContent:InitRenderList() end
--- Raises "UIWrapContent.SetMaxIndex: N rows is not from 0 to 4194304" for a count outside that range.
---@param count integer
function UIWrapContent:SetMaxIndex(count) end
--- Raises "UIWrapContent.AddItem: N rows is not from 0 to 4194304" when the rows would come to more; a count below 1 adds none.
---@param count integer
function UIWrapContent:AddItem(count) end
---@param count integer
function UIWrapContent:RemoveItem(count) end
function UIWrapContent:UpdateRender() end
---@return number
function UIWrapContent:GetBlockSizeX() end
---@return number
function UIWrapContent:GetBlockSizeY() end
---@param width number
---@param height number
function UIWrapContent:SetCellSize(width, height) end
---@param x integer
---@param y integer
function UIWrapContent:SetSpacingSize(x, y) end
---@param cell Engine.SceneObject
---@param rect Engine.Rect
function UIWrapContent:UpdateRenderItemPos(cell, rect) end
---@param index integer
---@param delay number
function UIWrapContent:LocateRenderItemAtIndex(index, delay) end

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
---@param callback function
function UICenterOnChild:SetOnCenter(callback) end
---@param callback function
function UICenterOnChild:SetOnScrollFinish(callback) end
---@param callback function
function UICenterOnChild:SetOnScroll(callback) end
function UICenterOnChild:ReSet() end
---@param index integer
function UICenterOnChild:SetLocateAtIndex(index) end
---@return number[]
function UICenterOnChild:GetChildrenPosList() end
---@param event Engine.EventSystems.PointerEvent
function UICenterOnChild:OnEndDrag(event) end
---@param event Engine.EventSystems.PointerEvent
function UICenterOnChild:OnDrag(event) end
---@overload fun(callback: fun(a: Engine.SceneObject), self?: table): OnCenterHandler
function UICenterOnChild.OnCenterHandler(...) end

---@class UICenterOnChild.AxisType
---@field Vertical UICenterOnChild.AxisType A constant.
---@field Horizontal UICenterOnChild.AxisType A constant.
UICenterOnChild.AxisType = {}
---@param number integer
---@return any
function UICenterOnChild.AxisType.FromInt(number) end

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
---@param name? string
---@param destroy? boolean
function PostProcessingAgent.SetCameraName(name, destroy) end
---@param enabled boolean
---@param blurRadius number
---@param blurSample number
---@param blurIteration integer
function PostProcessingAgent.SetBlurEffect(enabled, blurRadius, blurSample, blurIteration) end
---@param value boolean
function PostProcessingAgent.ShowBlurEffect(value) end
---@param enabled boolean
---@param depthOfFiledFocusDistance number
---@param depthOfFiledFocusRange number
---@param depthOfFiledSamplerScale number
function PostProcessingAgent.SetDepthOfFiledEffect(enabled, depthOfFiledFocusDistance, depthOfFiledFocusRange, depthOfFiledSamplerScale) end
---@param value boolean
function PostProcessingAgent.ShowDepthOfFiledEffect(value) end
---@param value boolean
function PostProcessingAgent.ShowScreenColorAdjustEffect(value) end
---@param value boolean
function PostProcessingAgent.ShowScreenColorAdjustNightEffect(value) end
---@param enabled boolean
---@param intensity integer
---@param iterations integer
---@param threshold number
---@param softThreshold? number
function PostProcessingAgent.SetBloomEffect(enabled, intensity, iterations, threshold, softThreshold) end
---@param value boolean
function PostProcessingAgent.ShowBloomEffect(value) end
---@param enabled boolean
---@param scrollSpeedX number
---@param scrollSpeedY number
---@param strengthX number
---@param strengthY number
---@param distortDownSample integer
function PostProcessingAgent.SetDistortEffect(enabled, scrollSpeedX, scrollSpeedY, strengthX, strengthY, distortDownSample) end
---@param value boolean
function PostProcessingAgent.ShowDistortEffect(value) end
---@param enabled boolean
---@param radialBlurFactor number
---@param radialLerpFactor number
---@param radialDownSample integer
---@param radialBlurCenter Vector2
function PostProcessingAgent.SetRadialBlurEffect(enabled, radialBlurFactor, radialLerpFactor, radialDownSample, radialBlurCenter) end
---@param value boolean
function PostProcessingAgent.ShowRadialBlurEffect(value) end
--- Accepted and ignored: the fog is set through the component's record.
---@param enabled boolean
---@param fogMode integer
---@param fogStartDistance number
---@param fogGlobalDensity number
---@param fogSpeed number
---@param fogHeight number
---@param fogGlobalFogColor Color
function PostProcessingAgent.SetGlobalFogEffect(enabled, fogMode, fogStartDistance, fogGlobalDensity, fogSpeed, fogHeight, fogGlobalFogColor) end
---@param value boolean
function PostProcessingAgent.ShowGlobalFogEffect(value) end
---@param enabled boolean
---@param distanceFactor number
---@param timeFactor number
---@param totalFactor number
---@param waveWidth number
---@param waveSpeed number
---@param startPos Vector4
function PostProcessingAgent.SetWaterWaveEffect(enabled, distanceFactor, timeFactor, totalFactor, waveWidth, waveSpeed, startPos) end
---@param value boolean
function PostProcessingAgent.ShowWaterWaveEffect(value) end
---@param value boolean
function PostProcessingAgent.ShowGrayScreenEffect(value) end
---@param enabled boolean
---@param sharpen number
function PostProcessingAgent.SetSharpenEffect(enabled, sharpen) end
---@param value boolean
function PostProcessingAgent.ShowSharpenEffect(value) end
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
---@param index integer
---@return number
function FaceController:GetBoneValue(index) end
---@param index integer
---@param value number
function FaceController:SetBoneValue(index, value) end
---@param index integer
---@return string
function FaceController:GetBoneName(index) end
---@param size integer
function FaceController:SetTexSize(size) end
---@return integer
function FaceController:GetTextureLength() end
---@param index integer
---@param textureIndex integer
---@param texture Engine.Texture
function FaceController:SetTextureIndex(index, textureIndex, texture) end
---@param index integer
---@return integer
function FaceController:GetTextureIndex(index) end
---@param index integer
---@return boolean
function FaceController:ShowColor(index) end
---@param index integer
---@param colorIndex integer
---@param color Color
function FaceController:SetTextureColor(index, colorIndex, color) end
---@param index integer
---@return integer
function FaceController:GetColorIndex(index) end
function FaceController:UpdateBones() end
function FaceController:UpdateTextures() end
---@return integer
function FaceController:GetMatValuesLength() end
---@param index integer
---@return string
function FaceController:GetMatValueName(index) end
---@param index integer
---@return number
function FaceController:GetMatValue(index) end
---@param index integer
---@param value number
function FaceController:SetMatValue(index, value) end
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
---@param material Engine.Material
function GhostTrail:SetMaterial(material) end
---@param interval number
---@param life number
---@param fade number
function GhostTrail:SetTimeParams(interval, life, fade) end
---@param show boolean
function GhostTrail:SetIsShow(show) end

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
---@param useHighLevel boolean
---@param granularityrate integer
function EffectQuarnTrail.SetQuality(useHighLevel, granularityrate) end
---@param mat Engine.Material
---@return boolean
function EffectQuarnTrail:SetSharedMaterial(mat) end
function EffectQuarnTrail:Init() end
function EffectQuarnTrail:Activate() end
function EffectQuarnTrail:Deactivate() end
---@param fadeTime number
function EffectQuarnTrail:StopSmoothly(fadeTime) end
function EffectQuarnTrail:Clear() end
---@param mat Engine.Material
---@return string
function EffectQuarnTrail:GetMaterialColorName(mat) end

---@class EffectBuffStack: Engine.Component
---@field objList Engine.SceneObject[]
EffectBuffStack = {}
---@param stack integer
function EffectBuffStack:SetStack(stack) end

---@class VeltraComponent: Engine.Component
---@field isAutoVeltra boolean
---@field _lstItems VeltraComponent.VeltraItem[]
---@field _OnStart any
---@field _OnComplete any
VeltraComponent = {}
function VeltraComponent:OnCreated() end
function VeltraComponent:OnDisabled() end
---@param callOnComplete boolean
function VeltraComponent:CancelAllTween(callOnComplete) end
---@param n integer
---@param callOnComplete boolean
function VeltraComponent:CancelTween(n, callOnComplete) end
---@param item VeltraComponent.VeltraItem
function VeltraComponent:AddTweenItem(item) end
---@return integer
function VeltraComponent:GetCount() end
function VeltraComponent:ClearTweenList() end
---@param n integer
---@return VeDescrInfo
function VeltraComponent:RunTween(n) end
---@param item VeltraComponent.VeltraItem
---@return VeltraDescr
function VeltraComponent:UseRotate(item) end
---@param object Engine.SceneObject
---@return VeltraComponent
function VeltraComponent.Get(object) end
function VeltraComponent:DelayRunAllTween() end
function VeltraComponent:RunAllTween() end
---@param group integer
function VeltraComponent:RunGroup(group) end
---@param group integer
---@return boolean
function VeltraComponent:IsGroupTweening(group) end
---@return boolean
---@overload fun(n: integer): boolean
function VeltraComponent:IsTweening() end

---@class HttpRequest
---@field TIMEOUT integer
---@field WaitDuration number
---@field BufferSize integer
---@field compressPriority ThreadPriority
---@field isStopBreakPoint boolean
HttpRequest = {}
---@param url string
---@param form Engine.WebForm
---@param func function
---@param headers? string[]
function HttpRequest.Post(url, form, func, headers) end
---@param url string
---@param func function
---@param headers? string[]
function HttpRequest.Get(url, func, headers) end
---@param url string
---@param func function
---@param updateProcess boolean
function HttpRequest.GetAssetBundle(url, func, updateProcess) end
---@param url string
---@param func function
---@param updateProcess boolean
---@param isRealable boolean
function HttpRequest.GetTexture(url, func, updateProcess, isRealable) end
---@param url string
---@param localPath string
---@param func function
---@param updateProcess boolean
---@param md5Value string
---@param duration? integer
---@param bufferLimit? integer
function HttpRequest.UpdateRes(url, localPath, func, updateProcess, md5Value, duration, bufferLimit) end
---@param url string
---@param func function
---@param form Engine.WebForm
function HttpRequest.WWWLoad(url, func, form) end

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
---@param work integer
---@param complete integer
function HttpDownload.SetThreadPoolParams(work, complete) end
function HttpDownload:SendWebRequest() end
function HttpDownload:Dispose() end
---@return HttpDownload
---@overload fun(url: string, savePath: string): HttpDownload
function HttpDownload.New() end

---@class VeltraDescr
---@field uniqueId integer Read-only.
---@field id integer Read-only.
---@field isRunning boolean Read-only.
VeltraDescr = {}
---@param ease VeltraEase
---@return VeltraDescr
---@overload fun(ease: integer): VeltraDescr
function VeltraDescr:setEase(ease) end
---@param seconds number
---@return VeltraDescr
function VeltraDescr:setDelay(seconds) end
---@param from number
---@return VeltraDescr
---@overload fun(from: Vector3): VeltraDescr
---@overload fun(from: Color): VeltraDescr
function VeltraDescr:setFrom(from) end
---@param count integer
---@return VeltraDescr
function VeltraDescr:setLoopCount(count) end
---@param count? integer
---@return VeltraDescr
function VeltraDescr:setLoopPingPong(count) end
---@param ignore boolean
---@return VeltraDescr
function VeltraDescr:setIgnoreTimeScale(ignore) end
---@return VeltraDescr
function VeltraDescr:pause() end
---@return VeltraDescr
function VeltraDescr:resume() end
---@param callback fun()
---@return VeltraDescr
function VeltraDescr:setOnComplete(callback) end
---@param callback fun(a: number)
---@return VeltraDescr
function VeltraDescr:setOnUpdate(callback) end
---@param callback fun(a: Vector3)
---@return VeltraDescr
function VeltraDescr:setOnUpdateVector3(callback) end
---@param callback fun(a: Color)
---@return VeltraDescr
function VeltraDescr:setOnUpdateColor(callback) end
---@param callOnComplete? boolean
function VeltraDescr:cancel(callOnComplete) end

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
---@param number integer
---@return any
function VeltraEase.FromInt(number) end

---@class Veltra
---@field tweensRunning integer Read-only.
Veltra = {}
---@param object Engine.SceneObject
---@param to Vector3
---@param seconds number
---@return VeltraDescr
function Veltra.move(object, to, seconds) end
---@param object Engine.SceneObject
---@param to number
---@param seconds number
---@return VeltraDescr
function Veltra.moveX(object, to, seconds) end
---@param object Engine.SceneObject
---@param to number
---@param seconds number
---@return VeltraDescr
function Veltra.moveY(object, to, seconds) end
---@param object Engine.SceneObject
---@param to number
---@param seconds number
---@return VeltraDescr
function Veltra.moveZ(object, to, seconds) end
---@param object Engine.SceneObject
---@param to Vector3
---@param seconds number
---@return VeltraDescr
function Veltra.moveLocal(object, to, seconds) end
---@param object Engine.SceneObject
---@param to number
---@param seconds number
---@return VeltraDescr
function Veltra.moveLocalX(object, to, seconds) end
---@param object Engine.SceneObject
---@param to number
---@param seconds number
---@return VeltraDescr
function Veltra.moveLocalY(object, to, seconds) end
---@param object Engine.SceneObject
---@param to number
---@param seconds number
---@return VeltraDescr
function Veltra.moveLocalZ(object, to, seconds) end
---@param object Engine.SceneObject
---@param points Vector3[]
---@param seconds number
---@return VeltraDescr
function Veltra.moveLocalAlong(object, points, seconds) end
---@param rect Engine.RectTransform
---@param to Vector3
---@param seconds number
---@return VeltraDescr
function Veltra.moveAnchored(rect, to, seconds) end
---@param rect Engine.RectTransform
---@param to number
---@param seconds number
---@return VeltraDescr
function Veltra.moveAnchoredX(rect, to, seconds) end
---@param rect Engine.RectTransform
---@param to number
---@param seconds number
---@return VeltraDescr
function Veltra.moveAnchoredY(rect, to, seconds) end
---@param rect Engine.RectTransform
---@param to number
---@param seconds number
---@return VeltraDescr
function Veltra.moveAnchoredZ(rect, to, seconds) end
---@param object Engine.SceneObject
---@param to Vector3
---@param seconds number
---@return VeltraDescr
function Veltra.scale(object, to, seconds) end
---@param object Engine.SceneObject
---@param to number
---@param seconds number
---@return VeltraDescr
function Veltra.scaleX(object, to, seconds) end
---@param object Engine.SceneObject
---@param to number
---@param seconds number
---@return VeltraDescr
function Veltra.scaleY(object, to, seconds) end
---@param object Engine.SceneObject
---@param to number
---@param seconds number
---@return VeltraDescr
function Veltra.scaleZ(object, to, seconds) end
---@param object Engine.SceneObject
---@param to Vector3
---@param seconds number
---@return VeltraDescr
function Veltra.rotate(object, to, seconds) end
---@param object Engine.SceneObject
---@param to number
---@param seconds number
---@return VeltraDescr
function Veltra.rotateX(object, to, seconds) end
---@param object Engine.SceneObject
---@param to number
---@param seconds number
---@return VeltraDescr
function Veltra.rotateY(object, to, seconds) end
---@param object Engine.SceneObject
---@param to number
---@param seconds number
---@return VeltraDescr
function Veltra.rotateZ(object, to, seconds) end
---@param object Engine.SceneObject
---@param to Vector3
---@param seconds number
---@return VeltraDescr
function Veltra.rotateLocal(object, to, seconds) end
---@param object Engine.SceneObject
---@param to number
---@param seconds number
---@return VeltraDescr
function Veltra.alpha(object, to, seconds) end
---@param rect Engine.RectTransform
---@param to number
---@param seconds number
---@return VeltraDescr
function Veltra.alphaGraphics(rect, to, seconds) end
---@param group Engine.CanvasGroup
---@param to number
---@param seconds number
---@return VeltraDescr
function Veltra.alphaCanvas(group, to, seconds) end
---@param object Engine.SceneObject
---@param to Color
---@param seconds number
---@return VeltraDescr
function Veltra.color(object, to, seconds) end
---@param rect Engine.RectTransform
---@param to Color
---@param seconds number
---@return VeltraDescr
function Veltra.colorGraphics(rect, to, seconds) end
---@param rect Engine.RectTransform
---@param to Color
---@param seconds number
---@return VeltraDescr
function Veltra.colorText(rect, to, seconds) end
---@param owner Engine.SceneObject
---@param from number
---@param to number
---@param seconds number
---@return VeltraDescr
---@overload fun(owner: Engine.SceneObject, from: Vector3, to: Vector3, seconds: number): VeltraDescr
---@overload fun(owner: Engine.SceneObject, from: Color, to: Color, seconds: number): VeltraDescr
function Veltra.value(owner, from, to, seconds) end
---@param seconds number
---@param callback fun()
---@return VeltraDescr
---@overload fun(owner: Engine.SceneObject, seconds: number, callback: fun()): VeltraDescr
function Veltra.delayedCall(seconds, callback) end
---@param object Engine.SceneObject
---@param callOnComplete? boolean
function Veltra.cancel(object, callOnComplete) end
---@param callOnComplete? boolean
function Veltra.cancelAll(callOnComplete) end
---@param object Engine.SceneObject
---@return boolean
---@overload fun(id: integer): boolean
function Veltra.isTweening(object) end
---@param eventId integer
---@param listener fun(a: TweenEvent)
function Veltra.addListener(eventId, listener) end
---@param eventId integer
---@param listener fun(a: TweenEvent)
function Veltra.removeListener(eventId, listener) end
---@param eventId integer
---@param data? Object
function Veltra.dispatchEvent(eventId, data) end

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
---@param name string
---@return Engine.EngineObject
function LuaManager.GetCoreAsset(name) end
---@param name string
---@return string
function LuaManager.GetLuaData(name) end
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
---@param inputPath string
---@param outputPath string
function AESEncryptScript.WritePngToBase64(inputPath, outputPath) end
---@param inputPath string
---@return string
function AESEncryptScript.ReadPngFromBase64(inputPath) end
---@param toEncrypt string
---@param key string
---@param isCBC? boolean
---@return string
function AESEncryptScript.EncryptStrToStr(toEncrypt, key, isCBC) end
---@param toDecrypt string
---@param key string
---@param isCBC? boolean
---@return string
function AESEncryptScript.DecryptStrToStr(toDecrypt, key, isCBC) end
---@param inputPath string
---@param key string
---@return string
function AESEncryptScript.EncryptFileToStr(inputPath, key) end
---@param inputPath string
---@param key string
---@return string
function AESEncryptScript.DecryptFileToStr(inputPath, key) end
---@param inputPath string
---@param key string
---@param isCBC? boolean
---@return string
function AESEncryptScript.EncryptFileToByte(inputPath, key, isCBC) end
---@param inputPath string
---@param key string
---@param isCBC? boolean
---@return string
function AESEncryptScript.DecryptFileToByte(inputPath, key, isCBC) end
---@param inputPath string
---@param key string
---@param outputPath string
---@param isCBC? boolean
---@return boolean
function AESEncryptScript.EncryptFileToFile(inputPath, key, outputPath, isCBC) end
---@param inputPath string
---@param key string
---@param outputPath string
---@param isCBC? boolean
---@return boolean
function AESEncryptScript.DecryptFileToFile(inputPath, key, outputPath, isCBC) end
---@param str string
---@param key string
---@return string
function AESEncryptScript.PlatformDecryptStr(str, key) end
---@return AESEncryptScript
function AESEncryptScript.New() end

---@class BoneArray: Engine.Component
---@field rootName string
---@field boneNames string[]
BoneArray = {}
---@param parent Engine.SceneObject
function BoneArray:UpdateBone(parent) end

---@class AssetLoaderManager
---@field NeedOffSetFile any A constant.
---@field UpdateAssetPath any A constant.
---@field IsNewApp boolean
---@field PlayerPrefs_ResVersionMd5 any A constant.
---@field PlayerPrefs_RepairResources any A constant.
---@field ResVersionMd5 string
---@field WebAssetbundleBasePath string Write-only.
AssetLoaderManager = {}
---@param isRepair? boolean
function AssetLoaderManager.ResetResVersionMd5(isRepair) end
function AssetLoaderManager.WriteResVersionMd5() end
function AssetLoaderManager.CheckIsNewApp() end
---@param source AssetSource
---@return string
function AssetLoaderManager.GetBasePath(source) end
---@param path string
---@param offset integer
---@param key? string
---@return Engine.AssetBundle
function AssetLoaderManager.LoadFromMemory(path, offset, key) end
---@param filePath string
---@param writePath string
---@param offset? integer
---@return string
function AssetLoaderManager.AddOffsetAssetBunlde(filePath, writePath, offset) end
---@param filePath string
---@param writePath string
---@param offset? integer
---@return string
function AssetLoaderManager.RemoveOffsetAssetBundle(filePath, writePath, offset) end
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
---@param filePath string
---@param fileHashStr string
---@param writeDuration number
---@param writeLimit integer
function HttpDownloadHandler:Init(filePath, fileHashStr, writeDuration, writeLimit) end
---@param md5Value string
---@return boolean
function HttpDownloadHandler:CheckMd5(md5Value) end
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
---@param recordPath string
function VeskVoiceEngine:StopRecording(recordPath) end
---@param recordPath string
---@param timeOut integer
---@param voiceId string
function VeskVoiceEngine:UploadRecordedFile(recordPath, timeOut, voiceId) end
---@param localPath string
---@param timeOut integer
---@param voiceId string
function VeskVoiceEngine:DownloadRecordedFile(localPath, timeOut, voiceId) end
---@param localPath string
function VeskVoiceEngine:PlayRecordedFile(localPath) end
function VeskVoiceEngine:StopPlayFile() end
---@param volume number
function VeskVoiceEngine:SetSpeakerVolume(volume) end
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
---@param root Engine.SceneObject
---@return Engine.Renderer[]
function SunOcclusion.CollectRenderers(root) end

---@class LuaTableView: Engine.Component
---@field data KeyValueData
---@field myLuaFunc function
---@field vo table
LuaTableView = {}
---@param table table
function LuaTableView:UpdateVo(table) end
---@param func function
function LuaTableView:SetUpdateFunc(func) end
function LuaTableView:DisposeVo() end
---@param table table
---@param node KeyValueData
function LuaTableView:SetKeyValue(table, node) end

---@class ResetShaderStartTime: Engine.Component
ResetShaderStartTime = {}
---@param texName string
---@param tex Engine.Texture
function ResetShaderStartTime:SetTexture(texName, tex) end
---@param keyName string
---@param value number
function ResetShaderStartTime:SetFloat(keyName, value) end

---@class LuaBehaviour: Engine.Component
---@field luaName string
LuaBehaviour = {}

---@class ZlibCompress
ZlibCompress = {}
---@param FileName string
---@param CompressedFileName string
---@return boolean
function ZlibCompress.CompressFile(FileName, CompressedFileName) end
---@param CompressedFileName string
---@param DecompressFileName string
---@return boolean
function ZlibCompress.DecompressFile(CompressedFileName, DecompressFileName) end
---@param SourceByte string
---@return string
function ZlibCompress.CompressBytes(SourceByte) end
---@param SourceByte string
---@return string
function ZlibCompress.DecompressBytes(SourceByte) end
---@param SourceStream string
---@return string
function ZlibCompress.CompressStream(SourceStream) end
---@param SourceStream string
---@return string
function ZlibCompress.DecompressStream(SourceStream) end

---@class CrashReporter
---@field maxReportsPerRun any A constant.
CrashReporter = {}
---@param appId string
function CrashReporter.Init(appId) end
function CrashReporter.EnableExceptionHandler() end
---@param level Engine.LogType
function CrashReporter.SetAutoReportLevel(level) end
---@param debug boolean
function CrashReporter.SetDebugMode(debug) end
---@param userId string
function CrashReporter.SetUserId(userId) end
---@param type Engine.LogType
---@param message string
function CrashReporter.PrintLog(type, message) end
---@param name string
---@param message string
---@param trace string
function CrashReporter.ReportException(name, message, trace) end
---@param handler fun(): table<string, string>
function CrashReporter.SetExtrasHandler(handler) end
---@param callback fun(a: string, b: string, c: Engine.LogType)
function CrashReporter.RegisterLogCallback(callback) end
---@param callback fun(a: string, b: string, c: Engine.LogType)
function CrashReporter.UnregisterLogCallback(callback) end
---@overload fun(callback: fun(a: string, b: string, c: Engine.LogType), self?: table): LogCallback
function CrashReporter.LogCallback(...) end

---@class MouseMove: Engine.Component
---@field shadow UniqueShadow
---@field minDistance number
---@field midDistance number
---@field maxDistance number
MouseMove = {}
---@param pos Vector3
---@param midPos Vector3
---@param maxPos Vector3
function MouseMove:SetDefaultPosition(pos, midPos, maxPos) end
---@param type? integer
function MouseMove:ResetFieldOfView(type) end

---@class ChangeMaterial: Engine.Component
---@field baseMaterial Engine.Material
---@field dissolveMaterial Engine.Material
ChangeMaterial = {}
---@param time number
---@param cb function
function ChangeMaterial:DissolveImage(time, cb) end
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
---@param value boolean
function PostProcessingBehaviour:ShowDepthOfFiledEffect(value) end
---@param value boolean
function PostProcessingBehaviour:ShowBlurEffect(value) end
---@param value boolean
function PostProcessingBehaviour:ShowBloomEffect(value) end
---@param value boolean
function PostProcessingBehaviour:ShowAdvanceBloomEffect(value) end
---@param value boolean
function PostProcessingBehaviour:ShowDistortEffect(value) end
---@param value boolean
function PostProcessingBehaviour:ShowRadialBlurEffect(value) end
---@param value boolean
function PostProcessingBehaviour:ShowGlobalFogEffect(value) end
---@param value boolean
function PostProcessingBehaviour:ShowWaterWaveEffect(value) end
---@param value boolean
function PostProcessingBehaviour:ShowGrayScreenEffect(value) end
---@param value boolean
function PostProcessingBehaviour:ShowSharpenEffect(value) end
---@param value boolean
function PostProcessingBehaviour:ShowScreenColorAdjustEffect(value) end
---@param value boolean
function PostProcessingBehaviour:ShowScreenColorAdjustNightEffect(value) end
---@param value boolean
function PostProcessingBehaviour:ShowScreenVignetteEffect(value) end
---@param value boolean
function PostProcessingBehaviour:ShowBasicAOEffect(value) end
---@param value boolean
function PostProcessingBehaviour:ShowDrunkEffect(value) end
---@param value boolean
function PostProcessingBehaviour:ShowFXAAEffectEffect(value) end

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
---@param on boolean
function SkyDemo:UpdateFog(on) end
---@param on boolean
function SkyDemo:UpdateCloud(on) end
---@param time number
function SkyDemo:UpdateTimeLine(time) end
function SkyDemo:StopRain() end
function SkyDemo:StopSnow() end
---@param snow number
function SkyDemo:UpdateSnowTime(snow) end
---@param rain number
function SkyDemo:UpdateRainTime(rain) end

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
---@param state boolean
function CommandBufferRefraction:UpdateWaterDepth(state) end
function CommandBufferRefraction:OnEnabled() end
function CommandBufferRefraction:OnDisabled() end
function CommandBufferRefraction:GetGrabBuffer() end
function CommandBufferRefraction:DisposeGrabBuffer() end
function CommandBufferRefraction:EnableDepthTex() end
function CommandBufferRefraction:DisableDepthTex() end
---@param radio number
function CommandBufferRefraction:SetDownSampleRadio(radio) end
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
---@param level integer
function GameQualitySetting:SetQualityLevel(level) end

---@class ShaderFind
---@field assets Engine.AssetBundle
ShaderFind = {}
---@param name string
---@return Engine.Shader
function ShaderFind.Find(name) end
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
---@param shaderName string
function ImageEffect:CreateImageEffect(shaderName) end
---@param bEnable boolean
function ImageEffect:EnableEffect(bEnable) end

---@class Bootstrap
Bootstrap = {}
---@return string
function Bootstrap.get_arch_abi() end
---@param dataPath string
---@param packagePath string
---@return string
function Bootstrap.use_data_dir(dataPath, packagePath) end
function Bootstrap.reboot_app() end
---@return Bootstrap
function Bootstrap.New() end

---@class ZipHelper
ZipHelper = {}
---@param fileToZip string
---@param zipedFile string
---@overload fun(fileToZip: string, filePathInZip: string, zipedFile: string, compressionLevel: integer)
function ZipHelper.ZipFile(fileToZip, zipedFile) end
---@param strDirectory string
---@param zipedFile string
function ZipHelper.ZipFileDirectory(strDirectory, zipedFile) end
---@param zipedFile string
---@param strDirectory string
---@param password string
---@param overWrite boolean
function ZipHelper.UnZip(zipedFile, strDirectory, password, overWrite) end
---@param zipedContent string
---@param strDirectory string
---@param password string
---@param overWrite boolean
function ZipHelper.UnZipBytes(zipedContent, strDirectory, password, overWrite) end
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
---@param clip Engine.AnimationClip
---@param newName string
---@param layerIndex? integer
function OstrelAnimation:AddClip(clip, newName, layerIndex) end
---@param clips Engine.AnimationClip[]
---@param layerIndex integer
---@param mask Engine.AvatarMask
function OstrelAnimation:AddClipsInEditor(clips, layerIndex, mask) end
---@param layerIndex integer
---@param stateName string
---@param targetWeight number
---@param fadeLength number
function OstrelAnimation:Blend(layerIndex, stateName, targetWeight, fadeLength) end
---@param stateName string
---@param fadeLength number
---@param layerIndex? integer
function OstrelAnimation:CrossFade(stateName, fadeLength, layerIndex) end
---@param layerIndex integer
---@param stateName string
---@param fadeLength number
---@param queueMode Engine.QueueMode
function OstrelAnimation:CrossFadeQueued(layerIndex, stateName, fadeLength, queueMode) end
---@param layerIndex integer
---@return integer
function OstrelAnimation:GetClipCount(layerIndex) end
---@param layerIndex integer
---@param stateName string
---@return boolean
function OstrelAnimation:IsPlaying(layerIndex, stateName) end
---@overload fun(layerIndex: integer, stateName: string)
function OstrelAnimation:Stop() end
function OstrelAnimation:Sample() end
---@param layerIndex? integer
---@return boolean
---@overload fun(stateName: string, layerIndex?: integer, normalizedTime?: number): boolean
function OstrelAnimation:Play(layerIndex) end
---@param layerIndex integer
---@param clip Engine.AnimationClip
---@param name string
function OstrelAnimation:AddState(layerIndex, clip, name) end
---@param layerIndex integer
---@param name string
function OstrelAnimation:RemoveState(layerIndex, name) end
---@param layerIndex integer
---@param stateName string
---@return boolean
function OstrelAnimation:CheckAndAddClip(layerIndex, stateName) end
---@param stateName string
---@param queueMode Engine.QueueMode
---@param layerIndex? integer
function OstrelAnimation:PlayQueued(stateName, queueMode, layerIndex) end
---@param clip Engine.AnimationClip
---@param layerIndex? integer
function OstrelAnimation:RemoveClip(clip, layerIndex) end
---@param layerIndex? integer
---@overload fun(stateName: string, layerIndex?: integer)
function OstrelAnimation:Rewind(layerIndex) end
---@param stateName string
---@param layerIndex? integer
---@return State
function OstrelAnimation:GetState(stateName, layerIndex) end
---@param layerIndex integer
---@return State[]
function OstrelAnimation:GetStates(layerIndex) end
---@param stateName string
---@return State
function OstrelAnimation:get_Item(stateName) end
---@param stateName string
---@param layerIndex? integer
---@return boolean
function OstrelAnimation:IsStateExist(stateName, layerIndex) end
---@param layerIndex integer
---@param weight number
function OstrelAnimation:SetLayerWeight(layerIndex, weight) end
---@param states EditorState[]
function OstrelAnimation:UpdateEditorStates(states) end
---@param results Engine.AnimationClip[]
function OstrelAnimation:GetAnimationClips(results) end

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
---@param host string
---@param port integer
function TcpSocket:ConnectServer(host, port) end
---@param data string
function TcpSocket:SendMessage(data) end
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
---@param number integer
---@return any
function VeltraComponent.VeTweenType.FromInt(number) end

---@class VeltraComponent.VeCoordMode
---@field World VeltraComponent.VeCoordMode A constant.
---@field Local VeltraComponent.VeCoordMode A constant.
---@field WorldAppend VeltraComponent.VeCoordMode A constant.
---@field LocalAppend VeltraComponent.VeCoordMode A constant.
---@field LocalFromTo VeltraComponent.VeCoordMode A constant.
---@field WorldFromTo VeltraComponent.VeCoordMode A constant.
VeltraComponent.VeCoordMode = {}
---@param number integer
---@return any
function VeltraComponent.VeCoordMode.FromInt(number) end

---@class VeltraComponent.VeVector3Mode
---@field X VeltraComponent.VeVector3Mode A constant.
---@field Y VeltraComponent.VeVector3Mode A constant.
---@field Z VeltraComponent.VeVector3Mode A constant.
---@field XYZ VeltraComponent.VeVector3Mode A constant.
VeltraComponent.VeVector3Mode = {}
---@param number integer
---@return any
function VeltraComponent.VeVector3Mode.FromInt(number) end

---@class VeltraComponent.VeAlphaMode
---@field alpha_RectTransform VeltraComponent.VeAlphaMode A constant.
---@field alpha_SceneObject VeltraComponent.VeAlphaMode A constant.
---@field alphaVertex_SceneObject VeltraComponent.VeAlphaMode A constant.
---@field alphaCanvas_CanvasGroup VeltraComponent.VeAlphaMode A constant.
---@field alphaText_RectTransform VeltraComponent.VeAlphaMode A constant.
VeltraComponent.VeAlphaMode = {}
---@param number integer
---@return any
function VeltraComponent.VeAlphaMode.FromInt(number) end

---@class VeltraComponent.VeScaleMode
---@field scale_RectTransform VeltraComponent.VeScaleMode A constant.
---@field scale_SceneObject VeltraComponent.VeScaleMode A constant.
VeltraComponent.VeScaleMode = {}
---@param number integer
---@return any
function VeltraComponent.VeScaleMode.FromInt(number) end

---@class VeltraComponent.VeRotateMode
---@field rotate_RectTransform VeltraComponent.VeRotateMode A constant.
---@field rotate_SceneObject VeltraComponent.VeRotateMode A constant.
---@field rotateLocal_SceneObject VeltraComponent.VeRotateMode A constant.
VeltraComponent.VeRotateMode = {}
---@param number integer
---@return any
function VeltraComponent.VeRotateMode.FromInt(number) end

---@class VeltraComponent.VeColorMode
---@field color_SceneObject VeltraComponent.VeColorMode A constant.
---@field color_RectTransform VeltraComponent.VeColorMode A constant.
---@field colorText_RectTransform VeltraComponent.VeColorMode A constant.
VeltraComponent.VeColorMode = {}
---@param number integer
---@return any
function VeltraComponent.VeColorMode.FromInt(number) end
