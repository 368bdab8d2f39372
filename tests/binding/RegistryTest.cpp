// The tree of classes that a fresh state holds, checked against the list that scripts are written to.

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "binding/BindingTest.h"
#include "binding/utils/ZorbUtilsWrap.h"
#include "script/registry/ScriptScope.h"

namespace zorb {
namespace {

/// Every class and static library in the order of registration: the global ones, those of the engine's
/// module and its children, then those of the packages.
constexpr std::string_view classes[] = {
    // Global.
    "ScriptLog",
    "PlayerPrefs",
    "ScriptProfiler",
    "UITextGradient",
    "DrawLineByKeyboard",
    "PlatformSdkManager",
    "JsonAgent",
    "LuaUIEventListener",
    "EmojiText",
    "RichText",
    "UITabBar",
    "UIWrapContent",
    "UICenterOnChild",
    "ScriptDebugger",
    "ValueInfo",
    "FollowBoneUpdate",
    "PostProcessingAgent",
    "FaceController",
    "GhostTrail",
    "EffectQuarnTrail",
    "EffectBuffStack",
    "VeltraComponent",
    "HttpRequest",
    "HttpDownload",
    "VeltraDescr",
    "Veltra",
    "FingerScaleTouch",
    "DrawLine",
    "Compass",
    "LuaManager",
    "LuaCheckEnum",
    "AESEncryptScript",
    "BoneArray",
    "AssetLoaderManager",
    "HttpDownloadHandler",
    "VeskVoiceEngine",
    "SunOcclusion",
    "LuaTableView",
    "ResetShaderStartTime",
    "LuaBehaviour",
    "ZlibCompress",
    "CrashReporter",
    "MouseMove",
    "ChangeMaterial",
    "PostProcessingBehaviour",
    "SkyDemo",
    "CommandBufferRefraction",
    "LightManager",
    "UpdateSound",
    "GameQualitySetting",
    "ShaderFind",
    "OverrideMotionMove",
    "ImageEffect",
    "Bootstrap",
    "ZipHelper",
    "TestHotCode",
    "OstrelAnimation",
    "TcpSocket",
    // The engine's module.
    "Engine.Component",
    "Engine.Transform",
    "Engine.Material",
    "Engine.Light",
    "Engine.Camera",
    "Engine.Behaviour",
    "Engine.ScriptBehaviour",
    "Engine.SceneObject",
    "Engine.TrackedReference",
    "Engine.Application",
    "Engine.Physics",
    "Engine.Collider",
    "Engine.Time",
    "Engine.Texture",
    "Engine.Texture2D",
    "Engine.Shader",
    "Engine.ShaderVariantCollection",
    "Engine.Renderer",
    "Engine.Font",
    "Engine.WebForm",
    "Engine.Screen",
    "Engine.AssetBundle",
    "Engine.BundleRecompressOperation",
    "Engine.BundleCompression",
    "Engine.BundleManifest",
    "Engine.TextAsset",
    "Engine.ParticleSystem",
    "Engine.AsyncOperation",
    "Engine.Animator",
    "Engine.SkinnedMeshRenderer",
    "Engine.AudioSource",
    "Engine.AudioListener",
    "Engine.AudioClip",
    "Engine.Input",
    "Engine.AnimatorStateInfo",
    "Engine.QualitySettings",
    "Engine.RenderSettings",
    "Engine.Resources",
    "Engine.RectTransform",
    "Engine.CanvasGroup",
    "Engine.Canvas",
    "Engine.Debug",
    "Engine.RectTransformUtility",
    "Engine.SystemInfo",
    "Engine.Rect",
    "Engine.Resolution",
    "Engine.ScreenCapture",
    "Engine.LineRenderer",
    "Engine.Graphics",
    "Engine.BundleCreateRequest",
    "Engine.BundleLoadRequest",
    "Engine.ImageConversion",
    "Engine.StreamingController",
    "Engine.AudioBehaviour",
    "Engine.DataAsset",
    "Engine.ShaderVariantCollection.ShaderVariant",
    "Engine.Networking.BundleWebRequest",
    "Engine.Networking.WebRequest",
    "Engine.Networking.DownloadHandler",
    "Engine.Networking.BufferDownloadHandler",
    "Engine.Networking.TextureDownloadHandler",
    "Engine.Networking.AudioClipDownloadHandler",
    "Engine.Networking.FileDownloadHandler",
    "Engine.Networking.ScriptedDownloadHandler",
    "Engine.Networking.UploadHandler",
    "Engine.Networking.RawUploadHandler",
    "Engine.Video.VideoPlayer",
    "Engine.SceneManagement.SceneManager",
    "Engine.SceneManagement.Scene",
    "Engine.Audio.AudioMixer",
    "Engine.Audio.AudioMixerGroup",
    "Engine.Audio.AudioMixerSnapshot",
    "Engine.UI.Text",
    "Engine.UI.Scrollbar",
    "Engine.UI.InputField",
    "Engine.UI.Image",
    "Engine.UI.PolyImage",
    "Engine.UI.RawImage",
    "Engine.UI.Toggle",
    "Engine.UI.LayoutElement",
    "Engine.UI.Dropdown",
    "Engine.UI.Slider",
    "Engine.UI.GraphicRaycaster",
    "Engine.UI.ScrollRect",
    "Engine.UI.AspectRatioFitter",
    "Engine.UI.GridLayoutGroup",
    "Engine.UI.CanvasScaler",
    "Engine.UI.MaskableGraphic",
    "Engine.UI.Graphic",
    "Engine.UI.Selectable",
    "Engine.UI.MeshEffect",
    "Engine.UI.ToggleGroup",
    "Engine.UI.LayoutGroup",
    "Engine.Navigation.NavMesh",
    "Engine.Navigation.NavMeshAgent",
    "Engine.Navigation.NavMeshHit",
    "Engine.Navigation.NavMeshPath",
    "Engine.Navigation.NavMeshQueryFilter",
    "Engine.Navigation.NavMeshObstacle",
    "Engine.Navigation.OffMeshLink",
    "Engine.EventSystems.PointerEvent",
    "Engine.EventSystems.Widget",
    "Engine.EventSystems.Raycaster",
    "Engine.EventSystems.EventData",
    "Engine.EventSystems.UsableEvent",
    // The packages and the standard library.
    "TextMesh.TextMeshLabel",
    "TextMesh.TextMeshBase",
    "System.IO.File",
    "System.IO.Directory",
    "System.IO.Path",
    "VoiceService.Session",
    "VoiceService.Room",
    "VoiceService.RoomManager",
    "VoiceService.AudioControl",
    "VoiceService.AudioEffects",
    "VoiceService.VoiceMessages",
    "VoiceService.AccessKey",
    "Skeletal2D.Skeleton",
    "Skeletal2D.Bone",
    "Skeletal2D.AnimationState",
    "Skeletal2D.TrackEntry",
    "Skeletal2D.Components.SkeletonPlayer",
    "Skeletal2D.Components.SkeletonRenderer",
    "Skeletal2D.Components.SkeletonGraphic",
    "Skeletal2D.Components.SkeletonAsset",
    "Skeletal2D.Components.SkeletonAtlas",
    "Skeletal2D.Components.BoneTracker",
    "VeltraComponent.VeltraItem",
    "Json.JsonNode",
    "Json.JsonObject",
    "Json.JsonArray",
    "Packages.Archives.Zip.FastZip",
    "WebSockets.LuaWebSocket",
};

/// Registered beside the list: the root of engine objects, which every engine class above derives from,
/// and three classes whose members the scripts reach through others (screen sleep constants, touches,
/// trails). Then the three of the hand-kept binder.
const std::set<std::string_view> besides = {
    "Engine.EngineObject", "Engine.SleepTimeout", "Engine.Touch",         "Engine.TrailRenderer",
    "ZorbUtils",           "Engine.Profiler",     "System.Text.Encoding",
};

/// The global classes that are not the system's own (the binding layer's and the packages'), and the system's
/// own classes that live in a module: the system's own are the other global ones and these.
const std::set<std::string_view> globalButNotOwn = {
    "ScriptLog", "ScriptProfiler", "ScriptDebugger", "ValueInfo", "VeltraDescr", "Veltra", "CrashReporter"};
// The two sets correct the rough rule that a name without a dot is the system's own. A class that
// moves into or out of a module, or changes hands between the system and the binding layer, has to
// be moved here as well, or the count of 54 in the tree test fails.
const std::set<std::string_view> ownInModules = {"Engine.UI.PolyImage", "VeltraComponent.VeltraItem",
                                                 "WebSockets.LuaWebSocket"};

/// Classes that this build lacks: using one is an error that says so.
constexpr std::string_view absent[] = {"Engine.Video.VideoPlayer", "VoiceService.Room", "Skeletal2D.Skeleton",
                                       "Skeletal2D.Components.SkeletonGraphic"};

// Reads the registry of the state that the base fixture holds and checks it against the tables
// above. The first test inspects the registered scopes from C++, with no script run before its
// counts; the second one runs scripts, to see that the same names resolve from Lua.
class RegistryTest : public BindingTest {
public:
    // Filters the state's scopes down to what the list speaks of, and keeps their order, which the
    // comparison with `classes` depends on. The pointers are borrowed from the state, so they hold
    // good only while its scopes stay in place: use the result before anything registers another
    // class.
    std::vector<const ScriptScope*> ClassScopes() const {
        std::vector<const ScriptScope*> found;
        for (const ScriptScope& scope : state->Scopes()) {
            // Static libraries count as classes here, because the list names both alike. A scope
            // of another kind is passed over, and so is a built-in one, even if it is a class.
            const bool isClass = scope.kind == ScopeKind::Class || scope.kind == ScopeKind::Library;
            if (isClass && !scope.builtIn) found.push_back(&scope);
        }
        return found;
    }
};

// Registering a class, dropping one or changing the order fails this test, and the tables and the
// numbers below must then be brought in line together. The numbers are written out rather than
// derived, so that an edit of a table alone cannot pass unnoticed.
TEST_F(RegistryTest, TheTreeHoldsEveryListedClassInOrder) {
    std::vector<std::string> listed, extra;
    // Names from `besides` go to `extra`, wherever they turn up among the others, so their place
    // in the order of registration is not checked. What is left must be the list itself.
    for (const ScriptScope* scope : ClassScopes()) {
        (besides.contains(scope->name) ? extra : listed).push_back(scope->name);
    }
    // The matcher compares element by element: a missing name, a repeated one or two that are
    // swapped each fail it.
    EXPECT_THAT(listed, testing::ElementsAreArray(classes));
    // `extra` can hold only names from `besides`, so with one scope to a name, equal sizes mean
    // that all seven are there. On a failure the names that were found are printed, and the one
    // that is not among them is the one to look for.
    EXPECT_EQ(extra.size(), besides.size()) << fmt::format("{}", fmt::join(extra, ", "));
    EXPECT_EQ(std::size(classes), 191u);
    // A name without a dot lies in the global table: "ScriptLog" is global, "Engine.Component" is
    // not.
    const auto isGlobal = [](std::string_view name) { return name.find('.') == std::string_view::npos; };
    EXPECT_EQ(std::ranges::count_if(classes, isGlobal), 58);
    size_t own = 0;
    for (const std::string_view name : classes) {
        // The 58 global names less the 7 of `globalButNotOwn` make 51, and the 3 of `ownInModules`
        // bring them to 54. The two conditions cannot both hold for one name, since the names in
        // modules have a dot, and `||` would count it once anyway.
        own += (isGlobal(name) && !globalButNotOwn.contains(name)) || ownInModules.contains(name);
    }
    EXPECT_EQ(own, 54u);
    // A misspelt name in these sets matches no class and shifts the sum without a word about the
    // cause. One in each set would even cancel out, as 52 and 2 also make 54, so every name is
    // looked up in the list too.
    for (const std::string_view name : globalButNotOwn)
        EXPECT_TRUE(std::ranges::count(classes, name)) << name;
    for (const std::string_view name : ownInModules) EXPECT_TRUE(std::ranges::count(classes, name)) << name;

    // A function that has a delegate type makes a delegate out of a Lua function, as
    // `UICenterOnChild.OnCenterHandler` does in the next test. The sum runs over every scope, not
    // just over those that `ClassScopes` keeps.
    int delegates = 0;
    for (const ScriptScope& scope : state->Scopes()) {
        for (const ScriptFunction& function : scope.functions) delegates += function.delegateType != nullptr;
    }
    EXPECT_EQ(delegates, 77);
    // The preloads are the classes that are registered when first named, the same 13 that
    // `preloadedClasses` in ScriptMembers.h spells out. None of them is in the list above, so a
    // script that named one before this test's checks would add a scope that the list does not
    // expect.
    EXPECT_EQ(state->Preloads().size(), 13u);
    EXPECT_EQ(ZorbUtilsWrap::Entries().size(), 122u);
    // Each entry of the hand-kept binder carries its own signature text, which must have the form
    // of a function type, such as "fun(" followed by the parameters. The message names the entry
    // that has none.
    for (const auto& entry : ZorbUtilsWrap::Entries()) {
        EXPECT_TRUE(entry.signature.starts_with("fun("))
            << entry.name << " has no signature for the reference";
    }
}

// A class can also be the table that holds other classes, enumerations and delegate types, so one
// must not replace the other. The nil checks cover the reverse: `AxisType` must not leak into the
// global table, and the profiler sits right under `Engine`, not in a module of its own.
TEST_F(RegistryTest, NamesThatAreBothAClassAndAModuleHoldBoth) {
    EXPECT_TRUE(Runs(R"(
        assert(VeltraComponent.VeltraItem ~= nil and VeltraComponent.New == nil)
        assert(UICenterOnChild.OnCenterHandler ~= nil)
        assert(UICenterOnChild.AxisType.Horizontal ~= nil and AxisType == nil)
        assert(Engine.Font.TextureRebuildCallback ~= nil and Engine.Font.GetDefault ~= nil)
        assert(CrashReporter.LogCallback ~= nil and CrashReporter.Init ~= nil)
        assert(Engine.Networking.WebRequest.Get ~= nil)
        assert(Packages.Archives.Zip.FastZip.ConfirmOverwrite ~= nil)
        assert(Engine.Profiler.BeginSample ~= nil and Engine.Profiling == nil)
    )"));
    // These four stand in `classes` as well, so the tree test finds them registered. Their names
    // therefore resolve, and only the use fails, with a message that tells a script writer more
    // than an index of nil would.
    for (const std::string_view name : absent) {
        EXPECT_TRUE(Raises(fmt::format("return {}.New()", name), "not available in this build")) << name;
    }
}

}  // namespace
}  // namespace zorb
