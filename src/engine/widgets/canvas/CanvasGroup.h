#pragma once

#include "engine/widgets/canvas/Widget.h"

namespace zorb {

/// Fades the graphics on and below its object together, and switches their input off.
class CanvasGroup : public Widget {
public:
    /// What the groups on an object and above it come to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    static void Describe(Type<CanvasGroup>& type);
    static Effect EffectAt(const Transform* transform);

    /// False lets pointers pass through.
    bool blocksRaycasts = true;

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore);

    void OnEnabled() override { Announce(); }
    void OnDisabled() override { Announce(); }

private:
    void Announce();

    float alpha_ = 1;
    bool interactable_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace zorb
