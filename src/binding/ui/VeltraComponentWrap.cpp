/*
 * Makes two components and one plain item class known to the script state, together with the enums
 * that go with them. Each Register call is one chain on the state: Method and Variable bind a C++
 * member to the name scripts use, and Describe names the parameters of the method bound just
 * before it. Nothing is tweened or scaled here; scripts reach the C++ members through these
 * bindings.
 */
#include "binding/Wrappers.h"
#include "engine/graphics/Camera.h"
#include "ui/tween/VeltraComponent.h"
#include "ui/widgets/FingerScaleTouch.h"

namespace zorb {

// The quoted names are what scripts call, and they may differ from the C++ ones: Setup answers to
// "OnCreated" and RestoreScale to "OnDisabled". IsTweening is bound twice under one name, so
// Overload has to pick the form without arguments and the form taking n.
void VeltraComponentWrap::Register(State& state) {
    using V = VeltraComponent;
    state.Class<V, Component>("VeltraComponent")
        .Method<&V::Setup>("OnCreated")
        .Method<&V::RestoreScale>("OnDisabled")
        .Method<&V::CancelAllTween>("CancelAllTween")
        .Describe({"callOnComplete"})
        .Method<&V::CancelTween>("CancelTween")
        .Describe({"n", "callOnComplete"})
        .Method<&V::AddTweenItem>("AddTweenItem")
        .Describe({"item"})
        .Method<&V::GetCount>("GetCount")
        .Method<&V::ClearTweenList>("ClearTweenList")
        .Method<&V::RunTween>("RunTween")
        .Describe({"n"})
        .Method<&V::UseRotate>("UseRotate")
        .Describe({"item"})
        .Method<&V::Get>("Get")
        .Describe({"object"})
        .Method<&V::DelayRunAllTween>("DelayRunAllTween")
        .Method<&V::RunAllTween>("RunAllTween")
        .Method<&V::RunGroup>("RunGroup")
        .Describe({"group"})
        .Method<&V::IsGroupTweening>("IsGroupTweening")
        .Describe({"group"})
        .Method<Overload<>(&V::IsTweening)>("IsTweening")
        .Method<Overload<int>(&V::IsTweening)>("IsTweening")
        .Describe({"n"})
        .Variable<&V::isAutoVeltra>("isAutoVeltra")
        .Variable<&V::_lstItems>("_lstItems")
        .Variable<&V::_OnStart>("_OnStart")
        .Variable<&V::_OnComplete>("_OnComplete");
}

// The field _gameobject is bound as "_sceneobject", so scripts must use the second name.
void VeltraComponent_VeltraItemWrap::Register(State& state) {
    using I = VeltraComponent::VeltraItem;
    // The constructor takes no arguments: an item made by a script starts with its member defaults
    // and is then set up field by field.
    state.Class<I>("VeltraItem")
        .Constructor<>()
        .Variable<&I::_nGroup>("_nGroup")
        .Variable<&I::_gameobject>("_sceneobject")
        .Variable<&I::_animType>("_animType")
        .Variable<&I::_fTime>("_fTime")
        .Variable<&I::_fDelay>("_fDelay")
        .Variable<&I::_fInterval>("_fInterval")
        .Variable<&I::_bMoveOnTweening>("_bMoveOnTweening")
        .Variable<&I::_veDescr>("_veDescr")
        .Variable<&I::_veType>("_veType")
        .Variable<&I::_vtMode>("_vtMode")
        .Variable<&I::_vtFromValue>("_vtFromValue")
        .Variable<&I::_vtToValue>("_vtToValue")
        .Variable<&I::_vtValue>("_vtValue")
        .Variable<&I::_clrFromValue>("_clrFromValue")
        .Variable<&I::_clrValue>("_clrValue")
        .Variable<&I::_fFromValue>("_fFromValue")
        .Variable<&I::_fValue>("_fValue")
        .Variable<&I::_mode_move>("_mode_move")
        .Variable<&I::_mode_alpha>("_mode_alpha")
        .Variable<&I::_mode_scale>("_mode_scale")
        .Variable<&I::_mode_rotate>("_mode_rotate")
        .Variable<&I::_mode_color>("_mode_color");
    using V = VeltraComponent;
    // These enums are nested in VeltraComponent but bound here, not by its own Register, so
    // scripts have the full set only after both calls.
    state.Enum<V::VeTweenType>("VeTweenType");
    state.Enum<V::VeCoordMode>("VeCoordMode");
    state.Enum<V::VeVector3Mode>("VeVector3Mode");
    state.Enum<V::VeAlphaMode>("VeAlphaMode");
    state.Enum<V::VeScaleMode>("VeScaleMode");
    state.Enum<V::VeRotateMode>("VeRotateMode");
    state.Enum<V::VeColorMode>("VeColorMode");
}

// The seven names are listed in parameter order, so a change to InitData's parameters needs the
// same change here.
void FingerScaleTouchWrap::Register(State& state) {
    using F = FingerScaleTouch;
    state.Class<F, Component>("FingerScaleTouch")
        .Method<&F::InitData>("InitData")
        .Describe({"scaleArea", "target", "rectCam", "scaleMin", "scaleMax", "speed", "scrollObject"});
}

}  // namespace zorb
