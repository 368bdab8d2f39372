/*
 * Mixes a sound into stereo output, resampling it by blending neighbouring frames. MixInto and
 * Skip work out how far the voice has moved, and Advance stores that unless the position was
 * changed meanwhile. Wrap has to approve a frame before SampleAt reads it, since SampleAt relies
 * on a frame inside the sound.
 */
#include "engine/audio/Voice.h"

#include "engine/math/Scalar.h"

namespace zorb {

void Voice::MixInto(std::span<float> stereo, int frequency) {
    if (paused || finished) return;
    // A delay of 0.5 seconds at 48,000 Hz is 24,000 frames, so a stretch of 1024 frames is wholly
    // silent. A delay that ends within the stretch leaves its rest to the sound.
    const size_t silent = std::min(Truncate<size_t>(delay_ * frequency), stereo.size() / 2);
    delay_ -= static_cast<double>(silent) / frequency;
    stereo = stereo.subspan(2 * silent);

    // Gains glide over the stretch, because a jump is heard as a click.
    const float toLeft = leftGain;
    const float toRight = rightGain;
    const float fromLeft = mixedLeftGain_ < 0 ? toLeft : mixedLeftGain_;
    const float fromRight = mixedRightGain_ < 0 ? toRight : mixedRightGain_;
    mixedLeftGain_ = toLeft;
    mixedRightGain_ = toRight;

    // Sound frames for each output frame: a sound of 22,050 Hz played at 44,100 Hz moves by 0.5 at
    // speed 1.
    const double step = static_cast<double>(speed) * sound_->frequency / frequency;
    const int rightChannel = sound_->channels > 1 ? 1 : 0;
    const double start = position;
    double frame = start;
    for (size_t i = 0; i + 1 < stereo.size() && Wrap(frame); i += 2, frame += step) {
        const float glide = static_cast<float>(i) / static_cast<float>(stereo.size());
        stereo[i] += SampleAt(frame, 0) * LerpUnclamped(fromLeft, toLeft, glide);
        stereo[i + 1] += SampleAt(frame, rightChannel) * LerpUnclamped(fromRight, toRight, glide);
    }
    Advance(start, frame);
}

void Voice::Skip(double seconds) {
    if (paused || finished) return;
    const double silent = std::min(delay_, seconds);
    delay_ -= silent;
    const double start = position;
    Advance(start, start + (seconds - silent) * speed * sound_->frequency);
}

bool Voice::Wrap(double& frame) const {
    const double frames = sound_->Frames();
    if (frame >= 0 && frame < frames) return true;
    if (!loop || frames == 0) return false;
    // Rounding down also serves backward play: in a sound of 100 frames, 250 becomes 50 and -1
    // becomes 99.
    frame -= std::floor(frame / frames) * frames;
    if (frame < 0 || frame >= frames) frame = 0;  // Rounding.
    return true;
}

void Voice::Advance(double from, double to) {
    const bool goesOn = Wrap(to);
    // A seek that came in the meantime holds.
    if (position.compare_exchange_strong(from, to) && !goesOn) finished = true;
}

float Voice::SampleAt(double frame, int channel) const {
    const auto before = static_cast<size_t>(frame);
    const size_t index = before * sound_->channels + channel;
    size_t next = index + sound_->channels;
    // The last frame blends into the first when looping, and otherwise into itself.
    if (next >= sound_->samples.size()) next = loop ? channel : index;
    return LerpUnclamped(sound_->samples[index], sound_->samples[next], static_cast<float>(frame - before));
}

}  // namespace zorb
