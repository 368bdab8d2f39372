/*
 * Makes a rect transform a requirement of widgets, which the unchecked cast in GetRectTransform
 * relies on.
 */
#include "engine/widgets/canvas/Widget.h"

namespace zorb {

void Widget::Describe(Type<Widget>& type) {
    type.Requires<RectTransform>();
}

}  // namespace zorb
