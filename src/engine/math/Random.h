#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"

/// The game's shared random numbers. Main thread only, and not fit for secrets.
namespace zorb::Random {

/// Makes the sequence repeatable. Without it every run differs.
void Seed(uint32_t seed);

/// From 0 to 1.
float Value();
float Range(float min, float max);

/// From `min` up to but not including `end`; `min` when the range is empty.
int Range(int min, int end);

Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();

}  // namespace zorb::Random
