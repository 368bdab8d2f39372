/*
 * Fits a trail's duration to its object's speed and clears trails on enable. The speed is an
 * average over five frames, measured against the position and time kept from the previous measure.
 */
#include "world/effects/EffectTrailAdapt.h"

#include "engine/graphics/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "world/effects/EffectQuarnTrail.h"

namespace zorb {

void EffectTrailAdapt::Describe(Type<EffectTrailAdapt>& type) {
    type.Field("minTime", &EffectTrailAdapt::minTime)
        .Field("ownerNormalSpeed", &EffectTrailAdapt::ownerNormalSpeed);
}

void EffectTrailAdapt::OnStarted() {
    render = GetComponent<TrailRenderer>();
    if (!render) return;
    initTime = render->time;
    lastPostion = GetTransform().Position();
}

void EffectTrailAdapt::OnFrame() {
    if (!render) return;
    ++frame;
    passTime += Time::DeltaTime();
    if (frame % 5 != 0) return;
    const Vector3 here = GetTransform().Position();
    // Height is left out, so jumping or falling does not shorten the trail.
    const float distance = glm::length(Vector2(here.x - lastPostion.x, here.z - lastPostion.z));
    const float speed = passTime > 0 ? distance / passTime : 0;
    curSpeed = speed;
    lastPostion = here;
    // With a normal speed of 5, times of 0.5 and 0.1 and a speed of 7.5, the blend is 0.5 and the
    // trail lasts 0.3 seconds. A normal speed of 0 or less keeps the full time and avoids the
    // division.
    render->time = speed > ownerNormalSpeed && ownerNormalSpeed > 0
                       ? Lerp(initTime, minTime, (speed - ownerNormalSpeed) / ownerNormalSpeed)
                       : initTime;
    passTime = 0;
    frame = 0;
}

void EffectTrailClear::OnCreated() {
    // Collected once, so trails added later are not cleared.
    trailRenders = GetSceneObject().GetComponentsInChildren<TrailRenderer>();
    weaponTrails = GetSceneObject().GetComponentsInChildren<EffectQuarnTrail>();
}

void EffectTrailClear::OnEnabled() {
    for (const Ref<TrailRenderer>& trail : trailRenders) {
        if (trail) trail->Clear();
    }
    for (const Ref<EffectQuarnTrail>& trail : weaponTrails) {
        if (trail) trail->Clear();
    }
}

}  // namespace zorb
