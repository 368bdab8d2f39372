#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Ribbon.h"

namespace zorb {

/// Draws a strip through its points that faces the camera, in the world or in its object's space.
class LineRenderer final : public Renderer {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1;
    float endWidth = 1;
    Gradient colorGradient;  ///< Along the line; white without keys.

    static void Describe(Type<LineRenderer>& type);

    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const { return At(positions, index); }
    void SetPosition(int index, const Vector3& position) { At(positions, index) = position; }
    void SetColors(const Color& start, const Color& end);

    Bounds GetBounds() override;
    void Submit(const Camera& camera, DrawList& list) override;

private:
    void OnDestroyed() override;

    Ribbon ribbon_;
    std::vector<Vector3> world_;  ///< Kept for its memory.
    Ref<Mesh> mesh_;
};

}  // namespace zorb
