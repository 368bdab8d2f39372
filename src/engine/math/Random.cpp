/*
 * Draws random numbers and points from one shared generator. Each draw advances the sequence for
 * later callers, so a repeatable run needs the same seed and the same order of calls.
 */
#include "engine/math/Random.h"

#include <random>

namespace zorb::Random {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device()()};
    return generator;
}

template <glm::length_t N>
Vector<N> InsideUnitBall() {
    Vector<N> point;
    // Redraws points outside the ball, which keeps the density even. Near-zero points are refused
    // too, so that OnUnitSphere can normalise the result.
    do {
        for (glm::length_t axis = 0; axis < N; ++axis) point[axis] = Range(-1.0f, 1.0f);
    } while (SquaredLength(point) > 1 || SquaredLength(point) < 1e-8f);
    return point;
}

}  // namespace

void Seed(uint32_t seed) {
    Generator().seed(seed);
}

float Value() {
    return std::uniform_real_distribution<float>()(Generator());
}

float Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int Range(int min, int end) {
    // The distribution includes both its bounds, hence `end - 1`: Range(0, 3) gives 0, 1 or 2.
    return end <= min ? min : std::uniform_int_distribution(min, end - 1)(Generator());
}

Vector2 InsideUnitCircle() {
    return InsideUnitBall<2>();
}

Vector3 InsideUnitSphere() {
    return InsideUnitBall<3>();
}

Vector3 OnUnitSphere() {
    return glm::normalize(InsideUnitBall<3>());
}

}  // namespace zorb::Random
