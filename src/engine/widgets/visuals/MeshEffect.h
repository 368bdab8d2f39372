#pragma once

#include "engine/widgets/visuals/Graphic.h"

namespace zorb {

class Mesh;

/// Changes the triangles of the graphic beside it each time they are built. Effects apply in their order.
class MeshEffect : public Widget {
public:
    /// Does nothing unless the effect is active and enabled.
    void ModifyMesh(VertexBuilder& mesh);
    void ModifyMesh(Mesh& mesh);

    Ref<Graphic> GetGraphic() const { return GetComponent<Graphic>(); }

    void OnEnabled() override { SetVerticesDirty(); }
    void OnDisabled() override { SetVerticesDirty(); }

protected:
    /// The stream has three vertices for each triangle.
    virtual void ModifyStream(std::vector<WidgetVertex>& stream) = 0;

    void SetVerticesDirty();

    template <class T>
    void Set(T& field, const T& value) {
        if (Changed(field, value)) SetVerticesDirty();
    }
};

}  // namespace zorb
