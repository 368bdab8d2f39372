/*
 * Checks how a Lua table is copied into a tree of KeyValueData nodes, how the keys are ordered,
 * and how edited values travel back. Tests build a table with Eval, pass it to UpdateVo and walk
 * view->data. Edits are made on that tree, and SetKeyValue then carries them into the Lua table,
 * so UpdateVo has to come first.
 */
#include "support/ScriptTest.h"
#include "tools/inspect/LuaTableView.h"

namespace zorb {
namespace {

using LuaTableViewTest = ScriptTest;

// Gives the key texts in stored order; a key that is not a string becomes "#", so its position
// still shows.
std::vector<std::string> KeyTexts(const KeyValueData& node) {
    std::vector<std::string> texts;
    for (const Value& key : node.keys) texts.push_back(key.If<std::string>() ? *key.If<std::string>() : "#");
    return texts;
}

// Null covers three cases: no such key, a value that is not an object, and an object of another
// type. The tests rely on this, as a table left unexpanded also gives null.
Ref<KeyValueData> Child(const KeyValueData& node, std::string_view key) {
    const Value* value = node.Find(Value(std::string(key)));
    if (!value || !value->If<Ref<Object>>()) return nullptr;
    return dynamic_cast<KeyValueData*>(value->If<Ref<Object>>()->Get());
}

TEST_F(LuaTableViewTest, CopiesTheTreeWithSortedKeysAndEachTableOnce) {
    const Ref<LuaTableView> view = Spawn<LuaTableView>();
    const LuaTable table = Eval<LuaTable>(R"(
        (function()
            local shared = {y = 4}
            local t = {b = 1, a = 2, c = {x = 3}, _class_type = "Hero", s1 = shared, s2 = shared}
            return t
        end)())");
    view->UpdateVo(table);
    ASSERT_TRUE(view->data);
    const KeyValueData& root = *view->data;
    EXPECT_EQ(root.name, table.ToString());
    EXPECT_EQ(KeyTexts(root), (std::vector<std::string>{"a", "b", "c", "s1", "s2"}))
        << "_class_type is never kept";
    EXPECT_EQ(FromValue<int>(*root.Find(Value(std::string("a")))), 2);
    EXPECT_EQ(FromValue<int>(*root.Find(Value(std::string("b")))), 1);
    const Ref<KeyValueData> c = Child(root, "c");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, "c");
    EXPECT_EQ(KeyTexts(*c), std::vector<std::string>{"x"});

    // The shared table is expanded where the walk first meets it; the other key keeps the plain table.
    const bool first = static_cast<bool>(Child(root, "s1"));
    const bool second = static_cast<bool>(Child(root, "s2"));
    // Lua does not fix the order in which a table is traversed, so the test cannot say which key
    // wins. Demanding that the flags differ means exactly one expansion.
    EXPECT_NE(first, second);
    // The root is expanded once more below itself, and that copy ends the cycle.
    view->UpdateVo(Eval<LuaTable>("(function() local t = {n = 1}; t.self = t; return t end)()"));
    const Ref<KeyValueData> self = Child(*view->data, "self");
    ASSERT_TRUE(self);
    // The inner self stays a plain table, for which Child gives null. Without that stop the copy
    // would go on without end.
    EXPECT_FALSE(Child(*self, "self"));
}

TEST_F(LuaTableViewTest, MixedKeysSortTextsFirstThenNumbersByValue) {
    // Integers and a double are mixed, so that -1, 2.5, 10 needs a comparison across number types;
    // the boolean sorts after the numbers.
    const std::vector<Value> keys = {Value(int64_t{10}), Value(std::string("b")), Value(2.5),
                                     Value(true),        Value(std::string("a")), Value(int64_t{-1})};
    std::vector<Value> sorted = keys;
    std::sort(sorted.begin(), sorted.end(), &LuaTableView::KeyLess);
    EXPECT_EQ(sorted, (std::vector<Value>{Value(std::string("a")), Value(std::string("b")),
                                          Value(int64_t{-1}), Value(2.5), Value(int64_t{10}), Value(true)}));

    // Texts as a reader orders them, not by their bytes, which would put every capital first.
    std::vector<Value> texts;
    // Byte order would start 10, Apple, ID, Name, Zone, _id, apple. The expected order ignores
    // case until two words are otherwise equal, then puts the small letter first (apple, Apple).
    // ID precedes id2 as the shorter of two words with the same start.
    for (const char* key : {"name", "Zone", "_id", "Name", "id2", "10", "apple", "中文", "ID", "Apple"})
        texts.emplace_back(std::string(key));
    std::sort(texts.begin(), texts.end(), &LuaTableView::KeyLess);
    std::vector<std::string> order;
    for (const Value& key : texts) order.push_back(*key.If<std::string>());
    EXPECT_EQ(order, (std::vector<std::string>{"_id", "10", "apple", "Apple", "ID", "id2", "name", "Name",
                                               "Zone", "中文"}));
}

TEST_F(LuaTableViewTest, WritesEditedLeavesBackRaw) {
    const Ref<LuaTableView> view = Spawn<LuaTableView>();
    // count is assigned without local, so it is a global that shares writes with the handler and
    // can be called by a later Eval.
    const LuaTable table = Eval<LuaTable>(R"(
        (function()
            local writes = 0
            local t = setmetatable({hp = 1, inner = {mp = 2}}, {__newindex = function() writes = writes + 1 end})
            count = function() return writes end
            return t
        end)())");
    view->UpdateVo(table);
    for (auto& [key, value] : view->data->keyValue) {
        // value refers into the tree, so this edits the node in place; the Lua table keeps 1 until
        // SetKeyValue runs.
        if (key == Value(std::string("hp"))) value = Value(int64_t{50});
    }
    // inner has a single entry, so index 0 is mp. SetKeyValue is called on the root alone and must
    // carry this nested edit too.
    Child(*view->data, "inner")->keyValue[0].second = Value(int64_t{60});
    view->SetKeyValue(view->vo, view->data);
    EXPECT_EQ(table.Get<int>("hp"), 50);
    EXPECT_EQ(table.Get<LuaTable>("inner").Get<int>("mp"), 60);
    EXPECT_EQ(Eval<int>("count()"), 0) << "no metatable handler runs";
}

TEST_F(LuaTableViewTest, NullAndReleasedTablesAreRefused) {
    const Ref<LuaTableView> view = Spawn<LuaTableView>();
    EXPECT_TRUE(FailsWith([&] { view->UpdateVo(LuaTable()); }, "lua 传过来的vo 为null"));
    EXPECT_FALSE(view->data);

    LuaTable table = Eval<LuaTable>("{hp = 1}");
    view->UpdateVo(table);
    const Ref<KeyValueData> data = view->data;
    // This is a second handle on the same table. Releasing it leaves the first one usable, as the
    // last read of hp shows, and writing through it logs an error.
    LuaTable released = table;
    released.Release();
    view->SetKeyValue(released, data);
    EXPECT_EQ(log.TakeErrors("table is not alive"), 1);
    EXPECT_EQ(table.Get<int>("hp"), 1);

    view->DisposeVo();
    EXPECT_FALSE(view->vo);
    EXPECT_FALSE(view->data);
}

}  // namespace
}  // namespace zorb
