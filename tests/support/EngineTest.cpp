/*
 * Turns thrown exceptions and differing vectors into gtest results that carry their own
 * explanation. FailsWith searches the message that FailureOf has caught, and the IsNear overloads
 * all go through the one template Compare.
 */
#include "support/EngineTest.h"

#include "engine/base/Json.h"
#include "engine/base/Strings.h"

namespace zorb {
namespace {

template <glm::length_t N>
testing::AssertionResult Compare(const Vector<N>& actual, const Vector<N>& expected, float tolerance) {
    // The limit holds for each component by itself and includes the tolerance. A NaN compares as
    // false, so it fails here.
    if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), Vector<N>(tolerance))))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Json::Write(actual) << " is not near " << Json::Write(expected);
}

}  // namespace

std::string FailureOf(const std::function<void()>& work) {
    try {
        work();
        return "";
    } catch (const std::exception& failure) {
        // Only types derived from std::exception end here; anything else that is thrown passes on
        // to the caller.
        return failure.what();
    }
}

testing::AssertionResult FailsWith(const std::function<void()>& work, std::string_view text) {
    const std::string message = FailureOf(work);
    // An exception with an empty message counts as no failure.
    if (!message.empty() && Contains(message, text)) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << (message.empty() ? "it did not fail" : "it failed with: " + message);
}

testing::AssertionResult IsNear(const Vector2& actual, const Vector2& expected, float tolerance) {
    return Compare(actual, expected, tolerance);
}

testing::AssertionResult IsNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    return Compare(actual, expected, tolerance);
}

testing::AssertionResult IsNear(const Color& actual, const Color& expected, float tolerance) {
    return Compare(actual.ToVector(), expected.ToVector(), tolerance);
}

}  // namespace zorb
