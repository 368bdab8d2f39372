#pragma once

#include "engine/audio/AudioSource.h"

namespace zorb {

/// One frame of the weather's thunder. Each time `passTime` (seconds) passes `interval`, a flash comes with a
/// chance of one half: `curve` goes to 1 and the sound plays, when there is one. A flash then fades by
/// `fadeRate` a second. True while a flash is showing, with `curve` its strength after this frame's fade.
bool StepThunder(float& passTime, float& curve, float interval, float fadeRate,
                 const Ref<AudioSource>& sound);

}  // namespace zorb
