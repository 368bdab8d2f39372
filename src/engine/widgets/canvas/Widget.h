#pragma once

#include "engine/widgets/canvas/RectTransform.h"

namespace zorb {

/// The base of the components that make up screens. Adding one gives the object a rect transform.
class Widget : public Component {
public:
    static void Describe(Type<Widget>& type);

    RectTransform& GetRectTransform() const { return static_cast<RectTransform&>(GetTransform()); }

    // These come in the middle of a change to the hierarchy: note what is to be done, and do it later.
    virtual void OnRectChanged() {}
    /// A canvas group on the object or above it began or ceased to allow interaction.
    virtual void OnGroupChanged() {}
};

/// The component as a T if it is one and is active and enabled, otherwise null.
template <class T>
T* RunningAs(Component& component) {
    const bool matches = component.IsActiveAndEnabled() && component.GetType().IsA(TypeOf<T>());
    return matches ? static_cast<T*>(&component) : nullptr;
}

/// The object's first T that is active and enabled, or null.
template <class T>
T* RunningOn(const Transform& transform) {
    for (const auto& component : transform.GetSceneObject().Components()) {
        if (T* match = RunningAs<T>(*component)) return match;
    }
    return nullptr;
}

/// Stores the value, and says whether it differs from the one before.
template <class T>
bool Changed(T& field, const std::type_identity_t<T>& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace zorb
