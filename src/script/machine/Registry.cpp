/*
 * Builds the tables that scripts see of native modules and classes, and the closures and
 * metatables that lead back into native code. Scopes are opened relative to the module on top of
 * open_, and each new one is entered both in its parent's table and in the maps by name and by
 * table address. Callables added to a scope become closures in its table, and an object's
 * metatable is made when the first object of its class needs one. Whatever may change the meaning
 * of a name ends in ForgetLookups, so that remembered answers are searched anew.
 */
#include "script/machine/Registry.h"

#include "engine/base/ScopeExit.h"
#include "engine/scene/EngineObject.h"
#include "script/machine/Machine.h"

namespace zorb {
namespace {

/// Those that a class may register as functions, besides the fallbacks "__index" and "__newindex".
constexpr const char* metamethods[] = {"__add", "__sub", "__mul", "__call", "__len", "__tostring"};

// The general way in: the closure's upvalue is the function, whose Call gets whatever arguments
// the script passed.
int CallRegistered(lua_State* lua) {
    const auto& function = Upvalue<const ScriptFunction>(lua);
    LuaStack stack(lua, function.machine);
    return ScriptBoundary(lua, [&] { return function.Call(stack); });
}

/// A function of one form, called straight when the number of arguments is its own. Any other number goes
/// the general way, which has the messages for it.
int CallSingle(lua_State* lua) {
    const auto& function = Upvalue<const ScriptFunction>(lua);
    const Callable& only = function.overloads.front().callable;
    // A callable without a signature has no count to compare, so it is called with any number of
    // arguments. With a signature of two parameters, a call with one argument goes to
    // CallRegistered.
    const ScriptSignature* signature = only.Signature();
    if (signature && lua_gettop(lua) != std::ssize(signature->parameters)) [[unlikely]]
        return CallRegistered(lua);
    LuaStack stack(lua, function.machine);
    try {
        return only(stack);
    } catch (const std::exception& failure) {
        PushFailure(lua, failure);
    }
    // lua_error does not return, so it is raised only after the catch block has ended and the
    // exception is done with.
    return lua_error(lua);
}

int PushDefaultText(LuaStack& stack) {
    return stack.Return(DefaultText(stack.ObjectOrNone(1)));
}

/// A destroyed object equals nil. Boxed records are equal when their contents are.
int Equal(LuaStack& stack) {
    stack.ExpectCount(2);
    // The contents are compared only when the right side yields the same record type and that type
    // has an equality function. Otherwise the two references are compared.
    const auto* left = ExactlyAt<BoxedRecord>(stack.Lua(), 1);
    const void* right = left ? BoxedRecord::Find(stack, 2, left->Type()) : nullptr;
    if (right && left->Type().equal) return stack.Return(left->Type().equal(left->Address(), right));
    return stack.Return(stack.ObjectOrNone(1) == stack.ObjectOrNone(2));
}

/// Scripts may replace a method in its class table, so it is read from there at each call. One that scripts
/// took out may still be had from a base, which the search finds.
///
/// The compiler of traces specialises a call to a Lua function on the closure only while few closures share
/// its prototype, and then folds the closure's tables into the trace; with one prototype for every class it
/// would check the prototype and follow the upvalues at each lookup. So each class loads its own, from
/// bytecode compiled once.
constexpr std::string_view objectIndexSource = R"(
    local rawget = rawget
    return function(owners, getters, search)
        return function(object, key)
            local owner = owners[key]
            if owner ~= nil then
                local found = rawget(owner, key)
                if found ~= nil then return found end
            end
            local read = getters[key]
            if read ~= nil then return read(object, key) end
            return search(object, key)
        end
    end
)";

// For maps whose values are pointers: a missing key and a stored null give the same answer.
template <class Map, class Key>
auto FindOrNull(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

Registry::Registry(Machine& machine) : machine_(machine) {
    lua_State* lua = machine.lua;
    lua_pushvalue(lua, LUA_GLOBALSINDEX);
    // The globals table is the root scope and stays at the front of scopes_, where OpenPreload
    // expects it. It is not entered in scopesByTable_, so ScopeAt gives null for it.
    scopes_.push_back({.table = KeepTop(lua)});
    Enter(scopes_.back());

    PushClosure(lua, &MachineFunction<PushDefaultText>, &machine);
    defaultText_ = KeepTop(lua);
    PushClosure(lua, &MachineFunction<Equal>, &machine);
    equality_ = KeepTop(lua);
    luaL_loadbuffer(lua, objectIndexSource.data(), objectIndexSource.size(), "=members");
    // The writer may be called several times with pieces of the bytecode, hence the append; a
    // result other than 0 would stop the dump.
    lua_dump(
        lua,
        [](lua_State*, const void* bytes, size_t size, void* code) {
            static_cast<std::string*>(code)->append(static_cast<const char*>(bytes), size);
            return 0;
        },
        &objectIndexCode_);
    lua_pop(lua, 1);
}

// The bytecode loads as a chunk with a prototype of its own, and running that chunk leaves the
// maker on the stack.
void Registry::PushObjectIndexMaker() const {
    lua_State* lua = machine_.lua;
    luaL_loadbuffer(lua, objectIndexCode_.data(), objectIndexCode_.size(), "=members");
    lua_call(lua, 0, 1);
}

ScriptScope& Registry::NewScope(std::string name) {
    lua_State* lua = machine_.lua;
    // Pointers to the scope go into the maps and its lookup, so the scopes live in a list, which
    // never moves its elements.
    ScriptScope& scope = scopes_.emplace_back(std::move(name));
    lua_newtable(lua);
    lookups_.emplace_back(machine_, scope).PushMetatable();
    lua_setmetatable(lua, -2);
    scopesByName_[scope.name] = &scope;
    scopesByTable_[lua_topointer(lua, -1)] = &scope;
    scope.table = KeepTop(lua);
    return scope;
}

// Unlike Open, this puts the table into no parent. Scopes opened inside the module inherit its
// builtIn mark.
ScriptScope& Registry::NewBuiltInModule() {
    ScriptScope& module = NewScope("zorb");
    module.builtIn = true;
    return module;
}

ScriptScope& Registry::Open(std::string_view name) {
    const ScriptScope& module = Current();
    if (ScriptScope* known = FindOrNull(scopesByName_, module.NameOf(name))) return *known;

    lua_State* lua = machine_.lua;
    ScriptScope& scope = NewScope(module.NameOf(name));
    scope.builtIn = module.builtIn;
    // Written raw, because the parent table's own "__newindex" would pass the name to its lookup.
    PushSlot(lua, module.table);
    PushSlot(lua, scope.table);
    SetRawField(lua, name);
    lua_pop(lua, 1);
    return scope;
}

ScriptScope& Registry::OpenClass(std::string_view name, const TypeInfo* type, const RecordType* record) {
    ScriptScope& scope = Open(name);
    // Just one of type and record is expected to be set; its address identifies the class from
    // here on.
    const void* key = type ? static_cast<const void*>(type) : record;
    const ScriptScope* known = FindOrNull(classes_, key);
    // Registering the same class again under the same name is allowed and gives the scope back
    // unchanged.
    if (known == &scope) return scope;
    // Refused are a class already known under another name and a name that already belongs to
    // another class. A scope opened earlier as a plain module may still become a class.
    if (known || scope.kind != ScopeKind::Module)
        throw Error(ErrorKind::Argument, "{} is registered twice", scope.name);

    scope.kind = ScopeKind::Class;
    scope.type = type;
    scope.record = record;
    classes_[key] = &scope;
    // Objects of a derived class may have been searched before this base was known.
    ForgetLookups();

    lua_State* lua = machine_.lua;
    PushSlot(lua, scope.table);
    PushSlot(lua, defaultText_);
    SetRawField(lua, "__tostring");
    if (type && type->IsA(TypeOf<EngineObject>())) {
        PushSlot(lua, equality_);
        SetRawField(lua, "__eq");
    }
    lua_pop(lua, 1);
    return scope;
}

ScriptFunction& Registry::AddOverload(ScriptScope& scope, std::string_view name, const Callable& callable) {
    const auto known = std::ranges::find(scope.functions, name, &ScriptFunction::name);
    lua_State* lua = machine_.lua;
    if (known != scope.functions.end()) {
        known->overloads.emplace_back(callable);
        // The second form brings the size to 2 and switches the closure below; from the third on,
        // that has already been settled.
        if (known->overloads.size() > 2) return *known;

        // The function now chooses among its forms, unless scripts have put another in its place.
        PushSlot(lua, scope.table);
        PushRawField(lua, -1, name);
        // Both tests are needed: the table may hold a script's replacement, or the closure of a
        // different registered function.
        const bool ours = lua_tocfunction(lua, -1) == &CallSingle && FunctionAt(lua, -1) == &*known;
        lua_pop(lua, 1);
        if (ours) {
            PushClosure(lua, &CallRegistered, &*known);
            SetRawField(lua, name);
        }
        lua_pop(lua, 1);
        return *known;
    }

    // The closure keeps this function's address, so elements of scope.functions must stay where
    // they are.
    ScriptFunction& function = scope.functions.emplace_back(machine_, std::string(name), scope.NameOf(name));
    function.overloads.emplace_back(callable);
    PushSlot(lua, scope.table);
    PushClosure(lua, &CallSingle, &function);
    SetRawField(lua, name);
    lua_pop(lua, 1);
    // Only a new name needs this. A further form of a known function leaves the name with the same
    // owner.
    ForgetLookups();
    return function;
}

void Registry::AddPreload(std::string_view fullName, void (*open)(State&)) {
    // A name added twice keeps its first opener, as emplace does not overwrite.
    preloads_.emplace(fullName, open);
    PushClosure(machine_.lua, &MachineFunction<RequirePreload>, &machine_);
    SetModuleOpener(machine_.lua, fullName);
}

int Registry::RequirePreload(LuaStack& stack) {
    Registry& registry = stack.GetMachine().registry;
    const std::string_view name = stack.CheckText(1);
    // OpenPreload also answers true for a preload that has run before, so a repeated call finds
    // the scope by name. An opener that made no scope of that name ends in the error below.
    const ScriptScope* scope =
        registry.OpenPreload(name) ? FindOrNull(registry.scopesByName_, name) : nullptr;
    if (!scope) throw Error(ErrorKind::InvalidOperation, "no class is registered as {}", name);
    PushSlot(stack.Lua(), scope->table);
    return 1;
}

std::vector<std::string> Registry::PreloadNames() const {
    std::vector<std::string> names;
    for (const auto& [name, open] : preloads_) names.push_back(name);
    std::ranges::sort(names);
    return names;
}

bool Registry::OpenPreload(std::string_view fullName) {
    const auto preload = preloads_.find(fullName);
    if (preload == preloads_.end()) return false;
    // The opener is cleared before it runs, so that a request for the same class from inside it
    // returns at once instead of recursing.
    const auto open = std::exchange(preload->second, nullptr);
    if (!open) return true;

    // The depth is taken before anything is entered, and is restored even when the opener throws.
    const ScopeExit restore([this, depth = open_.size()] { open_.resize(depth); });
    // Starting at the root makes the dotted name absolute, whatever module is current. For
    // "game.ui.Button" this enters game and then game.ui, and leaves Button to the opener.
    Enter(scopes_.front());
    const std::vector<std::string> path = Split(fullName, ".");
    for (const std::string& module : std::span(path).first(path.size() - 1)) Enter(Open(module));
    open(machine_.state);
    return true;
}

const ScriptScope* Registry::ClassOf(const TypeInfo& type) {
    if (const ScriptScope* scope = FindOrNull(classes_, &type)) return scope;
    // Preloads are matched by the last part of their name: "game.ui.Button" fits a type named
    // Button. Without a dot, rfind gives npos, which wraps to 0 after adding 1, so the whole name
    // counts.
    const auto preload = std::ranges::find_if(preloads_, [&](const auto& entry) {
        return std::string_view(entry.first).substr(entry.first.rfind('.') + 1) == type.Name();
    });
    if (preload != preloads_.end()) OpenPreload(preload->first);
    // The short name only suggested a preload; whether this very type was registered is decided by
    // its address.
    return FindOrNull(classes_, &type);
}

// Looks only among the registered classes and, unlike the overload for types, opens no preload.
const ScriptScope* Registry::ClassOf(const RecordType& record) const {
    return FindOrNull(classes_, &record);
}

const ScriptScope* Registry::ScopeAt(lua_State* lua, int index) const {
    return lua_istable(lua, index) ? FindOrNull(scopesByTable_, lua_topointer(lua, index)) : nullptr;
}

const ScriptFunction* Registry::FunctionAt(lua_State* lua, int index) const {
    const lua_CFunction code = lua_tocfunction(lua, index);
    // The code is checked first because only these two closures are known to carry a
    // ScriptFunction as their first upvalue.
    if (code != &CallRegistered && code != &CallSingle) return nullptr;
    lua_getupvalue(lua, index, 1);
    const void* function = lua_touserdata(lua, -1);
    lua_pop(lua, 1);
    return static_cast<const ScriptFunction*>(function);
}

int Registry::MetatableOf(Object& object) {
    const auto* box = Exactly<BoxedRecord>(&object);
    // Boxes share one native class whatever they hold, so they are told apart by record type.
    const void* key = box ? static_cast<const void*>(&box->Type()) : &object.GetType();
    if (const auto known = metatables_.find(key); known != metatables_.end()) return known->second;

    MemberLookup& lookup =
        lookups_.emplace_back(machine_, box ? nullptr : &object.GetType(), box ? &box->Type() : nullptr);
    const std::vector<const ScriptScope*> classes = lookup.Classes();

    lua_State* lua = machine_.lua;
    lookup.PushMetatable();
    PushClosure(lua, &MachineFunction<ObjectPool::Collect>, &machine_);
    SetRawField(lua, "__gc");
    PushSlot(lua, equality_);
    SetRawField(lua, "__eq");
    PushSlot(lua, defaultText_);
    SetRawField(lua, "__tostring");
    // This comes after the default "__tostring", so that a class's own replaces it. The closures
    // start out general, because AddOverload switches only the one in the class table.
    for (const char* name : metamethods) {
        if (const ScriptFunction* function = lookup.FindFunction(name)) {
            PushClosure(lua, &CallRegistered, function);
            SetRawField(lua, name);
        }
    }

    // Scripts get the class table in place of the metatable, whose "__gc" they must not call.
    classes.empty() ? PushString(lua, ClassNameOf(object)) : PushSlot(lua, classes.front()->table);
    SetRawField(lua, "__metatable");
    return metatables_[key] = KeepTop(lua);
}

void Registry::ForgetLookups() {
    // The list is emptied first, so a lookup that remembers something later can report itself
    // again.
    for (MemberLookup* lookup : std::exchange(remembering_, {})) lookup->Forget();
}

}  // namespace zorb
