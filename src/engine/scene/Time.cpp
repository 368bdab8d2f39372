/*
 * Keeps game time, real time and the clock of the fixed steps. BeginFrame advances the first two,
 * after which NextFixedStep is to be called until it answers false, each true moving the fixed
 * clock on by one step. With a stepped clock, real time is the sum of the frame times instead of
 * the system's clock.
 */
#include "engine/scene/Time.h"

#include <atomic>
#include <chrono>

#include "engine/base/Error.h"
#include "engine/math/Scalar.h"

namespace zorb {
namespace {

using Clock = std::chrono::steady_clock;

/// Fixed steps beyond this many are dropped, so that a slow frame cannot make the next one slower still.
constexpr int maxFixedStepsPerFrame = 100;

std::atomic<Clock::time_point> startedAt = Clock::now();
std::atomic<bool> stepped = false;
std::atomic<double> steppedTime = 0;

void RequireWithin(std::string_view name, float value, float min, float max) {
    // Written as the passing case so that NaN, which fails both comparisons, throws as well.
    if (value >= min && value <= max) return;
    throw Error(ErrorKind::OutOfRange, "{} must be from {} to {}, not {}", name, min, max, value);
}

}  // namespace

Time::Clocks Time::state_;

double Time::RealTimeSinceStartup() {
    return stepped ? steppedTime.load()
                   : std::chrono::duration<double>(Clock::now() - startedAt.load()).count();
}

void Time::SetTimeScale(float scale) {
    RequireWithin("the time scale", scale, 0, 100);
    state_.timeScale = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
    RequireWithin("the fixed step", seconds, 0.0001f, 10);
    state_.fixedDeltaTime = seconds;
}

void Time::Reset(bool steppedClock) {
    state_ = {};
    startedAt = Clock::now();
    stepped = steppedClock;
    steppedTime = 0;
}

void Time::BeginFrame(float seconds) {
    ++state_.frameCount;
    state_.unscaledDeltaTime = seconds;
    const float step = state_.captureFrameRate > 0 ? 1.0f / static_cast<float>(state_.captureFrameRate)
                                                   : std::min(seconds, maximumDeltaTime);
    state_.deltaTime = step * state_.timeScale;
    state_.unscaledNow += seconds;
    state_.now += state_.deltaTime;
    // With steps of 0.02 the fixed clock may lag 2 seconds at most: at now = 5, a fixedNow of 1
    // jumps to 3.
    state_.fixedNow = std::max(state_.fixedNow, state_.now - maxFixedStepsPerFrame * state_.fixedDeltaTime);
    steppedTime = state_.unscaledNow;
}

bool Time::NextFixedStep() {
    // From 0 with steps of 0.02 and now = 0.05, steps run to 0.02 and 0.04; the third call answers
    // false.
    state_.inFixedStep = state_.fixedNow + state_.fixedDeltaTime <= state_.now + 1e-6;
    if (state_.inFixedStep) state_.fixedNow += state_.fixedDeltaTime;
    return state_.inFixedStep;
}

}  // namespace zorb
