#pragma once

#include "engine/math/AnimationCurve.h"

namespace zorb::StoryEditor {

/// How a key's slope on one side is worked out by the authoring tools.
enum class TangentMode { Editable = 0, Smooth = 1, Linear = 2, Constant = 3 };
enum class TangentDirection { Left = 0, Right = 1 };

/// Reads and writes the tangent modes packed into a key's mode word: bit 0 says the two sides are broken
/// apart, bits 1-2 hold the left mode and bits 3-4 the right one. `leftRight` is 0 for left, 1 for right.
namespace KeyframeUtility {

int GetKeyTangentMode(int tangentModeWord, int leftRight);
int GetKeyTangentMode(const Keyframe& key, int leftRight);

/// Writes the side's mode and clears the broken bit. A mode outside 0 ... 3 is logged as an error.
Keyframe SetKeyTangentMode(Keyframe key, int leftRight, TangentMode mode);
Keyframe SetKeyBroken(Keyframe key, bool broken);
bool GetIsKeyBroken(const Keyframe& key);

/// A key with flat slopes, or an infinite one (a step) on a `Constant` side.
Keyframe GetNew(float time, float value, TangentMode left, TangentMode right);
Keyframe GetNew(float time, float value, TangentMode mode);

/// Turns two smooth sides editable in place; any other change makes a new key at the same point.
Keyframe GetNewModeFromExistingKey(const Keyframe& key, TangentMode mode);

}  // namespace KeyframeUtility
}  // namespace zorb::StoryEditor
