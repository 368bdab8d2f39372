/*
 * Checks a list that shows many rows through a few reused cells inside a scroll view. The
 * fixture's window is 200 high and its rows 50, so four rows fit exactly and a fifth is needed
 * when rows are cut at both ends. Tests change the row count or the content's position, step a
 * frame so that the cells are bound again, and compare the rows shown.
 */
#include "ui/list/UIWrapContent.h"

#include "engine/scene/Instantiate.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/canvas/RectMask.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

/// A vertical scroll view 100 wide and 200 high, its viewport, and the content with the list.
class ListTest : public EngineTest {
public:
    // Declaration order matters: each initializer uses the transform of an object declared above
    // it.
    Ref<Canvas> canvas = Spawn<Canvas>();
    Ref<ScrollRect> scroll = Spawn<ScrollRect>(&canvas->GetTransform());
    Ref<RectMask> viewport = Spawn<RectMask>(&scroll->GetTransform());
    Ref<UIWrapContent> list = Spawn<UIWrapContent>(&viewport->GetTransform());
    Ref<SceneObject> cell = New<SceneObject>("Cell");

    ListTest() {
        scroll->GetRectTransform().SetSizeDelta({100, 200});
        scroll->content = &list->GetRectTransform();
        scroll->horizontal = false;
        viewport->GetRectTransform().Stretch();
        RectTransform& content = list->GetRectTransform();
        // With anchors and pivot at the top left, the content's anchored y is the distance
        // scrolled down.
        content.SetAnchorMin({0, 1});
        content.SetAnchorMax({0, 1});
        content.SetPivot({0, 1});
        content.SetSizeDelta({100, 0});
        cell->AddComponent<RectMask>();
        cell->SetActive(false);
        list->SetCellSize(100, 50);
        list->SetSpacingSize(0, 0);
    }

    /// The data index that each active cell shows.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (const auto& item : list->mContentItemList) {
            // Hidden cells can still carry a row index from earlier, so only active ones count.
            // Sorting is needed because cells are reused and need not be in row order.
            if (item->GetSceneObject().ActiveSelf()) shown.push_back(item->CstRect()->mIndex);
        }
        std::ranges::sort(shown);
        return shown;
    }
};

TEST_F(ListTest, BindsTheRowsInViewToItsCells) {
    const auto cells = list->InitRenderList(cell);
    ASSERT_TRUE(cells);
    EXPECT_EQ(cells->size(), 5u) << "ceil(200 / 50) + 1";
    EXPECT_FALSE(list->InitRenderList(cell));
    EXPECT_TRUE(FailsWith([&] { list->AddItem(1); }, "same key")) << "the cells still hold rows 0 to 4";
    list->SetMaxIndex(1000);
    // Adding INT_MAX to the 1000 rows would overflow an int, so AddItem must refuse it before
    // changing the count.
    for (const auto& call : std::vector<std::function<void()>>{[&] { list->SetMaxIndex(-1); },
                                                               [&] { list->SetMaxIndex(INT_MAX); },
                                                               [&] { list->AddItem(INT_MAX); }})
        EXPECT_TRUE(FailsWith(call, "rows is not from 0")) << "and the list keeps its 1000 rows";
    EXPECT_TRUE(scroll->vertical);
    Step();
    EXPECT_EQ(Shown(), (std::vector{0, 1, 2, 3})) << "the fifth row only touches the window";
    list->GetRectTransform().SetAnchoredPosition({0, 75});
    Step();
    // The window now spans 75 to 275. Row 1 (50 to 100) and row 5 (250 to 300) are both cut, so
    // all five cells are in use.
    EXPECT_EQ(Shown(), (std::vector{1, 2, 3, 4, 5}));
    EXPECT_EQ(list->GetRectTransform().SizeDelta(), Vector2(100, 50000));

    // The argument is a number of rows to take away, not an index, and it may exceed what is
    // there.
    list->RemoveItem(2000);
    EXPECT_EQ(list->maxIndex, 0) << "stops at no rows";
    EXPECT_FALSE(scroll->vertical);
    Step();
    EXPECT_TRUE(Shown().empty());

    // A free cell that something else showed is hidden again by the next pass.
    list->mContentItemList[2]->GetSceneObject().SetActive(true);
    Step();
    EXPECT_FALSE(list->mContentItemList[2]->GetSceneObject().ActiveSelf());
}

TEST_F(ListTest, AdoptedChildrenAreTheCellsAndARowWithoutOneWaits) {
    for (int i = 0; i < 2; ++i) Instantiate(*cell, &list->GetTransform(), false);
    list->InitRenderList();
    EXPECT_EQ(list->maxIndex, 0);
    EXPECT_EQ(Shown(), (std::vector{0, 1})) << "each child shows its own row at once";
    // Raising the row count creates no cells here, so rows 2 and 3 stay empty although they are in
    // view.
    list->SetMaxIndex(10);
    Step();
    EXPECT_EQ(Shown(), (std::vector{0, 1})) << "four rows in view, two cells";
}

TEST_F(ListTest, LocatesARowOverFrames) {
    list->InitRenderList(cell);
    list->SetMaxIndex(100);
    // Row 100 of 100 is still accepted below; 101 is the first one refused.
    EXPECT_TRUE(FailsWith([&] { list->LocateRenderItemAtIndex(101, 1); }, "Locate Index Error101"));
    list->GetRectTransform().SetAnchoredPosition({0, 30});
    list->LocateRenderItemAtIndex(10, 1);
    EXPECT_EQ(list->GetRectTransform().AnchoredPosition().y, 0) << "a column starts from the top";
    StepFor(0.5f);
    // Rows are counted from 1 here: row 10 starts at (10 - 1) * 50 = 450, and half of that is 225.
    EXPECT_NEAR(list->GetRectTransform().AnchoredPosition().y, 225, 1) << "halfway after half the time";
    StepFor(1);
    EXPECT_EQ(list->GetRectTransform().AnchoredPosition().y, 450);
    list->LocateRenderItemAtIndex(100, 0);
    Step();
    // Row 100 starts at 4950, but the content is 5000 high and the window 200, so the position is
    // held at 4800.
    EXPECT_EQ(list->GetRectTransform().AnchoredPosition().y, 5000 - 200)
        << "the end stays at the window's end";
}

}  // namespace
}  // namespace zorb
