#include "binding/Wrappers.h"
#include "engine/widgets/layout/AspectRatioFitter.h"
#include "engine/widgets/layout/GridLayoutGroup.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LayoutGroup.h"

namespace zorb {
namespace {

/// One axis of a width-and-height pair of the element, as scripts read and write it.
template <auto get, auto set, int axis>
struct Length {
    static float Get(const LayoutElement& element) { return (element.*get)()[axis]; }

    static void Set(LayoutElement& element, float length) {
        Vector2 size = (element.*get)();
        size[axis] = length;
        (element.*set)(size);
    }
};

using E = LayoutElement;
using MinWidth = Length<&E::MinimumSize, &E::SetMinimumSize, 0>;
using MinHeight = Length<&E::MinimumSize, &E::SetMinimumSize, 1>;
using PreferredWidth = Length<&E::PreferredSize, &E::SetPreferredSize, 0>;
using PreferredHeight = Length<&E::PreferredSize, &E::SetPreferredSize, 1>;
using FlexibleWidth = Length<&E::FlexibleSize, &E::SetFlexibleSize, 0>;
using FlexibleHeight = Length<&E::FlexibleSize, &E::SetFlexibleSize, 1>;

}  // namespace

void LayoutElementWrap::Register(State& state) {
    state.Class<E, Component>("LayoutElement")
        .Variable<&E::IgnoreLayout, &E::SetIgnoreLayout>("ignoreLayout")
        .Variable<&MinWidth::Get, &MinWidth::Set>("minWidth")
        .Variable<&MinHeight::Get, &MinHeight::Set>("minHeight")
        .Variable<&PreferredWidth::Get, &PreferredWidth::Set>("preferredWidth")
        .Variable<&PreferredHeight::Get, &PreferredHeight::Set>("preferredHeight")
        .Variable<&FlexibleWidth::Get, &FlexibleWidth::Set>("flexibleWidth")
        .Variable<&FlexibleHeight::Get, &FlexibleHeight::Set>("flexibleHeight");
}

void AspectRatioFitterWrap::Register(State& state) {
    using F = AspectRatioFitter;
    state.Class<F, Component>("AspectRatioFitter")
        .Variable<&F::GetAspectMode, &F::SetAspectMode>("aspectMode")
        .Variable<&F::AspectRatio, &F::SetAspectRatio>("aspectRatio");
    state.Enum<F::AspectMode>("AspectMode");
}

void GridLayoutGroupWrap::Register(State& state) {
    using G = GridLayoutGroup;
    state.Class<G, LayoutGroup>("GridLayoutGroup")
        .Variable<&G::CellSize, &G::SetCellSize>("cellSize")
        .Variable<&G::Spacing, &G::SetSpacing>("spacing")
        .Variable<&G::GetStartAxis, &G::SetStartAxis>("startAxis")
        .Variable<&G::GetConstraint, &G::SetConstraint>("constraint")
        .Variable<&G::ConstraintCount, &G::SetConstraintCount>("constraintCount");
    state.Enum<G::StartAxis>("GridAxis");
    state.Enum<G::Constraint>("GridConstraint");
}

void LayoutGroupWrap::Register(State& state) {
    using G = LayoutGroup;
    state.Class<G, Component>("LayoutGroup")
        .Variable<&G::Padding, &G::SetPadding>("padding")
        .Variable<&G::ChildAlignment, &G::SetChildAlignment>("childAlignment");
}

}  // namespace zorb
