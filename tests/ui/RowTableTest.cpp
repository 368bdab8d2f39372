/*
 * Checks that RowTable finds the same rows in a window as testing each row's rectangle would, and
 * that it refuses negative and repeated keys. Rows of a column run down from y = 0, and a window
 * is given by its lower edge and height, hence the negative y values.
 */
#include "ui/list/RowTable.h"

#include "support/EngineTest.h"

namespace zorb {
namespace {

RowTable Column(int rows, Vector2 cell = {100, 50}, Vector2 spacing = {0, 0}) {
    const RowLayout layout{.horizontal = false, .cell = cell, .spacing = spacing};
    RowTable table;
    table.Reset(layout);
    // The rows come from the layout that the table was reset with, and a row's key is its index.
    for (int i = 0; i < rows; ++i) table.Add({layout.RowAt(i), i});
    return table;
}

std::vector<int> Visible(const RowTable& table, const Rect& window) {
    std::vector<int> visible;
    table.FindVisible(window, visible);
    return visible;
}

TEST(RowTable, RowsThatTouchTheWindowAreNotVisible) {
    const RowTable table = Column(100);
    // A window of four rows resting at a row boundary shows exactly four.
    EXPECT_EQ(Visible(table, {0, -200, 100, 200}), (std::vector{0, 1, 2, 3}));
    // This window spans -225 to -25, so it cuts rows 0 and 4. In the one before, from -200 to 0,
    // row 4 merely touches the lower edge and is left out.
    EXPECT_EQ(Visible(table, {0, -225, 100, 200}), (std::vector{0, 1, 2, 3, 4}));
    EXPECT_EQ(Visible(table, {0, -5000, 100, 200}), (std::vector{96, 97, 98, 99}));
    EXPECT_TRUE(Visible(table, {0, -9000, 100, 200}).empty());
    EXPECT_TRUE(Visible(table, {0, 10, 100, 200}).empty());
    EXPECT_TRUE(Visible(table, {0, NAN, 100, 200}).empty());
}

TEST(RowTable, AgreesWithTestingEveryRow) {
    RowTable table = Column(200, {30, 20}, {0, 5});
    const RowLayout other{.cell = {30, 33}};
    table.Add({other.RowAt(200), 200});  // A row laid out with another size: every row is tested.
    const RowLayout row{.horizontal = true, .cell = {30, 20}, .spacing = {7, 0}};
    RowTable across;
    across.Reset(row);
    for (int i = 0; i < 200; ++i) across.Add({row.RowAt(i), i});
    // The uneven step puts the window at many different offsets to the rows, starting before the
    // first one.
    for (float at = -10; at < 5000; at += 13.7f) {
        for (const RowTable* subject : {&table, &across}) {
            const Rect window = subject == &table ? Rect{0, -at - 90, 30, 90} : Rect{at, -20, 90, 20};
            std::vector<int> expected;
            // Key 200 exists in the column alone; in the other table Find gives null for it and
            // the row is skipped.
            for (int i = 0; i <= 200; ++i) {
                if (const CustomRect* rect = subject->Find(i); rect && rect->Overlaps(window))
                    expected.push_back(i);
            }
            EXPECT_EQ(Visible(*subject, window), expected) << at;
        }
    }
}

TEST(RowTable, KeysAreUnique) {
    RowTable table = Column(3);
    EXPECT_TRUE(FailsWith([&] { table.Add({{}, 2}); }, "same key"));
    table.Remove(2);
    table.Remove(7);
    // Three rows less the removed one: the refused row was not added, and removing the unknown key
    // 7 changed nothing.
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Find(2), nullptr);
    EXPECT_EQ(table.Find(-1), nullptr);
    EXPECT_TRUE(FailsWith([&] { table.Add({{}, -1}); }, "negative"));
}

}  // namespace
}  // namespace zorb
