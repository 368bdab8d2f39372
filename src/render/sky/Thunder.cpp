/*
 * Advances a timer and a fading flash that the caller stores, so one function can serve several
 * weathers.
 */
#include "render/sky/Thunder.h"

#include "engine/math/Random.h"
#include "engine/scene/Time.h"

namespace zorb {

bool StepThunder(float& passTime, float& curve, float interval, float fadeRate,
                 const Ref<AudioSource>& sound) {
    passTime += Time::DeltaTime();
    if (passTime > interval) {
        if (Random::Value() > 0.5f) {
            curve = 1;
            if (sound) sound->Play();
        }
        // The wait restarts whether or not a flash came.
        passTime = 0;
    }
    if (curve <= 0) return false;
    // The frame that brings the curve to 0 still returns true, so the caller can apply the dark
    // value once.
    curve = Clamp01(curve - fadeRate * Time::DeltaTime());
    return true;
}

}  // namespace zorb
