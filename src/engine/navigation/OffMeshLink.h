#pragma once

#include "engine/scene/SceneObject.h"

namespace zorb {

/// A way between two points that the nav mesh does not join, such as a jump over a gap: paths may cross it,
/// and agents go straight from one end to the other. It joins the mesh from the next build, or at once when
/// it is enabled or disabled over a mesh that there is.
class OffMeshLink final : public Component {
public:
    Ref<Transform> startTransform;
    Ref<Transform> endTransform;
    bool biDirectional = true;
    bool activated = true;
    int area = 0;  ///< Its cost per metre is the area's.

    static void Describe(Type<OffMeshLink>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace zorb
