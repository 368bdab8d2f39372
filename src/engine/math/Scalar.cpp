/*
 * Compares, wraps and moves single floats. PingPong and DeltaAngle build on Repeat, while
 * SmoothDamp borrows the vector version.
 */
#include "engine/math/Scalar.h"

#include <glm/glm.hpp>

#include "engine/math/Vector.h"

namespace zorb {

bool Approximately(float a, float b) {
    // The tolerance grows with the values: about 0.001 around 1000.
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) <= std::max(tolerance, std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
    // Floor wraps negatives upward: -1 with length 5 gives 4. The clamp catches rounding beyond
    // the ends.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // For length 2, value 3 gives 2 - |3 - 2| = 1.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the turn is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    Vector3 motion(velocity, 0, 0);
    const Vector3 next =
        SmoothDamp(Vector3(current, 0, 0), Vector3(target, 0, 0), motion, smoothTime, deltaTime, maxSpeed);
    velocity = motion.x;
    return next.x;
}

}  // namespace zorb
