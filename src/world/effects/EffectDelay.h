#pragma once

#include "world/effects/EffectBaseComponent.h"

namespace zorb {

/// Switches child objects on or off after a delay, and back after a life time. Restarts on every enable, so
/// that a pooled effect replays.
class EffectDelay : public EffectBaseComponent {
public:
    /// One timed object.
    struct DelayData {
        Ref<SceneObject> Target;
        bool DelayToActive = true;  ///< The state the target takes once its delay is over.
        int IsOver = 1;             ///< 1 waiting, 2 switched and waiting for its life time, 0 done.
        float DelayTime = 0;        ///< Seconds before the switch.
        float LifeTime = 0;         ///< Seconds the switched state lasts; 0 or less: it stays.

        DelayData() = default;
        DelayData(Ref<SceneObject> target, bool delayToActive, float delayTime, float lifeTime);

        static void Describe(Type<DelayData>& type);

        // Authoring setters: each says whether the value changed.
        bool SetActive(bool value);
        bool SetTarget(const Ref<SceneObject>& value);
        bool SetLifeTime(float value);
        bool SetDelayTime(float value);
    };

    std::vector<DelayData> targetList;
    float passTime = 0;  ///< Seconds since the last enable.

    static void Describe(Type<EffectDelay>& type);

    /// Hides or shows every target as it is before its delay, and starts the clock again.
    void ResetAllTargets();
    /// Switches the targets whose time has come.
    void UpdateAnimation();

    void OnEnabled() override { ResetAllTargets(); }
    void OnFrame() override;
};

/// Shows the first markers of a stack: as many as the stack is high. Reached by the scripts.
class EffectBuffStack : public Component {
public:
    std::vector<Ref<SceneObject>> objList;  ///< First to last.

    static void Describe(Type<EffectBuffStack>& type);

    void SetStack(int stack);
};

}  // namespace zorb
