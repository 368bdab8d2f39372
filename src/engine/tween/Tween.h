#pragma once

#include "engine/base/Delegate.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace zorb {

/// What a tween moves: a number (in all four places), a vector or a colour.
struct TweenValue {
    Vector4 numbers;

    TweenValue(float number = 0) : numbers(number) {}
    TweenValue(const Vector3& vector) : numbers(vector, 0) {}
    TweenValue(const Color& color) : numbers(color.ToVector()) {}

    float AsNumber() const { return numbers.x; }
    Vector3 AsVector() const { return numbers; }
    Color AsColor() const { return Color(numbers); }
};

/// One value on its way to another. Made by `Tweens`, it takes its first step in the next pass over the
/// tweens, so there is time to set it up. It ends without completing when it is cancelled, when a step fails,
/// and when its object is destroyed; an inactive object does not stop it.
class Tween final : public Object {
public:
    /// For a loop count.
    static constexpr int forever = -1;

    /// Either may be missing. The start value is read when the delay is over, unless one has been set.
    struct Property {
        std::function<TweenValue()> read;
        std::function<void(const TweenValue&)> write;

        /// In place of the straight line from the start value to the target. Gets the eased progress.
        std::function<TweenValue(float)> path;
    };

    /// `owner` may be none. Throws for a target that is not finite and a duration that is not a number.
    Tween(const Ref<SceneObject>& owner, Property property, const TweenValue& to, float seconds);

    /// Unique in the process, and never 0.
    int Id() const { return id_; }
    bool IsRunning() const { return running_ && (!owner_.Identity() || owner_); }
    bool BelongsTo(const SceneObject& object) const { return owner_ == &object; }

    Ref<Tween> SetEase(Ease ease) { return Set(ease_, ease); }
    /// A delay or start value that is not a number is an error.
    Ref<Tween> SetDelay(float seconds);
    Ref<Tween> SetFrom(const TweenValue& value);

    /// Plays it that many times, each from the start value.
    Ref<Tween> SetLoops(int count);

    /// Plays it forth and back that many times; each way takes the whole duration.
    Ref<Tween> SetPingPong(int count = forever);
    Ref<Tween> SetIgnoreTimeScale(bool ignore) { return Set(ignoresTimeScale_, ignore); }
    Ref<Tween> SetPaused(bool paused) { return Set(paused_, paused); }

    // Each step's value, after it has been written. Any of the three forms serves any tween.
    Ref<Tween> SetOnNumber(const Action<float>& callback) { return Set(onNumber_, callback); }
    Ref<Tween> SetOnVector(const Action<Vector3>& callback) { return Set(onVector_, callback); }
    Ref<Tween> SetOnColor(const Action<Color>& callback) { return Set(onColor_, callback); }

    /// When it is called, the tween no longer runs.
    Ref<Tween> SetOnComplete(const Action<>& callback) { return Set(onComplete_, callback); }

    /// Leaves the value where it is.
    void Cancel(bool callOnComplete = false);

    /// Advances it by the frame's time. `Tweens` calls it.
    void Step();

private:
    template <class T>
    Ref<Tween> Set(T& field, const std::type_identity_t<T>& value) {
        if (running_) field = value;
        return this;
    }

    /// From 0 at the start value to 1 at the target, before easing.
    float Progress(bool finished) const;
    void Apply(float progress);

    const int id_;
    Ref<SceneObject> owner_;
    std::shared_ptr<const Property> property_;
    std::optional<TweenValue> from_;
    TweenValue to_;
    float duration_;
    float delay_ = 0;
    double age_ = 0;
    double legs_ = 1;  ///< How many times it runs from one end to the other.
    Ease ease_ = Ease::Linear;
    bool pingPong_ = false;
    bool ignoresTimeScale_ = false;
    bool paused_ = false;
    bool running_ = true;
    Action<float> onNumber_;
    Action<Vector3> onVector_;
    Action<Color> onColor_;
    Action<> onComplete_;
};

}  // namespace zorb
