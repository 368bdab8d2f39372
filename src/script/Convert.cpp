/*
 * Carries values between Lua and the engine's `Value`, in two depths. `Get` reads simple values
 * directly and keeps a plain table or function as a pinned reference, so the script and the engine
 * go on sharing it. `GetData` instead copies tables through `DataAt`, `ListData` and `TableData`,
 * which call one another with a depth one greater at each level. `Push` visits the stored
 * alternative and builds new tables for lists and records.
 */
#include "script/Convert.h"

#include "script/LuaReference.h"
#include "script/machine/Machine.h"
#include "script/objects/EnumObject.h"

namespace zorb {
namespace {

/// A table that holds itself would otherwise be copied without end.
constexpr int deepestData = 64;

// `Count` stands for "no value type" and has no case, so a plain table reaches the default and is
// pinned. A `Bounds` or `LayerMask` table is pinned here too.
Value TableValue(LuaStack& stack, int index) {
    switch (stack.GetMachine().valueTypes.TypeAt(stack.Lua(), index).value_or(ValueType::Count)) {
        case ValueType::Vector2: return stack.Get<Vector2>(index);
        case ValueType::Vector3: return stack.Get<Vector3>(index);
        case ValueType::Vector4: return stack.Get<Vector4>(index);
        case ValueType::Quaternion: return stack.Get<Quaternion>(index);
        case ValueType::Color: return stack.Get<Color>(index);
        default: return PinnedValue::At(stack, index);
    }
}

Value UserdataValue(LuaStack& stack, int index) {
    // This test must come first: enumeration constants are pushed as objects, so the handle test
    // would return the object instead of its enum value.
    if (const auto* constant = ExactlyAt<EnumObject>(stack.Lua(), index)) return constant->value;
    if (const ObjectHandle* handle = HandleAt(stack.Lua(), index)) return handle->object;
    return PinnedValue::At(stack, index);
}

Value DataAt(LuaStack& stack, int index, int depth);

Value ListData(LuaStack& stack, int index, int depth) {
    Value::List items;
    for (size_t item = 0, count = stack.CheckListSize(index); item < count; ++item) {
        stack.PushListItem(index, item);
        items.push_back(DataAt(stack, -1, depth + 1));
        // Popping each round also keeps a relative index right: nested calls pass -1, which must
        // name the list again before the next item is pushed.
        stack.Pop();
    }
    return items;
}

Value TableData(LuaStack& stack, int index, int depth) {
    // Any items from 1 make it a list, and only those are read: `{5, 6}` gives two items, `{a =
    // 1}` a record.
    if (stack.CheckListSize(index) > 0) return ListData(stack, index, depth);

    Value::Record entries;
    // The walk keeps a key and a value on the stack, so a relative index would soon name something
    // else.
    const int table = stack.Absolute(index);
    for (stack.PushNil(); stack.NextEntry(table); stack.Pop()) {
        // The kind is tested before `CheckText`, which would turn a number key into a string in
        // place and upset `lua_next`.
        if (stack.Kind(-2) != LuaKind::String) stack.ThrowNot(-2, "a text as key");
        entries.emplace_back(stack.CheckText(-2), DataAt(stack, -1, depth + 1));
    }
    // An empty table could be either; it counts as an empty list.
    return entries.empty() ? Value(Value::List()) : Value(std::move(entries));
}

Value DataAt(LuaStack& stack, int index, int depth) {
    // The outermost table has depth 0, so depth 64 still passes and 65 throws.
    if (depth > deepestData) throw Error(ErrorKind::Argument, "the table is nested too deeply");
    if (ExactlyAt<ScriptList>(stack.Lua(), index)) return ListData(stack, index, depth);
    if (const auto* box = ExactlyAt<BoxedRecord>(stack.Lua(), index)) {
        // A record is saved through its type's description. One with neither a description nor the
        // `Rect` type falls through to `Get<Value>`.
        if (box->Type().description) return box->Type().description().Save(box->Address());
        if (stack.Is<Rect>(index)) return ToValue(stack.Get<Rect>(index));
    }
    if (stack.Kind(index) != LuaKind::Table) return stack.Get<Value>(index);

    const auto type = stack.GetMachine().valueTypes.TypeAt(stack.Lua(), index);
    // `TableValue` would pin these two instead of copying their contents.
    if (type == ValueType::LayerMask) return ToValue(stack.Get<LayerMask>(index));
    if (type == ValueType::Bounds) return ToValue(stack.Get<Bounds>(index));
    return type ? TableValue(stack, index) : TableData(stack, index, depth);
}

struct ValuePusher {
    LuaStack& stack;

    void operator()(std::monostate) const { stack.PushNil(); }
    void operator()(EnumValue value) const { stack.PushEnum(value); }
    void operator()(const auto& value) const { stack.Push(value); }
    void operator()(const Value::List& items) const { stack.Push(TableOf(items)); }

    void operator()(const Value::Record& entries) const {
        stack.PushNewTable();
        for (const auto& [key, value] : entries) {
            // The new table lies below the key and the value, hence -3.
            stack.Return(key, value);
            stack.SetEntry(-3);
        }
    }
};

}  // namespace

void Convert<ByteArray>::Push(LuaStack& stack, const ByteArray& array) {
    ScriptList::PushCopy(stack, detail::listTypeOf<Bytes>, Erase(new Bytes(array.bytes)));
}

void* Convert<void*>::Get(LuaStack& stack, int index) {
    // Nil passes and gives a null pointer. Full userdata is refused here, although
    // `lua_touserdata` would return an address for it.
    if (!Test(stack, index) && !stack.IsNil(index)) stack.ThrowNot(index, "pointer");
    return lua_touserdata(stack.Lua(), index);
}

Value Convert<Value>::Get(LuaStack& stack, int index) {
    switch (stack.Kind(index)) {
        case LuaKind::None:
        case LuaKind::Nil: return {};
        case LuaKind::Boolean: return stack.Truth(index);
        case LuaKind::Number: return stack.CheckNumber(index);
        case LuaKind::String: return stack.CheckText(index);
        case LuaKind::Table: return TableValue(stack, index);
        case LuaKind::Userdata: return UserdataValue(stack, index);
        default: return PinnedValue::At(stack, index);
    }
}

void Convert<Value>::Push(LuaStack& stack, const Value& value) {
    std::visit(ValuePusher{stack}, value.Data());
}

Value Convert<Value>::GetData(LuaStack& stack, int index) {
    return DataAt(stack, index, 0);
}

Value detail::CheckReference(LuaStack& stack, int index, LuaKind kind) {
    if (stack.Kind(index) != kind && stack.Kind(index) != LuaKind::Nil) {
        stack.ThrowNot(index, lua_typename(stack.Lua(), static_cast<int>(kind)));
    }
    return PinnedValue::At(stack, index);
}

}  // namespace zorb
