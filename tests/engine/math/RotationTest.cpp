/*
 * Checks how Euler angles turn into rotations and back. Fixed quarter turns pin down the axis
 * order and the handedness, then seeded random angles make the round trip, and two look rotations
 * close the test.
 */
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

class RotationTest : public EngineTest {};

TEST_F(RotationTest, EulerAnglesAreDegreesAppliedZThenXThenYInALeftHandedSpace) {
    const struct {
        Vector3 degrees, vector, rotated;
    } cases[] = {
        {{0, 90, 0}, Axis::forward, Axis::right},  // y up, z forward: a quarter turn about y faces right
        {{90, 0, 0}, Axis::up, Axis::forward},     {{0, 0, 90}, Axis::right, Axis::up},
        {{90, 90, 0}, Axis::up, Axis::right},       // x first, then y
        {{0, 90, 90}, Axis::right, Axis::up},       // z first, then y
        {{90, 0, 90}, Axis::right, Axis::forward},  // z first, then x
    };
    // The cases with two angles tell the orders apart: for {90, 90, 0}, y first would leave up
    // unmoved and x would then give forward, not right.
    for (const auto& [degrees, vector, rotated] : cases) {
        EXPECT_TRUE(IsNear(FromEuler(degrees) * vector, rotated))
            << degrees.x << " " << degrees.y << " " << degrees.z;
    }
}

TEST_F(RotationTest, EulerAnglesComeBackInTheirRangeAndNamesTheSameRotation) {
    Random::Seed(7);
    for (int turn = 0; turn < 200; ++turn) {
        // x stays short of 90 either way, where y and z would turn about the same line and could
        // not be told apart.
        const Vector3 degrees(Random::Range(-85.f, 85.f), Random::Range(-720.f, 720.f),
                              Random::Range(-360.f, 360.f));
        const Vector3 back = ToEuler(FromEuler(degrees));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0);
            EXPECT_LT(back[axis], 360);
        }
        // The rotations are compared, not the numbers, because -30 comes back as 330.
        EXPECT_LT(Angle(FromEuler(back), FromEuler(degrees)), 0.05f) << turn;
    }
    EXPECT_TRUE(IsNear(LookRotation(Axis::right) * Axis::forward, Axis::right));
    EXPECT_TRUE(IsNear(LookRotation({0, 0, 0}) * Axis::forward, Axis::forward));
}

}  // namespace
}  // namespace zorb
