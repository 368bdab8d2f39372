#pragma once

/// The device's location service and compass. A desktop has neither, so its user never allows location and no
/// heading is reported; replays and tests put in what a phone would report. Main thread only.
namespace zorb::Sensors {

bool IsLocationEnabledByUser();
void StartLocation();
void StopLocation();
bool IsLocationRunning();

void SetCompassEnabled(bool enabled);

/// Degrees clockwise from true north; 0 while the compass is off.
float TrueHeading();

/// What the sensors report from now on.
void Inject(bool locationAllowed, float trueHeading);

}  // namespace zorb::Sensors
