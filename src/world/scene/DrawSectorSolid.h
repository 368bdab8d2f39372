#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"

namespace zorb {
class Mesh;
}

/// Flat circular sectors that show a skill's reach on the ground. The vertices are world positions.
namespace zorb::DrawSectorSolid {

/// The sector's mesh: the centre, then 101 edge points from -angle/2 to +angle/2 (degrees) around `forward`.
Ref<Mesh> SectorMesh(const Vector3& forward, const Vector3& center, float angle, float radius);

/// A new object of that name drawing the sector in half-transparent red.
Ref<SceneObject> DrawSector(const std::string& name, const Vector3& forward, const Vector3& center,
                            float angle, float radius);

/// Gives the object's mesh filter a new sector; its renderer is left as it is. An error without a filter.
Ref<SceneObject> DrawSector(const Ref<SceneObject>& object, const Vector3& forward, const Vector3& center,
                            float angle, float radius);

}  // namespace zorb::DrawSectorSolid
