#pragma once

#include "script/machine/Lua.h"
#include "script/registry/ScriptScope.h"

namespace zorb {

/// Answers `value.name` and `value.name = x` for the objects of one class, or for one table of the registry.
///
/// A name is searched once, through the class and its bases. The answer is remembered in a script table:
/// the address of a variable, or the class table that holds a function (not the function, so that scripts
/// may replace it).
///
/// An object's "__index" is a script function, which the machine's compiler takes into the calling loop: it
/// reads a remembered method from its class table and calls a remembered getter, and asks the lookup only
/// for the rest. So a method costs two table reads and a field one call.
class MemberLookup {
public:
    /// For objects: those of `type`, or boxes of `record`.
    MemberLookup(Machine& machine, const TypeInfo* type, const RecordType* record);

    /// For the scope's own table.
    MemberLookup(Machine& machine, const ScriptScope& scope);

    /// A new metatable whose "__index" and "__newindex" ask this lookup, on the main thread's stack.
    void PushMetatable();

    /// The registered ones among the class and its bases, the nearest first.
    std::vector<const ScriptScope*> Classes() const;

    const ScriptFunction* FindFunction(std::string_view name) const;
    void Forget();

private:
    static int Index(lua_State* lua);
    static int NewIndex(lua_State* lua);
    static int RefuseUse(lua_State* lua);
    static int CallDescribed(lua_State* lua);
    static int ReadVariable(lua_State* lua);

    /// Replaces the nil at the top by the answer for the key at position 2, if there is one.
    void Search(lua_State* lua);
    /// Keeps the answer at the top for the key at position 2.
    void Remember(lua_State* lua, const ScriptVariable* variable);
    /// Drops the answer for the key at position 2.
    void ForgetKey(lua_State* lua);

    int Read(LuaStack& stack, const ScriptVariable& variable) const;
    int Write(LuaStack& stack, const ScriptVariable& variable) const;
    int ReadUnlisted(LuaStack& stack) const;
    int WriteUnlisted(LuaStack& stack) const;
    int ReadFromTable(LuaStack& stack) const;

    /// The class's own description when the class is not registered, else null.
    const TypeInfo* Description() const;
    void* InstanceFor(LuaStack& stack, std::string_view member) const;
    [[noreturn]] void ThrowNoMember(LuaStack& stack) const;

    Machine& machine_;
    const ScriptScope* scope_ = nullptr;
    const TypeInfo* type_ = nullptr;
    const RecordType* record_ = nullptr;
    int answers_ = 0;
    int owners_ = 0;   ///< For objects: by name, the class table that holds a function.
    int getters_ = 0;  ///< For objects: by name, the reader of a variable.
    bool remembers_ = false;
};

}  // namespace zorb
