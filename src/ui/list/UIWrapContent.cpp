/*
 * Shows a long list with a few cells that are rebound to whichever rows are in the window.
 * InitRenderList measures the window and makes or adopts the cells, SetMaxIndex then sets the
 * number of rows, and AddItem and RemoveItem change it at the end. Those three free the cells, and
 * the next UpdateRender, run from OnFrame, binds them to visible rows and calls the script for
 * each row it binds. The row table holds the areas, and a cell without a rectangle is a free one.
 */
#include "ui/list/UIWrapContent.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"

namespace zorb {

void UIContentItem::Describe(Type<UIContentItem>& type) {
    type.Field("realIndex", &UIContentItem::realIndex);
}

// Binding and visibility change together: a rectangle shows the cell, none hides and frees it. The
// rectangle is stored first, so components woken by the activation already see it.
void UIContentItem::SetCstRect(const std::optional<CustomRect>& rect) {
    mCstRect = rect;
    GetSceneObject().SetActive(rect.has_value());
}

void UIWrapContent::Describe(Type<UIWrapContent>& type) {
    type.Field("mCellSize", &UIWrapContent::mCellSize)
        .Field("mSpacingSize", &UIWrapContent::mSpacingSize)
        .Field("mRenderItem", &UIWrapContent::mRenderItem)
        .Field("mHorizontal", &UIWrapContent::mHorizontal)
        .Field("minIndex", &UIWrapContent::minIndex)
        .Field("maxIndex", &UIWrapContent::maxIndex);
}

void UIWrapContent::SetOnInitializeItem(const Ref<SceneObject>& object, const LuaFunction& function) {
    if (!object) return;
    if (const Ref<UIWrapContent> list = object->GetComponent<UIWrapContent>())
        list->onInitializeItem = function;
}

void UIWrapContent::InitScrollDirection() {
    // Read before ResizeContent first writes this flag; read after a short column had switched it
    // off, it would turn the column into a row.
    if (mScrollRect) mHorizontal = !mScrollRect->vertical;
}

void UIWrapContent::Measure() {
    mRectTransform = &GetRectTransform();
    // The window is the grandparent, where the scroll view is looked for too; without one the mask
    // size is zero and the described direction stays.
    Transform* parent = GetTransform().Parent();
    Transform* window = parent ? parent->Parent() : nullptr;
    const RectTransform* windowRect = RectTransform::Of(window);
    mMaskSize = windowRect ? windowRect->GetRect().Size() : Vector2();
    mMaskRect = {0, -mMaskSize.y, mMaskSize.x, mMaskSize.y};
    mScrollRect = window ? window->GetSceneObject().GetComponent<ScrollRect>() : nullptr;
    InitScrollDirection();
}

void UIWrapContent::InitRenderList() {
    // With no children nothing is marked as done, so a later call can still adopt them.
    if (mIsInit || GetTransform().ChildCount() == 0) return;
    Measure();
    mContentItemList.clear();
    const int count = GetTransform().ChildCount();
    for (int i = 0; i < count; ++i) {
        SceneObject& child = GetTransform().GetChild(i).GetSceneObject();
        const Ref<UIContentItem> item = child.GetOrAddComponent<UIContentItem>();
        item->realIndex = i;
        mContentItemList.push_back(item);
        child.SetActive(false);
    }
    mRenderCount = count;
    LayOut(count);
    const RowLayout layout = Layout();
    for (int i = 0; i < count; ++i) {
        mContentItemList[i]->SetCstRect(CustomRect(layout.RowAt(i), i));
        UpdateRenderItemPos(mContentItemList[i]->GetSceneObject(), layout.RowAt(i));
    }
    mIsInit = true;
}

std::optional<std::vector<Ref<SceneObject>>> UIWrapContent::InitRenderList(
    const Ref<SceneObject>& renderItem) {
    // The template is replaced even when the cells exist already; such a call then returns none
    // and makes no new cells.
    mRenderItem = renderItem;
    if (mIsInit) return std::nullopt;
    if (!renderItem)
        throw Error(ErrorKind::NullReference, "UIWrapContent.InitRenderList: the template is none");
    Measure();
    const int axis = mHorizontal ? 0 : 1;
    const float block = mCellSize[axis] + mSpacingSize[axis];
    // One cell more than fills the window covers the rows cut at both ends: a window of 500 with
    // blocks of 110 gives 5 + 1 = 6.
    const float fits = block > 0 ? std::ceil(mMaskSize[axis] / block) + 1 : 1;
    // A window that no finite number of cells fills gets one cell, not a loop without end.
    const int count = std::isfinite(fits) ? static_cast<int>(std::clamp(fits, 1.0f, 4096.0f)) : 1;
    mRenderCount = count;
    LayOut(count);
    const RowLayout layout = Layout();
    std::vector<Ref<SceneObject>> cells;
    for (int k = 0; k < count; ++k) {
        const Ref<SceneObject> cell = Instantiate(*renderItem, &GetTransform(), false);
        cell->GetTransform().SetLocalRotation(Quaternion());
        cell->GetTransform().SetLocalScale(Vector3(1));
        cell->SetLayer(GetSceneObject().Layer());
        const Ref<UIContentItem> item = cell->GetOrAddComponent<UIContentItem>();
        item->realIndex = k;
        item->SetCstRect(CustomRect(layout.RowAt(k), k));
        mContentItemList.push_back(item);
        // The cell stays bound to row k but hidden, and UpdateRender takes a bound cell as already
        // announced. Setting the row count frees it, so that it is shown and the script called.
        cell->SetActive(false);
        UpdateRenderItemPos(*cell, layout.RowAt(k));
        cells.push_back(cell);
    }
    mIsInit = true;
    return cells;
}

void UIWrapContent::LayOut(int count) {
    const RowLayout layout = Layout();
    mCRectDic.Reset(layout);
    for (int i = 0; i < count; ++i) mCRectDic.Add({layout.RowAt(i), i});
    ResizeContent(count);
}

void UIWrapContent::ResizeContent(int count) {
    if (!mRectTransform) mRectTransform = &GetRectTransform();
    const Vector2 size = mRectTransform->SizeDelta();
    const int axis = mHorizontal ? 0 : 1;
    Vector2 resized = size;
    // The length counts a spacing after the last row too: 5 rows of 100 + 10 make 550.
    resized[axis] = (mCellSize[axis] + mSpacingSize[axis]) * count;
    mRectTransform->SetSizeDelta(resized);
    mMaskRect = {0, -mMaskSize.y, mMaskSize.x, mMaskSize.y};
    if (!mScrollRect) return;
    // Scrolling along the list is switched off when the rows fit: in a window of 500, 550 scrolls
    // and 440 does not.
    const bool longer = resized[axis] > mMaskSize[axis];
    (mHorizontal ? mScrollRect->horizontal : mScrollRect->vertical) = longer;
}

// Freed cells make the next UpdateRender announce the visible rows anew, so the script fills them
// with current data.
void UIWrapContent::UnbindAll() {
    for (const Ref<UIContentItem>& item : mContentItemList) {
        if (item) item->SetCstRect(std::nullopt);
    }
}

namespace {

/// Rows are laid out one by one, so a count is held to what a phone can keep.
constexpr int mostRows = 1 << 22;

void CheckRowCount(std::string_view call, int64_t count) {
    if (count < 0 || count > mostRows)
        throw Error(ErrorKind::Argument, "UIWrapContent.{}: {} rows is not from 0 to {}", call, count,
                    mostRows);
}

}  // namespace

void UIWrapContent::SetMaxIndex(int count) {
    // Checked before anything changes, so a refused count leaves the list as it was.
    CheckRowCount("SetMaxIndex", count);
    // This is a number of rows, not the last index: 10 stands for rows 0 to 9.
    maxIndex = count;
    LayOut(count);
    UnbindAll();
}

void UIWrapContent::AddItem(int count) {
    // Added in 64 bits, so the sum cannot overflow before it is checked; a negative count adds no
    // rows.
    CheckRowCount("AddItem", int64_t{maxIndex} + std::max(count, 0));
    const RowLayout layout = Layout();
    for (int i = 0; i < count; ++i) {
        // Row maxIndex must not be in the table yet, or Add throws. InitRenderList fills the table
        // without touching maxIndex, and SetMaxIndex brings the two into step.
        mCRectDic.Add({layout.RowAt(maxIndex), maxIndex});
        ++maxIndex;
    }
    ResizeContent(maxIndex);
    UnbindAll();
}

void UIWrapContent::RemoveItem(int count) {
    // Rows go from the end, and a count beyond what is left stops at an empty list.
    for (int i = 0; i < count && maxIndex > 0; ++i) mCRectDic.Remove(--maxIndex);
    ResizeContent(maxIndex);
    UnbindAll();
}

void UIWrapContent::UpdateRender() {
    if (!mRectTransform) return;
    const Vector2 position = mRectTransform->AnchoredPosition();
    if (mHorizontal) {
        mMaskRect.x = -position.x;
    } else {
        // The window moves against the content: with a height of 500 and the content at y = 150,
        // it spans -650 to -150.
        mMaskRect.y = -mMaskSize.y - position.y;
    }
    mCRectDic.FindVisible(mMaskRect, visible);
    // Runs parallel to the visible rows, with 1 where a bound cell shows the row already and the
    // script need not be called.
    announced.assign(visible.size(), 0);

    for (const Ref<UIContentItem>& item : mContentItemList) {
        if (!item) continue;
        // A free cell is unbound again, which keeps it hidden whatever else showed it.
        if (!item->CstRect()) {
            item->SetCstRect(std::nullopt);
            continue;
        }
        // The binary search relies on FindVisible giving ascending indexes.
        const auto place = std::ranges::lower_bound(visible, item->CstRect()->mIndex);
        if (place != visible.end() && *place == item->CstRect()->mIndex) {
            announced[place - visible.begin()] = 1;
        } else {
            // Cells that left the window are freed before new rows are bound below, so that the
            // same pass can reuse them.
            item->SetCstRect(std::nullopt);
        }
    }

    // A row with no free cell waits for one: it is bound in a later pass.
    auto freeCell = mContentItemList.begin();
    const Ref<Object> keep = this;  // A script may destroy the list.
    for (size_t i = 0; i < visible.size(); ++i) {
        if (announced[i]) continue;
        // The search goes on from the last cell bound, so a pass walks the cells once; a cell
        // freed behind it by a script waits for the next pass.
        freeCell = std::find_if(freeCell, mContentItemList.end(),
                                [](const Ref<UIContentItem>& item) { return item && !item->CstRect(); });
        if (freeCell == mContentItemList.end()) break;
        // A script called below may have changed the rows.
        const CustomRect* found = mCRectDic.Find(visible[i]);
        if (!found) continue;
        const CustomRect row = *found;  // Activating the cell runs its components, which may change the rows.
        const Ref<UIContentItem> cell = *freeCell;
        cell->SetCstRect(row);
        UpdateRenderItemPos(cell->GetSceneObject(), row.mRect);
        // The script gets the row and the cell's own number, which differ after scrolling: row 7
        // may be shown by cell 1.
        onInitializeItem.CallIfSet(Ref<SceneObject>(&cell->GetSceneObject()), row.mIndex, cell->realIndex);
        // OnDestroyed has emptied the cell list, so the iterator may not be used again.
        if (IsDestroyed()) return;
    }
}

void UIWrapContent::UpdateRenderItemPos(SceneObject& object, const Rect& rect) {
    RectTransform* transform = RectTransform::Of(&object.GetTransform());
    if (!transform) return;
    // Clears the depth as well, which the two-dimensional position set next does not cover.
    transform->SetAnchoredPosition3D(Vector3(0));
    transform->SetAnchoredPosition(rect.Min());
}

void UIWrapContent::LocateRenderItemAtIndex(int index, float delay) {
    // The index counts from 1 here, so the row count itself is valid, and 0 goes to the start.
    if (index < 0 || index > maxIndex) throw Error(ErrorKind::OutOfRange, "Locate Index Error{}", index);
    if (!mRectTransform) mRectTransform = &GetRectTransform();
    RectTransform& content = *mRectTransform;
    Vector2 target;
    if (index >= 1) {
        const CustomRect* row = mCRectDic.Find(index - 1);
        const Rect rect = row ? row->mRect : Layout().RowAt(index - 1);
        const Vector2 now = content.AnchoredPosition();
        if (mHorizontal) {
            // Held so that the window does not pass the content's end: with a window of 500 on a
            // content of 1100, a row at x = 440 gives -440, and one at 880 gives -600.
            target = {std::max(-rect.x, mMaskSize.x - content.GetRect().width), now.y};
        } else {
            target = {now.x, std::min(-rect.y - GetBlockSizeY(), content.GetRect().height - mMaskSize.y)};
        }
    }
    Vector2 start = content.AnchoredPosition();
    if (!mHorizontal) {
        // A column glides from its top, a row from where it stands.
        start.y = 0;
        content.SetAnchoredPosition(start);
    }
    // An earlier glide would go on writing the same position.
    scrollTask.Stop();
    scrollTask = StartTask(ScrollTo(start, target, delay));
}

// The points are taken by value because the task outlives the call that starts it. With a delay of
// 0.5, 0.2 s in puts the content 40% of the way; past the delay it is set exactly on the target.
Task UIWrapContent::ScrollTo(Vector2 start, Vector2 target, float delay) {
    float elapsed = 0;
    while (true) {
        co_await EndOfFrame();
        elapsed += Time::DeltaTime();
        // OnDestroyed clears this pointer, which ends a glide still under way.
        if (!mRectTransform) co_return;
        if (elapsed > delay) {
            mRectTransform->SetAnchoredPosition(target);
            co_return;
        }
        mRectTransform->SetAnchoredPosition(glm::mix(start, target, Clamp01(elapsed / delay)));
    }
}

void UIWrapContent::OnFrame() {
    if (mIsInit) UpdateRender();
}

void UIWrapContent::OnDestroyed() {
    onInitializeItem = nullptr;
    mContentItemList.clear();
    mScrollRect = nullptr;
    mRectTransform = nullptr;
}

}  // namespace zorb
