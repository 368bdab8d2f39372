#include "script/State.h"

#include <fmt/ranges.h>

#include "engine/assets/BuiltInFiles.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "engine/scene/Component.h"
#include "script/machine/Machine.h"
#include "script/machine/RuntimeSupport.h"
#include "script/objects/EnumObject.h"
#include "script/objects/IndexerProxy.h"

namespace zorb {
namespace {

constexpr std::string_view startScript = "zorb.lua";

std::optional<Bytes> ReadBuiltIn(std::string_view path) {
    const BuiltInFile* file = FindBuiltInFile(path);
    return file ? std::optional(Bytes(file->bytes.begin(), file->bytes.end())) : std::nullopt;
}

int RunCollector(lua_State* lua) {
    lua_pushinteger(lua, lua_gc(lua, lua_tointeger(lua, 1), lua_tointeger(lua, 2)));
    return 1;
}

}  // namespace

ModuleScope::ModuleScope(State& state, std::string_view name) : machine_(state.GetMachine()) {
    machine_.registry.Enter(machine_.registry.Open(name));
}

ModuleScope::~ModuleScope() {
    machine_.registry.Leave();
}

State::State() : machine_(std::make_unique<Machine>(*this)) {
    Registry& registry = machine_->registry;
    registry.Enter(registry.NewBuiltInModule());
    ScriptList::Register(*this);
    EnumObject::Register(*this);
    ScriptDelegate::Register(*this);
    ScriptEvent::Register(*this);
    IndexerProxy::Register(*this);
    RegisterRuntimeSupport(*this);
    registry.Leave();
}

State::~State() = default;

void State::Close() {
    if (IsDestroyed()) return;
    const Ref<State> keep = this;  // Freeing the scripts' objects may free the last holder of this state.
    MarkDestroyed();
    if (machine_->callDepth == 0) machine_.reset();
}

Machine& State::GetMachine() const {
    if (IsDestroyed()) throw Error(ErrorKind::Script, "the script state has been closed");
    return *machine_;
}

ScriptScope& State::OpenClass(std::string_view name, const TypeInfo* type, const RecordType* record) {
    return GetMachine().registry.OpenClass(name, type, record);
}

ClassBuilder<void> State::Library(std::string_view name) {
    ScriptScope& scope = GetMachine().registry.Open(name);
    if (scope.kind == ScopeKind::Module) scope.kind = ScopeKind::Library;
    return {*machine_, scope};
}

ClassBuilder<void> State::RequirableModule(std::string_view name) {
    ScriptScope& scope = GetMachine().registry.Open(name);
    PushSlot(machine_->lua, scope.table);
    SetLoadedModule(machine_->lua, scope.name);
    return {*machine_, scope};
}

ClassBuilder<void> State::CurrentModule() {
    return {GetMachine(), GetMachine().registry.Current()};
}

const std::string& State::CurrentModuleName() const {
    return GetMachine().registry.Current().name;
}

void State::AddAlias(std::string_view name, const TypeInfo& type) {
    ScriptScope& scope = GetMachine().registry.Open(name);
    scope.kind = ScopeKind::Class;
    scope.type = &type;
}

void State::AddEnum(std::string_view name, const EnumInfo& type) {
    ScriptScope& scope = GetMachine().registry.Open(name);
    scope.kind = ScopeKind::Enumeration;
    scope.enumeration = &type;
    ClassBuilder<void> values(*machine_, scope);
    values.Method("FromInt",
                  [type = &type](int number) {
                      return Value(EnumValue{type, number});
                  })
        .Describe({"number"});
    for (const auto& entry : type.Entries()) values.Constant(entry.name, EnumValue{&type, entry.number});
}

void State::UnavailableClass(std::string_view name) {
    ScriptScope& scope = GetMachine().registry.Open(name);
    scope.kind = ScopeKind::Class;
    scope.available = false;
}

void State::Preload(std::string_view fullName, void (*open)(State&)) {
    GetMachine().registry.AddPreload(fullName, open);
}

const std::list<ScriptScope>& State::Scopes() const {
    return GetMachine().registry.Scopes();
}

std::vector<std::string> State::Preloads() const {
    return GetMachine().registry.PreloadNames();
}

void State::SetChunkLoader(ChunkLoader loader, std::string description) {
    GetMachine().chunkLoader = std::move(loader);
    GetMachine().chunkLoaderDescription = std::move(description);
}

std::string State::SourcesText() const {
    const Machine& machine = GetMachine();
    std::vector<std::string> sources;
    if (machine.chunkLoader && !machine.chunkLoaderDescription.empty()) {
        sources.push_back(machine.chunkLoaderDescription);
    }
    for (const std::string& folder : machine.searchPaths) sources.push_back("the folder " + folder);
    return sources.empty() ? "nothing" : fmt::format("{}", fmt::join(sources, ", "));
}

void State::AddSearchPath(std::string folder) {
    GetMachine().searchPaths.push_back(std::move(folder));
}

std::optional<Bytes> State::ReadChunk(std::string_view name) const {
    const Machine& machine = GetMachine();
    const std::string file = std::string(name) + (name.ends_with(".lua") ? "" : ".lua");

    // A loader that goes by bare file names would let a game's "Frame.lua" hide "zorb/Frame.lua".
    if (file.starts_with("zorb/")) {
        if (auto chunk = ReadBuiltIn(file)) return chunk;
    }
    if (machine.chunkLoader) {
        if (auto chunk = machine.chunkLoader(file)) return chunk;
    }
    for (const std::string& folder : machine.searchPaths) {
        if (const std::string path = folder + "/" + file; File::Exists(path)) return File::ReadAllBytes(path);
    }
    return file == startScript ? ReadBuiltIn(file) : std::nullopt;
}

void State::Start() {
    DoFile(startScript);
    GetMachine().valueTypes.Adopt(machine_->lua);
}

void State::SetTaskRunner(Component& runner) {
    GetMachine().taskRunner = &runner;
}

void State::DoFile(std::string_view name) {
    const std::optional<Bytes> chunk = ReadChunk(name);
    if (!chunk) {
        throw Error(ErrorKind::FileNotFound, "cannot open {}: no script source has it (searched {})", name,
                    SourcesText());
    }
    DoString(AsText(*chunk), name);
}

void State::DoString(std::string_view source, std::string_view chunkName) {
    Load(source, chunkName).Call();
}

void State::Require(std::string_view module) {
    GetFunction("require").Call(module);
}

LuaFunction State::Load(std::string_view source, std::string_view chunkName) {
    ScriptCall call(*this);
    LuaStack& stack = call.Stack();
    if (luaL_loadbuffer(stack.Lua(), source.data(), source.size(), fmt::format("@{}", chunkName).c_str()) !=
        0) {
        throw Error::WithTrace(ErrorKind::Script, stack.Get<std::string>(-1), "");
    }
    return stack.Get<LuaFunction>(-1);
}

Value State::FindGlobal(std::string_view name) {
    ScriptCall call(*this);
    LuaStack& stack = call.Stack();
    stack.PushCopy(LUA_GLOBALSINDEX);
    for (const std::string& key : Split(name, ".")) {
        if (stack.Kind(-1) != LuaKind::Table) return {};
        PushRawField(stack.Lua(), -1, key);
    }
    return stack.Get<Value>(-1);
}

LuaFunction State::FindFunction(std::string_view name) {
    const LuaFunction function(FindGlobal(name));
    if (function) machine_->namedFunctions[std::string(name)] = const_cast<PinnedValue*>(function.Identity());
    return function;
}

LuaFunction State::GetFunction(std::string_view name) {
    LuaFunction function = FindFunction(name);
    if (!function) ScriptLog::Info(fmt::format("script function {} does not exist", name));
    return function;
}

LuaTable State::FindTable(std::string_view name) {
    return LuaTable(FindGlobal(name));
}

LuaTable State::Globals() {
    ScriptCall call(*this);
    call.Stack().PushCopy(LUA_GLOBALSINDEX);
    return call.Stack().Get<LuaTable>(-1);
}

LuaTable State::NewTable() {
    ScriptCall call(*this);
    call.Stack().PushNewTable();
    return call.Stack().Get<LuaTable>(-1);
}

int State::CollectGarbage(int what, int data) {
    ScriptCall call(*this);
    lua_pushcfunction(call.Stack().Lua(), &RunCollector);
    call.Stack().Return(what, data);
    return call.Finish<int>();
}

void State::RefreshDelegateMap() {
    GetMachine().delegates.Sweep();
}

void State::ClearDestroyedObjects() {
    const ScriptCall call(*this);
    machine_->objects.ClearDestroyed();
}

std::vector<PooledObject> State::PooledObjects() {
    return GetMachine().objects.List();
}

void State::SetLogCollection(bool log) {
    GetMachine().logCollection = log;
}

int State::FunctionReferenceCount() const {
    return static_cast<int>(std::ranges::count(GetMachine().pinned, LuaKind::Function,
                                               [](const auto& entry) { return entry.second->Kind(); }));
}

int State::NamedFunctionCount() const {
    return static_cast<int>(std::ranges::count_if(
        GetMachine().namedFunctions, [](const auto& entry) { return static_cast<bool>(entry.second); }));
}

}  // namespace zorb
