/*
 * Runs timed objects through a small state machine on one clock per component, and switches the
 * markers of a stack by their index. ResetAllTargets zeroes the clock and puts the targets back to
 * waiting; OnFrame then advances the clock and UpdateAnimation compares it with each entry's
 * times. Since the entries share the clock, their delays all count from the same reset.
 */
#include "world/effects/EffectDelay.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zorb {

EffectDelay::DelayData::DelayData(Ref<SceneObject> target, bool delayToActive, float delayTime,
                                  float lifeTime)
    : Target(std::move(target)), DelayToActive(delayToActive), DelayTime(delayTime), LifeTime(lifeTime) {}

void EffectDelay::DelayData::Describe(Type<DelayData>& type) {
    type.Field("Target", &DelayData::Target)
        .Field("DelayToActive", &DelayData::DelayToActive)
        .Field("IsOver", &DelayData::IsOver)
        .Field("DelayTime", &DelayData::DelayTime)
        .Field("LifeTime", &DelayData::LifeTime);
}

namespace {

template <class T>
bool Change(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

bool EffectDelay::DelayData::SetActive(bool value) {
    return Change(DelayToActive, value);
}

bool EffectDelay::DelayData::SetTarget(const Ref<SceneObject>& value) {
    return Change(Target, value);
}

bool EffectDelay::DelayData::SetLifeTime(float value) {
    return Change(LifeTime, value);
}

bool EffectDelay::DelayData::SetDelayTime(float value) {
    return Change(DelayTime, value);
}

void EffectDelay::Describe(Type<EffectDelay>& type) {
    type.Field("targetList", &EffectDelay::targetList).Field("passTime", &EffectDelay::passTime);
}

void EffectDelay::ResetAllTargets() {
    passTime = 0;
    for (DelayData& entry : targetList) {
        if (!entry.Target) continue;
        entry.Target->SetActive(!entry.DelayToActive);
        entry.IsOver = 1;
    }
}

void EffectDelay::OnFrame() {
    passTime += Time::DeltaTime();
    UpdateAnimation();
}

void EffectDelay::UpdateAnimation() {
    // Switching a target may run its components' callbacks, which may change the list: index it afresh.
    for (size_t i = 0; i < targetList.size(); ++i) {
        DelayData& entry = targetList[i];
        if (!entry.Target || entry.IsOver == 0 || passTime < entry.DelayTime) continue;
        const Ref<SceneObject> target = entry.Target;
        // An entry takes at most one step a call: with DelayTime 1 and LifeTime 2 the target
        // switches at 1 second and back at 3, and a frame that jumps past both leaves the switch
        // back to the next call.
        if (entry.IsOver == 1) {
            // Stored before SetActive, whose callbacks may change the list and leave entry
            // dangling.
            entry.IsOver = entry.LifeTime > 0 ? 2 : 0;
            target->SetActive(entry.DelayToActive);
        } else if (entry.IsOver == 2 && passTime >= entry.DelayTime + entry.LifeTime) {
            entry.IsOver = 0;
            target->SetActive(!entry.DelayToActive);
        }
    }
}

void EffectBuffStack::Describe(Type<EffectBuffStack>& type) {
    type.Field("objList", &EffectBuffStack::objList);
}

void EffectBuffStack::SetStack(int stack) {
    for (size_t i = 0; i < objList.size(); ++i) {
        // The signed comparison makes a negative stack hide every marker; a stack of 2 shows
        // indices 0 and 1.
        if (objList[i]) objList[i]->SetActive(static_cast<int>(i) < stack);
    }
}

}  // namespace zorb
