/*
 * Answers scripts that read or write a member of an object, a boxed record or a class table; a set
 * `scope_` marks the lookup of a class table. Index and NewIndex first ask the answers table,
 * where a name leads to a variable's address or to the class table that holds the function.
 * Otherwise Search walks the classes, nearest first, and remembers a hit. For objects, a miss
 * falls to the type's description and then to a registered `__index` or `__newindex`; for class
 * tables, to a preload or a plain store. PushMetatable comes first, as it makes the tables that
 * the others fill.
 */
#include "script/machine/MemberLookup.h"

#include "script/machine/Machine.h"

namespace zorb {
namespace {

// The upvalues of `Index` and `NewIndex`.
constexpr int lookupUpvalue = 1;
constexpr int answersUpvalue = 2;

[[noreturn]] void ThrowNilIndex(std::string_view member) {
    throw Error(ErrorKind::NullReference, "attempt to index {} on a nil value", member);
}

/// Runs an accessor of the object at position 1, which it blames for a failure if that is destroyed.
int Access(LuaStack& stack, const ScriptVariable& variable, const Callable& accessor) {
    try {
        return accessor(stack);
    } catch (const Error&) {
        // Tested only after a failure, so a good access pays nothing for it. The failure of a
        // static variable, or of one whose object still lives, goes on unchanged.
        if (!variable.isStatic && !stack.ObjectOrNone(1)) ThrowNilIndex(variable.name);
        throw;
    }
}

/// Pops the table's slot and empties it.
void Clear(lua_State* lua, int table) {
    PushSlot(lua, table);
    // The table is emptied in place because the metatable's closures hold this very table. Setting
    // a visited field to nil is allowed during lua_next, which needs the key left on the stack for
    // its next step.
    for (lua_pushnil(lua); lua_next(lua, -2);) {
        lua_pop(lua, 1);
        lua_pushvalue(lua, -1);
        lua_pushnil(lua);
        lua_rawset(lua, -4);
    }
    lua_pop(lua, 1);
}

std::string_view KeyText(LuaStack& stack) {
    return stack.Kind(2) == LuaKind::String ? stack.CheckText(2) : std::string_view();
}

}  // namespace

MemberLookup::MemberLookup(Machine& machine, const TypeInfo* type, const RecordType* record)
    : machine_(machine), type_(type), record_(record) {}

MemberLookup::MemberLookup(Machine& machine, const ScriptScope& scope) : machine_(machine), scope_(&scope) {}

void MemberLookup::PushMetatable() {
    lua_State* lua = machine_.lua;
    lua_newtable(lua);
    answers_ = KeepTop(lua);
    lua_newtable(lua);
    for (const auto& [name, function] : {std::pair("__index", &Index), std::pair("__newindex", &NewIndex)}) {
        // The closures keep this bare address, so the lookup must neither move nor go while its
        // metatable is in use.
        lua_pushlightuserdata(lua, this);
        PushSlot(lua, answers_);
        lua_pushcclosure(lua, function, 2);
        SetRawField(lua, name);
    }
    if (!scope_) {
        // The search becomes the last resort of the script function.
        lua_newtable(lua);
        owners_ = KeepTop(lua);
        lua_newtable(lua);
        getters_ = KeepTop(lua);
        machine_.registry.PushObjectIndexMaker();
        PushSlot(lua, owners_);
        PushSlot(lua, getters_);
        PushRawField(lua, -4, "__index");
        lua_call(lua, 3, 1);
        SetRawField(lua, "__index");
        return;
    }
    PushClosure(lua, &RefuseUse, scope_);
    SetRawField(lua, "__call");
    // With `__metatable` set, `getmetatable` gives scripts this name and `setmetatable` on the
    // table fails.
    PushString(lua, scope_->name);
    SetRawField(lua, "__metatable");
}

std::vector<const ScriptScope*> MemberLookup::Classes() const {
    std::vector<const ScriptScope*> classes = {scope_};
    if (record_) classes.push_back(machine_.registry.ClassOf(*record_));
    for (const TypeInfo* type = scope_ ? scope_->type : type_; type; type = type->Base()) {
        classes.push_back(machine_.registry.ClassOf(*type));
    }
    std::erase(classes, nullptr);
    // A class's own scope comes up again at the start of its type chain: D with base B gives D, D,
    // B, which becomes D, B.
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    return classes;
}

const ScriptFunction* MemberLookup::FindFunction(std::string_view name) const {
    for (const ScriptScope* scope : Classes()) {
        if (const ScriptFunction* function = scope->FindFunction(name)) return function;
    }
    return nullptr;
}

void MemberLookup::Forget() {
    lua_State* lua = machine_.lua;
    for (const int table : {answers_, owners_, getters_}) {
        // Slot 0 stands for a table that was not made: class tables have no owners or getters.
        if (table) Clear(lua, table);
    }
    remembers_ = false;
}

int MemberLookup::Index(lua_State* lua) {
    lua_pushvalue(lua, 2);
    lua_rawget(lua, lua_upvalueindex(answersUpvalue));
    int known = lua_type(lua, -1);
    auto& self = Upvalue<MemberLookup>(lua, lookupUpvalue);
    if (known == LUA_TTABLE) {
        lua_pushvalue(lua, 2);
        lua_rawget(lua, -2);
        // The answer is the class table and not the function itself, so a function that a script
        // replaces there takes effect at once.
        if (!lua_isnil(lua, -1)) return 1;
        // Scripts took the function out of the class that held it; a base may have one of its own.
        lua_pop(lua, 2);
        self.ForgetKey(lua);
        lua_pushnil(lua);
        known = LUA_TNIL;
    }

    LuaStack stack(lua, self.machine_);
    return ScriptBoundary(lua, [&] {
        // Search replaces the nil at the top only on a hit, so a nil that is still there below
        // means that no class has the name.
        if (known == LUA_TNIL) self.Search(lua);
        if (const void* variable = lua_touserdata(lua, -1)) {
            return self.Read(stack, *static_cast<const ScriptVariable*>(variable));
        }
        if (!lua_istable(lua, -1)) return self.scope_ ? self.ReadFromTable(stack) : self.ReadUnlisted(stack);
        stack.PushCopy(2);
        stack.GetEntry(-2);
        return 1;
    });
}

int MemberLookup::NewIndex(lua_State* lua) {
    auto& self = Upvalue<MemberLookup>(lua, lookupUpvalue);
    LuaStack stack(lua, self.machine_);
    return ScriptBoundary(lua, [&] {
        lua_pushvalue(lua, 2);
        lua_rawget(lua, lua_upvalueindex(answersUpvalue));
        if (lua_isnil(lua, -1)) self.Search(lua);
        // A class table, which stands for a function, gives null here just as a miss does.
        const auto* variable = static_cast<const ScriptVariable*>(lua_touserdata(lua, -1));
        stack.Pop();
        if (variable) return self.Write(stack, *variable);
        if (!self.scope_) return self.WriteUnlisted(stack);

        self.scope_->RequireAvailable();
        stack.SetEntry(1);
        // Other lookups may have answered the name from a base: after `D.Run = f`, objects of D
        // that found `Run` in B have to search again.
        self.machine_.registry.ForgetLookups();
        return 0;
    });
}

int MemberLookup::RefuseUse(lua_State* lua) {
    return ScriptBoundary(lua, [&]() -> int {
        const auto& scope = Upvalue<const ScriptScope>(lua);
        scope.RequireAvailable();
        throw Error(ErrorKind::InvalidOperation, "{} is not a function", scope.name);
    });
}

// Wants the key at position 2 and a nil at the top, which a hit replaces. It must run inside Index
// or NewIndex, since Remember stores through their upvalue. Misses are not remembered, so a member
// registered later is still found.
void MemberLookup::Search(lua_State* lua) {
    if (lua_type(lua, 2) != LUA_TSTRING) return;
    const std::string_view name(lua_tostring(lua, 2), lua_objlen(lua, 2));
    if (name == "New") return;  // A base's constructor makes no object of this class.

    for (const ScriptScope* scope : Classes()) {
        const ScriptVariable* variable = scope->FindVariable(name);
        if (variable) {
            lua_pushlightuserdata(lua, const_cast<ScriptVariable*>(variable));
        } else {
            PushSlot(lua, scope->table);
            PushRawField(lua, -1, name);
            const bool found = !lua_isnil(lua, -1);
            lua_pop(lua, found ? 1 : 2);
            if (!found) continue;
        }
        lua_replace(lua, -2);
        Remember(lua, variable);
        return;
    }
}

void MemberLookup::Remember(lua_State* lua, const ScriptVariable* variable) {
    lua_pushvalue(lua, 2);
    lua_pushvalue(lua, -2);
    lua_rawset(lua, lua_upvalueindex(answersUpvalue));
    // The registry is told once, at the first answer since the last Forget.
    if (!std::exchange(remembers_, true)) machine_.registry.NoteRemembered(*this);
    if (scope_) return;

    // These entries serve the script function in front of Index: `owners_` leads a name to its
    // class table, `getters_` to a closure that reads the variable.
    if (!variable) {
        PushSlot(lua, owners_);
        lua_pushvalue(lua, 2);
        lua_pushvalue(lua, -3);
    } else if (variable->getter) {
        PushSlot(lua, getters_);
        lua_pushvalue(lua, 2);
        lua_pushlightuserdata(lua, this);
        lua_pushlightuserdata(lua, const_cast<ScriptVariable*>(variable));
        lua_pushcclosure(lua, &ReadVariable, 2);
    } else {
        return;  // Reading a write-only variable fails in the search.
    }
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
}

// `getters_` is left alone, as a key comes here only when its answer was a class table and not a
// variable.
void MemberLookup::ForgetKey(lua_State* lua) {
    for (const int table : {answers_, owners_}) {
        if (!table) continue;
        PushSlot(lua, table);
        lua_pushvalue(lua, 2);
        lua_pushnil(lua);
        lua_rawset(lua, -3);
        lua_pop(lua, 1);
    }
}

int MemberLookup::ReadVariable(lua_State* lua) {
    const auto& self = Upvalue<const MemberLookup>(lua, 1);
    const auto& variable = Upvalue<const ScriptVariable>(lua, 2);
    LuaStack stack(lua, self.machine_);
    return ScriptBoundary(lua, [&] { return Access(stack, variable, variable.getter); });
}

int MemberLookup::Read(LuaStack& stack, const ScriptVariable& variable) const {
    // Reading an object's variable from the class table gives nil, whereas Write raises an error
    // for it.
    if (scope_ && !variable.isStatic) return 0;
    if (!variable.getter) throw Error(ErrorKind::InvalidOperation, "{} is write-only", variable.name);
    return Access(stack, variable, variable.getter);
}

int MemberLookup::Write(LuaStack& stack, const ScriptVariable& variable) const {
    if (scope_ && !variable.isStatic) {
        throw Error(ErrorKind::InvalidOperation, "{} belongs to the objects of {}", variable.name,
                    scope_->name);
    }
    if (!variable.setter) throw Error(ErrorKind::InvalidOperation, "{} is read-only", variable.name);
    if (variable.isEvent && !stack.Is<ScriptEvent>(3)) {
        const auto classes = Classes();
        const ScriptScope& owner = **std::ranges::find(
            classes, &variable, [&](auto* scope) { return scope->FindVariable(variable.name); });
        throw Error(ErrorKind::InvalidOperation,
                    "The event '{}' can only appear on the left hand side of += or -= when used outside of "
                    "the type '{}'",
                    owner.NameOf(variable.name), owner.name);
    }

    // A setter takes the object, unless it is static, and then the value.
    lua_replace(stack.Lua(), variable.isStatic ? 1 : 2);
    // Object, key, value has become object, value. For a static variable it is value, key, and the
    // key still has to go.
    if (variable.isStatic) stack.Pop();
    Access(stack, variable, variable.setter);
    return 0;
}

int MemberLookup::ReadFromTable(LuaStack& stack) const {
    scope_->RequireAvailable();
    // The name may belong to a class whose registration was put off. Once that is opened the table
    // is read again; without one the script gets nil.
    if (!machine_.registry.OpenPreload(scope_->NameOf(KeyText(stack)))) return 0;
    stack.PushCopy(2);
    stack.GetEntry(1);
    return 1;
}

int MemberLookup::ReadUnlisted(LuaStack& stack) const {
    // Drops the nil of the failed search, so that a fallback sees the object and the key alone.
    stack.Pop();
    if (const TypeInfo* description = Description()) {
        if (const Member* member = description->FindMember(KeyText(stack))) {
            return stack.Return(member->Read(InstanceFor(stack, member->name)));
        }
        // Only object types offer methods, since CallDescribed works on an object of `type_`. The
        // closure is made anew at each read.
        if (const Method* method = type_ ? description->FindMethod(KeyText(stack)) : nullptr) {
            stack.PushPointer(this);
            stack.PushPointer(method);
            lua_pushcclosure(stack.Lua(), &CallDescribed, 2);
            return 1;
        }
    }
    const ScriptFunction* fallback = FindFunction("__index");
    if (!fallback) ThrowNoMember(stack);
    return fallback->Call(stack);
}

int MemberLookup::WriteUnlisted(LuaStack& stack) const {
    const TypeInfo* description = Description();
    if (const Member* member = description ? description->FindMember(KeyText(stack)) : nullptr) {
        const Value value = Convert<Value>::GetData(stack, 3);
        member->Write(InstanceFor(stack, member->name), value, Resolver::Default());
        return 0;
    }
    const ScriptFunction* fallback = FindFunction("__newindex");
    if (!fallback) ThrowNoMember(stack);
    return fallback->Call(stack);
}

int MemberLookup::CallDescribed(lua_State* lua) {
    const auto& self = Upvalue<const MemberLookup>(lua, 1);
    const auto& method = Upvalue<const Method>(lua, 2);
    LuaStack stack(lua, self.machine_);
    return ScriptBoundary(lua, [&] {
        // A described method may have overloads that differ in their number of parameters.
        const auto count = static_cast<size_t>(std::max(stack.Count() - 1, 0));
        // `object:Move(1, 2)` puts three values on the stack, so the count is 2 and the overload
        // with two parameters is taken. If there is none, the method that was read stays, and
        // ExpectCount judges the number of arguments.
        const Method* overload = self.type_->FindMethod(method.name, count);
        const Method& chosen = overload ? *overload : method;
        stack.ExpectCount(static_cast<int>(chosen.parameterCount) + 1);
        Object& object = stack.CheckLiveObject(1, *self.type_);
        Value::List arguments;
        for (int index = 2; index <= stack.Count(); ++index)
            arguments.push_back(Convert<Value>::GetData(stack, index));
        return stack.Return(chosen.Call(object, arguments));
    });
}

// The description counts only while the type or record has no registered class of its own; a
// registered one shows scripts what its classes list. Call this for an object's lookup alone, as a
// class table's has neither type nor record.
const TypeInfo* MemberLookup::Description() const {
    if (type_) return machine_.registry.ClassOf(*type_) ? nullptr : type_;
    return record_->description && !machine_.registry.ClassOf(*record_) ? &record_->description() : nullptr;
}

// Gives the address through which a described member is read and written. A destroyed object ends
// in the error for indexing a nil value, with the member's name.
void* MemberLookup::InstanceFor(LuaStack& stack, std::string_view member) const {
    if (record_) return BoxedRecord::Check(stack, 1, *record_);
    Object* object = stack.CheckObject(1, *type_);
    if (!object) ThrowNilIndex(member);
    return object;
}

void MemberLookup::ThrowNoMember(LuaStack& stack) const {
    throw Error(ErrorKind::Argument, "{} has no member '{}'",
                type_ ? type_->Name() : ShortName(record_->type),
                stack.TextOrNone(2).value_or(stack.TypeNameOf(2)));
}

}  // namespace zorb
