#pragma once

#include "script/State.h"

/// The wrappers, in the registry's order. Each `Register` lists the members of one class in the state's
/// current module, and is defined in the folder of its topic. docs/binding.md says how to write one.
namespace zorb {

// clang-format off
// Global classes.
namespace ScriptLogWrap { void Register(State& state); }
namespace PlayerPrefsWrap { void Register(State& state); }
namespace ScriptProfilerWrap { void Register(State& state); }
namespace UITextGradientWrap { void Register(State& state); }
namespace DrawLineByKeyboardWrap { void Register(State& state); }
namespace PlatformSdkManagerWrap { void Register(State& state); }
namespace JsonAgentWrap { void Register(State& state); }
namespace LuaUIEventListenerWrap { void Register(State& state); }
namespace EmojiTextWrap { void Register(State& state); }
namespace RichTextWrap { void Register(State& state); }
namespace UITabBarWrap { void Register(State& state); }
namespace UIWrapContentWrap { void Register(State& state); }
namespace UICenterOnChildWrap { void Register(State& state); }
namespace ScriptDebuggerWrap { void Register(State& state); }
namespace ValueInfoWrap { void Register(State& state); }
namespace FollowBoneUpdateWrap { void Register(State& state); }
namespace PostProcessingAgentWrap { void Register(State& state); }
namespace FaceControllerWrap { void Register(State& state); }
namespace GhostTrailWrap { void Register(State& state); }
namespace EffectQuarnTrailWrap { void Register(State& state); }
namespace EffectBuffStackWrap { void Register(State& state); }
namespace VeltraComponentWrap { void Register(State& state); }
namespace HttpRequestWrap { void Register(State& state); }
namespace HttpDownloadWrap { void Register(State& state); }
namespace TweenDescriptorWrap { void Register(State& state); }
namespace TweenWrap { void Register(State& state); }
namespace FingerScaleTouchWrap { void Register(State& state); }
namespace DrawLineWrap { void Register(State& state); }
namespace CompassWrap { void Register(State& state); }
namespace LuaManagerWrap { void Register(State& state); }
namespace LuaCheckEnumWrap { void Register(State& state); }
namespace AESEncryptScriptWrap { void Register(State& state); }
namespace BoneArrayWrap { void Register(State& state); }
namespace AssetLoaderManagerWrap { void Register(State& state); }
namespace HttpDownloadHandlerWrap { void Register(State& state); }
namespace VeskVoiceEngineWrap { void Register(State& state); }
namespace SunOcclusionWrap { void Register(State& state); }
namespace LuaTableViewWrap { void Register(State& state); }
namespace ResetShaderStartTimeWrap { void Register(State& state); }
namespace LuaBehaviourWrap { void Register(State& state); }
namespace ZlibCompressWrap { void Register(State& state); }
namespace CrashReporterWrap { void Register(State& state); }
namespace MouseMoveWrap { void Register(State& state); }
namespace ChangeMaterialWrap { void Register(State& state); }
namespace PostProcessingBehaviourWrap { void Register(State& state); }
namespace SkyDemoWrap { void Register(State& state); }
namespace CommandBufferRefractionWrap { void Register(State& state); }
namespace LightManagerWrap { void Register(State& state); }
namespace UpdateSoundWrap { void Register(State& state); }
namespace GameQualitySettingWrap { void Register(State& state); }
namespace ShaderFindWrap { void Register(State& state); }
namespace OverrideMotionMoveWrap { void Register(State& state); }
namespace ImageEffectWrap { void Register(State& state); }
namespace BootstrapWrap { void Register(State& state); }
namespace ZipHelperWrap { void Register(State& state); }
namespace TestHotCodeWrap { void Register(State& state); }
namespace OstrelAnimationWrap { void Register(State& state); }
namespace TcpSocketWrap { void Register(State& state); }

// The module Engine.
namespace ComponentWrap { void Register(State& state); }
namespace TransformWrap { void Register(State& state); }
namespace MaterialWrap { void Register(State& state); }
namespace LightWrap { void Register(State& state); }
namespace CameraWrap { void Register(State& state); }
namespace BehaviourWrap { void Register(State& state); }
namespace ScriptBehaviourWrap { void Register(State& state); }
namespace SceneObjectWrap { void Register(State& state); }
namespace EngineObjectWrap { void Register(State& state); }
namespace TrackedReferenceWrap { void Register(State& state); }
namespace ApplicationWrap { void Register(State& state); }
namespace PhysicsWrap { void Register(State& state); }
namespace ColliderWrap { void Register(State& state); }
namespace TimeWrap { void Register(State& state); }
namespace TextureWrap { void Register(State& state); }
namespace Texture2DWrap { void Register(State& state); }
namespace ShaderWrap { void Register(State& state); }
namespace ShaderVariantCollectionWrap { void Register(State& state); }
namespace RendererWrap { void Register(State& state); }
namespace FontWrap { void Register(State& state); }
namespace WebFormWrap { void Register(State& state); }
namespace ScreenWrap { void Register(State& state); }
namespace AssetBundleWrap { void Register(State& state); }
namespace BundleRecompressOperationWrap { void Register(State& state); }
namespace BundleCompressionWrap { void Register(State& state); }
namespace BundleManifestWrap { void Register(State& state); }
namespace TextAssetWrap { void Register(State& state); }
namespace ParticleSystemWrap { void Register(State& state); }
namespace AsyncOperationWrap { void Register(State& state); }
namespace AnimatorWrap { void Register(State& state); }
namespace SkinnedMeshRendererWrap { void Register(State& state); }
namespace AudioSourceWrap { void Register(State& state); }
namespace AudioListenerWrap { void Register(State& state); }
namespace AudioClipWrap { void Register(State& state); }
namespace InputWrap { void Register(State& state); }
namespace AnimatorStateInfoWrap { void Register(State& state); }
namespace QualitySettingsWrap { void Register(State& state); }
namespace RenderSettingsWrap { void Register(State& state); }
namespace ResourcesWrap { void Register(State& state); }
namespace RectTransformWrap { void Register(State& state); }
namespace CanvasGroupWrap { void Register(State& state); }
namespace CanvasWrap { void Register(State& state); }
namespace DebugWrap { void Register(State& state); }
namespace RectTransformUtilityWrap { void Register(State& state); }
namespace SystemInfoWrap { void Register(State& state); }
namespace RectWrap { void Register(State& state); }
namespace ResolutionWrap { void Register(State& state); }
namespace ScreenCaptureWrap { void Register(State& state); }
namespace LineRendererWrap { void Register(State& state); }
namespace GraphicsWrap { void Register(State& state); }
namespace BundleCreateRequestWrap { void Register(State& state); }
namespace BundleLoadRequestWrap { void Register(State& state); }
namespace ImageConversionWrap { void Register(State& state); }
namespace StreamingControllerWrap { void Register(State& state); }
namespace AudioBehaviourWrap { void Register(State& state); }
namespace DataAssetWrap { void Register(State& state); }

// The modules inside Engine.
namespace ShaderVariantWrap { void Register(State& state); }
namespace AssetBundleWebRequestWrap { void Register(State& state); }
namespace WebRequestWrap { void Register(State& state); }
namespace DownloadHandlerWrap { void Register(State& state); }
namespace BufferDownloadHandlerWrap { void Register(State& state); }
namespace TextureDownloadHandlerWrap { void Register(State& state); }
namespace AudioClipDownloadHandlerWrap { void Register(State& state); }
namespace FileDownloadHandlerWrap { void Register(State& state); }
namespace ScriptedDownloadHandlerWrap { void Register(State& state); }
namespace UploadHandlerWrap { void Register(State& state); }
namespace RawUploadHandlerWrap { void Register(State& state); }
namespace SceneManagerWrap { void Register(State& state); }
namespace SceneWrap { void Register(State& state); }
namespace AudioMixerWrap { void Register(State& state); }
namespace AudioMixerGroupWrap { void Register(State& state); }
namespace AudioMixerSnapshotWrap { void Register(State& state); }
namespace TextWrap { void Register(State& state); }
namespace ScrollbarWrap { void Register(State& state); }
namespace InputFieldWrap { void Register(State& state); }
namespace ImageWrap { void Register(State& state); }
namespace PolyImageWrap { void Register(State& state); }
namespace RawImageWrap { void Register(State& state); }
namespace ToggleWrap { void Register(State& state); }
namespace LayoutElementWrap { void Register(State& state); }
namespace DropdownWrap { void Register(State& state); }
namespace SliderWrap { void Register(State& state); }
namespace GraphicRaycasterWrap { void Register(State& state); }
namespace ScrollRectWrap { void Register(State& state); }
namespace AspectRatioFitterWrap { void Register(State& state); }
namespace GridLayoutGroupWrap { void Register(State& state); }
namespace CanvasScalerWrap { void Register(State& state); }
namespace MaskableGraphicWrap { void Register(State& state); }
namespace GraphicWrap { void Register(State& state); }
namespace SelectableWrap { void Register(State& state); }
namespace MeshEffectWrap { void Register(State& state); }
namespace ToggleGroupWrap { void Register(State& state); }
namespace LayoutGroupWrap { void Register(State& state); }
namespace NavMeshWrap { void Register(State& state); }
namespace NavMeshAgentWrap { void Register(State& state); }
namespace NavMeshHitWrap { void Register(State& state); }
namespace NavMeshPathWrap { void Register(State& state); }
namespace NavMeshQueryFilterWrap { void Register(State& state); }
namespace NavMeshObstacleWrap { void Register(State& state); }
namespace OffMeshLinkWrap { void Register(State& state); }
namespace PointerEventDataWrap { void Register(State& state); }
namespace UIBehaviourWrap { void Register(State& state); }
namespace RaycasterWrap { void Register(State& state); }
namespace EventDataWrap { void Register(State& state); }
namespace AbstractEventDataWrap { void Register(State& state); }

// The standard library and the packages.
namespace TextMeshLabelWrap { void Register(State& state); }
namespace TextMeshBaseWrap { void Register(State& state); }
namespace FileWrap { void Register(State& state); }
namespace DirectoryWrap { void Register(State& state); }
namespace PathWrap { void Register(State& state); }
namespace VeltraComponent_VeltraItemWrap { void Register(State& state); }
namespace JsonNodeWrap { void Register(State& state); }
namespace JsonObjectWrap { void Register(State& state); }
namespace JsonArrayWrap { void Register(State& state); }
namespace FastZipWrap { void Register(State& state); }
namespace LuaWebSocketWrap { void Register(State& state); }

// Registered on first need.
namespace MeshRendererWrap { void Register(State& state); }
namespace MeshFilterWrap { void Register(State& state); }
namespace BoxColliderWrap { void Register(State& state); }
namespace MeshColliderWrap { void Register(State& state); }
namespace SphereColliderWrap { void Register(State& state); }
namespace CharacterControllerWrap { void Register(State& state); }
namespace CapsuleColliderWrap { void Register(State& state); }
namespace AnimationWrap { void Register(State& state); }
namespace AvatarMaskWrap { void Register(State& state); }
namespace AnimationClipWrap { void Register(State& state); }
namespace AnimationStateWrap { void Register(State& state); }
namespace RenderTextureWrap { void Register(State& state); }
namespace RigidBodyWrap { void Register(State& state); }

// Registered by CustomLuaBinder.
namespace ZorbUtilsWrap { void Register(State& state); }
namespace ProfilerWrap { void Register(State& state); }
namespace EncodingWrap { void Register(State& state); }
// clang-format on

}  // namespace zorb
