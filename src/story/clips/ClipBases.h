#pragma once

#include "engine/scene/SceneObject.h"
#include "story/ActionClip.h"
#include "story/Easing.h"

namespace zorb::StoryEditor {

/// The authored length and blends of a stock clip, in seconds.
struct ClipTiming {
    float length = 1;
    float blendIn = 0;
    float blendOut = 0;
};

/// A clip on the actor with a length and blends of its own.
class TimedActorClip : public ActorActionClip {
public:
    static void Describe(Type<TimedActorClip>& type);

    float length() const override { return timing_.length; }
    void setLength(float length) override {
        timing_.length = std::max(0.0f, RequireFinite(length, "a length"));
    }
    float blendIn() const override { return timing_.blendIn; }
    void setBlendIn(float blend) override {
        timing_.blendIn = std::clamp(RequireFinite(blend, "a blend"), 0.0f, length());
    }
    float blendOut() const override { return timing_.blendOut; }
    void setBlendOut(float blend) override {
        timing_.blendOut = std::clamp(RequireFinite(blend, "a blend"), 0.0f, length());
    }

protected:
    TimedActorClip() = default;

    SceneObject& Actor() const { return *actor(); }

private:
    ClipTiming timing_;
};

/// A clip of the director with a length and blends of its own.
class TimedDirectorClip : public TimedActorClip {
public:
    bool isValid() const override { return true; }
    TransformSpace defaultTransformSpace() const override { return TransformSpace::WorldSpace; }

protected:
    TimedDirectorClip() = default;
};

/// Blends a value of the actor from what it was on entering toward a goal over the clip, along an ease, and
/// puts the first value back when time runs back before the clip.
template <class V>
class BlendValueClip : public TimedActorClip {
public:
    EaseType interpolation = EaseType::QuadraticInOut;

    static void Describe(Type<BlendValueClip>& type) {
        type.Field("interpolation", &BlendValueClip::interpolation);
    }

protected:
    virtual V Read(SceneObject& actor) const = 0;
    virtual void Write(SceneObject& actor, const V& value) = 0;
    /// The value at that clip-local time when fully blended.
    virtual V Goal(const V& original, float time) const = 0;

    void OnEnter() override { original_ = Read(Actor()); }
    void OnUpdate(float time) override {
        const float share = length() > 0 ? time / length() : 1;
        Write(Actor(), Easing::Ease(interpolation, original_, Goal(original_, time), share));
    }
    void OnReverse() override { Write(Actor(), original_); }

    const V& Original() const { return original_; }

private:
    V original_{};
};

/// Blends a vector of the actor by an amount over the clip, or moves it on by the amount every second.
class BlendByClip : public BlendValueClip<Vector3> {
public:
    bool perSecond = false;

    static void Describe(Type<BlendByClip>& type) { type.Field("perSecond", &BlendByClip::perSecond); }

protected:
    virtual Vector3 Amount() const = 0;

    Vector3 Goal(const Vector3& original, float) const override { return original + Amount(); }
    void OnUpdate(float time) override {
        if (!perSecond) return BlendValueClip::OnUpdate(time);
        Write(Actor(), Original() + Amount() * time);
    }
};

/// Sets a state of the actor on entering and puts the old one back when time runs back. With a length of 0
/// the state stays for good; otherwise it holds only for the clip's length.
template <class S>
class SetStateClip : public TimedActorClip {
protected:
    SetStateClip() { setLength(0); }

    virtual S Read(SceneObject& actor) const = 0;
    virtual void Write(SceneObject& actor, const S& state) = 0;
    /// The state to set, given the one that the clip found.
    virtual S Wanted(const S& found) const = 0;

    bool Temporary() const { return length() > 0; }

    void OnEnter() override {
        saved_ = Read(Actor());
        Write(Actor(), Wanted(saved_));
    }
    void OnExit() override {
        if (Temporary()) Write(Actor(), saved_);
    }
    void OnReverseEnter() override {
        if (Temporary()) Write(Actor(), Wanted(saved_));
    }
    void OnReverse() override { Write(Actor(), saved_); }

private:
    S saved_{};
};

/// Sets listed objects active or inactive on entering, and gives each its old state back when time runs back.
class SwitchObjectsClip : public TimedDirectorClip {
public:
    std::vector<Ref<SceneObject>> targetObjects;

    static void Describe(Type<SwitchObjectsClip>& type);

protected:
    SwitchObjectsClip() { setLength(0); }

    virtual bool Wanted() const = 0;
    void OnEnter() override;
    void OnReverse() override;

private:
    std::vector<std::pair<Ref<SceneObject>, bool>> saved_;
};

}  // namespace zorb::StoryEditor
