/*
 * Counts frame time in two clocks, one that advances the list of hours and one that runs the rain,
 * and passes both results to skyDemo. Enabling restarts both.
 */
#include "render/sky/SkyPlay.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zorb {

void SkyPlay::Describe(Type<SkyPlay>& type) {
    type.Field("PlayTimelapse", &SkyPlay::PlayTimelapse)
        .Field("Times", &SkyPlay::Times)
        .Field("actualTime", &SkyPlay::actualTime)
        .Field("skyDemo", &SkyPlay::skyDemo)
        .Field("rainTime", &SkyPlay::rainTime);
}

void SkyPlay::OnEnabled() {
    accumulatedTime = 0;
    timeIndex = 0;
    // With 20 seconds of rain and 60 an hour this is -20, a wait of 20 seconds. If rainTime is
    // longer than actualTime it is positive and the episode starts partway.
    rainStep = (rainTime - actualTime) * 0.5f;
}

void SkyPlay::OnStarted() {
    if (!skyDemo) skyDemo = GetComponent<SkyDemo>();
}

void SkyPlay::OnFrame() {
    if (!PlayTimelapse || !skyDemo || Times.empty()) return;
    accumulatedTime += Time::DeltaTime();
    if (accumulatedTime > actualTime) {
        // The index moves before it is used, so the first entry is sent only after the list wraps
        // round.
        timeIndex = (timeIndex + 1) % static_cast<int>(Times.size());
        skyDemo->UpdateTimeLine(Times[timeIndex]);
        accumulatedTime = 0;
    }
    // While the index is 0 there is no rain and rainStep stands still.
    if (rainTime <= 0 || timeIndex < 1) {
        skyDemo->UpdateRainTime(0);
        return;
    }
    rainStep += Time::DeltaTime();
    if (rainStep <= 0) return;
    if (rainStep < rainTime) {
        skyDemo->UpdateRainTime(rainStep / rainTime);
        return;
    }
    rainStep = (rainTime - actualTime) * 0.5f;
    skyDemo->UpdateRainTime(0);
}

}  // namespace zorb
