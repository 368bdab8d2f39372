#pragma once

#include <string>

namespace zorb {

/// A small skinned character as a glTF file, made in code so that tests need no binary fixture.
///
/// Nodes, in the file's right-handed space (the engine reads x mirrored): Character at the origin, holding
/// Body (the skinned mesh) and Hips at (0, 1, 0); Hips holds Spine at (0, 0.4, 0), LegL at (0.15, 0, 0)
/// and LegR at (-0.15, 0, 0); Spine holds Head at (0, 0.5, 0) and ArmL at (0.3, 0.35, 0).
/// The mesh is a box for each of the skin's joints, in its order (Hips, Spine, Head, LegL, LegR, ArmL),
/// bound whole to it: 24 vertices a box, four to each face, the faces in the order +x, -x, +y, -y, +z, -z.
/// Its one blend shape "Smile" moves the front of the head 0.1 forward. The feet stand at y = 0.
/// Animations:
/// - "Idle", 2 s, linear: Spine turns about z from 0 to 10 degrees at 1 s and back.
/// - "Walk", 1 s, linear: LegL turns about x from 30 to -30 degrees, LegR the other way; Hips bobs in y
///   from 1 to 1.1 at 0.5 s and back, as a cubic spline with zero slopes.
/// - "Wave", 0.5 s, in steps: ArmL turns about z to 0, 45 and 90 degrees at 0, 0.25 and 0.5 s.
/// - "Smile", 1 s, linear: the weight of "Smile" from 0 to 1.
/// The text is JSON on one line, without spaces, so that a test can spoil it by replacing a piece.
std::string TestCharacterGltf();

}  // namespace zorb
