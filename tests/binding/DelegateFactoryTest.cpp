/*
 * Checks how script functions become typed delegates, and how delegates are compared and removed.
 * The tests compare entries, which tie a function to an optional self table, and call the
 * delegates to see what reaches Lua.
 */
#include "binding/BindingTest.h"
#include "binding/DelegateFactory.h"

namespace zorb {
namespace {

class DelegateFactoryTest : public BindingTest {
protected:
    // The source must be an expression, such as a global's name; the chunk returns its value,
    // which has to be a function.
    LuaFunction Function(std::string_view source) {
        return state->Load("return " + std::string(source), "test").Call<LuaFunction>();
    }

    // Rebuilds the typed delegate from the entries and calls it. D must match the type name the
    // delegate was created with.
    template <class D, class... Args>
    static auto Invoke(const Ref<ScriptDelegate>& delegate, Args... args) {
        return Convert<D>::Restore(delegate->entries)(args...);
    }
};

TEST_F(DelegateFactoryTest, AnUnknownTypeIsAScriptErrorThatNamesIt) {
    EXPECT_TRUE(
        FailsWith([&] { DelegateFactory::CreateDelegate("System.Action_Griffin", Function("print")); },
                  "Delegate System.Action_Griffin not register"));
}

TEST_F(DelegateFactoryTest, WithoutAFunctionEveryTypeSharesOneDoNothingDelegate) {
    const auto idle = DelegateFactory::CreateDelegate("System.Func_bool", nullptr);
    // A self table without a function makes no difference: the same delegate comes back, and
    // calling it yields false.
    EXPECT_EQ(idle, DelegateFactory::CreateDelegate("System.Func_bool", nullptr, state->NewTable()));
    EXPECT_FALSE(Invoke<Delegate<bool()>>(idle));
    EXPECT_NE(idle, DelegateFactory::CreateDelegate("System.Action", nullptr));
}

TEST_F(DelegateFactoryTest, OneFunctionSharesItsEntryAndASelfTableMakesAnother) {
    ASSERT_TRUE(
        Runs("heard = {} function Hear(...) heard[#heard + 1] = table.concat({tostring(select(1, ...)), "
             "select(2, ...)}, ' ') end"));
    const LuaFunction hear = Function("Hear");
    const auto first = DelegateFactory::CreateDelegate("System.Action_int", hear);
    const auto second = DelegateFactory::CreateDelegate("System.Action_int", hear);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->entries, second->entries);

    const LuaTable self = state->NewTable();
    const auto withSelf = DelegateFactory::CreateDelegate("System.Action_int", hear, self);
    // Passing nullptr as self is not the same as leaving it out: the function then receives nil as
    // its first argument.
    const auto withNone = DelegateFactory::CreateDelegate("System.Action_int", hear, nullptr);
    EXPECT_NE(withSelf->entries, first->entries);
    Invoke<Action<int>>(first, 1);
    Invoke<Action<int>>(withNone, 2);
    // Without a self, Hear gets just 1 and records "1". With a null self it gets nil and 2, and
    // records "nil 2".
    EXPECT_EQ(Eval<std::string>("table.concat(heard, ',')"), "1,nil 2");
}

TEST_F(DelegateFactoryTest, RemovingTakesOutTheFirstEntryOfTheSameFunctionWhateverItsSelfTable) {
    ASSERT_TRUE(Runs("count = 0 function Count() count = count + 1 end function Other() end"));
    const LuaFunction count = Function("Count");
    const auto plain = DelegateFactory::CreateDelegate("System.Action", count);
    const auto withSelf = DelegateFactory::CreateDelegate("System.Action", count, state->NewTable());
    const auto other = DelegateFactory::CreateDelegate("System.Action", Function("Other"));
    // The entry with a self table stands first, so a removal that compared self tables would take
    // the last entry instead.
    const auto all =
        ScriptDelegate::Of(plain->type, {withSelf->entries[0], other->entries[0], plain->entries[0]});

    const auto once = DelegateFactory::RemoveDelegate(*all, count);
    EXPECT_EQ(once->entries, (DelegateEntries{other->entries[0], plain->entries[0]}));
    const auto byDelegate = DelegateFactory::RemoveDelegate(*all, *plain);
    EXPECT_EQ(byDelegate->entries, once->entries);
    // Takes Count and then Other from what was left; with no entries remaining, the result is null
    // and not an empty delegate.
    EXPECT_EQ(DelegateFactory::RemoveDelegate(*DelegateFactory::RemoveDelegate(*once, count), *other),
              nullptr);

    // The removals above left this delegate as it was. It still holds Other and one Count, so the
    // counter ends at 1.
    Invoke<Action<>>(once);
    EXPECT_EQ(Eval<int>("count"), 1);
}

}  // namespace
}  // namespace zorb
