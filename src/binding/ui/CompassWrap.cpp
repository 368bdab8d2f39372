#include "binding/Wrappers.h"
#include "ui/widgets/Compass.h"

namespace zorb {

void CompassWrap::Register(State& state) {
    state.Class<Compass, Component>("Compass").Variable<&Compass::isLocationEnable>("isLocationEnable");
}

}  // namespace zorb
