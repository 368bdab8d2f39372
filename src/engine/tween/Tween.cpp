/*
 * Moves one value from start to target over time, writing it and reporting it to the callbacks at
 * each step. Step adds the frame's time to the age, Progress turns the age into a share of one
 * leg, and Apply eases that and writes the value. The end, a failed step and a destroyed owner all
 * lead to Cancel, which drops the owner, the property and the callbacks.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Time.h"

namespace zorb {
namespace {

/// Frame times are floats, so a sum of them may fall just short of a round number.
constexpr double timeTolerance = 1e-6;

int lastId = 0;

}  // namespace

// After the largest int the id goes back to 1, so it neither overflows nor becomes 0.
Tween::Tween(const Ref<SceneObject>& owner, Property property, const TweenValue& to, float seconds)
    : id_(lastId = lastId % std::numeric_limits<int>::max() + 1),
      owner_(owner),
      property_(std::make_shared<Property>(std::move(property))),
      to_(to),
      duration_(Clamp(seconds, 0, infinity)) {
    if (!IsFinite(to.numbers)) throw Error(ErrorKind::Argument, "the target of a tween is not finite");
    if (std::isnan(seconds)) throw Error(ErrorKind::Argument, "the duration of a tween is not a number");
}

Ref<Tween> Tween::SetDelay(float seconds) {
    if (std::isnan(seconds)) throw Error(ErrorKind::Argument, "the delay of a tween is not a number");
    return Set(delay_, Clamp(seconds, 0, infinity));
}

Ref<Tween> Tween::SetFrom(const TweenValue& value) {
    if (!IsFinite(value.numbers)) throw Error(ErrorKind::Argument, "the start of a tween is not finite");
    return Set(from_, value);
}

Ref<Tween> Tween::SetLoops(int count) {
    return Set(legs_, count < 0 ? infinity : std::max(count, 1));
}

Ref<Tween> Tween::SetPingPong(int count) {
    pingPong_ = true;
    return Set(legs_, count < 0 ? infinity : 2.0 * std::max(count, 1));
}

void Tween::Cancel(bool callOnComplete) {
    const bool wasRunning = IsRunning();
    const Action<> onComplete = std::exchange(onComplete_, nullptr);
    // Whoever keeps the finished tween must not keep its object and its callbacks with it.
    running_ = false;
    owner_ = nullptr;
    property_ = nullptr;
    onNumber_ = nullptr;
    onVector_ = nullptr;
    onColor_ = nullptr;
    if (wasRunning && callOnComplete) onComplete.Notify();
}

void Tween::Step() {
    if (!IsRunning()) return Cancel();
    if (paused_) return;
    age_ += ignoresTimeScale_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (age_ + timeTolerance < delay_) return;

    // Endless loops are ruled out first, as infinity times a duration of 0 would be NaN. With a
    // delay of 1, a duration of 2 and one ping-pong, which is two legs, the tween ends at age 5.
    const bool finished = std::isfinite(legs_) && age_ + timeTolerance >= delay_ + legs_ * duration_;
    if (!Guarded([&] { Apply(Progress(finished)); })) return Cancel();
    if (finished) Cancel(true);
}

float Tween::Progress(bool finished) const {
    if (finished || duration_ == 0) return pingPong_ ? 0 : 1;
    const double legs = std::max(age_ - delay_, 0.0) / duration_;
    // After 1.25 legs a plain loop is at 0.25 of its second run, while a ping-pong is on its way
    // back at 0.75.
    return static_cast<float>(pingPong_ ? 1 - std::abs(std::fmod(legs, 2) - 1) : std::fmod(legs, 1));
}

void Tween::Apply(float progress) {
    const auto property = property_;  // Writing may run a callback that cancels the tween.
    if (!from_) from_ = property->read ? property->read() : TweenValue();

    const float eased = Eased(ease_, progress);
    TweenValue value = property->path ? property->path(eased) : to_;
    // At 1 the target itself is written, free of rounding.
    if (!property->path && eased != 1) value.numbers = LerpUnclamped(from_->numbers, to_.numbers, eased);
    if (property->write) property->write(value);
    onNumber_(value.AsNumber());
    onVector_(value.AsVector());
    onColor_(value.AsColor());
}

}  // namespace zorb
