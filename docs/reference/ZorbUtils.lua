---@meta ZorbUtils

---@class ZorbUtils
ZorbUtils = {}
---@param ... any
---@return any
function ZorbUtils.SetEnableColor(...) end
---@param ... any
---@return any
function ZorbUtils.SetHeadMeterial(...) end
---@param ... any
---@return any
function ZorbUtils.SetCanvasLayer(...) end
---@param ... any
---@return any
function ZorbUtils.AddNavMeshAgent(...) end
---@param ... any
---@return any
function ZorbUtils.SetLayers(...) end
---@param ... any
---@return any
function ZorbUtils.SetUIIsActive(...) end
---@param ... any
---@return any
function ZorbUtils.SetUILayerTag(...) end
---@param ... any
---@return any
function ZorbUtils.SetParent(...) end
---@param ... any
---@return any
function ZorbUtils.AddChild(...) end
---@param ... any
---@return any
function ZorbUtils.SetObjPos(...) end
---@param ... any
---@return any
function ZorbUtils.SetObjLocalPos(...) end
---@param ... any
---@return any
function ZorbUtils.GetObjPos(...) end
---@param ... any
---@return any
function ZorbUtils.GetObjPosV(...) end
---@param ... any
---@return any
function ZorbUtils.GetObjLocalPos(...) end
---@param ... any
---@return any
function ZorbUtils.GetObjLocalPosV(...) end
---@param ... any
---@return any
function ZorbUtils.AddObjPos(...) end
---@param ... any
---@return any
function ZorbUtils.AddObjLocalPos(...) end
---@param ... any
---@return any
function ZorbUtils.SetObjRotation(...) end
---@param ... any
---@return any
function ZorbUtils.SetObjLocalRotation(...) end
---@param ... any
---@return any
function ZorbUtils.GetObjLocalRotation(...) end
---@param ... any
---@return any
function ZorbUtils.GetObjRotation(...) end
---@param ... any
---@return any
function ZorbUtils.SetObjLocalScale(...) end
---@param ... any
---@return any
function ZorbUtils.GetObjLocalScale(...) end
---@param ... any
---@return any
function ZorbUtils.GetChild(...) end
---@param ... any
---@return any
function ZorbUtils.SetEnableView(...) end
---@param ... any
---@return any
function ZorbUtils.IsNull(...) end
---@param ... any
---@return any
function ZorbUtils.UpdateGrass(...) end
---@param ... any
---@return any
function ZorbUtils.ShowDepthOfFiledEffect(...) end
---@param ... any
---@return any
function ZorbUtils.ShowRadialBlurEffect(...) end
---@param ... any
---@return any
function ZorbUtils.ShowDistortEffect(...) end
---@param ... any
---@return any
function ZorbUtils.ShowBlurEffect(...) end
---@param ... any
---@return any
function ZorbUtils.ShowBloomEffect(...) end
---@param ... any
---@return any
function ZorbUtils.ShowFXAAEffectEffect(...) end
---@param ... any
---@return any
function ZorbUtils.ShowColorAjustEffect(...) end
---@param ... any
---@return any
function ZorbUtils.ShowDrunkEffect(...) end
---@param ... any
---@return any
function ZorbUtils.ShowSharpenEffect(...) end
---@param ... any
---@return any
function ZorbUtils.ShowGlobalFogEffect(...) end
---@param ... any
---@return any
function ZorbUtils.ShowGrayScreenEffect(...) end
---@param ... any
---@return any
function ZorbUtils.ShowBasicAOEffect(...) end
---@param ... any
---@return any
function ZorbUtils.SystemGC(...) end
---@param ... any
---@return any
function ZorbUtils.ShaderFind(...) end
---@param ... any
---@return any
function ZorbUtils.GetShaderFindAssets(...) end
---@param ... any
---@return any
function ZorbUtils.SetShaderFindAssets(...) end
---@param ... any
---@return any
function ZorbUtils.SetDropDownOptions(...) end
---@param ... any
---@return any
function ZorbUtils.GetScreenResolution(...) end
---@param ... any
---@return any
function ZorbUtils.UserMd5(...) end
---@param ... any
---@return any
function ZorbUtils.GetDeviceId(...) end
---@param ... any
---@return any
function ZorbUtils.Shatter(...) end
---@param ... any
---@return any
function ZorbUtils.GetAgentLayer(...) end
---@param ... any
---@return any
function ZorbUtils.GetApplicationCurrentDirectory(...) end
---@param ... any
---@return any
function ZorbUtils.AddFollowBone(...) end
---@param ... any
---@return any
function ZorbUtils.Raycast(...) end
---@param ... any
---@return any
function ZorbUtils.RaycastSimple(...) end
---@param ... any
---@return any
function ZorbUtils.RaycastPos(...) end
---@param ... any
---@return any
function ZorbUtils.RaycastAllHouseTop(...) end
---@param ... any
---@return any
function ZorbUtils.FindClosestEdge(...) end
---@param ... any
---@return any
function ZorbUtils.SamplePosition(...) end
---@param ... any
---@return any
function ZorbUtils.SamplePositionXZ(...) end
---@param ... any
---@return any
function ZorbUtils.SetCanvasSortingOrder(...) end
---@param ... any
---@return any
function ZorbUtils.SetCanvasSortingOrderInParent(...) end
---@param ... any
---@return any
function ZorbUtils.IsFocusOnInputText(...) end
---@param ... any
---@return any
function ZorbUtils.GetAudioClipLength(...) end
---@param ... any
---@return any
function ZorbUtils.AddAttachComponent(...) end
---@param ... any
---@return any
function ZorbUtils.OpenReporter(...) end
---@param ... any
---@return any
function ZorbUtils.GetCurrentNetStatus(...) end
---@param ... any
---@return any
function ZorbUtils.LoadPb(...) end
---@param ... any
---@return any
function ZorbUtils.WriteFileText(...) end
---@param ... any
---@return any
function ZorbUtils.RestartLuaClient(...) end
---@param ... any
---@return any
function ZorbUtils.RestartGame(...) end
---@param ... any
---@return any
function ZorbUtils.SearchHierarchyForTransform(...) end
---@param ... any
---@return any
function ZorbUtils.AnimatorReBind(...) end
---@param ... any
---@return any
function ZorbUtils.CheckClickObjChild(...) end
---@param ... any
---@return any
function ZorbUtils.AddUIEffectSort(...) end
---@param ... any
---@return any
function ZorbUtils.DisposeUIEffectSort(...) end
---@param ... any
---@return any
function ZorbUtils.DrawSector(...) end
---@param ... any
---@return any
function ZorbUtils.EnablePostEffect(...) end
---@param ... any
---@return any
function ZorbUtils.ShaderHardWareTier(...) end
---@param ... any
---@return any
function ZorbUtils.ShaderGlobalMaximumLOD(...) end
---@param ... any
---@return any
function ZorbUtils.GetShaderGlobalMaximumLOD(...) end
---@param ... any
---@return any
function ZorbUtils.GetShaderHardWareTier(...) end
---@param ... any
---@return any
function ZorbUtils.GetEnablePostEffect(...) end
---@param ... any
---@return any
function ZorbUtils.SetQualityLevels(...) end
---@param ... any
---@return any
function ZorbUtils.GetGameSettingData(...) end
---@param ... any
---@return any
function ZorbUtils.EnableGrabEffect(...) end
---@param ... any
---@return any
function ZorbUtils.FlockScare(...) end
---@param ... any
---@return any
function ZorbUtils.HasChild(...) end
---@param ... any
---@return any
function ZorbUtils.DeleteFilesInDiretory(...) end
---@param ... any
---@return any
function ZorbUtils.EnableBlobShadows(...) end
---@param ... any
---@return any
function ZorbUtils.EnableDepthTexture(...) end
---@param ... any
---@return any
function ZorbUtils.SetDownSampleRadio(...) end
---@param ... any
---@return any
function ZorbUtils.BakeMesh(...) end
---@param ... any
---@return any
function ZorbUtils.ChangeClothColor(...) end
---@param ... any
---@return any
function ZorbUtils.ChangeHairColor(...) end
---@param ... any
---@return any
function ZorbUtils.SetShaderPassEnabled(...) end
---@param ... any
---@return any
function ZorbUtils.CreateDelegateBy(...) end
---@param ... any
---@return any
function ZorbUtils.ShowErrorAndRestartApp(...) end
---@param ... any
---@return any
function ZorbUtils.DestoryRepairClientView(...) end
---@param ... any
---@return any
function ZorbUtils.ReBuildFont(...) end
---@param ... any
---@return any
function ZorbUtils.LogGC(...) end
---@param ... any
---@return any
function ZorbUtils.BufferBlockCopy(...) end
---@param ... any
---@return any
function ZorbUtils.GetFileMd5(...) end
---@param ... any
---@return any
function ZorbUtils.GetMd5(...) end
---@param ... any
---@return any
function ZorbUtils.TransformHashByte(...) end
---@param ... any
---@return any
function ZorbUtils.FindSceneObjectPath(...) end
---@param ... any
---@return any
function ZorbUtils.GetUniqueMd5Str(...) end
---@param ... any
---@return any
function ZorbUtils.ReadAllBytes(...) end
---@param ... any
---@return any
function ZorbUtils.ReadAllText(...) end
---@param ... any
---@return any
function ZorbUtils.ShowFps(...) end
---@param ... any
---@return any
function ZorbUtils.UnGZip(...) end
---@param ... any
---@return any
function ZorbUtils.UpdateTimeLine(...) end
---@param ... any
---@return any
function ZorbUtils.UpdateRain(...) end
---@param ... any
---@return any
function ZorbUtils.StopRain(...) end
---@param ... any
---@return any
function ZorbUtils.StopSnow(...) end
---@param ... any
---@return any
function ZorbUtils.UpdateSnow(...) end
---@param ... any
---@return any
function ZorbUtils.SkyPlay(...) end
---@param ... any
---@return any
function ZorbUtils.UpdateCloud(...) end
---@param ... any
---@return any
function ZorbUtils.UpdateFog(...) end
---@param ... any
---@return any
function ZorbUtils.OptimeClearLuaRef(...) end
---@param ... any
---@return any
function ZorbUtils.OptimePrintLuaPool(...) end
---@param ... any
---@return any
function ZorbUtils.GCMode(...) end
---@param ... any
---@return any
function ZorbUtils.TestVORKELHotCode(...) end
---@param ... any
---@return any
function ZorbUtils.ForceCrash(...) end
