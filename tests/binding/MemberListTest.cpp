// The members of the system's own classes as scripts see them: names in the order of registration, and
// which are static, read-only or write-only. Scripts and the generated reference are written against it.

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "binding/BindingTest.h"
#include "script/registry/ScriptScope.h"

namespace zorb {
namespace {

/// A class's functions, then its variables, each a list of names with spaces between. A mark after a
/// slash: s static (on a class; every member of a library is static), r read-only, w write-only.
/// Constants count as read-only. Equality and text are metamethods and are not listed.
struct Members {
    std::string_view scope;
    std::string_view functions;
    std::string_view variables;
};

constexpr Members ownClasses[] = {
    {"PlayerPrefs", "SetInt GetInt SetString GetString SetFloat GetFloat DeleteAll DeleteKey HasKey Save",
     ""},
    {"LuaUIEventListener",
     "SetDropDownValueChange/s SetSliderOnValueChanged/s SetToggleOnValueChanged/s "
     "SetInputFiledOnValueChanged/s SetOnValueChanged/s RemoveOnValueChanged/s SetOnEmojiTextClick/s "
     "SetOnRichTextClick/s SetOnClick/s GetOnClick/s SetOnDoubleClick/s SetOnClickPoint/s SetOnDown/s "
     "SetOnEnter/s SetOnExit/s SetOnUp/s SetOnSelect/s SetOnUpdateSelect/s SetOnDrag/s SetOnBeginDrag/s "
     "SetOnEndDrag/s SetOnDrop/s SetOnPress/s SetOnLongPress/s New",
     ""},
    {"LuaManager",
     "SetLogicAbList/s Dispose/s LoadLuaCore/s CloseLuaCore/s GetCoreAsset/s GetLuaData/s GetLuaDir/s New",
     "logicAB/s coreAB/s"},
    {"LuaCheckEnum", "New", ""},
    {"AssetLoaderManager",
     "ResetResVersionMd5 WriteResVersionMd5 CheckIsNewApp GetBasePath LoadFromMemory AddOffsetAssetBunlde "
     "RemoveOffsetAssetBundle GetStreamingAssetsPath GetPlatformName",
     "NeedOffSetFile/r UpdateAssetPath/r IsNewApp PlayerPrefs_ResVersionMd5/r PlayerPrefs_RepairResources/r "
     "ResVersionMd5 WebAssetbundleBasePath/w"},
    {"LuaBehaviour", "", "luaName"},
    {"UpdateSound", "", "SoundValue/s"},
    {"ShaderFind", "Find/s RestartGame/s New", "assets/s"},
    {"Bootstrap", "get_arch_abi/s use_data_dir/s reboot_app/s New", ""},
    {"JsonAgent",
     "Parse/s CreateJsonClass/s GetEnumerator/s GetNode/s GetStr/s GetInt/s GetFloat/s SetValue/s Count/s "
     "ToStr/s New",
     ""},
    {"HttpRequest", "Post Get GetAssetBundle GetTexture UpdateRes WWWLoad",
     "TIMEOUT WaitDuration BufferSize compressPriority isStopBreakPoint"},
    {"HttpDownload", "SetThreadPoolParams/s SendWebRequest Dispose New",
     "httpVersion/s DefaultUserAgent/s buffSize useThreadPool deleteExceptionFile bKeeyBytes dynamicCheckMD5 "
     "waitThreadTime requestTimeOut readWriteTimeOut responseTimeOut threadPriority createTempFile "
     "writeBufferValue writeAsync flushToDisk limitSpeed showDebugLog useThreadLock totalSize/r "
     "downloadSize/r progress/r isDone/r error/r errorCode/r errorMsg/r data/r md5/r url savePath "
     "downSpeed/r"},
    {"AESEncryptScript",
     "WritePngToBase64/s ReadPngFromBase64/s EncryptStrToStr/s DecryptStrToStr/s EncryptFileToStr/s "
     "DecryptFileToStr/s EncryptFileToByte/s DecryptFileToByte/s EncryptFileToFile/s DecryptFileToFile/s "
     "PlatformDecryptStr/s New",
     ""},
    {"HttpDownloadHandler", "GetWriteFile UpdateWrite Clear Init CheckMd5 New",
     "CurFileSize localPath _writeFile md5 hashStr errorStr _writeDuration _passTime _cacheOffset "
     "_lastOffset cacheBuffer cacheStream LastTime LastDataSize DownloadSpeed TotalFileSize IsCanWrite/r "
     "RealByte/r Speed/r FileSize/r DownloadProgress/r"},
    {"VeskVoiceEngine",
     "GetInstance/s StartRecording StopRecording UploadRecordedFile DownloadRecordedFile PlayRecordedFile "
     "StopPlayFile SetSpeakerVolume GetSpeakerLevel",
     "sensitivity loudness RECORD_RATE authKey serverGetPath serverPostPath localRecordPath "
     "localDownLoadPath needCompress OnUploadReccordFileComplete OnDownloadRecordFileComplete "
     "OnPlayRecordFileComplete"},
    {"ZlibCompress",
     "CompressFile DecompressFile CompressBytes DecompressBytes CompressStream DecompressStream", ""},
    {"ZipHelper", "ZipFile/s ZipFileDirectory/s UnZip/s UnZipBytes/s New", ""},
    {"TcpSocket", "GetBuffer CallRunInMainFunc ConnectServer SendMessage Close New",
     "_VERSION/r onConnected onMessage onError printDebugLog"},
    {"WebSockets.LuaWebSocket", "GetBuffer ConnectServer SendMessage SendMessageByText Close New",
     "_VERSION/r onConnected onMessage onError printDebugLog"},
    {"PlatformSdkManager",
     "PFSM_GetInstance/s PFSM_GetSdkAgentName PFSM_SetCallBack PFSM_GetCPUName PFSM_RestartApp "
     "PFSM_CopyTextToClipboard PFSM_SetApplicationBrightness PFSM_GetApplicationBrightness "
     "PFSM_GetCommandArg PFSM_GetCommandLineArgs PFSM_Init PFSM_DoLogin PFSM_Songqian PFSM_DoLogout "
     "PFSM_Exit PFSM_GetPushToken PFSM_GameInvokeMethod PFSM_ReportEvent PFSM_openWebview PFSM_in_a_p "
     "PFSM_channel_p PFSM_SetRoleData PFSM_PlayVideo PFSM_GetUuid PFSM_scan PFSM_IsOnline "
     "PFSM_IsChargingBattery PFSM_GetBattery PFSM_HasNotch PFSM_HasPermission PFSM_RequestPermission "
     "PFSM_OpenAppSettings PFSM_ShouldShowRequestPermissionRationale PFSM_IOSRequestPermission "
     "PFSM_GetUniqueDeviceId PFSM_setSoftKeyBoardHeightListener PFSM_setNetworkStrenListener "
     "PFSM_pickerPicture PFSM_cutPhoto PFSM_CaptureScreenshot PFSM_GetNotchIsEnable PFSM_GetNotchWidth "
     "PFSM_GetNotchHeight PFSM_ReadApkFile PFSM_ReadApkAllText PFSM_GetOccupyMemory PFSM_NSLog/s "
     "PFSM_ActiveNSLog/s PFSM_WebSdkInitAuth PFSM_WebSdkGetDeviceInfo PFSM_WebSdkGetCAIDInfo "
     "PFSM_ShowProtocol PFSM_WebSdkSendCharge PCSDK_SetCallBack PCSDK_InvokeMethod PCSDK_GameExit "
     "PFSM_IOSShenheBuy PFSM_WebSdkGetASAInfo PFSM_GetScreenOrientation",
     "PFSM_InitState PFSM_InitJsonStr"},
    {"UITextGradient", "SetBottomColor SetTopColor ModifyMesh", "topColor bottomColor"},
    {"EmojiText", "ReplaceStr/s ReplaceEmojiSizeStr/s SetOnHrefClick OnPointerClick OnPointerDown",
     "emojiInfoLoader UnderLine text onHrefClick preferredHeight/r preferredWidth/r"},
    {"RichText", "SetOnHrefClick OnPointerClick OnPointerDown", "preferredHeight/r preferredWidth/r"},
    {"UITabBar", "addTabBtn addEvent setIndex getIndex getBtnLen SetEnable", "btnlist index"},
    {"UIWrapContent",
     "SetOnInitializeItem InitScrollDirection InitRenderList SetMaxIndex AddItem RemoveItem UpdateRender "
     "GetBlockSizeX GetBlockSizeY SetCellSize SetSpacingSize UpdateRenderItemPos LocateRenderItemAtIndex",
     "mCellSize mSpacingSize mRenderItem onInitializeItem mHorizontal minIndex maxIndex"},
    {"UICenterOnChild",
     "SetOnCenter SetOnScrollFinish SetOnScroll ReSet SetLocateAtIndex GetChildrenPosList OnEndDrag OnDrag "
     "OnCenterHandler",
     "m_AxisType centerSpeed OnCenter OnScrollFinish OnScroll _scrollView _container onCenter"},
    {"VeltraComponent",
     "OnCreated OnDisabled CancelAllTween CancelTween AddTweenItem GetCount ClearTweenList RunTween "
     "UseRotate Get/s DelayRunAllTween RunAllTween RunGroup IsGroupTweening IsTweening",
     "isAutoVeltra _lstItems _OnStart _OnComplete"},
    {"FingerScaleTouch", "InitData", ""},
    {"Compass", "", "isLocationEnable"},
    {"Engine.UI.PolyImage", "Cross/s", "spriteRotation"},
    {"VeltraComponent.VeltraItem", "New",
     "_nGroup _sceneobject _animType _fTime _fDelay _fInterval _bMoveOnTweening _veDescr _veType _vtMode "
     "_vtFromValue _vtToValue _vtValue _clrFromValue _clrValue _fFromValue _fValue _mode_move _mode_alpha "
     "_mode_scale _mode_rotate _mode_color"},
    {"PostProcessingAgent",
     "SetCameraName SetBlurEffect ShowBlurEffect SetDepthOfFiledEffect ShowDepthOfFiledEffect "
     "ShowScreenColorAdjustEffect ShowScreenColorAdjustNightEffect SetBloomEffect ShowBloomEffect "
     "SetDistortEffect ShowDistortEffect SetRadialBlurEffect ShowRadialBlurEffect SetGlobalFogEffect "
     "ShowGlobalFogEffect SetWaterWaveEffect ShowWaterWaveEffect ShowGrayScreenEffect SetSharpenEffect "
     "ShowSharpenEffect Dispose",
     "postProcessingBehaviour/r"},
    {"SunOcclusion", "CollectRenderers/s",
     "sun sunColorInShadow occlusionLayers characterLayers near far rayCount receiverLength "
     "occlusionDistanceFade debug affected"},
    {"PostProcessingBehaviour",
     "ShowDepthOfFiledEffect ShowBlurEffect ShowBloomEffect ShowAdvanceBloomEffect ShowDistortEffect "
     "ShowRadialBlurEffect ShowGlobalFogEffect ShowWaterWaveEffect ShowGrayScreenEffect ShowSharpenEffect "
     "ShowScreenColorAdjustEffect ShowScreenColorAdjustNightEffect ShowScreenVignetteEffect "
     "ShowBasicAOEffect ShowDrunkEffect ShowFXAAEffectEffect",
     "m_BlurSetting m_DepthOfFiledSettings m_BloomSettings m_advanceBloomSettings m_RadialBlurSettings "
     "m_DistortSettings m_FogSettings m_WaterWaveSettings m_GrayScreenSettings m_SharpenSettings "
     "m_ScreenColorAdjustSettings m_ScreenColorNightAdjustSettings m_ScreenVignetteSettings "
     "m_BasicAOSettings m_DrunkSettings m_FXAASettings UpdateByEditor blurSetting depthOfFiledSettings "
     "bloomSettings advanceBloomSettings radialBlurSettings distortSettings fogSettings waterWaveSettings "
     "grayScreenSettings sharpenSettings screenColorAdjustSettings screenColorAdjustNightSettings "
     "screenVignetteSettings basicAOSettings drunkSettings fxaaSettings"},
    {"SkyDemo",
     "UpdateWeather UpdateColorAjust UpdateFog UpdateCloud UpdateTimeLine StopRain StopSnow UpdateSnowTime "
     "UpdateRainTime",
     "CanUpdate NeedScreenColorAdjust sunLight sunDirection moonDirection isSnowOn Times DayBlueprint "
     "NightBlueprint RainBlueprint SnowBlueprint SunnyBlueprint FogBlueprint rainTexture thunderSound "
     "thunderTime EmissionMaterial waterMaterial emissionColor waterColor CurveAmount Timeline rainIntensity "
     "snowIntensity CloudOn CloudTexture CloudParams fogOn fogTime DayAndNight Rain currentTime/r ambient/r "
     "FogStart/r FogEnd/r SunColor/r FogColor/r RainIntensity/r SnowIntensity/r EmissionColor/r "
     "WaterColor/r"},
    {"CommandBufferRefraction",
     "UpdateWaterDepth OnEnabled OnDisabled GetGrabBuffer DisposeGrabBuffer EnableDepthTex DisableDepthTex "
     "SetDownSampleRadio GetCommandBuffer DisposeCommandBuffer GetCaptureTex",
     "CameraDepthON WaterGrabON DownSampleON cameraDepth ScreenSize useCameraDepthMode colorRT depthRT "
     "depthTex dowmSampleRadio"},
    {"LightManager", "UpdateLight",
     "allLight/s lightColor/s lightPosX/s lightPosY/s lightPosZ/s lightAttenSq/s Frequency needSort"},
    {"ImageEffect", "CreateImageEffect EnableEffect", "Hue Sat Instance/sr effectMaterial/r"},
    {"FollowBoneUpdate", "Clear", "target targetDestory followRotation"},
    {"FaceController",
     "GetBoneLength GetBoneValue SetBoneValue GetBoneName SetTexSize GetTextureLength SetTextureIndex "
     "GetTextureIndex ShowColor SetTextureColor GetColorIndex UpdateBones UpdateTextures GetMatValuesLength "
     "GetMatValueName GetMatValue SetMatValue UpdateMatValues BlinkEye",
     "bones faceMesh faceTexture textures matValues eyeIndex isBlinkEye blinkEyeValue resetBones "
     "_Material/r"},
    {"GhostTrail", "SetMaterial SetTimeParams SetIsShow",
     "openGhostTrail ghostMaterial tintColor intervalTime lifeTime fadeTime"},
    {"EffectQuarnTrail",
     "SetQuality/s SetSharedMaterial Init Activate Deactivate StopSmoothly Clear GetMaterialColorName",
     "Version/s UseWith2D SortingLayerName SortingOrder PointStart PointEnd MaxFrame granularity "
     "trailStopTime MyVetexColor sharedMaterial mMaterial matColorCurve startMatColor endMatColor "
     "durationTime startTime IsPause CurHeadPos/r TrailWidth/r MyMaterial"},
    {"EffectBuffStack", "SetStack", "objList"},
    {"BoneArray", "UpdateBone", "rootName boneNames"},
    {"ResetShaderStartTime", "SetTexture SetFloat", ""},
    {"MouseMove", "SetDefaultPosition ResetFieldOfView", "shadow minDistance midDistance maxDistance"},
    {"ChangeMaterial", "DissolveImage RevertImage", "baseMaterial dissolveMaterial"},
    {"GameQualitySetting", "SetQualityLevel", "GameQualityList/s highLevel lowLevel"},
    {"OverrideMotionMove", "", "animator"},
    {"OstrelAnimation",
     "AddClip AddClipsInEditor Blend CrossFade CrossFadeQueued GetClipCount IsPlaying Stop Sample Play "
     "AddState RemoveState CheckAndAddClip PlayQueued RemoveClip Rewind GetState GetStates get_Item "
     "IsStateExist SetLayerWeight UpdateEditorStates GetAnimationClips",
     "this/r GetClipFunc/s animator/r deltaPosition/r deltaRotation/r animatePhysics cullingMode isPlaying/r "
     "playAutomatically speed layerCount ClipABName clip wrapMode"},
    {"DrawLineByKeyboard", "SetData SetPoint SetStartOrEnd", ""},
    {"DrawLine", "InitData", ""},
    {"LuaTableView", "UpdateVo SetUpdateFunc DisposeVo SetKeyValue", "data myLuaFunc vo"},
    {"TestHotCode", "Test", ""},
};

bool IsMethod(const ScriptScope& scope, const ScriptFunction& function) {
    for (const ScriptOverload& overload : function.overloads) {
        const ScriptSignature* signature = overload.callable.Signature();
        if (!signature || signature->parameters.empty()) continue;
        const std::string first = signature->parameters[0]->name();
        if (first == scope.type->Name() || scope.name.ends_with(first)) return true;
    }
    return false;
}

std::string Listed(const ScriptScope& scope, const ScriptFunction& function) {
    const bool isStatic = scope.kind == ScopeKind::Class && function.name != "New" &&
                          !function.delegateType && !IsMethod(scope, function);
    return function.name + (isStatic ? "/s" : "");
}

std::string Listed(const ScriptScope& scope, const ScriptVariable& variable) {
    std::string marks;
    if (scope.kind == ScopeKind::Class && variable.isStatic && variable.constant.IsNone()) marks += 's';
    if (!variable.setter) marks += 'r';
    if (!variable.getter) marks += 'w';
    return marks.empty() ? variable.name : variable.name + "/" + marks;
}

class MemberListTest : public BindingTest {};

TEST_F(MemberListTest, OwnClassesRegisterTheirMembersInOrder) {
    for (const Members& expected : ownClasses) {
        const auto scope = std::ranges::find(state->Scopes(), expected.scope, &ScriptScope::name);
        ASSERT_NE(scope, state->Scopes().end()) << expected.scope;
        std::vector<std::string> functions, variables;
        for (const ScriptFunction& function : scope->functions) functions.push_back(Listed(*scope, function));
        for (const ScriptVariable& variable : scope->variables) variables.push_back(Listed(*scope, variable));
        EXPECT_EQ(fmt::format("{}", fmt::join(functions, " ")), expected.functions) << expected.scope;
        EXPECT_EQ(fmt::format("{}", fmt::join(variables, " ")), expected.variables) << expected.scope;
    }
}

}  // namespace
}  // namespace zorb
