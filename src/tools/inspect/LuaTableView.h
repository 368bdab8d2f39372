#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/Component.h"
#include "script/LuaFunction.h"
#include "script/LuaTable.h"

namespace zorb {

/// One node of a script table copied for inspection: its sorted keys, and under each either the leaf value
/// or the node of a nested table.
class KeyValueData : public Object {
public:
    LuaTable luaTable;  ///< The table this node mirrors.
    std::string name;   ///< The key it hangs under; for the root, the table's own text.
    std::vector<Value> keys;
    std::vector<std::pair<Value, Value>> keyValue;  ///< A leaf, or a `KeyValueData` for a nested table.

    static void Describe(Type<KeyValueData>& type);

    /// What is kept under the key; none when nothing is.
    const Value* Find(const Value& key) const;
};

/// Through which the scripts expose one of their tables for inspection: copies it into a tree of
/// `KeyValueData`, and writes edited leaves back. Each table is expanded once a build, where it is first met,
/// so that cycles end.
class LuaTableView : public Component {
public:
    LuaTable vo;             ///< The root table.
    Ref<KeyValueData> data;  ///< Its copy.
    LuaFunction myLuaFunc;   ///< Kept for the scripts; never called.

    static void Describe(Type<LuaTableView>& type);

    void UpdateVo(const LuaTable& table);
    void SetUpdateFunc(const LuaFunction& func) { myLuaFunc = func; }
    void DisposeVo();
    void SetKeyValue(const LuaTable& table, const Ref<KeyValueData>& node);

    void OnDestroyed() override { DisposeVo(); }

    /// The order of the keys: texts first, as a reader orders them (by the alphabet whatever the case, marks
    /// before digits before letters); then numbers, by value; then the rest, by their text.
    static bool KeyLess(const Value& a, const Value& b);

private:
    using Visited = std::unordered_set<const void*>;
    static void Build(KeyValueData& node, const LuaTable& table, std::string name, Visited& visited);
};

}  // namespace zorb
