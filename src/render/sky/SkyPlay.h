#pragma once

#include "render/sky/SkyDemo.h"

namespace zorb {

/// The time-lapse driver: steps the time-of-day controller through a list of hours, one every `actualTime`
/// seconds, and plays rain episodes of `rainTime` seconds between them. The only thing that moves the hour
/// by itself; the scripts switch it on and off.
class SkyPlay final : public Component {
public:
    bool PlayTimelapse = true;
    std::vector<float> Times;  ///< Hours.
    float actualTime = 60;     ///< Seconds an hour is shown.
    Ref<SkyDemo> skyDemo;      ///< Its own object's when unset.
    float rainTime = 20;       ///< Seconds of a rain episode; 0 or less: no rain.

    static void Describe(Type<SkyPlay>& type);

    int TimeIndex() const { return timeIndex; }

    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    float accumulatedTime = 0;
    int timeIndex = 0;
    float rainStep = 0;  ///< Seconds into the rain episode; negative while waiting.
};

}  // namespace zorb
