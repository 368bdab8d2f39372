#pragma once

#include <optional>
#include <vector>

#include "ui/list/CustomRect.h"

namespace zorb {

/// How a recycling list places its rows: one row left to right, or one column top to bottom, below the
/// content's top edge.
struct RowLayout {
    bool horizontal = false;
    Vector2 cell;
    Vector2 spacing;

    /// The area of row `index`.
    Rect RowAt(int index) const;
};

/// The row areas of a recycling list by data index. While every row stands where one layout puts it, the
/// rows in a window are found from the window alone, so a pass costs the same for any number of rows.
class RowTable {
public:
    /// Empty, for rows of that layout.
    void Reset(const RowLayout& layout);

    int Count() const { return count_; }
    const CustomRect* Find(int index) const;

    /// Throws when the index is there already, as a table does for a key it holds.
    void Add(const CustomRect& row);
    void Remove(int index);

    /// The indexes of the rows that overlap the window (strictly), ascending. Fills the list it is given.
    void FindVisible(const Rect& window, std::vector<int>& visible) const;

private:
    bool InPlace(const CustomRect& row) const { return row.mRect == layout_.RowAt(row.mIndex); }
    void FindAll(const Rect& window, std::vector<int>& visible) const;

    RowLayout layout_;
    std::vector<std::optional<CustomRect>> rows_;  ///< By index from 0; a gap where a row is missing.
    int count_ = 0;
    int displaced_ = 0;  ///< Rows not where the layout puts them; then every row must be tested.
};

}  // namespace zorb
