/*
 * Lays out equal cells in a grid whose columns and rows follow from the number of members. `Shape`
 * settles both counts for `Wish` and `Arrange`, and `LengthOf` turns a count into a length. In
 * flexible mode the shape depends on the group's present size, so the wish does too.
 */
#include "engine/widgets/layout/GridLayoutGroup.h"

namespace zorb {

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    type.Property("cellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize)
        .Property("spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing)
        .Property("startAxis", &GridLayoutGroup::GetStartAxis, &GridLayoutGroup::SetStartAxis)
        .Property("constraint", &GridLayoutGroup::GetConstraint, &GridLayoutGroup::SetConstraint)
        .Property("constraintCount", &GridLayoutGroup::ConstraintCount, &GridLayoutGroup::SetConstraintCount);
}

LayoutWish GridLayoutGroup::Wish(int axis) {
    const int count = std::ssize(Members());
    const float length = PaddingOn(axis) + (count > 0 ? LengthOf(axis, Shape(count)[axis]) : 0);
    return {length, length};
}

void GridLayoutGroup::Arrange(int axis) {
    const auto members = Members();
    if (members.empty()) return;
    const glm::ivec2 shape = Shape(std::ssize(members));
    const int filled = startAxis_ == StartAxis::Horizontal ? 0 : 1;
    const float start = StartOf(axis, LengthOf(axis, shape[axis]));
    for (int i = 0; i < std::ssize(members); ++i) {
        // With three columns filled row by row, member 4 lands in column 4 % 3 = 1 and row 4 / 3 =
        // 1.
        const int cell = axis == filled ? i % shape[filled] : i / shape[filled];
        members[i]->PlaceFromEdge(axis, start + cell * (cellSize_[axis] + spacing_[axis]), cellSize_[axis]);
    }
}

glm::ivec2 GridLayoutGroup::Shape(int count) const {
    const bool flexible = constraint_ == Constraint::Flexible;
    const int bound =
        (flexible ? startAxis_ == StartAxis::Vertical : constraint_ == Constraint::FixedRowCount);
    // A line of cells has one gap fewer than cells, so one spacing is added to the room: 320 with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The small addend keeps rounding from losing
    // a cell that just fits.
    const float fitting = (Room(bound) + spacing_[bound] + 0.001f) / (cellSize_[bound] + spacing_[bound]);
    glm::ivec2 shape;
    // Callers pass a count of at least 1, which keeps this range valid.
    shape[bound] = Clamp(flexible ? FloorToInt(fitting) : constraintCount_, 1, count);
    // Rounds up, so that 7 members in 3 columns get 9 / 3 = 3 rows.
    shape[1 - bound] = (count + shape[bound] - 1) / shape[bound];
    return shape;
}

float GridLayoutGroup::LengthOf(int axis, int cells) const {
    return cells * (cellSize_[axis] + spacing_[axis]) - spacing_[axis];
}

}  // namespace zorb
