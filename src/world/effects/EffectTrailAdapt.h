#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace zorb {

class EffectQuarnTrail;
class TrailRenderer;

/// Shortens its object's trail as the object moves faster than its normal speed, down to `minTime` at twice
/// that speed, so that fast moves do not leave long streaks. It measures every 5th frame.
class EffectTrailAdapt : public Component {
public:
    float minTime = 0.1f;        ///< Shortest trail time, seconds.
    float ownerNormalSpeed = 5;  ///< Units per second up to which the trail keeps its full time.
    float initTime = 0;          ///< The trail's time when it started.

    Ref<TrailRenderer> render;
    int frame = 0;
    float curSpeed = 0;  ///< Horizontal units per second at the last measure.
    Vector3 lastPostion{0};
    float passTime = 0;

    static void Describe(Type<EffectTrailAdapt>& type);

    void OnStarted() override;
    void OnFrame() override;
};

/// Clears the trails below its object whenever the object is enabled, so that a pooled effect does not draw a
/// streak from where it was last used.
class EffectTrailClear : public Component {
public:
    std::vector<Ref<TrailRenderer>> trailRenders;
    std::vector<Ref<EffectQuarnTrail>> weaponTrails;

    /// Collects the trails of the object and its active descendants.
    void OnCreated() override;
    void OnEnabled() override;
};

}  // namespace zorb
