#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace zorb {

/// All are centred on the origin and one unit across, but the capsule and the cylinder are two high and the
/// plane is ten by ten. The plane faces up, the quad toward -z.
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

/// The built-in shapes. Scene files name their meshes as the types are spelt.
namespace Primitives {

/// Shared by all who ask.
Ref<Mesh> GetMesh(PrimitiveType type);

/// A new object that shows the shape in the default material. It has no collider.
Ref<SceneObject> Create(PrimitiveType type);

}  // namespace Primitives
}  // namespace zorb
