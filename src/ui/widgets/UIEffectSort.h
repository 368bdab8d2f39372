#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/widgets/canvas/Canvas.h"

namespace zorb {

/// Keeps the renderers under a UI object (particles, meshes) drawn just above the canvas they sit in, and
/// clips them to a mask's rectangle through "_ClipRect" (world xMin, yMin, xMax, yMax). Sorting is applied
/// again whenever the canvas's order changes, and clipping with it.
class UIEffectSort : public Component {
public:
    /// The clip value that clips nothing.
    static constexpr Vector4 noClip{-1000, -1000, 1000, 1000};

    Ref<Canvas> parentCanvas;
    Ref<RectTransform> mask;  ///< None: clipping is not updated.
    bool needUpdate = true;
    int offset = 1;  ///< Added to the sorting order.
    int sortingOrder = 0;

    static void Describe(Type<UIEffectSort>& type);

    /// Applies no further sorting or clipping.
    void Clear();

    const std::vector<Ref<Renderer>>& Renderers() const { return m_renderer; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    void ApplySorting();
    void ApplyClipping();
    void SetClip(const Vector4& clip);

    std::vector<Ref<Renderer>> m_renderer;
    std::vector<int> sortingOrderArray;
};

}  // namespace zorb
