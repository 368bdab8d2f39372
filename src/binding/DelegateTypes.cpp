/*
 * Holds the fixed table that ties a delegate's module and short name, as scripts see them, to the
 * descriptor of a C++ delegate type. The table is read in two ways: AddDelegateConstructors picks
 * the rows of the module that is open in the state, and DelegateRows hands out the entire table,
 * for instance to build a lookup by full name. A new row reaches both, but its constructor appears
 * only if a binder opens a module with exactly that dotted name and calls AddDelegateConstructors
 * there.
 */
#include "binding/DelegateTypes.h"

#include "engine/device/CrashReporter.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/canvas/RectTransform.h"
#include "engine/widgets/text/Font.h"

namespace zorb {
namespace {

using Text = const std::string&;

// The classes of packages that this build lacks (the video player and the skeletal animation runtime). No
// object of them is ever made; they give the delegate types of those packages the argument types that
// scripts written against them read.
class VideoPlayer final : public Object {};
class SkeletonAnimation final : public Object {};
// An empty class is enough, because a Ref to it only has to tell signatures apart: row 66 takes
// this type and row 67 takes MeshGeneratorBuffers.
class RendererInstruction final : public Object {};
class MeshGeneratorBuffers final : public Object {};
class SkeletonRenderer final : public Object {};
class SkeletonGraphic final : public Object {};
class TrackEntry final : public Object {};
class AnimationEvent final : public Object {};

/// A type of its own, where several rows have one signature. The number is the row's.
template <int row, class Signature>
using Distinct = Delegate<Signature, std::integral_constant<int, row>>;

// Builds one row from a C++ delegate type. D has to be spelled out, as in Row<Action<int>>,
// because neither argument mentions it. The row keeps views of the two names, so they must outlive
// the table; the string literals used here do.
template <class D>
constexpr DelegateRow Row(std::string_view module, std::string_view name) {
    // The type member is a reference, so this binds to the delegateTypeOf<D> object and copies
    // nothing. Rows with the same D would share one descriptor, which is why rows with equal
    // signatures need Distinct.
    return {module, name, delegateTypeOf<D>};
}

// Rows are counted from one: Action<> is row 1 and EventAction is row 2, hence Distinct<2,
// void()>. Both have the signature void(), and the number keeps them from being one C++ type. A
// row put in the middle shifts the count of those after it; for the types to stay apart, no two
// rows may share both number and signature. Module and name together must also be unique, since
// they form the lookup key: LogCallback occurs twice, under Engine.Application and under
// CrashReporter.
constexpr DelegateRow rows[] = {
    Row<Action<>>("System", "Action"),
    Row<Distinct<2, void()>>("Engine.Events", "EventAction"),
    Row<Delegate<bool(int)>>("System", "Predicate_int"),
    Row<Action<int>>("System", "Action_int"),
    Row<Delegate<int(int, int)>>("System", "Comparison_int"),
    Row<Delegate<int(int)>>("System", "Func_int_int"),
    Row<Action<Ref<Camera>>>("Engine.Camera", "CameraCallback"),
    Row<Action<Text, bool, Text>>("Engine.Application", "AdvertisingIdentifierCallback"),
    Row<Distinct<9, void()>>("Engine.Application", "LowMemoryCallback"),
    Row<Action<Text, Text, LogType>>("Engine.Application", "LogCallback"),
    Row<Action<bool>>("System", "Action_bool"),
    Row<Delegate<bool()>>("System", "Func_bool"),
    Row<Distinct<13, void()>>("Engine.Font", "TextureRebuildCallback"),
    Row<Distinct<14, void(Ref<Font>)>>("System", "Action_Engine_Font"),
    Row<Distinct<15, void(Ref<VideoPlayer>)>>("Engine.Video.VideoPlayer", "EventHandler"),
    Row<Distinct<16, void(Ref<VideoPlayer>, Text)>>("Engine.Video.VideoPlayer", "ErrorEventHandler"),
    Row<Distinct<17, void(Ref<VideoPlayer>, double)>>("Engine.Video.VideoPlayer", "TimeEventHandler"),
    Row<Distinct<18, void(Ref<VideoPlayer>, int64_t)>>("Engine.Video.VideoPlayer", "FrameReadyEventHandler"),
    Row<Action<Ref<AsyncOperation>>>("System", "Action_Engine_AsyncOperation"),
    Row<Action<Ref<Scene>, LoadSceneMode>>(
        "Engine.Events", "EventAction_Engine_SceneManagement_Scene_Engine_SceneManagement_LoadSceneMode"),
    Row<Action<Ref<Scene>>>("Engine.Events", "EventAction_Engine_SceneManagement_Scene"),
    Row<Action<Ref<Scene>, Ref<Scene>>>(
        "Engine.Events", "EventAction_Engine_SceneManagement_Scene_Engine_SceneManagement_Scene"),
    Row<Action<std::span<float>>>("Engine.AudioClip", "PcmReaderCallback"),
    Row<Distinct<24, void(int)>>("Engine.AudioClip", "PcmSetPositionCallback"),
    Row<Distinct<25, void(Ref<RectTransform>)>>("Engine.RectTransform", "ReapplyDrivenProperties"),
    Row<Delegate<char16_t(Text, int, char16_t)>>("Engine.UI.InputField", "ValidateInput"),
    Row<Distinct<27, void()>>("Engine.Canvas", "WillRenderCanvases"),
    Row<Distinct<28, void()>>("Engine.Navigation.NavMesh", "PreUpdateCallback"),
    Row<Action<Ref<SceneObject>>>("UICenterOnChild", "OnCenterHandler"),
    Row<Action<float>>("System", "Action_float"),
    Row<Action<float, float>>("System", "Action_float_float"),
    Row<Action<float, Value>>("System", "Action_float_object"),
    Row<Action<Vector2>>("System", "Action_Engine_Vector2"),
    Row<Action<Vector3>>("System", "Action_Engine_Vector3"),
    Row<Action<Vector3, Value>>("System", "Action_Engine_Vector3_object"),
    Row<Action<Color>>("System", "Action_Engine_Color"),
    Row<Action<Value>>("System", "Action_object"),
    Row<Distinct<38, void(Ref<TweenEvent>)>>("System", "Action_TweenEvent"),
    Row<Distinct<39, void(int, Text)>>("VoiceService", "EnterRoomComplete"),
    Row<Distinct<40, void()>>("VoiceService", "ExitRoomComplete"),
    Row<Distinct<41, void(int, Text)>>("VoiceService", "RoomDisconnect"),
    Row<Distinct<42, void(int, int, std::vector<std::string>)>>("VoiceService", "EndpointsUpdate"),
    Row<Distinct<43, void(int)>>("VoiceService", "RoomTypeChanged"),
    Row<Distinct<44, void()>>("VoiceService", "AudioReady"),
    Row<Distinct<45, void(int, float, int)>>("VoiceService", "RoomQualityChanged"),
    Row<Distinct<46, void(int, int, int)>>("VoiceService", "CommonEventCallback"),
    Row<Distinct<47, void(int, int, Text)>>("VoiceService", "EventCallback"),
    Row<Distinct<48, void(void*, void*)>>("VoiceService", "CustomStreamDataCallback"),
    Row<Distinct<49, void(int, Text)>>("VoiceService", "ResultCallback"),
    Row<Distinct<50, void(int)>>("VoiceService", "AudioRouteChanged"),
    Row<Distinct<51, void(bool)>>("VoiceService", "MuteSwitchResult"),
    Row<Distinct<52, void(int, bool, Text)>>("VoiceService", "AccompanimentComplete"),
    Row<Distinct<53, void(int, Text)>>("VoiceService", "VoiceChangerListCallback"),
    Row<Distinct<54, void(int, Text)>>("VoiceService", "RecordFileComplete"),
    Row<Distinct<55, void(int, Text, Text)>>("VoiceService", "UploadFileComplete"),
    Row<Distinct<56, void(int, Text, Text)>>("VoiceService", "DownloadFileComplete"),
    Row<Distinct<57, void(int, Text)>>("VoiceService", "PlayFileComplete"),
    Row<Distinct<58, void(int, Text, Text)>>("VoiceService", "SpeechToTextCallback"),
    Row<Distinct<59, void(int, Text, Text, Text)>>("VoiceService", "StreamingRecognitionCallback"),
    Row<Distinct<60, void(int, Text, Text, Text)>>("VoiceService", "AuditedDownloadComplete"),
    Row<Distinct<61, void(int, Text, Text, Text)>>("VoiceService", "AuditedSpeechToTextCallback"),
    Row<Distinct<62, void(int, Text, Text, Text, Text)>>("VoiceService", "SpeechToTargetTextCallback"),
    Row<Distinct<63, void(int, Text)>>("VoiceService", "TranslateTextCallback"),
    Row<Distinct<64, void(int, bool, Text)>>("VoiceService", "TextToSpeechCallback"),
    Row<Distinct<65, void(Ref<SkeletonAnimation>)>>("Skeletal2D.Components", "UpdateBonesCallback"),
    Row<Distinct<66, void(Ref<RendererInstruction>)>>("Skeletal2D.Components.SkeletonRenderer",
                                                      "InstructionCallback"),
    Row<Distinct<67, void(Ref<MeshGeneratorBuffers>)>>("Skeletal2D.Components", "MeshGeneratorCallback"),
    Row<Distinct<68, void(Ref<SkeletonRenderer>)>>("Skeletal2D.Components.SkeletonRenderer",
                                                   "RendererCallback"),
    Row<Delegate<bool(Text)>>("System", "Predicate_string"),
    Row<Distinct<70, void(Ref<SkeletonGraphic>)>>("Skeletal2D.Components.SkeletonGraphic", "GraphicCallback"),
    Row<Distinct<71, void(Ref<TrackEntry>)>>("Skeletal2D.AnimationState", "TrackEntryCallback"),
    Row<Distinct<72, void(Ref<TrackEntry>, Ref<AnimationEvent>)>>("Skeletal2D.AnimationState",
                                                                  "TrackEntryEventCallback"),
    Row<CrashReporter::LogCallback>("CrashReporter", "LogCallback"),
    Row<CrashReporter::ExtrasHandler>("System", "Func_Dictionary_string_string"),
    Row<Distinct<75, bool(Text)>>("Packages.Archives.Zip.FastZip", "ConfirmOverwrite"),
    Row<Action<const Bytes&>>("System", "Action_bytes"),
    Row<Action<Text>>("System", "Action_string"),
};

}  // namespace

// The span points into a constant table with static storage, so callers may keep it, or pointers
// to the descriptors, without copying.
std::span<const DelegateRow> DelegateRows() {
    return rows;
}

// Works on whichever module is open, so the caller's place in the nesting decides the result: with
// System open it adds Action_int and its neighbours, and with System.IO open it adds nothing, as
// no row has that module. Finding no row is not an error.
void AddDelegateConstructors(State& state) {
    for (const DelegateRow& row : rows) {
        // The row's module is compared as a whole dotted path, so Engine.Video.VideoPlayer matches
        // only when VideoPlayer is open inside Video inside Engine. The loop goes on after a
        // match, because rows of one module need not be neighbours: System has rows at both ends
        // of the table.
        if (row.module == state.CurrentModuleName())
            state.CurrentModule().DelegateConstructor(row.name, row.type);
    }
}

}  // namespace zorb
