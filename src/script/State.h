#pragma once

#include "script/ScriptLog.h"
#include "script/registry/ClassBuilder.h"

namespace zorb {

class Component;

/// While it lives, registrations go into its module.
class [[nodiscard]] ModuleScope {
public:
    ModuleScope(State& state, std::string_view name);
    ModuleScope(const ModuleScope&) = delete;
    ModuleScope& operator=(const ModuleScope&) = delete;
    ~ModuleScope();

private:
    Machine& machine_;
};

/// One entry of the object pool, for diagnostics.
struct PooledObject {
    int index;
    std::string text;  ///< "null" for a destroyed object.
    bool alive;
};

/// One script machine with everything registered in it. Made by `New<State>()`. A script that fails is
/// an Error of kind `Script`. A closed state counts as a destroyed object. Main thread only.
class State final : public Object {
public:
    /// Gives the chunk of a name such as "Main.lua" or "ui/Shop.lua", or none.
    using ChunkLoader = std::function<std::optional<Bytes>(const std::string& name)>;

    State();
    ~State() override;

    /// Makes the state and every reference into it count as none. Scripts that are running may close it:
    /// the machine itself goes when the outermost call has returned.
    void Close();

    // Registration, into the current module: the global one unless a `ModuleScope` lives.

    /// Opens the module of that name, or the table of the class of that name. Dots do not nest.
    ModuleScope Module(std::string_view name) { return {*this, name}; }

    /// T is an object class or a copyable struct. Members of its registered bases are inherited, whether
    /// those are registered earlier or later. "__tostring", and "__eq" for engine objects, come by
    /// themselves.
    template <class T, class Base = T>
    ClassBuilder<T> Class(std::string_view name) {
        static_assert(std::derived_from<T, Base>);
        if constexpr (std::derived_from<T, Object>) {
            return {GetMachine(), OpenClass(name, &TypeOf<T>(), nullptr)};
        } else {
            return {GetMachine(), OpenClass(name, nullptr, &recordTypeOf<T>)};
        }
    }

    /// A further name for T, which has its own registration: the table inherits T's members and names T.
    template <std::derived_from<Object> T>
    void ClassAlias(std::string_view name) {
        AddAlias(name, TypeOf<T>());
    }

    /// A plain table of static functions and variables.
    ClassBuilder<void> Library(std::string_view name);

    /// A module of functions that `require` gives by its full name too.
    ClassBuilder<void> RequirableModule(std::string_view name);

    /// For functions and delegate constructors of the current module itself.
    ClassBuilder<void> CurrentModule();
    const std::string& CurrentModuleName() const;

    /// A table of the enumeration's values by name, with `FromInt`.
    template <Enumeration E>
    void Enum(std::string_view name) {
        AddEnum(name, EnumOf<E>());
    }

    /// A class of a package that this build lacks: any use of it is a script error that says so.
    void UnavailableClass(std::string_view name);

    /// Puts off a class's registration until a script requires its dotted name, reads that name, or is
    /// handed an object of the class whose name it ends in. `open` runs inside the name's module.
    void Preload(std::string_view fullName, void (*open)(State&));

    /// All that is registered so far, in order.
    const std::list<ScriptScope>& Scopes() const;

    /// The dotted names given to `Preload`, sorted, whether their classes are registered yet or not.
    std::vector<std::string> Preloads() const;

    // Chunks come from the loader, then the search paths, then the built-in resources.

    /// `description` names what the loader reads, for the message of a chunk that no source has.
    void SetChunkLoader(ChunkLoader loader, std::string description = "");
    void AddSearchPath(std::string folder);

    /// The loader's description and the search paths, as a failure lists what it searched.
    std::string SourcesText() const;

    /// ".lua" is appended to a name that lacks it.
    std::optional<Bytes> ReadChunk(std::string_view name) const;

    /// Runs "zorb.lua" and adopts the value types that it defines.
    void Start();

    /// The component on which script tasks wait across frames. They end with it.
    void SetTaskRunner(Component& runner);

    void DoFile(std::string_view name);
    void DoString(std::string_view source, std::string_view chunkName = "chunk");
    void Require(std::string_view module);

    /// Compiles without running.
    LuaFunction Load(std::string_view source, std::string_view chunkName = "chunk");

    // Globals. A name may lead through tables, as "Frame.Update" does.

    /// None when there is no such function, which `GetFunction` also logs.
    LuaFunction FindFunction(std::string_view name);
    LuaFunction GetFunction(std::string_view name);
    LuaTable FindTable(std::string_view name);
    LuaTable Globals();
    LuaTable NewTable();

    // Upkeep and diagnostics.

    /// `what` and `data` are those of `lua_gc`.
    int CollectGarbage(int what = 2, int data = 0);

    /// Forgets the delegate entries that no delegate holds any more.
    void RefreshDelegateMap();

    /// Lets go of the destroyed objects that scripts still hold. To the scripts they stay destroyed.
    void ClearDestroyedObjects();

    /// The objects that scripts hold, by index.
    std::vector<PooledObject> PooledObjects();

    /// Logs each object and reference as it is let go.
    void SetLogCollection(bool log);

    /// The script functions that the host holds, and those among them that it looked up by name.
    int FunctionReferenceCount() const;
    int NamedFunctionCount() const;

    /// For src/script alone.
    Machine& GetMachine() const;

private:
    friend class ScriptCall;

    ScriptScope& OpenClass(std::string_view name, const TypeInfo* type, const RecordType* record);
    void AddAlias(std::string_view name, const TypeInfo& type);
    void AddEnum(std::string_view name, const EnumInfo& type);
    Value FindGlobal(std::string_view name);

    std::unique_ptr<Machine> machine_;
};

}  // namespace zorb
