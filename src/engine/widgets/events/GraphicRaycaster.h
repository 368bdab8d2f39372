#pragma once

#include "engine/widgets/canvas/Widget.h"

namespace zorb {

class Camera;

/// Something under a pointer.
struct PointerHit {
    Ref<SceneObject> object;
    Ref<Camera> camera;
    std::pair<int, int> depth;  ///< Of its canvas, then within that; the greater is in front.
};

/// Finds, for the event system, what lies under a point of the screen.
class Raycaster : public Widget {
public:
    /// Appends its hits.
    virtual void Raycast(const Vector2& screenPoint, std::vector<PointerHit>& hits) const = 0;
    virtual Ref<Camera> EventCamera() const = 0;

    void OnEnabled() override;
    void OnDisabled() override;
};

/// Lets pointers hit the graphics of the canvas beside it. A nested canvas needs one of its own.
class GraphicRaycaster : public Raycaster {
public:
    static void Describe(Type<GraphicRaycaster>& type);

    void Raycast(const Vector2& screenPoint, std::vector<PointerHit>& hits) const override;
    Ref<Camera> EventCamera() const override;
};

}  // namespace zorb
