/*
 * Finds the rows of a list that overlap a window, from the window's bounds alone while the stored
 * rows stand at their layout positions, and by testing row after row otherwise. Reset sets the
 * layout that Add and Remove measure rows against, so it comes first. Both keep a tally of
 * displaced rows, which FindVisible reads to choose its way.
 */
#include "ui/list/RowTable.h"

#include "engine/base/Error.h"

namespace zorb {

Rect RowLayout::RowAt(int index) const {
    if (horizontal) return {(cell.x + spacing.x) * index, -cell.y, cell.x, cell.y};
    // Rows go down from y = 0: with a cell height of 100 and a spacing of 10, row 2 has y = -320
    // and reaches up to -220.
    return {0, -cell.y - (cell.y + spacing.y) * index, cell.x, cell.y};
}

void RowTable::Reset(const RowLayout& layout) {
    layout_ = layout;
    rows_.clear();
    count_ = displaced_ = 0;
}

const CustomRect* RowTable::Find(int index) const {
    if (index < 0 || index >= static_cast<int>(rows_.size()) || !rows_[index]) return nullptr;
    return &*rows_[index];
}

void RowTable::Add(const CustomRect& row) {
    if (row.mIndex < 0) throw Error(ErrorKind::Argument, "a row index may not be negative: {}", row.mIndex);
    if (Find(row.mIndex))
        throw Error(ErrorKind::Argument, "a row with the same key has already been added: {}", row.mIndex);
    if (row.mIndex >= static_cast<int>(rows_.size())) rows_.resize(row.mIndex + 1);
    rows_[row.mIndex] = row;
    ++count_;
    displaced_ += !InPlace(row);
}

void RowTable::Remove(int index) {
    const CustomRect* row = Find(index);
    if (!row) return;
    // Judged by the same layout as in Add, since Reset empties the table when it changes the
    // layout, so the tally drops by exactly what this row added.
    displaced_ -= !InPlace(*row);
    --count_;
    rows_[index].reset();
    while (!rows_.empty() && !rows_.back()) rows_.pop_back();
}

void RowTable::FindVisible(const Rect& window, std::vector<int>& visible) const {
    visible.clear();
    const int axis = layout_.horizontal ? 0 : 1;
    const float step = layout_.cell[axis] + layout_.spacing[axis];
    if (displaced_ > 0 || !(step > 0)) return FindAll(window, visible);

    // Row i spans [i * step, i * step + cell] along a row, and [-cell - i * step, -i * step] down a column.
    const float low =
        layout_.horizontal ? window.x - layout_.cell.x : -(window.y + window.height) - layout_.cell.y;
    const float high = layout_.horizontal ? window.x + window.width : -window.y;
    // With step 110, cell 100 and a column window from y = -500 to -200, low is 100 and high 500:
    // rows 0 to 5 are tested and 1 to 4 pass.
    const double first = std::floor(low / step), last = std::ceil(high / step);
    if (!std::isfinite(first) || !std::isfinite(last)) return FindAll(window, visible);
    const int size = static_cast<int>(rows_.size());
    const int begin = static_cast<int>(std::clamp<double>(first, 0, size));
    const int end = static_cast<int>(std::clamp<double>(last + 1, 0, size));
    // The bounds may be off by one through rounding: the exact test decides.
    for (int i = begin; i < end; ++i) {
        if (rows_[i] && rows_[i]->Overlaps(window)) visible.push_back(i);
    }
}

void RowTable::FindAll(const Rect& window, std::vector<int>& visible) const {
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        if (rows_[i] && rows_[i]->Overlaps(window)) visible.push_back(i);
    }
}

}  // namespace zorb
