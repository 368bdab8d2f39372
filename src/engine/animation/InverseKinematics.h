#pragma once

#include "engine/math/Vector.h"

namespace zorb {

class Transform;

/// Bends a chain of two bones, the end bone's grandparent and parent (as an upper arm and a forearm), so that
/// the end bone reaches the goal, a point in the world: the middle joint bends in the plane the chain lies
/// in, then the whole chain turns toward the goal. A goal out of reach stretches the chain toward it. The
/// weight, from 0 to 1, blends the bones' rotations from where they were. A chain without two bones above the
/// end is left alone.
void SolveTwoBoneChain(Transform& end, const Vector3& goal, float weight);

/// Turns the bone so that its forward axis points at the point in the world, by the weight from 0 to 1.
void TurnBoneToward(Transform& bone, const Vector3& point, float weight);

}  // namespace zorb
