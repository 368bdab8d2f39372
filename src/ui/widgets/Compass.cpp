/*
 * Switches the location and compass sensors along with the component, and each frame sets a z
 * angle between the shown one and the one derived from the true heading.
 */
#include "ui/widgets/Compass.h"

#include "engine/base/Log.h"
#include "engine/device/Sensors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace zorb {

void Compass::Describe(Type<Compass>& type) {
    type.Field("isLocationEnable", &Compass::isLocationEnable);
}

void Compass::SetLoactionEnable(bool on) {
    // Makes repeated calls harmless: disabling and destroying both ask for off, and just the first
    // stops the sensors.
    if (isLocationEnable == on) return;
    if (!on) {
        isLocationEnable = false;
        Sensors::StopLocation();
        Sensors::SetCompassEnabled(false);
        return;
    }
    if (!Sensors::IsLocationEnabledByUser()) return;
    isLocationEnable = true;
    Sensors::SetCompassEnabled(true);
    Sensors::StartLocation();
}

void Compass::OnEnabled() {
    Log::Info("Compass_OnEnable");
    SetLoactionEnable(true);
}

void Compass::OnDisabled() {
    Log::Info("Compass_OnDisable");
    SetLoactionEnable(false);
}

void Compass::OnFrame() {
    if (!isLocationEnable || !Sensors::IsLocationEnabledByUser()) return;
    // A heading of 200.7 gives 200, then 380, then 20, and so 340. The result lies above 0 and up
    // to 360.
    dushu = 360 - std::fmod(std::floor(Sensors::TrueHeading()) + 180, 360.0f);
    const float shown = std::floor(GetTransform().LocalEulerAngles().z);
    tempDushu = dushu - shown;
    // Takes the shorter way round: from 10 to 350 is 340, which becomes -20.
    if (tempDushu > 180) tempDushu -= 360;
    if (tempDushu < -180) tempDushu += 360;
    nowDushu = glm::mix(shown, shown + tempDushu, Clamp01(Time::DeltaTime()));
    GetTransform().SetLocalEulerAngles({0, 0, nowDushu});
}

}  // namespace zorb
