#pragma once

#include "engine/widgets/layout/LayoutGroup.h"

namespace zorb {

/// Gives its children one size and places them in rows and columns, from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    static void Describe(Type<GridLayoutGroup>& type);

    const Vector2& CellSize() const { return cellSize_; }
    void SetCellSize(const Vector2& size) { Set(cellSize_, size); }
    const Vector2& Spacing() const { return spacing_; }
    void SetSpacing(const Vector2& spacing) { Set(spacing_, spacing); }

    /// `Horizontal` fills a row before the next; `Vertical` a column.
    StartAxis GetStartAxis() const { return startAxis_; }
    void SetStartAxis(StartAxis axis) { Set(startAxis_, axis); }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { Set(constraint_, constraint); }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count) { Set(constraintCount_, std::max(count, 1)); }

    LayoutWish Wish(int axis) override;
    void Arrange(int axis) override;

private:
    /// Columns and rows.
    glm::ivec2 Shape(int count) const;
    float LengthOf(int axis, int cells) const;

    Vector2 cellSize_{100};
    Vector2 spacing_;
    StartAxis startAxis_ = StartAxis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace zorb
