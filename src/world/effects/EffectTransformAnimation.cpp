/*
 * Plays position, rotation and scale curves on an object by adding differences. The pose stored at
 * creation is written back on every enable, and the active curve entries then get a fresh base.
 * Each frame advances one shared clock, turns it into a curve time and runs the entries in list
 * order; an entry remembers the value it last reached, so only the step since then is added. The
 * pose has to be restored before the bases are taken, because scale entries read theirs from the
 * object.
 */
#include "world/effects/EffectTransformAnimation.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "world/effects/CurveTime.h"

namespace zorb {

using Info = EffectTransformAnimation::AnimationCurveInfo;
using Kind = EffectTransformAnimation::AnimationType;

void Info::Describe(Type<AnimationCurveInfo>& type) {
    type.Field("isEnable", &Info::isEnable)
        .Field("animationCurve", &Info::animationCurve)
        .Field("mAnimationType", &Info::mAnimationType)
        .Field("includeList", &Info::includeList)
        .Field("changeScale", &Info::changeScale)
        .Field("startVector", &Info::startVector)
        .Field("lastVector", &Info::lastVector)
        .Field("isOver", &Info::isOver)
        .Field("owner", &Info::owner);
}

bool Info::SetAnimationType(AnimationType type) {
    if (type == mAnimationType) return false;
    mAnimationType = type;
    return true;
}

// passTime and the stored start pose are not listed, since OnCreated fills them in.
void EffectTransformAnimation::Describe(Type<EffectTransformAnimation>& type) {
    type.Field("curveInfoList", &EffectTransformAnimation::curveInfoList)
        .Field("delayTime", &EffectTransformAnimation::delayTime)
        .Field("durationTime", &EffectTransformAnimation::durationTime);
}

// ResetTransform writes this pose back, so it must be taken before the first enable; otherwise the
// field defaults would put the object at its local origin with scale 1.
void EffectTransformAnimation::OnCreated() {
    const Transform& transform = GetTransform();
    goStartPos = transform.LocalPosition();
    goStartRotate = transform.LocalRotation();
    goStartScale = transform.LocalScale();
    passTime = 0;
}

void EffectTransformAnimation::ResetTransform() {
    passTime = 0;
    Transform& transform = GetTransform();
    transform.SetLocalPosition(goStartPos);
    transform.SetLocalRotation(goStartRotate);
    transform.SetLocalScale(goStartScale);
    Initialize();
}

void EffectTransformAnimation::Initialize() {
    for (AnimationCurveInfo& info : curveInfoList) {
        if (!info.isEnable || info.mAnimationType == Kind::NONE) continue;
        if (!info.owner) info.owner = this;
        // Scale entries multiply, so they start from the object's present scale; position and
        // rotation entries count their offset from zero.
        const Vector3 start = info.mAnimationType == Kind::SCALE ? GetTransform().LocalScale() : Vector3(0);
        info.startVector = info.lastVector = start;
        info.isOver = false;
    }
}

// With changeScale 2, curve values 0.5 and then 0.75 give targets 1 and 1.5, so the calls return 1
// and then 0.5. An excluded axis returns 0 and keeps its stored value.
float EffectTransformAnimation::GetCurDeltaValue(AnimationCurveInfo& info, int index, float value) {
    if (!info.includeList[index]) return 0;
    const float target = info.changeScale * value;
    const float change = target - info.lastVector[index];
    info.lastVector[index] = target;
    return change;
}

// The curve value is a relative change: start 2, changeScale 0.5 and value 1 give a target of 2 *
// 1.5 = 3, so the first call returns 1. Value 0 means the starting scale.
float EffectTransformAnimation::GetCurDeltaScale(AnimationCurveInfo& info, int index, float value) {
    if (!info.includeList[index]) return 0;
    const float target = info.startVector[index] * (info.changeScale * value + 1);
    const float change = target - info.lastVector[index];
    info.lastVector[index] = target;
    return change;
}

void EffectTransformAnimation::OnFrame() {
    passTime += Time::DeltaTime();
    UpdateAnimation();
}

void EffectTransformAnimation::UpdateAnimation() {
    if (passTime < delayTime) return;
    const float t = CurveTime(passTime, delayTime, durationTime);
    Transform& transform = GetTransform();
    for (AnimationCurveInfo& info : curveInfoList) {
        if (!info.isEnable || info.isOver || info.mAnimationType == Kind::NONE) continue;
        const float v = info.animationCurve.Evaluate(t);
        const bool world = info.includeList[3];
        Vector3 d;
        switch (info.mAnimationType) {
            case Kind::POSITION:
                for (int i = 0; i < 3; ++i) d[i] = GetCurDeltaValue(info, i, v);
                if (world) {
                    transform.SetPosition(transform.Position() + d);
                } else {
                    transform.SetLocalPosition(transform.LocalPosition() + d);
                }
                break;
            case Kind::ROTATION:
                for (int i = 0; i < 3; ++i) d[i] = GetCurDeltaValue(info, i, v);
                if (world) {
                    transform.SetRotation(transform.Rotation() * FromEuler(d));
                } else {
                    transform.SetLocalRotation(transform.LocalRotation() * FromEuler(d));
                }
                break;
            case Kind::SCALE:
                for (int i = 0; i < 3; ++i) d[i] = GetCurDeltaScale(info, i, v);
                transform.SetLocalScale(transform.LocalScale() + d);
                break;
            case Kind::NONE: break;
        }
        // Tested after the step is applied, so the frame that passes the last key still adds its
        // change. Curves with another wrap mode are not marked here and keep running.
        if (IsPastLastKey(info.animationCurve, t) && info.animationCurve.postWrapMode == WrapMode::Once) {
            info.isOver = true;
        }
    }
}

}  // namespace zorb
