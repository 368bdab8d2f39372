/*
 * Gives scripts the engine's clocks, step lengths and frame count.
 */
#include "binding/Wrappers.h"
#include "engine/scene/Time.h"

namespace zorb {

// `fixedDeltaTime` and `timeScale` are written through setters, while `maximumDeltaTime` is bound
// directly, so a script's value reaches it without passing through a setter function. The others
// have a getter alone.
void TimeWrap::Register(State& state) {
    state.Library("Time")
        .Variable<&Time::PreciseNow>("time")
        .Variable<&Time::UnscaledNow>("unscaledTime")
        .Variable<&Time::FixedNow>("fixedTime")
        .Variable<&Time::SinceSceneLoad>("timeSinceLevelLoad")
        .Variable<&Time::DeltaTime>("deltaTime")
        .Variable<&Time::UnscaledDeltaTime>("unscaledDeltaTime")
        .Variable<&Time::maximumDeltaTime>("maximumDeltaTime")
        .Variable<&Time::FixedDeltaTime, &Time::SetFixedDeltaTime>("fixedDeltaTime")
        .Variable<&Time::TimeScale, &Time::SetTimeScale>("timeScale")
        .Variable<&Time::FrameCount>("frameCount")
        .Variable<&Time::RealTimeSinceStartup>("realtimeSinceStartup");
}

}  // namespace zorb
