/*
 * Checks how C++ handles on Lua values behave when another handle lets go or the state closes: a
 * released or orphaned handle tests as false and refuses calls, while the remaining ones keep
 * working.
 */
#include "support/ScriptTest.h"

namespace zorb {
namespace {

class LuaReferenceTest : public ScriptTest {};

TEST_F(LuaReferenceTest, OneHolderLettingGoNeverBreaksAnother) {
    ASSERT_TRUE(Runs("score = {points = 3} function Points() return score.points end"));
    LuaFunction first = state->FindFunction("Points");
    const LuaFunction second = state->FindFunction("Points");
    const LuaTable table = state->FindTable("score");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.Identity(), second.Identity()) << "one value is pinned once";

    first.Release();
    // With the global cleared and a full collection run, the pin behind second is what keeps the
    // function alive, so first must not have taken it away.
    ASSERT_TRUE(Runs("Points = nil collectgarbage()"));
    EXPECT_FALSE(first);
    EXPECT_TRUE(FailsWith([&] { first.Call(); }, "the script reference is empty"));
    EXPECT_EQ(second.Call<int>(), 3);
    table.Set("points", 5);
    EXPECT_EQ(second.Call<int>(), 5);
}

TEST_F(LuaReferenceTest, AReferenceIntoAClosedStateCountsAsNone) {
    ASSERT_TRUE(Runs("score = {points = 3} function Points() return score.points end"));
    const LuaFunction points = state->FindFunction("Points");
    const LuaTable table = state->FindTable("score");
    state->Close();
    state = nullptr;

    EXPECT_FALSE(points);
    EXPECT_FALSE(table);
    EXPECT_EQ(points, LuaFunction());
    EXPECT_TRUE(FailsWith([&] { points.Call(); }, "closed"));
    EXPECT_TRUE(FailsWith([&] { table.Get<int>("points"); }, "closed"));
    // Unlike Call, CallIfSet does nothing on an empty reference, so the check is that no exception
    // leaves this line.
    points.CallIfSet();
}

}  // namespace
}  // namespace zorb
