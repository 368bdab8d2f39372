#pragma once

#include "script/Convert.h"
#include "script/LuaReference.h"

namespace zorb {

/// A counted handle to a script table. Reads and writes are raw: no metamethod runs.
class LuaTable : public LuaReference {
public:
    LuaTable() = default;
    LuaTable(std::nullptr_t) {}

    /// None unless the value is a script table.
    explicit LuaTable(const Value& value) : LuaReference(value, LuaKind::Table) {}

    template <class Result = Value, class Key>
    Result Get(const Key& key) const {
        ScriptCall call(GetState());
        call.Stack().Return(*this, key);
        call.Stack().GetEntry(-2);
        return call.Stack().Get<Result>(-1);
    }

    template <class Key, class Item>
    void Set(const Key& key, const Item& item) const {
        ScriptCall call(GetState());
        call.Stack().Return(*this, key, item);
        call.Stack().SetEntry(-3);
    }

    /// The number of entries from 1 on.
    int Length() const;

    /// Every key with its value, in the machine's order. Nested tables and functions are references.
    std::vector<std::pair<Value, Value>> Entries() const;
};

template <>
struct Convert<LuaTable> : detail::ReferenceConvert<LuaTable, LuaKind::Table> {};

}  // namespace zorb
