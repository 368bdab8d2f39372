/*
 * Packs the tangent modes of a curve key into the bits of its mode word and builds keys from them.
 * The setters take a key by value and return the changed copy, so a caller must store the result.
 */
#include "story/KeyframeUtility.h"

#include <limits>

#include "engine/base/Log.h"

namespace zorb::StoryEditor::KeyframeUtility {
namespace {

constexpr int brokenBit = 1;

// The left mode starts at bit 1 and the right one at bit 3; a side other than 1 is taken as left.
int ShiftOf(int leftRight) {
    return leftRight == static_cast<int>(TangentDirection::Right) ? 3 : 1;
}

}  // namespace

int GetKeyTangentMode(int tangentModeWord, int leftRight) {
    return (tangentModeWord >> ShiftOf(leftRight)) & 3;
}

int GetKeyTangentMode(const Keyframe& key, int leftRight) {
    return GetKeyTangentMode(key.tangentMode, leftRight);
}

Keyframe SetKeyTangentMode(Keyframe key, int leftRight, TangentMode mode) {
    const int shift = ShiftOf(leftRight);
    // The old two bits must be cleared first, or they would mix with the new mode. Linear (2) on
    // the right side is then stored as 2 << 3 = 16.
    key.tangentMode &= ~(3 << shift);
    key.tangentMode |= static_cast<int>(mode) << shift;
    key.tangentMode &= ~brokenBit;
    // Reading back finds a mode too large for two bits. The key is returned all the same.
    if (GetKeyTangentMode(key, leftRight) != static_cast<int>(mode)) {
        Log::Error("Bug occured. This should not happen, but it did.");
    }
    return key;
}

Keyframe SetKeyBroken(Keyframe key, bool broken) {
    key.tangentMode = broken ? key.tangentMode | brokenBit : key.tangentMode & ~brokenBit;
    return key;
}

bool GetIsKeyBroken(const Keyframe& key) {
    return (key.tangentMode & brokenBit) != 0;
}

Keyframe GetNew(float time, float value, TangentMode left, TangentMode right) {
    Keyframe key{.time = time, .value = value};
    key = SetKeyBroken(key, true);
    key = SetKeyTangentMode(key, static_cast<int>(TangentDirection::Left), left);
    key = SetKeyTangentMode(key, static_cast<int>(TangentDirection::Right), right);
    constexpr float step = std::numeric_limits<float>::infinity();
    if (left == TangentMode::Constant) key.inTangent = step;
    if (right == TangentMode::Constant) key.outTangent = step;
    return key;
}

Keyframe GetNew(float time, float value, TangentMode mode) {
    return GetNew(time, value, mode, mode);
}

Keyframe GetNewModeFromExistingKey(const Keyframe& key, TangentMode mode) {
    constexpr int smooth = static_cast<int>(TangentMode::Smooth);
    // Changing the modes in place keeps the key's slopes. The path through GetNew below carries
    // over just the time and value.
    if (mode == TangentMode::Editable && GetKeyTangentMode(key, 0) == smooth &&
        GetKeyTangentMode(key, 1) == smooth) {
        Keyframe editable = SetKeyTangentMode(key, 0, mode);
        return SetKeyTangentMode(editable, 1, mode);
    }
    return GetNew(key.time, key.value, mode, mode);
}

}  // namespace zorb::StoryEditor::KeyframeUtility
