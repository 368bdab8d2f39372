/*
 * Copies a script table into a tree of nodes for inspection and writes the tree's values back.
 * UpdateVo starts a fresh tree, and Build fills it depth first, with a set of tables already met
 * to end cycles. A node's `keys` are sorted for display while its `keyValue` pairs keep the order
 * of the table's entries, so values are looked up by key, not by index. SetKeyValue walks the same
 * tree and stores leaves into the tables the nodes came from.
 */
#include "tools/inspect/LuaTableView.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/base/Type.h"

namespace zorb {
namespace {

/// A reference into the machine that no longer holds anything.
bool IsDeadReference(const Value& value) {
    const auto* object = value.If<Ref<Object>>();
    if (!object) return false;
    return !*object;
}

// Kinds of key not handled here give an empty text. KeyLess then finds them equal, and the stable
// sort leaves them in the order they came.
std::string KeyText(const Value& key) {
    if (const auto* text = key.If<std::string>()) return *text;
    if (const auto* integer = key.If<int64_t>()) return std::to_string(*integer);
    if (const auto* number = key.If<double>()) return fmt::format("{}", *number);
    if (const auto* flag = key.If<bool>()) return *flag ? "true" : "false";
    if (const LuaTable table(key); table) return table.ToString();
    return {};
}

/// Where a byte stands in the order that people read: marks, then digits, then letters by the alphabet,
/// then everything beyond ASCII by its code.
int Weight(unsigned char c) {
    // The bands do not overlap: '_' gives 0x15F, '5' gives 0x235, and 'b' and 'B' both give 0x302,
    // so case does not count here.
    if (c >= 'a' && c <= 'z') return 0x300 + (c - 'a') * 2;
    if (c >= 'A' && c <= 'Z') return 0x300 + (c - 'A') * 2;
    if (c >= '0' && c <= '9') return 0x200 + c;
    if (c >= 0x80) return 0x400 + c;
    return 0x100 + c;
}

/// Texts as a reader orders them: by the alphabet whatever the case, a small letter before the same capital,
/// and byte by byte only when nothing else tells them apart.
int CompareTexts(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const int left = Weight(static_cast<unsigned char>(a[i]));
        const int right = Weight(static_cast<unsigned char>(b[i]));
        if (left != right) return left < right ? -1 : 1;
    }
    // Reached when the common part has equal weights, so "item" comes before "Item2" by length.
    // "item" and "Item" go on to the loop below, where the small letter wins.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = 0; i < common; ++i) {
        const bool smallLeft = std::islower(static_cast<unsigned char>(a[i])) != 0;
        const bool smallRight = std::islower(static_cast<unsigned char>(b[i])) != 0;
        if (smallLeft != smallRight) return smallLeft ? -1 : 1;
    }
    return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
}

// The key must be a number: for anything else the last line would dereference null. KeyLess makes
// sure by its rank. Integers beyond 2^53 may round to the same double and then count as equal.
double NumberOf(const Value& key) {
    if (const auto* integer = key.If<int64_t>()) return static_cast<double>(*integer);
    return *key.If<double>();
}

}  // namespace

void KeyValueData::Describe(Type<KeyValueData>& type) {
    type.Field("name", &KeyValueData::name).Field("keys", &KeyValueData::keys);
}

// Searches in a line and returns the first match. The pointer leads into `keyValue` and holds only
// until that list changes.
const Value* KeyValueData::Find(const Value& key) const {
    for (const auto& [stored, value] : keyValue) {
        if (stored == key) return &value;
    }
    return nullptr;
}

void LuaTableView::Describe(Type<LuaTableView>& type) {
    type.Field("data", &LuaTableView::data);
}

bool LuaTableView::KeyLess(const Value& a, const Value& b) {
    const auto rank = [](const Value& key) { return key.If<std::string>() ? 0 : key.IsNumber() ? 1 : 2; };
    const int rankA = rank(a), rankB = rank(b);
    if (rankA != rankB) return rankA < rankB;
    if (rankA == 0) return CompareTexts(*a.If<std::string>(), *b.If<std::string>()) < 0;
    if (rankA == 1) return NumberOf(a) < NumberOf(b);
    return KeyText(a) < KeyText(b);
}

void LuaTableView::UpdateVo(const LuaTable& table) {
    // Checked before anything is replaced, so a null table leaves the former root and copy in
    // place.
    if (!table) throw Error(ErrorKind::NullReference, "lua 传过来的vo 为null");
    vo = table;
    data = New<KeyValueData>();
    data->luaTable = table;
    Visited visited;
    Build(*data, table, table.ToString(), visited);
}

void LuaTableView::DisposeVo() {
    vo.Release();
    data = nullptr;
}

void LuaTableView::Build(KeyValueData& node, const LuaTable& table, std::string name, Visited& visited) {
    if (!table) return;
    node.name = std::move(name);
    for (auto& [key, value] : table.Entries()) {
        if (key.IsNone() || value.IsNone() || IsDeadReference(key) || IsDeadReference(value)) continue;
        // This key is left out of both lists, so it is neither shown nor written back.
        if (KeyText(key) == "_class_type") continue;
        node.keys.push_back(key);
        const LuaTable nested(value);
        // A table met before is kept as a plain leaf holding the table itself, and SetKeyValue
        // writes that same reference back.
        if (!nested || visited.contains(nested.Identity())) {
            node.keyValue.emplace_back(key, value);
            continue;
        }
        const auto child = New<KeyValueData>();
        child->luaTable = nested;
        node.keyValue.emplace_back(key, Value(Ref<Object>(child)));
        // Marked before descending, so that a path leading back to this table from inside it stops
        // there.
        visited.insert(nested.Identity());
        Build(*child, nested, KeyText(key), visited);
    }
    std::stable_sort(node.keys.begin(), node.keys.end(), &KeyLess);
}

void LuaTableView::SetKeyValue(const LuaTable& table, const Ref<KeyValueData>& node) {
    if (!table) return Log::Error("table is not alive");
    if (!node) return;
    for (const Value& key : node->keys) {
        const Value* value = node->Find(key);
        if (!value) continue;
        if (const auto* object = value->If<Ref<Object>>()) {
            if (const Ref<KeyValueData> child = dynamic_cast<KeyValueData*>(object->Get())) {
                // Writes into the nested table itself and does not replace it in its parent, so
                // other references to it see the edits. If that table is gone, only its branch is
                // given up and the remaining keys go on.
                SetKeyValue(child->luaTable, child);
                continue;
            }
        }
        table.Set(key, *value);
    }
}

}  // namespace zorb
