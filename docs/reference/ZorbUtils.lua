---@meta ZorbUtils

---@class ZorbUtils
ZorbUtils = {}
---@param go Engine.SceneObject
---@param enabled boolean
---@param includeClick boolean
function ZorbUtils.SetEnableColor(go, enabled, includeClick) end
---@param image Engine.UI.RawImage
function ZorbUtils.SetHeadMeterial(image) end
---@param go Engine.SceneObject
---@param layer integer
function ZorbUtils.SetCanvasLayer(go, layer) end
---@param go Engine.SceneObject
---@param areaMask integer
---@return Engine.Navigation.NavMeshAgent?
function ZorbUtils.AddNavMeshAgent(go, areaMask) end
---@param obj Engine.SceneObject|Engine.Transform|nil
---@param layer integer
function ZorbUtils.SetLayers(obj, layer) end
---@param go Engine.SceneObject
---@param shown boolean
function ZorbUtils.SetUIIsActive(go, shown) end
---@param showLayer integer
---@param hideLayer integer
---@param hideTag string
function ZorbUtils.SetUILayerTag(showLayer, hideLayer, hideTag) end
---@param child Engine.SceneObject|Engine.Transform|nil
---@param parent Engine.SceneObject|Engine.Transform|nil
---@param reset boolean
function ZorbUtils.SetParent(child, parent, reset) end
---@param parent Engine.SceneObject|nil
---@param template Engine.SceneObject
---@return Engine.SceneObject
function ZorbUtils.AddChild(parent, template) end
---@param obj Engine.SceneObject|Engine.Component|nil
---@param x number
---@param y number
---@param z number
function ZorbUtils.SetObjPos(obj, x, y, z) end
---@param obj Engine.SceneObject|Engine.Component|nil
---@param x number
---@param y number
---@param z number
function ZorbUtils.SetObjLocalPos(obj, x, y, z) end
---@param obj Engine.SceneObject|Engine.Component|nil
---@return number
---@return number
---@return number
function ZorbUtils.GetObjPos(obj) end
---@param obj Engine.SceneObject|Engine.Component|nil
---@return Vector3
function ZorbUtils.GetObjPosV(obj) end
---@param obj Engine.SceneObject|Engine.Component|nil
---@return number
---@return number
---@return number
function ZorbUtils.GetObjLocalPos(obj) end
---@param obj Engine.SceneObject|Engine.Component|nil
---@return Vector3
function ZorbUtils.GetObjLocalPosV(obj) end
---@param obj Engine.SceneObject|Engine.Component|nil
---@param x number
---@param y number
---@param z number
function ZorbUtils.AddObjPos(obj, x, y, z) end
---@param obj Engine.SceneObject|Engine.Component|nil
---@param x number
---@param y number
---@param z number
function ZorbUtils.AddObjLocalPos(obj, x, y, z) end
---@param obj Engine.SceneObject|Engine.Component|nil
---@param x number
---@param y number
---@param z number
function ZorbUtils.SetObjRotation(obj, x, y, z) end
---@param obj Engine.SceneObject|Engine.Component|nil
---@param x number
---@param y number
---@param z number
function ZorbUtils.SetObjLocalRotation(obj, x, y, z) end
---@param obj Engine.SceneObject|Engine.Component|nil
---@return number
---@return number
---@return number
function ZorbUtils.GetObjLocalRotation(obj) end
---@param obj Engine.SceneObject|Engine.Component|nil
---@return number
---@return number
---@return number
function ZorbUtils.GetObjRotation(obj) end
---@param obj Engine.SceneObject|Engine.Component|nil
---@param x number
---@param y number
---@param z number
function ZorbUtils.SetObjLocalScale(obj, x, y, z) end
---@param obj Engine.SceneObject|Engine.Component|nil
---@return number
---@return number
---@return number
function ZorbUtils.GetObjLocalScale(obj) end
---@param go Engine.SceneObject
---@param path string
---@param typeName? string
---@return Engine.SceneObject|Engine.Component|nil
function ZorbUtils.GetChild(go, path, typeName) end
---@param go Engine.SceneObject
---@param flag integer
function ZorbUtils.SetEnableView(go, flag) end
---@param value any
---@return boolean
function ZorbUtils.IsNull(value) end
---@param x number
---@param y number
---@param z number
function ZorbUtils.UpdateGrass(x, y, z) end
---@param flag integer
function ZorbUtils.ShowDepthOfFiledEffect(flag) end
---@param flag integer
function ZorbUtils.ShowRadialBlurEffect(flag) end
---@param flag integer
function ZorbUtils.ShowDistortEffect(flag) end
---@param flag integer
function ZorbUtils.ShowBlurEffect(flag) end
---@param flag integer
function ZorbUtils.ShowBloomEffect(flag) end
---@param flag integer
function ZorbUtils.ShowFXAAEffectEffect(flag) end
---@param flag integer
function ZorbUtils.ShowColorAjustEffect(flag) end
---@param flag integer
function ZorbUtils.ShowDrunkEffect(flag) end
---@param flag integer
function ZorbUtils.ShowSharpenEffect(flag) end
---@param flag integer
function ZorbUtils.ShowGlobalFogEffect(flag) end
---@param flag integer
function ZorbUtils.ShowGrayScreenEffect(flag) end
---@param flag integer
function ZorbUtils.ShowBasicAOEffect(flag) end
function ZorbUtils.SystemGC() end
---@param name string
---@return Engine.Shader?
function ZorbUtils.ShaderFind(name) end
---@return Engine.AssetBundle?
function ZorbUtils.GetShaderFindAssets() end
---@param bundle Engine.AssetBundle|nil
function ZorbUtils.SetShaderFindAssets(bundle) end
---@param dropdown Engine.UI.Dropdown
---@param options string
function ZorbUtils.SetDropDownOptions(dropdown, options) end
---@return Vector2
function ZorbUtils.GetScreenResolution() end
---@param text string
---@return string
function ZorbUtils.UserMd5(text) end
---@return string
function ZorbUtils.GetDeviceId() end
---@param go Engine.SceneObject
---@param callback function
---@param type? integer
---@param force? number
---@param disappearTime? number
function ZorbUtils.Shatter(go, callback, type, force, disappearTime) end
---@param position Vector3
---@param maxDistance number
---@param areaMask integer
---@return integer?
function ZorbUtils.GetAgentLayer(position, maxDistance, areaMask) end
---@return string
function ZorbUtils.GetApplicationCurrentDirectory() end
---@param obj Engine.SceneObject|Engine.Transform
---@param bone Engine.Transform|nil
---@param followRotation boolean
function ZorbUtils.AddFollowBone(obj, bone, followRotation) end
---@param ray Ray
---@param maxDistance number
---@param layerMask integer
---@return boolean
---@return table
function ZorbUtils.Raycast(ray, maxDistance, layerMask) end
---@param ray Ray
---@param maxDistance number
---@param layerMask integer
---@return Engine.SceneObject?
---@return Vector3?
function ZorbUtils.RaycastSimple(ray, maxDistance, layerMask) end
---@param ray Ray
---@param maxDistance number
---@param layerMask integer
---@return Vector3?
function ZorbUtils.RaycastPos(ray, maxDistance, layerMask) end
---@param from Vector3
---@param to Vector3
---@param layerMask integer
---@return table?
---@return table?
---@return integer
function ZorbUtils.RaycastAllHouseTop(from, to, layerMask) end
---@param position Vector3
---@param areaMask integer
---@param maxDistance number
---@return Vector3?
---@return number?
function ZorbUtils.FindClosestEdge(position, areaMask, maxDistance) end
---@param position Vector3
---@param areaMask integer
---@return Vector3?
---@return number?
function ZorbUtils.SamplePosition(position, areaMask) end
---@param x number
---@param z number
---@param areaMask integer
---@return Vector3?
---@return number?
function ZorbUtils.SamplePositionXZ(x, z, areaMask) end
---@param go Engine.SceneObject
---@param order integer
function ZorbUtils.SetCanvasSortingOrder(go, order) end
---@param go Engine.SceneObject
function ZorbUtils.SetCanvasSortingOrderInParent(go) end
---@return boolean
function ZorbUtils.IsFocusOnInputText() end
---@param source Engine.AudioSource
---@return number
function ZorbUtils.GetAudioClipLength(source) end
---@param go Engine.SceneObject
---@param callback function|nil
function ZorbUtils.AddAttachComponent(go, callback) end
---@param shownOrNotch boolean|number
function ZorbUtils.OpenReporter(shownOrNotch) end
---@return integer
function ZorbUtils.GetCurrentNetStatus() end
---@param name string
---@return string
function ZorbUtils.LoadPb(name) end
---@param path string
---@param content string
function ZorbUtils.WriteFileText(path, content) end
function ZorbUtils.RestartLuaClient() end
function ZorbUtils.RestartGame() end
---@param root Engine.SceneObject|Engine.Transform|nil
---@param name string
---@return Engine.Transform?
function ZorbUtils.SearchHierarchyForTransform(root, name) end
---@param go Engine.SceneObject
function ZorbUtils.AnimatorReBind(go) end
---@param go Engine.SceneObject|nil
---@return boolean?
function ZorbUtils.CheckClickObjChild(go) end
---@param go Engine.SceneObject
---@param mask Engine.SceneObject|nil
---@param offset integer
function ZorbUtils.AddUIEffectSort(go, mask, offset) end
---@param go Engine.SceneObject
function ZorbUtils.DisposeUIEffectSort(go) end
---@param target string|Engine.SceneObject
---@param forward Vector3
---@param centre Vector3
---@param angle number
---@param radius number
---@return Engine.SceneObject
function ZorbUtils.DrawSector(target, forward, centre, angle, radius) end
---@param flag integer
function ZorbUtils.EnablePostEffect(flag) end
---@param tier integer
function ZorbUtils.ShaderHardWareTier(tier) end
---@param level integer
function ZorbUtils.ShaderGlobalMaximumLOD(level) end
---@return integer
function ZorbUtils.GetShaderGlobalMaximumLOD() end
---@return integer
function ZorbUtils.GetShaderHardWareTier() end
---@return boolean
function ZorbUtils.GetEnablePostEffect() end
---@param level integer
function ZorbUtils.SetQualityLevels(level) end
---@param key? string
---@return string|Json.JsonNode
function ZorbUtils.GetGameSettingData(key) end
---@param flag integer
function ZorbUtils.EnableGrabEffect(flag) end
---@param name string
function ZorbUtils.FlockScare(name) end
---@param go Engine.SceneObject
---@param path string
---@return boolean
function ZorbUtils.HasChild(go, path) end
---@param folder string
function ZorbUtils.DeleteFilesInDiretory(folder) end
---@param level integer
function ZorbUtils.EnableBlobShadows(level) end
---@param flag integer
function ZorbUtils.EnableDepthTexture(flag) end
---@param ratio number
function ZorbUtils.SetDownSampleRadio(ratio) end
---@param source Engine.SceneObject
---@param target Engine.SceneObject
function ZorbUtils.BakeMesh(source, target) end
---@param go Engine.SceneObject
---@param r Color
---@param g Color
---@param b Color
---@param a Color
---@param power number
---@param wrap number
function ZorbUtils.ChangeClothColor(go, r, g, b, a, power, wrap) end
---@param go Engine.SceneObject
---@param color Color
function ZorbUtils.ChangeHairColor(go, color) end
---@param material Engine.Material
---@param pass string
---@param enabled boolean
function ZorbUtils.SetShaderPassEnabled(material, pass, enabled) end
---@param type table|string
---@param callback function|nil
---@return zorb.Delegate
function ZorbUtils.CreateDelegateBy(type, callback) end
---@param code integer
---@param text string
function ZorbUtils.ShowErrorAndRestartApp(code, text) end
function ZorbUtils.DestoryRepairClientView() end
---@param font Engine.Font
function ZorbUtils.ReBuildFont(font) end
---@param on boolean
function ZorbUtils.LogGC(on) end
---@param source any[]
---@param count number
function ZorbUtils.BufferBlockCopy(source, count) end
---@param path string
---@return string
function ZorbUtils.GetFileMd5(path) end
---@param data string|zorb.List
---@return string
function ZorbUtils.GetMd5(data) end
---@param bytes string|zorb.List
---@return string
function ZorbUtils.TransformHashByte(bytes) end
---@param go Engine.SceneObject
---@return string
function ZorbUtils.FindSceneObjectPath(go) end
---@return string
function ZorbUtils.GetUniqueMd5Str() end
---@param path string
---@return zorb.List?
function ZorbUtils.ReadAllBytes(path) end
---@param path string
---@return string
function ZorbUtils.ReadAllText(path) end
---@param shown boolean
function ZorbUtils.ShowFps(shown) end
---@param bytes string|zorb.List
---@return string
function ZorbUtils.UnGZip(bytes) end
---@param time number
function ZorbUtils.UpdateTimeLine(time) end
---@param intensity number
function ZorbUtils.UpdateRain(intensity) end
function ZorbUtils.StopRain() end
function ZorbUtils.StopSnow() end
---@param intensity number
function ZorbUtils.UpdateSnow(intensity) end
---@param flag integer
function ZorbUtils.SkyPlay(flag) end
---@param on number
function ZorbUtils.UpdateCloud(on) end
---@param on number
function ZorbUtils.UpdateFog(on) end
---@param clear? boolean
function ZorbUtils.OptimeClearLuaRef(clear) end
---@param path string
---@param includeDestroyed? boolean
---@param collect? boolean
function ZorbUtils.OptimePrintLuaPool(path, includeDestroyed, collect) end
---@param mode? integer
---@return integer?
function ZorbUtils.GCMode(mode) end
---@return Engine.Component?
function ZorbUtils.TestVORKELHotCode() end
---@param kind integer
function ZorbUtils.ForceCrash(kind) end
