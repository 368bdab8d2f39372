#pragma once

#include <list>
#include <unordered_map>

#include "engine/base/Strings.h"
#include "script/machine/MemberLookup.h"

namespace zorb {

/// The tree of modules and classes of one state, and the tables that scripts see of it.
class Registry {
public:
    explicit Registry(Machine& machine);

    const std::list<ScriptScope>& Scopes() const { return scopes_; }

    ScriptScope& Current() const { return *open_.back(); }
    void Enter(ScriptScope& module) { open_.push_back(&module); }
    void Leave() { open_.pop_back(); }

    /// A module that no other lists, for the binding layer's own classes.
    ScriptScope& NewBuiltInModule();

    /// The scope of that name in the current module, which is made on first need.
    ScriptScope& Open(std::string_view name);
    ScriptScope& OpenClass(std::string_view name, const TypeInfo* type, const RecordType* record);

    /// Adds a form to the scope's function of that name, which is made with it on first need.
    ScriptFunction& AddOverload(ScriptScope& scope, std::string_view name, const Callable& callable);

    void AddPreload(std::string_view fullName, void (*open)(State&));

    /// Registers the class of that name if it is still put off. False when there is no such preload.
    bool OpenPreload(std::string_view fullName);

    /// The dotted names of all preloads, opened or not, sorted.
    std::vector<std::string> PreloadNames() const;

    /// Null for a class that is not registered. One that was put off is registered now.
    const ScriptScope* ClassOf(const TypeInfo& type);
    const ScriptScope* ClassOf(const RecordType& record) const;

    // Null unless the value at the position is one of the registry's.
    const ScriptScope* ScopeAt(lua_State* lua, int index) const;
    const ScriptFunction* FunctionAt(lua_State* lua, int index) const;

    /// The slot of the metatable of the object's class.
    int MetatableOf(Object& object);

    /// Pushes a new script function that makes an object's "__index" of the tables of remembered owners
    /// and getters and of the search.
    void PushObjectIndexMaker() const;

    /// Call when a name may have come to mean another member.
    void ForgetLookups();

    /// Lookups report themselves, so that registering stays cheap while none has remembered anything.
    void NoteRemembered(MemberLookup& lookup) { remembering_.push_back(&lookup); }

private:
    static int RequirePreload(LuaStack& stack);

    ScriptScope& NewScope(std::string name);

    Machine& machine_;
    std::list<ScriptScope> scopes_;
    std::vector<ScriptScope*> open_;
    TextMap<ScriptScope*> scopesByName_;
    std::unordered_map<const void*, ScriptScope*> scopesByTable_;
    std::unordered_map<const void*, ScriptScope*> classes_;  ///< By `TypeInfo` or `RecordType`.
    std::unordered_map<const void*, int> metatables_;        ///< Likewise.
    std::list<MemberLookup> lookups_;
    std::vector<MemberLookup*> remembering_;
    TextMap<void (*)(State&)> preloads_;  ///< An opener is null once it has run.
    int defaultText_;
    int equality_;
    std::string objectIndexCode_;  ///< Bytecode of the script function pushed by `PushObjectIndexMaker`.
};

}  // namespace zorb
