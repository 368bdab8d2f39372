#pragma once

#include "engine/scene/Component.h"

namespace zorb {

/// Turns its object, about z, to follow the device's heading while location is on. It disables itself when
/// created: whoever enables it starts it.
class Compass : public Component {
public:
    float dushu = 0;      ///< The heading to show, in degrees.
    float tempDushu = 0;  ///< From the shown angle to that heading, within -180 to 180.
    float nowDushu = 0;   ///< The angle shown this frame.
    bool isLocationEnable = false;

    static void Describe(Type<Compass>& type);

    /// Asking succeeds only when the user allows location.
    void SetLoactionEnable(bool on);

    void OnCreated() override { SetEnabled(false); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { SetLoactionEnable(false); }
    void OnFrame() override;
};

}  // namespace zorb
