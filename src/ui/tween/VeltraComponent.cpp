/*
 * Starts the tweens of a list of items and keeps track of whether they still run. `RunAllTween`,
 * `RunGroup` and the delayed run all come down to `RunTween`, which picks a `Use...` method by the
 * item's kind. That method puts the target at its start where the mode asks for it and returns a
 * tween, on which `RunTween` sets the ease and delay. The tween is kept in the item, and
 * `IsTweening` asks about it by id. `_Scale`, taken in `Setup`, is what disabling and the delayed
 * run put back, so `Setup` must come before both.
 */
#include "ui/tween/VeltraComponent.h"

#include "engine/widgets/canvas/CanvasGroup.h"
#include "engine/widgets/canvas/RectTransform.h"

namespace zorb {
namespace {

using Item = VeltraComponent::VeltraItem;

/// The axis of a single-axis mode, or -1 for all three.
int AxisOf(VeltraComponent::VeVector3Mode mode) {
    // The single-axis modes 0, 1 and 2 double as vector indices, so their numbers must stay as
    // they are.
    return mode == VeltraComponent::VeVector3Mode::XYZ ? -1 : static_cast<int>(mode);
}

/// `value` on the axis, or all of it.
Vector3 OnAxis(Vector3 base, const Vector3& value, int axis) {
    // `base` is a copy, so the caller's vector is untouched. With base (1, 2, 3), value (7, 8, 9)
    // and axis 1 the result is (1, 8, 3).
    if (axis < 0) return value;
    base[axis] = value[axis];
    return base;
}

// Needs an item with a target, since it dereferences it. The callers test the result for null
// before use.
RectTransform* RectOf(const Item& item) {
    return RectTransform::Of(&item._gameobject->GetTransform());
}

}  // namespace

// `_veDescr` is not listed: it is run-time state that `RunTween` fills in.
void VeltraComponent::VeltraItem::Describe(Type<VeltraItem>& type) {
    type.Field("_nGroup", &Item::_nGroup)
        .Field("_gameobject", &Item::_gameobject)
        .Field("_animType", &Item::_animType)
        .Field("_fTime", &Item::_fTime)
        .Field("_fDelay", &Item::_fDelay)
        .Field("_fInterval", &Item::_fInterval)
        .Field("_bMoveOnTweening", &Item::_bMoveOnTweening)
        .Field("_veType", &Item::_veType)
        .Field("_vtMode", &Item::_vtMode)
        .Field("_vtFromValue", &Item::_vtFromValue)
        .Field("_vtToValue", &Item::_vtToValue)
        .Field("_vtValue", &Item::_vtValue)
        .Field("_clrFromValue", &Item::_clrFromValue)
        .Field("_clrValue", &Item::_clrValue)
        .Field("_fFromValue", &Item::_fFromValue)
        .Field("_fValue", &Item::_fValue)
        .Field("_mode_move", &Item::_mode_move)
        .Field("_mode_alpha", &Item::_mode_alpha)
        .Field("_mode_scale", &Item::_mode_scale)
        .Field("_mode_rotate", &Item::_mode_rotate)
        .Field("_mode_color", &Item::_mode_color);
}

void VeltraComponent::Describe(Type<VeltraComponent>& type) {
    type.Field("isAutoVeltra", &VeltraComponent::isAutoVeltra)
        .Field("_lstItems", &VeltraComponent::_lstItems)
        .Field("_OnStart", &VeltraComponent::_OnStart)
        .Field("_OnComplete", &VeltraComponent::_OnComplete);
}

Ref<VeltraComponent> VeltraComponent::Get(SceneObject& object) {
    return object.GetOrAddComponent<VeltraComponent>();
}

void VeltraComponent::Setup() {
    Tweens::Initialize();
    // Taken at creation, so a scale set on the object later is replaced by this one when
    // `RestoreScale` runs.
    _Scale = GetTransform().LocalScale();
}

void VeltraComponent::RestoreScale() {
    GetTransform().SetLocalScale(_Scale);
}

// `_veDescr` is not cleared when its tween ends, so holding one is not enough: the id has to be
// looked up among the running tweens.
bool VeltraComponent::IsTweening(int n) const {
    return Has(n) && _lstItems[n]->_veDescr && Tweens::IsRunning(_lstItems[n]->_veDescr->Id());
}

bool VeltraComponent::IsTweening() const {
    for (int n = 0; n < GetCount(); ++n) {
        if (IsTweening(n)) return true;
    }
    return false;
}

bool VeltraComponent::IsGroupTweening(int group) const {
    for (int n = 0; n < GetCount(); ++n) {
        if (Has(n) && _lstItems[n]->_nGroup == group && IsTweening(n)) return true;
    }
    return false;
}

Ref<VeltraComponent::VeDescrInfo> VeltraComponent::RunTween(int n) {
    if (!Has(n)) return nullptr;
    VeltraItem& item = *_lstItems[n];
    // Several modes take the target's current pose as the end of the tween. Starting again halfway
    // would make the halfway pose the new end, so a running item is refused unless
    // `_bMoveOnTweening` allows it.
    if (!item._gameobject || (!item._bMoveOnTweening && IsTweening(n))) return nullptr;
    Ref<Tween> tween;
    switch (item._veType) {
        case VeTweenType::UIMove: tween = UseUIMove(item); break;
        case VeTweenType::Move: tween = UseMove(item); break;
        case VeTweenType::Alpha: tween = UseAlpha(item); break;
        case VeTweenType::Scale: tween = UseScale(item); break;
        case VeTweenType::Rotate: tween = UseRotate(item); break;
        case VeTweenType::Color: tween = UseColor(item); break;
    }
    // Null when the mode has no case or the target lacks the rect transform it needs. The item
    // then keeps its earlier tween.
    if (!tween) return nullptr;
    item._veDescr = tween;
    tween->SetEase(item._animType)->SetDelay(item._fDelay);
    const Ref<VeDescrInfo> info = New<VeDescrInfo>();
    info->_veDescr = tween;
    info->item = _lstItems[n];
    info->totalTime = item._fTime + item._fDelay;
    return info;
}

void VeltraComponent::RunGroup(int group) {
    // One running item holds back the whole group, even members whose `_bMoveOnTweening` is set.
    // No completion is attached here, unlike in `RunAll`.
    if (IsGroupTweening(group)) return;
    for (int n = 0; n < GetCount(); ++n) {
        if (Has(n) && _lstItems[n]->_nGroup == group) RunTween(n);
    }
}

void VeltraComponent::RunAllTween() {
    if (!IsTweening()) RunAll();
}

void VeltraComponent::RunAll() {
    Ref<VeDescrInfo> longest;
    for (int n = 0; n < GetCount(); ++n) {
        if (!Has(n) || !_lstItems[n]->_gameobject) continue;
        const Ref<VeDescrInfo> info = RunTween(n);
        // Delay counts too: 0.5 s without delay loses to 0.2 s after a delay of 0.4 s, 0.6 s in
        // total. On a tie the earlier item stays. Items that did not start are left out.
        if (info && (!longest || info->totalTime > longest->totalTime)) longest = info;
    }
    if (!longest) return;
    // Only the longest tween carries the completion, so the event comes once for the run. The weak
    // handle keeps the tween from holding the component alive; if the component is gone by then,
    // nothing is raised.
    longest->_veDescr->SetOnComplete([self = Weak<VeltraComponent>(this), item = longest->item] {
        if (const Ref<VeltraComponent> owner = self.Lock(); owner && owner->_OnComplete)
            owner->_OnComplete->Raise(item);
    });
}

void VeltraComponent::DelayRunAllTween() {
    if (IsTweening() || !IsActiveAndEnabled()) return;
    StartTask(RunAllAfterAFrame());
}

Task VeltraComponent::RunAllAfterAFrame() {
    GetTransform().SetLocalScale({0, 1, 1});
    co_await NextFrame();
    // The scale must be back before `RunAll`, because `UseScale` reads the current scale as the
    // one to return to. Left at 0, x would also be 0 at the end of such a tween.
    GetTransform().SetLocalScale(_Scale);
    RunAll();
}

void VeltraComponent::CancelTween(int n, bool callOnComplete) {
    // Cancels by target, not by the item's own tween, so items that share an object are stopped
    // together.
    if (Has(n) && _lstItems[n]->_gameobject) Tweens::Cancel(*_lstItems[n]->_gameobject, callOnComplete);
}

void VeltraComponent::CancelAllTween(bool callOnComplete) {
    for (int n = 0; n < GetCount(); ++n) CancelTween(n, callOnComplete);
}

Ref<Tween> VeltraComponent::UseUIMove(VeltraItem& item) {
    RectTransform* rect = RectOf(item);
    if (!rect) return nullptr;
    // The jump to the start happens at once, before any delay and whatever `_mode_move` is. The
    // append modes below read the position after it.
    rect->SetAnchoredPosition(Vector2(item._vtFromValue));
    Vector3 target;
    switch (item._mode_move) {
        case VeCoordMode::World:
        case VeCoordMode::Local: target = item._vtValue; break;
        case VeCoordMode::WorldAppend:
        case VeCoordMode::LocalAppend: target = rect->LocalPosition() + item._vtValue; break;
        case VeCoordMode::LocalFromTo:
        case VeCoordMode::WorldFromTo: target = item._vtToValue; break;
        default: return nullptr;
    }
    const int axis = AxisOf(item._vtMode);
    if (axis < 0) return Tweens::MoveAnchored(*rect, target, item._fTime);
    return Tweens::MoveAnchoredOnAxis(*rect, axis, target[axis], item._fTime);
}

Ref<Tween> VeltraComponent::UseMove(VeltraItem& item) {
    SceneObject& object = *item._gameobject;
    Transform& transform = object.GetTransform();
    const int axis = AxisOf(item._vtMode);
    const auto tween = [&](bool world, const Vector3& target) {
        if (axis < 0)
            return world ? Tweens::Move(object, target, item._fTime)
                         : Tweens::MoveLocal(object, target, item._fTime);
        return world ? Tweens::MoveOnAxis(object, axis, target[axis], item._fTime)
                     : Tweens::MoveLocalOnAxis(object, axis, target[axis], item._fTime);
    };
    switch (item._mode_move) {
        case VeCoordMode::World: return tween(true, item._vtValue);
        case VeCoordMode::Local: return tween(false, item._vtValue);
        case VeCoordMode::WorldAppend: return tween(true, transform.Position() + item._vtValue);
        case VeCoordMode::LocalAppend: return tween(false, transform.LocalPosition() + item._vtValue);
        case VeCoordMode::LocalFromTo: {
            const Vector3 rest = transform.LocalPosition();
            // Here `_vtFromValue` is an offset from the resting place. With rest x at 100 and an
            // offset of -50, the object jumps to 50 and moves back to 100. In a single-axis mode
            // the other two coordinates stay at rest.
            transform.SetLocalPosition(OnAxis(rest, rest + item._vtFromValue, axis));
            return tween(false, rest);
        }
        case VeCoordMode::WorldFromTo: {
            const Vector3 rest = transform.Position();
            // Unlike the local case, `_vtFromValue` is a world position in itself and is not added
            // to `rest`. `rest` must be read before this line, as it is the end of the tween.
            transform.SetPosition(OnAxis(rest, item._vtFromValue, axis));
            return tween(true, rest);
        }
    }
    return nullptr;
}

Ref<Tween> VeltraComponent::UseAlpha(VeltraItem& item) {
    SceneObject& object = *item._gameobject;
    Ref<Tween> tween;
    switch (item._mode_alpha) {
        case VeAlphaMode::alpha_RectTransform:
        case VeAlphaMode::alphaText_RectTransform:
            if (RectTransform* rect = RectOf(item))
                tween = Tweens::FadeGraphics(*rect, item._fValue, item._fTime);
            break;
        case VeAlphaMode::alpha_SceneObject:
        case VeAlphaMode::alphaVertex_SceneObject:
            tween = Tweens::Fade(object, item._fValue, item._fTime);
            break;
        case VeAlphaMode::alphaCanvas_CanvasGroup: {
            const Ref<CanvasGroup> group = object.GetOrAddComponent<CanvasGroup>();
            // Set directly as well as through `SetFrom` below, so the group has its start alpha
            // already while a delay runs.
            group->SetAlpha(item._fFromValue);
            tween = Tweens::FadeGroup(*group, item._fValue, item._fTime);
            break;
        }
    }
    return tween ? tween->SetFrom(item._fFromValue) : nullptr;
}

Ref<Tween> VeltraComponent::UseScale(VeltraItem& item) {
    SceneObject& object = *item._gameobject;
    Transform& transform = object.GetTransform();
    // Read before the scale is changed below, since it is the end value for the modes that return
    // to rest.
    const Vector3 rest = transform.LocalScale();
    if (item._mode_scale == VeScaleMode::scale_RectTransform) {
        if (!RectOf(item)) return nullptr;
        return Tweens::Scale(object, rest, item._fTime)->SetFrom(item._vtFromValue);
    }
    if (item._mode_scale != VeScaleMode::scale_SceneObject) return nullptr;
    const int axis = AxisOf(item._vtMode);
    // A single axis starts from the plain number `_fFromValue`; `_vtFromValue` and `_vtToValue`
    // play no part.
    if (axis >= 0)
        return Tweens::ScaleOnAxis(object, axis, rest[axis], item._fTime)->SetFrom(item._fFromValue);
    transform.SetLocalScale(item._vtFromValue);
    // A `_vtToValue` of exactly zero stands for the resting scale. With rest (1, 1, 1), zero ends
    // at (1, 1, 1), while (2, 0, 0) is taken as it is.
    const Vector3 target = item._vtToValue == Vector3(0) ? rest : item._vtToValue;
    return Tweens::Scale(object, target, item._fTime)->SetFrom(item._vtFromValue);
}

Ref<Tween> VeltraComponent::UseRotate(VeltraItem& item) {
    // This method is public and can be reached without the target check in `RunTween`.
    if (!item._gameobject) return nullptr;
    SceneObject& object = *item._gameobject;
    Transform& transform = object.GetTransform();
    const int axis = AxisOf(item._vtMode);
    Ref<Tween> tween;
    switch (item._mode_rotate) {
        case VeRotateMode::rotate_RectTransform:
            // A rect transform turns about z (axis 2) whatever `_vtMode` says. With z now at 30
            // and a `_vtFromValue.z` of 90, it goes from 90 to 30.
            if (!RectOf(item)) return nullptr;
            return Tweens::RotateOnAxis(object, 2, transform.EulerAngles().z, item._fTime)
                ->SetFrom(item._vtFromValue.z);
        case VeRotateMode::rotate_SceneObject:
            if (axis >= 0) {
                return Tweens::RotateOnAxis(object, axis, transform.EulerAngles()[axis], item._fTime)
                    ->SetFrom(item._vtFromValue[axis]);
            }
            return Tweens::Rotate(object, transform.EulerAngles(), item._fTime)->SetFrom(item._vtFromValue);
        case VeRotateMode::rotateLocal_SceneObject:
            // `_vtMode` is not consulted here: all three local angles are tweened.
            return Tweens::RotateLocal(object, transform.LocalEulerAngles(), item._fTime)
                ->SetFrom(item._vtFromValue);
    }
    return nullptr;
}

// Unlike the rotations, which end at the current pose, a colour tween ends at the item's own
// `_clrValue`.
Ref<Tween> VeltraComponent::UseColor(VeltraItem& item) {
    SceneObject& object = *item._gameobject;
    Ref<Tween> tween;
    switch (item._mode_color) {
        case VeColorMode::color_SceneObject:
            tween = Tweens::Recolor(object, item._clrValue, item._fTime);
            break;
        case VeColorMode::color_RectTransform:
            if (RectTransform* rect = RectOf(item))
                tween = Tweens::RecolorGraphics(*rect, item._clrValue, item._fTime);
            break;
        case VeColorMode::colorText_RectTransform:
            if (RectTransform* rect = RectOf(item))
                tween = Tweens::RecolorTexts(*rect, item._clrValue, item._fTime);
            break;
    }
    return tween ? tween->SetFrom(item._clrFromValue) : nullptr;
}

void VeltraComponent::OnDestroyed() {
    // Must come before the list is cleared, as the targets are found through it. Passing false
    // asks for no completion calls while the component is going away.
    CancelAllTween(false);
    _lstItems.clear();
}

}  // namespace zorb
