#pragma once

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace zorb {

/// Comes first among the fixture's bases, so that the log is still heard while the engine shuts down.
struct WithLog {
    LogCapture log;
};

/// The fixture of every test that runs frames.
class EngineTest : public testing::Test, public WithLog, public TestEngine {
public:
    using TestEngine::TestEngine;
};

/// The message of the exception that the work throws; empty when it throws none.
std::string FailureOf(const std::function<void()>& work);

/// Passes when the work throws an exception whose message contains the text.
testing::AssertionResult FailsWith(const std::function<void()>& work, std::string_view text);

/// Passes when no coordinate differs by more than the tolerance.
testing::AssertionResult IsNear(const Vector2& actual, const Vector2& expected, float tolerance = 1e-3f);
testing::AssertionResult IsNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f);
testing::AssertionResult IsNear(const Color& actual, const Color& expected, float tolerance = 0.01f);

}  // namespace zorb
