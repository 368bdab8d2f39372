/*
 * Gives typed access to one Lua stack. The `Check` methods convert a value or throw through
 * `ThrowNot`, the `Is` methods answer without throwing for a wrong type, and the `Push` methods
 * add one value on top. Objects, enumeration constants, classes and value types are resolved
 * through the shared `Machine`, which also holds slots of Lua helpers for 64-bit integers and
 * text. Some reads alter the slot they read, so a walk over a table must take care with its keys.
 */
#include "script/LuaStack.h"

#include "engine/base/Strings.h"
#include "script/machine/Machine.h"
#include "script/objects/EnumObject.h"

namespace zorb {
namespace {

/// Up to here a double holds every integer.
constexpr int64_t largestExactInteger = int64_t{1} << 53;

// Asks the Lua helper to split the value into a high and a low half; a low result that is no
// number means it was no such integer. The value is copied before the helper is pushed, since that
// push would shift a relative index, and `lua_insert` then puts the function below its argument.
std::optional<int64_t> BoxedInt64At(lua_State* lua, const Machine& machine, int index) {
    lua_pushvalue(lua, index);
    PushSlot(lua, machine.splitInt64);
    lua_insert(lua, -2);
    lua_call(lua, 1, 2);
    std::optional<int64_t> number;
    if (lua_isnumber(lua, -1)) {
        // The low half must arrive unsigned, or its sign would overwrite the high bits. High 1 and
        // low 5 give 4294967301; high -1 and low 4294967295 give -1.
        number =
            static_cast<int64_t>(lua_tonumber(lua, -2)) << 32 | static_cast<int64_t>(lua_tonumber(lua, -1));
    }
    lua_pop(lua, 2);
    return number;
}

const Bytes* ByteArrayAt(lua_State* lua, int index) {
    const auto* list = ExactlyAt<ScriptList>(lua, index);
    return list ? list->AsBytes() : nullptr;
}

std::optional<int> EnumAt(const LuaStack& stack, int index, const EnumInfo& type) {
    if (stack.Kind(index) == LuaKind::String) return type.Find(stack.CheckText(index));
    const auto* constant = ExactlyAt<EnumObject>(stack.Lua(), index);
    // Types are compared by address, so a constant of another enumeration is refused even when its
    // number matches.
    return constant && constant->value.type == &type ? std::optional(constant->value.number) : std::nullopt;
}

}  // namespace

State& LuaStack::GetState() const {
    return machine_.state;
}

int LuaStack::Count() const {
    return lua_gettop(lua_);
}

void LuaStack::ExpectCount(int count) const {
    if (Count() != count)
        throw Error(ErrorKind::Argument, "no overload for method takes '{}' arguments", Count());
}

LuaKind LuaStack::Kind(int index) const {
    // The cast holds only while `LuaKind` uses Lua's own type numbers; `CheckReference` relies on
    // the same when it names a kind.
    return static_cast<LuaKind>(lua_type(lua_, index));
}

void LuaStack::Pop(int count) {
    lua_pop(lua_, count);
}

bool LuaStack::Truth(int index) const {
    return lua_toboolean(lua_, index);
}

double LuaStack::NumberOrZero(int index) const {
    return lua_tonumber(lua_, index);
}

std::optional<std::string> LuaStack::TextOrNone(int index) const {
    // `lua_isstring` is also true for numbers, so 5 gives "5", and the slot then holds a string.
    return lua_isstring(lua_, index) ? std::optional<std::string>(CheckText(index)) : std::nullopt;
}

Ref<Object> LuaStack::ObjectOrNone(int index) const {
    const ObjectHandle* handle = HandleAt(lua_, index);
    return handle ? handle->object : nullptr;
}

std::string LuaStack::ToText(int index) const {
    lua_pushvalue(lua_, index);
    PushSlot(lua_, machine_.toText);
    lua_insert(lua_, -2);
    // Success and failure both leave exactly one value, the text or the error, so a single pop
    // restores the stack. The text is copied before that pop, after which Lua may collect it.
    const bool failed = lua_pcall(lua_, 1, 1, 0) != 0;
    const std::optional<std::string> text = TextOrNone(-1);
    lua_pop(lua_, 1);
    if (failed || !text) throw Error(ErrorKind::Script, text.value_or("'__tostring' must return a string"));
    return *text;
}

std::string LuaStack::Traceback() const {
    // Level 1 leaves the running function itself out of the trace.
    luaL_traceback(lua_, lua_, nullptr, 1);
    std::string trace(CheckText(-1));
    lua_pop(lua_, 1);
    return trace;
}

std::string LuaStack::TypeNameOf(int index) const {
    if (const ObjectHandle* handle = HandleAt(lua_, index)) {
        return handle->object.Identity() ? ClassNameOf(*handle->object.Identity()) : "a destroyed object";
    }
    const auto valueType = machine_.valueTypes.TypeAt(lua_, index);
    return valueType ? ToString(*valueType) : luaL_typename(lua_, index);
}

// Accepts a class table, a function that stands for a delegate type, or a text. The text is
// returned without a lookup, so an unknown name passes here.
std::string LuaStack::CheckTypeName(int index) const {
    if (const ScriptScope* scope = machine_.registry.ScopeAt(lua_, index)) return scope->name;
    const ScriptFunction* function = machine_.registry.FunctionAt(lua_, index);
    if (function && function->delegateType) return function->fullName;
    if (Kind(index) != LuaKind::String) ThrowNot(index, "type");
    return std::string(CheckText(index));
}

// Always throws, and callers rely on it: several dereference an optional or pointer straight
// afterwards. Only a positive index is an argument's position, as in "bad argument #2: number
// expected, got nil"; a relative one, such as a list item at -1, gets no number.
void LuaStack::ThrowNot(int index, std::string_view wanted) const {
    const std::string place = index > 0 ? fmt::format("bad argument #{}: ", index) : "";
    throw Error(ErrorKind::InvalidCast, "{}{} expected, got {}", place, wanted, TypeNameOf(index));
}

bool LuaStack::CheckBoolean(int index) const {
    if (!lua_isboolean(lua_, index)) ThrowNot(index, "boolean");
    return lua_toboolean(lua_, index);
}

double LuaStack::CheckNumber(int index) const {
    int isNumber;
    // Numeric strings pass too, so "12" gives 12. A boxed 64-bit integer takes the way below and
    // may be rounded: 9007199254740993 becomes 9007199254740992.
    const double number = lua_tonumberx(lua_, index, &isNumber);
    if (isNumber) return number;
    if (Kind(index) != LuaKind::Foreign) ThrowNot(index, "number");
    return static_cast<double>(CheckInt64(index));
}

int64_t LuaStack::CheckInt64(int index) const {
    std::optional<int64_t> number;
    switch (Kind(index)) {
        case LuaKind::Number: return Truncate<int64_t>(lua_tonumber(lua_, index));
        // The text is parsed as an integer, not by way of a double, which would lose digits above
        // 2^53.
        case LuaKind::String: number = ParseInteger(CheckText(index)); break;
        case LuaKind::Foreign: number = BoxedInt64At(lua_, machine_, index); break;
        default: break;
    }
    if (!number) ThrowNot(index, "64-bit integer");
    return *number;
}

// The view points into Lua's own memory and holds only while the string stays reachable, for
// instance in its slot. A number is turned into a string in place, so never call this on the key
// of a running `NextEntry` walk.
std::string_view LuaStack::CheckText(int index) const {
    size_t size;
    const char* text = lua_tolstring(lua_, index, &size);
    if (!text) ThrowNot(index, "string");
    return {text, size};
}

ByteView LuaStack::CheckBytes(int index) const {
    // A callback could resize the array under the view, so a string takes its place.
    if (const Bytes* bytes = ByteArrayAt(lua_, index)) {
        // The position is fixed before the push moves the top; `lua_replace` then pops the string
        // into that slot.
        const int position = Absolute(index);
        PushString(lua_, AsText(*bytes));
        lua_replace(lua_, position);
    }
    // `CheckText` alone would let numbers through as text.
    if (Kind(index) != LuaKind::String) ThrowNot(index, "string");
    return AsBytes(CheckText(index));
}

bool LuaStack::IsBytes(int index) const {
    return Kind(index) == LuaKind::String || ByteArrayAt(lua_, index);
}

int LuaStack::CheckEnum(int index, const EnumInfo& type) const {
    const std::optional<int> number = EnumAt(*this, index, type);
    if (!number) ThrowNot(index, type.Name());
    return *number;
}

bool LuaStack::IsEnum(int index, const EnumInfo& type) const {
    return EnumAt(*this, index, type).has_value();
}

const TypeInfo& LuaStack::CheckClass(int index) const {
    if (Kind(index) == LuaKind::String) return TypeInfo::Get(CheckText(index));
    const ScriptScope* scope = machine_.registry.ScopeAt(lua_, index);
    if (scope) scope->RequireAvailable();
    // A scope without a type of its own names no class and is refused.
    if (!scope || !scope->type) ThrowNot(index, "class");
    return *scope->type;
}

bool LuaStack::IsClass(int index) const {
    return Kind(index) == LuaKind::String || machine_.registry.ScopeAt(lua_, index);
}

Object* LuaStack::CheckObject(int index, const TypeInfo& type) const {
    if (!IsObject(index, type) && !IsNil(index)) ThrowNot(index, type.Name());
    return ObjectOrNone(index).Get();
}

Object& LuaStack::CheckLiveObject(int index, const TypeInfo& type) const {
    const ObjectHandle* handle = HandleAt(lua_, index);
    Object* object = handle ? handle->object.Get() : nullptr;
    // The usual case ends here. What follows only chooses the error: a wrong class is a bad cast,
    // while a fitting object that is gone is a null reference.
    if (object && object->GetType().IsA(type)) [[likely]]
        return *object;

    if (!IsObject(index, type)) ThrowNot(index, type.Name());
    throw Error(ErrorKind::NullReference, "the {} has been destroyed", type.Name());
}

bool LuaStack::IsObject(int index, const TypeInfo& type) const {
    const ObjectHandle* handle = HandleAt(lua_, index);
    // A handle that has lost its identity fits every type, so that `CheckLiveObject` can report a
    // destroyed object instead of a wrong one.
    return handle && (!handle->object.Identity() || handle->object.Identity()->GetType().IsA(type));
}

void LuaStack::PushNil() {
    lua_pushnil(lua_);
}

void LuaStack::PushBoolean(bool value) {
    lua_pushboolean(lua_, value);
}

void LuaStack::PushNumber(double value) {
    lua_pushnumber(lua_, value);
}

void LuaStack::PushInt64(int64_t value) {
    // Integers up to 2^53 either way travel as plain numbers. Beyond that the helper joins a
    // signed high half and an unsigned low half, the reverse of `BoxedInt64At`: 9007199254740993
    // is sent as 2097152 and 1.
    if (value >= -largestExactInteger && value <= largestExactInteger)
        return PushNumber(static_cast<double>(value));
    PushSlot(lua_, machine_.joinInt64);
    PushNumber(static_cast<int32_t>(value >> 32));
    PushNumber(static_cast<uint32_t>(value));
    lua_call(lua_, 2, 1);
}

void LuaStack::PushText(std::string_view text) {
    PushString(lua_, text);
}

void LuaStack::PushPointer(const void* pointer) {
    lua_pushlightuserdata(lua_, const_cast<void*>(pointer));
}

void LuaStack::PushEnum(EnumValue value) {
    // Each pair of type and number gets one object, made at first use and kept by the machine.
    Ref<EnumObject>& object = machine_.enumObjects[{value.type, value.number}];
    if (!object) object = New<EnumObject>(value);
    PushObject(object.Get());
}

void LuaStack::PushClass(const TypeInfo& type) {
    const ScriptScope* scope = machine_.registry.ClassOf(type);
    // A type without a registered class goes out as its name, a form `CheckClass` also takes.
    scope ? PushSlot(lua_, scope->table) : PushText(type.Name());
}

void LuaStack::PushObject(const Object* shared) {
    auto* object = const_cast<Object*>(shared);
    if (!object || object->IsDestroyed()) return PushNil();
    // A pin stands for a script value, so the script gets that value back and not a wrapper around
    // it.
    if (const auto* pinned = Exactly<PinnedValue>(object)) return pinned->Push(*this);
    machine_.objects.Push(lua_, *object);
}

void LuaStack::PushCopy(int index) {
    lua_pushvalue(lua_, index);
}

void LuaStack::PushNewTable() {
    lua_newtable(lua_);
}

// Expects the key at -2 and the value at -1, and pops both. A relative `table` is counted with
// these two in place. No metamethod runs.
void LuaStack::SetEntry(int table) {
    if (Kind(table) != LuaKind::Table) ThrowNot(table, "table");
    // NaN differs even from itself, so comparing the key with itself finds it.
    if (IsNil(-2) || !lua_rawequal(lua_, -2, -2))
        throw Error(ErrorKind::Argument, "a table's key is nil or NaN");
    lua_rawset(lua_, table);
}

void LuaStack::GetEntry(int table) {
    if (Kind(table) != LuaKind::Table) ThrowNot(table, "table");
    lua_rawget(lua_, table);
}

// Takes the previous key from the top, nil to begin, and pushes the next key and value, or nothing
// at the end. The caller must leave the key unchanged between calls.
bool LuaStack::NextEntry(int table) {
    return lua_next(lua_, table);
}

bool LuaStack::IsList(int index) const {
    // A vector or colour is a table as well, but its value type keeps it from passing as a list.
    if (Kind(index) == LuaKind::Table) return !machine_.valueTypes.TypeAt(lua_, index);
    return ExactlyAt<ScriptList>(lua_, index);
}

size_t LuaStack::CheckListSize(int index) const {
    if (IsNil(index)) return 0;
    if (!IsList(index)) ThrowNot(index, "list");
    const auto* list = ExactlyAt<ScriptList>(lua_, index);
    // The raw length ignores metamethods, and in a table with gaps it may stop at any of them.
    return list ? list->Size() : lua_objlen(lua_, index);
}

void LuaStack::PushListItem(int index, size_t item) {
    if (const auto* list = ExactlyAt<ScriptList>(lua_, index)) return list->PushItem(*this, item);
    // Items count from 0 here and from 1 in Lua, so item 0 reads key 1.
    lua_rawgeti(lua_, index, static_cast<int>(item + 1));
}

}  // namespace zorb
