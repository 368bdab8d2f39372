#pragma once

#include "engine/widgets/controls/ScrollRect.h"
#include "script/LuaFunction.h"
#include "ui/list/RowTable.h"

namespace zorb {

/// Sits on each cell of a recycling list and remembers the row that the cell shows.
class UIContentItem : public Component {
public:
    int realIndex = 0;  ///< The cell's place in the pool, from 0.

    static void Describe(Type<UIContentItem>& type);

    const std::optional<CustomRect>& CstRect() const { return mCstRect; }

    /// A row shows the cell's object; none hides it.
    void SetCstRect(const std::optional<CustomRect>& rect);

private:
    std::optional<CustomRect> mCstRect;
};

/// A list of many rows over a few cells. It sits on a scroll view's content (scroll view, viewport, content),
/// lays its rows out in one row or one column, and each frame binds the rows that the window shows to free
/// cells, asking the scripts to fill each through `onInitializeItem(cell, data index, cell index)`. Finding
/// the rows in view costs the same for any number of rows, and scrolling allocates nothing.
class UIWrapContent : public Widget {
public:
    Vector2 mCellSize;
    Vector2 mSpacingSize;          ///< x between cells of a row, y between those of a column.
    Ref<SceneObject> mRenderItem;  ///< The cell template.
    int mRenderCount = 0;
    Vector2 mMaskSize;
    Rect mMaskRect;  ///< The window, in the content's space, whose origin is its top left corner.
    Ref<ScrollRect> mScrollRect;
    Ref<RectTransform> mRectTransform;
    std::vector<Ref<UIContentItem>> mContentItemList;
    bool mIsInit = false;
    LuaFunction onInitializeItem;
    bool mHorizontal = false;  ///< One row left to right; otherwise one column top to bottom.
    int minIndex = 0;          ///< Kept for the scripts.
    int maxIndex = 0;          ///< The number of rows.

    static void Describe(Type<UIWrapContent>& type);

    void SetOnInitializeItem(const LuaFunction& function) { onInitializeItem = function; }
    /// Does nothing for an object without the component.
    static void SetOnInitializeItem(const Ref<SceneObject>& object, const LuaFunction& function);

    void InitScrollDirection();
    /// Makes the content's children the cells.
    void InitRenderList();
    /// Makes as many cells as the window can show at once, from the template; none once initialised.
    std::optional<std::vector<Ref<SceneObject>>> InitRenderList(const Ref<SceneObject>& renderItem);

    void SetMaxIndex(int count);
    void AddItem(int count);
    /// Stops at no rows.
    void RemoveItem(int count);

    /// Binds the rows in view; once initialised it also runs each frame.
    void UpdateRender();

    float GetBlockSizeX() const { return mCellSize.x + mSpacingSize.x; }
    float GetBlockSizeY() const { return mCellSize.y + mSpacingSize.y; }
    void SetCellSize(float width, float height) { mCellSize = {width, height}; }
    void SetSpacingSize(int x, int y) { mSpacingSize = {static_cast<float>(x), static_cast<float>(y)}; }
    static void UpdateRenderItemPos(SceneObject& object, const Rect& rect);

    /// Scrolls over `delay` seconds so that the row before `index` (0 to maxIndex) heads the window.
    virtual void LocateRenderItemAtIndex(int index, float delay);

    const RowTable& Rows() const { return mCRectDic; }

    void OnFrame() override;
    void OnDestroyed() override;

private:
    RowLayout Layout() const { return {mHorizontal, mCellSize, mSpacingSize}; }
    void Measure();
    void LayOut(int count);
    void ResizeContent(int count);
    void UnbindAll();
    Task ScrollTo(Vector2 start, Vector2 target, float delay);

    RowTable mCRectDic;
    TaskHandle scrollTask;
    std::vector<int> visible;        // Reused by every pass.
    std::vector<uint8_t> announced;  // Whether a visible row has its cell, by place in `visible`.
};

}  // namespace zorb
