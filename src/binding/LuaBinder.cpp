/*
 * Fills a new script state with the names that scripts use: global classes, then modules with
 * their classes and delegate constructors, and last a list of classes to be registered on first
 * need. The state's current module is the shared context: a ModuleScope opens a module, the
 * registrations that follow land in it, and the scope's end returns to the module around it.
 * Functions called inside an open scope therefore nest, so moving a call to another function or
 * past a scope's end changes the path under which scripts find the class.
 */
#include "binding/LuaBinder.h"

#include "binding/DelegateTypes.h"
#include "binding/Wrappers.h"
#include "engine/scene/Time.h"

namespace zorb {
namespace {

using Names = std::initializer_list<std::string_view>;

/// Classes of a package that cannot be had on this platform.
void AddUnavailable(State& state, Names classes) {
    for (const std::string_view name : classes) state.UnavailableClass(name);
}

/// Modules, most of them named after a class, that hold the constructors of their delegate types.
void AddDelegateModules(State& state, Names modules) {
    for (const std::string_view name : modules) {
        // The scope lasts for one pass of the loop, so the modules become siblings: within Engine,
        // Events and Camera give Engine.Events and Engine.Camera, not Engine.Events.Camera. It
        // needs a name even though nothing reads it, because an unnamed temporary would end with
        // its own statement and leave the rows to be matched against the outer module.
        const ModuleScope module = state.Module(name);
        AddDelegateConstructors(state);
    }
}

// Opens no module, and Bind calls it before any other step does, so these classes are global to
// scripts. Inside a scope the same calls would land in that module.
void BindGlobalClasses([[maybe_unused]] State& state) {
    ScriptLogWrap::Register(state);

    PlayerPrefsWrap::Register(state);

    ScriptProfilerWrap::Register(state);

    UITextGradientWrap::Register(state);

    DrawLineByKeyboardWrap::Register(state);

    PlatformSdkManagerWrap::Register(state);

    JsonAgentWrap::Register(state);

    LuaUIEventListenerWrap::Register(state);

    EmojiTextWrap::Register(state);

    RichTextWrap::Register(state);

    UITabBarWrap::Register(state);

    UIWrapContentWrap::Register(state);

    UICenterOnChildWrap::Register(state);

    ScriptDebuggerWrap::Register(state);

    ValueInfoWrap::Register(state);

    FollowBoneUpdateWrap::Register(state);

    PostProcessingAgentWrap::Register(state);

    FaceControllerWrap::Register(state);

    GhostTrailWrap::Register(state);

    EffectQuarnTrailWrap::Register(state);

    EffectBuffStackWrap::Register(state);

    VeltraComponentWrap::Register(state);

    HttpRequestWrap::Register(state);

    HttpDownloadWrap::Register(state);

    TweenDescriptorWrap::Register(state);

    TweenWrap::Register(state);

    FingerScaleTouchWrap::Register(state);

    DrawLineWrap::Register(state);

    CompassWrap::Register(state);

    LuaManagerWrap::Register(state);

    LuaCheckEnumWrap::Register(state);

    AESEncryptScriptWrap::Register(state);

    BoneArrayWrap::Register(state);

    AssetLoaderManagerWrap::Register(state);

    HttpDownloadHandlerWrap::Register(state);

    VeskVoiceEngineWrap::Register(state);

    SunOcclusionWrap::Register(state);

    LuaTableViewWrap::Register(state);

    ResetShaderStartTimeWrap::Register(state);

    LuaBehaviourWrap::Register(state);

    ZlibCompressWrap::Register(state);

    CrashReporterWrap::Register(state);

    MouseMoveWrap::Register(state);

    ChangeMaterialWrap::Register(state);

    PostProcessingBehaviourWrap::Register(state);

    SkyDemoWrap::Register(state);

    CommandBufferRefractionWrap::Register(state);

    LightManagerWrap::Register(state);

    UpdateSoundWrap::Register(state);

    GameQualitySettingWrap::Register(state);

    ShaderFindWrap::Register(state);

    OverrideMotionMoveWrap::Register(state);

    ImageEffectWrap::Register(state);

    BootstrapWrap::Register(state);

    ZipHelperWrap::Register(state);

    TestHotCodeWrap::Register(state);

    OstrelAnimationWrap::Register(state);

    TcpSocketWrap::Register(state);
}

// Relies on BindEngine having Engine open; called on its own, it would register these classes at
// global level.
void BindEngineClasses(State& state) {
    ComponentWrap::Register(state);

    TransformWrap::Register(state);

    MaterialWrap::Register(state);

    LightWrap::Register(state);

    CameraWrap::Register(state);

    BehaviourWrap::Register(state);

    ScriptBehaviourWrap::Register(state);

    SceneObjectWrap::Register(state);

    EngineObjectWrap::Register(state);

    TrackedReferenceWrap::Register(state);

    ApplicationWrap::Register(state);

    PhysicsWrap::Register(state);

    ColliderWrap::Register(state);

    TimeWrap::Register(state);

    TextureWrap::Register(state);

    Texture2DWrap::Register(state);

    ShaderWrap::Register(state);

    ShaderVariantCollectionWrap::Register(state);

    RendererWrap::Register(state);

    FontWrap::Register(state);

    WebFormWrap::Register(state);

    ScreenWrap::Register(state);

    AssetBundleWrap::Register(state);

    BundleRecompressOperationWrap::Register(state);

    BundleCompressionWrap::Register(state);

    BundleManifestWrap::Register(state);

    TextAssetWrap::Register(state);

    ParticleSystemWrap::Register(state);

    AsyncOperationWrap::Register(state);

    AnimatorWrap::Register(state);

    SkinnedMeshRendererWrap::Register(state);

    AudioSourceWrap::Register(state);

    AudioListenerWrap::Register(state);

    AudioClipWrap::Register(state);

    InputWrap::Register(state);

    AnimatorStateInfoWrap::Register(state);

    QualitySettingsWrap::Register(state);

    RenderSettingsWrap::Register(state);

    ResourcesWrap::Register(state);

    RectTransformWrap::Register(state);

    CanvasGroupWrap::Register(state);

    CanvasWrap::Register(state);

    DebugWrap::Register(state);

    RectTransformUtilityWrap::Register(state);

    SystemInfoWrap::Register(state);

    RectWrap::Register(state);

    ResolutionWrap::Register(state);

    ScreenCaptureWrap::Register(state);

    LineRendererWrap::Register(state);

    GraphicsWrap::Register(state);

    BundleCreateRequestWrap::Register(state);

    BundleLoadRequestWrap::Register(state);

    ImageConversionWrap::Register(state);

    StreamingControllerWrap::Register(state);

    AudioBehaviourWrap::Register(state);

    DataAssetWrap::Register(state);
}

// Called with Engine open, so the module here is Engine.ShaderVariantCollection.
// ShaderVariantCollectionWrap itself registers in Engine, and only the variant goes one level
// down.
void BindShaderVariants(State& state) {
    const ModuleScope module = state.Module("ShaderVariantCollection");

    ShaderVariantWrap::Register(state);
}

void BindNetworking(State& state) {
    const ModuleScope module = state.Module("Networking");

    AssetBundleWebRequestWrap::Register(state);

    WebRequestWrap::Register(state);

    DownloadHandlerWrap::Register(state);

    BufferDownloadHandlerWrap::Register(state);

    TextureDownloadHandlerWrap::Register(state);

    AudioClipDownloadHandlerWrap::Register(state);

    FileDownloadHandlerWrap::Register(state);

    ScriptedDownloadHandlerWrap::Register(state);

    UploadHandlerWrap::Register(state);

    RawUploadHandlerWrap::Register(state);
}

void BindVideo(State& state) {
    const ModuleScope module = state.Module("Video");

    AddUnavailable(state, {"VideoPlayer"});
    // VideoPlayer is both a class that cannot be had and the module of four delegate types, so
    // scripts can still construct Engine.Video.VideoPlayer.EventHandler.
    AddDelegateModules(state, {"VideoPlayer"});
}

void BindSceneManagement(State& state) {
    const ModuleScope module = state.Module("SceneManagement");

    SceneManagerWrap::Register(state);

    SceneWrap::Register(state);
}

void BindAudio(State& state) {
    const ModuleScope module = state.Module("Audio");

    AudioMixerWrap::Register(state);

    AudioMixerGroupWrap::Register(state);

    AudioMixerSnapshotWrap::Register(state);
}

void BindWidgets(State& state) {
    const ModuleScope module = state.Module("UI");

    TextWrap::Register(state);

    ScrollbarWrap::Register(state);

    InputFieldWrap::Register(state);

    ImageWrap::Register(state);

    PolyImageWrap::Register(state);

    RawImageWrap::Register(state);

    ToggleWrap::Register(state);

    LayoutElementWrap::Register(state);

    DropdownWrap::Register(state);

    SliderWrap::Register(state);

    GraphicRaycasterWrap::Register(state);

    ScrollRectWrap::Register(state);

    AspectRatioFitterWrap::Register(state);

    GridLayoutGroupWrap::Register(state);

    CanvasScalerWrap::Register(state);

    MaskableGraphicWrap::Register(state);

    GraphicWrap::Register(state);

    SelectableWrap::Register(state);

    MeshEffectWrap::Register(state);

    ToggleGroupWrap::Register(state);

    LayoutGroupWrap::Register(state);

    // The UI scope is still open here, so this makes Engine.UI.InputField, the module named in the
    // ValidateInput row.
    AddDelegateModules(state, {"InputField"});
}

void BindNavigation(State& state) {
    const ModuleScope module = state.Module("Navigation");

    NavMeshWrap::Register(state);

    NavMeshAgentWrap::Register(state);

    NavMeshHitWrap::Register(state);

    NavMeshPathWrap::Register(state);

    NavMeshQueryFilterWrap::Register(state);

    NavMeshObstacleWrap::Register(state);

    OffMeshLinkWrap::Register(state);

    AddDelegateModules(state, {"NavMesh"});
}

void BindEventSystems(State& state) {
    const ModuleScope module = state.Module("EventSystems");

    PointerEventDataWrap::Register(state);

    UIBehaviourWrap::Register(state);

    RaycasterWrap::Register(state);

    EventDataWrap::Register(state);

    AbstractEventDataWrap::Register(state);
}

// Keeps Engine open across the calls below, which puts their modules at paths such as
// Engine.Networking and Engine.UI. Each function that opens a module closes it on return, so the
// next one starts from Engine again.
void BindEngine(State& state) {
    const ModuleScope module = state.Module("Engine");

    BindEngineClasses(state);
    BindShaderVariants(state);
    BindNetworking(state);
    BindVideo(state);
    BindSceneManagement(state);
    BindAudio(state);
    BindWidgets(state);
    BindNavigation(state);
    BindEventSystems(state);
    // These sit directly under Engine. The modules for VideoPlayer, InputField and NavMesh lie one
    // level deeper and are added by the functions that open Video, UI and Navigation.
    AddDelegateModules(state,
                       {"Events", "Camera", "Application", "Font", "AudioClip", "RectTransform", "Canvas"});
}

void BindTextMesh(State& state) {
    const ModuleScope module = state.Module("TextMesh");

    TextMeshLabelWrap::Register(state);

    TextMeshBaseWrap::Register(state);
}

void BindSystem(State& state) {
    const ModuleScope module = state.Module("System");

    // Has to come before IO opens: from then on the current module is System.IO, which matches no
    // row, and constructors such as System.Action_int would be missing.
    AddDelegateConstructors(state);
    const ModuleScope files = state.Module("IO");

    FileWrap::Register(state);

    DirectoryWrap::Register(state);

    PathWrap::Register(state);
}

void BindVoiceService(State& state) {
    const ModuleScope module = state.Module("VoiceService");

    AddUnavailable(state, {"Session", "Room", "RoomManager", "AudioControl", "AudioEffects", "VoiceMessages",
                           "AccessKey"});
    // Adds the 26 VoiceService rows, so scripts can construct these callbacks even though the
    // classes named above are unavailable.
    AddDelegateConstructors(state);
}

void BindSkeletalComponents(State& state) {
    const ModuleScope module = state.Module("Components");

    AddUnavailable(state, {"SkeletonPlayer", "SkeletonRenderer", "SkeletonGraphic", "SkeletonAsset",
                           "SkeletonAtlas", "BoneTracker"});
    // Two steps for two depths: this one adds UpdateBonesCallback and MeshGeneratorCallback to
    // Components itself, and the next adds the rows of SkeletonRenderer and SkeletonGraphic, whose
    // modules lie inside it.
    AddDelegateConstructors(state);
    AddDelegateModules(state, {"SkeletonRenderer", "SkeletonGraphic"});
}

void BindSkeletalAnimation(State& state) {
    const ModuleScope module = state.Module("Skeletal2D");

    AddUnavailable(state, {"Skeleton", "Bone", "AnimationState", "TrackEntry"});
    // Must run while Skeletal2D is open, since the rows name Skeletal2D.Components in full. On
    // return Components is closed again, so AnimationState below becomes
    // Skeletal2D.AnimationState.
    BindSkeletalComponents(state);
    AddDelegateModules(state, {"AnimationState"});
}

void BindTweenItems(State& state) {
    const ModuleScope module = state.Module("VeltraComponent");

    VeltraComponent_VeltraItemWrap::Register(state);
}

void BindJson(State& state) {
    const ModuleScope module = state.Module("Json");

    JsonNodeWrap::Register(state);

    JsonObjectWrap::Register(state);

    JsonArrayWrap::Register(state);
}

void BindZip(State& state) {
    const ModuleScope packages = state.Module("Packages");
    const ModuleScope archives = state.Module("Archives");
    // Each scope opens inside the one before, giving Packages.Archives.Zip. They end in reverse
    // order when the function returns, innermost first, which unwinds the nesting.
    const ModuleScope zip = state.Module("Zip");

    FastZipWrap::Register(state);

    AddDelegateModules(state, {"FastZip"});
}

void BindWebSockets(State& state) {
    const ModuleScope module = state.Module("WebSockets");

    LuaWebSocketWrap::Register(state);
}

// Passes a full script name and the address of a Register function, and calls none of those
// functions itself. Bind runs this with no module open, which is why the names spell out Engine.
void AddPreloads([[maybe_unused]] State& state) {
    state.Preload("Engine.MeshRenderer", &MeshRendererWrap::Register);

    // A mesh made by a script names its filter first, as often as not.
    state.Preload("Engine.MeshFilter", &MeshFilterWrap::Register);

    state.Preload("Engine.BoxCollider", &BoxColliderWrap::Register);

    state.Preload("Engine.MeshCollider", &MeshColliderWrap::Register);

    state.Preload("Engine.SphereCollider", &SphereColliderWrap::Register);

    state.Preload("Engine.CharacterController", &CharacterControllerWrap::Register);

    state.Preload("Engine.CapsuleCollider", &CapsuleColliderWrap::Register);

    state.Preload("Engine.Animation", &AnimationWrap::Register);

    state.Preload("Engine.AnimationClip", &AnimationClipWrap::Register);

    state.Preload("Engine.AnimationState", &AnimationStateWrap::Register);

    state.Preload("Engine.AvatarMask", &AvatarMaskWrap::Register);

    state.Preload("Engine.RenderTexture", &RenderTextureWrap::Register);

    state.Preload("Engine.RigidBody", &RigidBodyWrap::Register);
}

}  // namespace

// Each step closes the modules it opened, so the next one starts at global level. A scope left
// open here would put the following modules inside it, and their delegate rows would no longer
// match.
void LuaBinder::Bind(State& state) {
    // The time is kept as a double and narrowed only after the subtraction. Near 100000,
    // neighbouring floats are 1/128 apart, so readings stored as floats could lose a short
    // interval entirely.
    const double start = Time::RealTimeSinceStartup();
    BindGlobalClasses(state);
    BindEngine(state);
    BindTextMesh(state);
    BindSystem(state);
    BindVoiceService(state);
    BindSkeletalAnimation(state);
    BindTweenItems(state);
    BindJson(state);
    BindZip(state);
    BindWebSockets(state);
    // Done outside Engine, because the rows name UICenterOnChild and CrashReporter as top-level
    // modules; under Engine they would not match, and OnCenterHandler and CrashReporter's
    // LogCallback would be left out.
    AddDelegateModules(state, {"UICenterOnChild", "CrashReporter"});
    AddPreloads(state);
    // Covers this binder only, not CustomLuaBinder or the delegate factory, which BindScriptState
    // runs afterwards.
    const auto elapsed = static_cast<float>(Time::RealTimeSinceStartup() - start);
    ScriptLog::Info(fmt::format("Register lua type cost time: {}", elapsed));
}

}  // namespace zorb
