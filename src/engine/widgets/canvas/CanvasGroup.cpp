/*
 * Works out what the groups on an object and its ancestors come to by walking up the hierarchy on
 * request, so no combined result is stored that could go stale. A change of alpha only marks the
 * canvas dirty. A change to the other two properties, or enabling or disabling the group, also
 * tells the running widgets on and below the object.
 */
#include "engine/widgets/canvas/CanvasGroup.h"

#include "engine/widgets/canvas/Canvas.h"

namespace zorb {
namespace {

void TellWidgets(const Transform& transform) {
    for (const auto& component : transform.GetSceneObject().Components()) {
        if (Widget* widget = RunningAs<Widget>(*component)) widget->OnGroupChanged();
    }
    for (const Transform* child : transform.Children()) TellWidgets(*child);
}

}  // namespace

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::IgnoreParentGroups,
                  &CanvasGroup::SetIgnoreParentGroups);
}

CanvasGroup::Effect CanvasGroup::EffectAt(const Transform* transform) {
    Effect effect;
    for (; transform; transform = transform->Parent()) {
        const CanvasGroup* group = RunningOn<CanvasGroup>(*transform);
        if (!group) continue;
        // Alphas multiply: 0.5 here and 0.4 above give 0.2. One false switches a flag off for
        // good.
        effect.alpha *= group->alpha_;
        effect.interactable &= group->interactable_;
        effect.blocksRaycasts &= group->blocksRaycasts;
        // Tested last, so a group that ignores its parents still counts itself.
        if (group->ignoreParentGroups_) break;
    }
    return effect;
}

void CanvasGroup::SetAlpha(float alpha) {
    // Clamped before the comparison, so going from 1 to 3 dirties nothing.
    if (Changed(alpha_, Clamp01(alpha))) Canvas::SetDirtyAt(GetTransform());
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (Changed(interactable_, interactable)) Announce();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (Changed(ignoreParentGroups_, ignore)) Announce();
}

void CanvasGroup::Announce() {
    Canvas::SetDirtyAt(GetTransform());
    TellWidgets(GetTransform());
}

}  // namespace zorb
