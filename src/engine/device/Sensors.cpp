/*
 * Keeps location and compass readings in one `State`, filled by `Inject` rather than by a device.
 */
#include "engine/device/Sensors.h"

#include "engine/base/PerRun.h"

namespace zorb::Sensors {
namespace {

struct State {
    bool locationAllowed = false;
    bool locationRunning = false;
    bool compassEnabled = false;
    float heading = 0;
};

PerRun<State> state;

}  // namespace

bool IsLocationEnabledByUser() {
    return state->locationAllowed;
}

void StartLocation() {
    // Takes the permission as it stands now: starting without it leaves the service stopped.
    state->locationRunning = state->locationAllowed;
}

void StopLocation() {
    state->locationRunning = false;
}

bool IsLocationRunning() {
    return state->locationRunning;
}

void SetCompassEnabled(bool enabled) {
    state->compassEnabled = enabled;
}

float TrueHeading() {
    // The injected heading is kept while the compass is off and shows once it is on.
    return state->compassEnabled ? state->heading : 0;
}

void Inject(bool locationAllowed, float trueHeading) {
    state->locationAllowed = locationAllowed;
    state->heading = trueHeading;
}

}  // namespace zorb::Sensors
