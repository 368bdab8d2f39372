// The functions of the utility table for files, digests, settings, restarts and diagnostics.

#include <ifaddrs.h>
#include <net/if.h>

#include <filesystem>

#include "binding/DelegateFactory.h"
#include "binding/utils/ZorbUtilsWrap.h"
#include "core/UpwardCalls.h"
#include "core/common/CommonTools.h"
#include "core/host/LuaClient.h"
#include "core/json/JsonNode.h"
#include "core/settings/GameSetting.h"
#include "core/startup/Client_Main.h"
#include "engine/assets/Resources.h"
#include "engine/base/File.h"
#include "engine/base/Path.h"
#include "engine/base/PerRun.h"
#include "engine/device/CrashReporter.h"
#include "engine/scene/Application.h"
#include "engine/scene/Instantiate.h"
#include "script/Convert.h"
#include "script/LuaFunction.h"
#include "script/State.h"

namespace zorb::ZorbUtilsWrap {
namespace {

// The UTF-8 byte order mark, three bytes. WriteText puts it ahead of the text only when asked to.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// The collector's mode as the scripts set it: 1 runs, 0 is stopped.
struct Collector {
    int mode = 1;
};
// GCMode answers from this record instead of asking the script machine, so each change of mode
// made there has to be stored here too.
PerRun<Collector> collector;

// Throws when there is no host, so the restart functions below can call through the result without
// a check. The reference does not keep the host alive: use it at once and don't store it.
Client_Main& Host() {
    const Ref<Client_Main> host = Client_Main::Instance();
    if (!host) throw Error(ErrorKind::NullReference, "there is no start-up host");
    return *host;
}

// A nil argument becomes empty text, so the callers below never see a missing value.
std::string CheckedText(LuaStack& stack, int index) {
    return stack.Get<std::optional<std::string>>(index).value_or("");
}

/// Replaces the file whole: a failure leaves the old one as it was.
void WriteText(const std::string& path, std::string_view text, bool withMark) {
    // The mark has to be written before the text, and nothing replaces the old file until Commit.
    AtomicFile file(path);
    if (withMark) file.Write(AsBytes(byteOrderMark));
    file.Write(AsBytes(text));
    file.Commit();
}

}  // namespace

// Nil is an error here, while empty text is hashed like any other.
int UserMd5(LuaStack& stack) {
    const std::optional<std::string> text = stack.Get<std::optional<std::string>>(1);
    if (!text) throw Error(ErrorKind::Argument, "UserMd5: the text is nil");
    return stack.Return(CommonTools::GetMd5(std::string_view(*text)));
}

// Takes exactly one argument, and it must be bytes. Both tests come before CheckBytes, so a wrong
// call ends in the script error below.
int GetMd5(LuaStack& stack) {
    if (stack.Count() == 1 && stack.IsBytes(1)) return stack.Return(CommonTools::GetMd5(stack.CheckBytes(1)));
    throw Error(ErrorKind::Script, "invalid arguments to method: CommonTools.GetStringMd5");
}

int GetFileMd5(LuaStack& stack) {
    ExpectCount(stack, 1);
    return stack.Return(CommonTools::GetFileMd5(CheckedText(stack, 1)));
}

int TransformHashByte(LuaStack& stack) {
    ExpectCount(stack, 1);
    return stack.Return(CommonTools::TransformHashByte(stack.CheckBytes(1)));
}

int GetUniqueMd5Str(LuaStack& stack) {
    ExpectCount(stack, 0);
    return stack.Return(CommonTools::GetUniqueMd5Str());
}

// A read that yields nothing reaches the script as nil, not as an empty array. Otherwise the bytes
// are moved into the ByteArray, which spares a copy of the whole file.
int ReadAllBytes(LuaStack& stack) {
    ExpectCount(stack, 1);
    std::optional<Bytes> bytes = CommonTools::ReadAllBytes(CheckedText(stack, 1));
    if (!bytes) return stack.Return(nullptr);
    return stack.Return(ByteArray{std::move(*bytes)});
}

int ReadAllText(LuaStack& stack) {
    ExpectCount(stack, 1);
    return stack.Return(CommonTools::ReadAllText(CheckedText(stack, 1)));
}

// Writes text with the byte order mark in front. Only the path is required: nil content counts as
// empty and leaves a file of just the three mark bytes.
int WriteFileText(LuaStack& stack) {
    const std::optional<std::string> path = stack.TextOrNone(1);
    if (!path || path->empty()) throw Error(ErrorKind::Argument, "WriteFileText: the path is empty");
    const std::string content = stack.TextOrNone(2).value_or("");
    // The folder has to exist before the file is written. A bare file name has no parent folder,
    // so nothing is created for it.
    if (const std::string_view folder = Path::Parent(*path); !folder.empty())
        Directory::Create(std::string(folder));
    WriteText(*path, content, true);
    return 0;
}

// Deletes the files below a folder at every depth but leaves the folders themselves and files
// ending in ".meta". A nil folder does nothing, and a missing one is only logged.
int DeleteFilesInDiretory(LuaStack& stack) {
    const std::optional<std::string> folder = stack.Get<std::optional<std::string>>(1);
    if (!folder) return 0;
    if (!Directory::Exists(*folder)) {
        Log::Info("目录不存在！！");
        return 0;
    }
    // Links to folders are not entered, and a link to a file goes itself, so nothing outside is touched.
    const std::vector<std::string> files = Directory::Files(*folder, true);
    // The count is taken before the ".meta" files are skipped: with five files, two of them
    // ".meta", it logs 5 and deletes 3.
    Log::Info("file num :{}", files.size());
    for (const std::string& file : files) {
        // The listed names are relative to the folder, so they are joined to it before the delete.
        if (!file.ends_with(".meta")) File::Delete(Path::Combine(*folder, file));
    }
    return 0;
}

int UnGZip(LuaStack& stack) {
    return stack.Return(CommonTools::UnGZip(stack.CheckBytes(1)));
}

// Looks the name up among the state's script sources, not as a plain file path, and returns the
// raw bytes. A name that no source knows is an error, not nil.
int LoadPb(LuaStack& stack) {
    const std::string name = stack.TextOrNone(1).value_or("");
    std::optional<Bytes> chunk = stack.GetState().ReadChunk(name);
    if (!chunk) throw Error(ErrorKind::FileNotFound, "LoadPb: no script source has \"{}\"", name);
    return stack.Return(*chunk);
}

int BufferBlockCopy(LuaStack& stack) {
    // Checks its arguments and copies nothing: there is no block to copy into from the scripts.
    if (!stack.IsList(1)) stack.ThrowNot(1, "array");
    stack.CheckNumber(2);
    return 0;
}

// With exactly one argument the result is the text under that key; with any other count it is the
// whole settings node. An unknown key gives empty text, so a script can't tell it from a key whose
// text is empty.
int GetGameSettingData(LuaStack& stack) {
    if (stack.Count() != 1) return stack.Return(GameSetting::Data());
    const std::string key = CheckedText(stack, 1);
    const Ref<JsonNode> child = GameSetting::Data()->Child(key);
    return stack.Return(child ? child->GetText() : std::string());
}

int GetDeviceId(LuaStack& stack) {
    return stack.Return(std::string("debugstr"));
}

int GetApplicationCurrentDirectory(LuaStack& stack) {
    return stack.Return(std::filesystem::current_path().string());
}

// Returns 2 when at least one interface qualifies and 0 otherwise, also when the interfaces can't
// be listed. With only the loopback up the result is 0; with a running network card beside it, 2.
int GetCurrentNetStatus(LuaStack& stack) {
    // A desktop has no carrier network: an interface that is up and not the loopback is a local network.
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return stack.Return(0);
    int status = 0;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) status = 2;
    }
    // The list was allocated by getifaddrs and must be freed once, after the last entry is read.
    // The early return above comes before there is a list to free.
    freeifaddrs(interfaces);
    return stack.Return(status);
}

// Scripts pass the type name first and the function second, although the function is read first
// here.
int CreateDelegateBy(LuaStack& stack) {
    const LuaFunction function = stack.Get<LuaFunction>(2);
    const std::string type = stack.CheckTypeName(1);
    return stack.Return(DelegateFactory::CreateDelegate(type, function));
}

int RestartLuaClient(LuaStack&) {
    Host().RestartLuaClient();
    return 0;
}

int RestartGame(LuaStack&) {
    Host().RestartGame();
    return 0;
}

// The text is used only if the second argument really is a string; anything else, such as a number
// or nil, becomes empty text and the restart still goes ahead.
int ShowErrorAndRestartApp(LuaStack& stack) {
    const int code = Whole(stack, 1);
    const std::string text = stack.Kind(2) == LuaKind::String ? std::string(stack.CheckText(2)) : "";
    Host().ShowErrorAndRestartApp(code, text);
    return 0;
}

int DestoryRepairClientView(LuaStack&) {
    Host().DestoryRepairClientView();
    return 0;
}

// A single number sets the notch and nothing else. That test has to come first, because in Lua
// every number counts as true, even 0. For other arguments, true opens the viewer and shows its
// button, while false only hides the button.
int OpenReporter(LuaStack& stack) {
    if (stack.Count() == 1 && stack.Kind(1) == LuaKind::Number) {
        Upward().setLogViewerNotch(Whole(stack, 1));
        return 0;
    }
    const bool shown = stack.Truth(1);
    if (shown) Upward().openLogViewer();
    Upward().showLogViewerButton(shown);
    return 0;
}

int ShowFps(LuaStack& stack) {
    ExpectCount(stack, 1);
    CommonTools::ShowFps(stack.Truth(1));
    return 0;
}

// Switches logging on the main state, which is looked up through LuaClient and not taken from the
// calling stack. The two counts are logged whether logging goes on or off.
int LogGC(LuaStack& stack) {
    const Ref<State> state = LuaClient::GetMainState();
    if (!state) throw Error(ErrorKind::NullReference, "LogGC: there is no script host");
    state->SetLogCollection(stack.Truth(1));
    Log::Info("LuaState:funcRefMap:{},funcMap:{}", state->FunctionReferenceCount(),
              state->NamedFunctionCount());
    return 0;
}

int SystemGC(LuaStack& stack) {
    stack.GetState().CollectGarbage();
    return 0;
}

// Without an argument, or with more than one, it returns the stored mode. With one it sets the
// mode and returns nothing; any number but 0 is stored as 1, so 5 reads back as 1.
int GCMode(LuaStack& stack) {
    if (stack.Count() != 1) return stack.Return(collector->mode);
    const int mode = Whole(stack, 1);
    // The script machine's own collector is the one this client runs: stopped for 0, running for 1.
    stack.GetState().CollectGarbage(mode == 0 ? 0 : 1);
    // Stored after the collector call, so if that call throws, the record keeps the former mode.
    collector->mode = mode == 0 ? 0 : 1;
    return 0;
}

int OptimeClearLuaRef(LuaStack& stack) {
    stack.GetState().ClearDestroyedObjects();
    return 0;
}

// The file at the given path is only created or emptied; the pool goes to a second file with
// ".objectsBackMap.txt" added to the path. For ten entries with seven alive, its counts read 10, 7
// and 3.
int OptimePrintLuaPool(LuaStack& stack) {
    const std::string path = CheckedText(stack, 1);
    WriteText(path, "", false);
    int alive = 0;
    std::string lines;
    const std::vector<PooledObject> pool = stack.GetState().PooledObjects();
    for (const PooledObject& entry : pool) {
        alive += entry.alive ? 1 : 0;
        lines += fmt::format("{}:{}\n", entry.index, entry.text);
    }
    const int all = static_cast<int>(pool.size());
    WriteText(path + ".objectsBackMap.txt",
              fmt::format("all_count:{},obj_count:{},null_count:{}", all, alive, all - alive) + lines, false);
    return 0;
}

int TestVORKELHotCode(LuaStack& stack) {
    Log::Info("TestVORKELHotCode");
    const Ref<SceneObject> original = Resources::Load<SceneObject>("TestVORKELHotCode");
    if (!original)
        throw Error(ErrorKind::FileNotFound, "the resources have no template \"TestVORKELHotCode\"");
    const Ref<SceneObject> clone = Instantiate(*original);
    // The component type is looked up by name at run time. If no such type is registered the
    // script gets nil, though the clone has been made by then.
    const TypeInfo* probe = TypeInfo::Find("TestHotCode");
    return stack.Return(probe ? clone->GetComponent(*probe) : nullptr);
}

// The order matters: the report is made before the application is asked to quit.
int ForceCrash(LuaStack& stack) {
    const int kind = Whole(stack, 1);
    Log::Info("ForceCrash:{}", kind);
    CrashReporter::ReportTestCrash(kind);
    Application::Quit();
    return 0;
}

}  // namespace zorb::ZorbUtilsWrap
