/*
 * Gives scripts the rectangle type, made from four numbers, from a position and a size, or from
 * two corners. Scripts can write x, y, width and height; the corners, size and center are bound to
 * getters alone.
 */
#include "binding/Wrappers.h"

namespace zorb {

// The second `New` turns a size into a corner: position (1, 2) and size (3, 4) give the corners
// (1, 2) and (4, 6). `xMin` and `yMin` are read-only second names for x and y.
void RectWrap::Register(State& state) {
    state.Class<Rect>("Rect")
        .Method("New",
                [](float x, float y, float width, float height) {
                    return Rect{x, y, width, height};
                })
        .Describe({"x", "y", "width", "height"})
        .Method("New",
                [](Vector2 position, Vector2 size) { return Rect::FromCorners(position, position + size); })
        .Describe({"position", "size"})
        .Method<&Rect::FromCorners>("FromCorners")
        .Describe({"min", "max"})
        .Method<&Rect::Contains>("Contains")
        .Describe({"point"})
        .Method<&Rect::Overlaps>("Overlaps")
        .Describe({"other"})
        .Method<&Rect::Intersection>("Intersection")
        .Describe({"other"})
        .Method("__tostring",
                [](Rect& self) {
                    // For example "(1.5, 2.5, 3.5 x 4.5)": position first, then width by height.
                    return fmt::format("({}, {}, {} x {})", self.x, self.y, self.width, self.height);
                })
        .Variable<&Rect::x>("x")
        .Variable<&Rect::y>("y")
        .Variable<&Rect::width>("width")
        .Variable<&Rect::height>("height")
        .Variable<&Rect::Min>("min")
        .Variable<&Rect::Max>("max")
        .Variable<&Rect::Size>("size")
        .Variable<&Rect::Center>("center")
        .ReadOnly<&Rect::x>("xMin")
        .ReadOnly<&Rect::y>("yMin")
        .Variable("xMax", [](Rect& self) { return self.Max().x; })
        .Variable("yMax", [](Rect& self) { return self.Max().y; });
}

}  // namespace zorb
