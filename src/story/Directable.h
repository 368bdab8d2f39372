#pragma once

#include <vector>

#include "engine/base/Value.h"
#include "engine/math/Vector.h"

namespace zorb {
class SceneObject;
class Transform;
}  // namespace zorb

namespace zorb::StoryEditor {

class IDirector;

/// Times, lengths and speeds come from files and scripts; one that is not a number would stop every
/// comparison of a timeline's walk. Throws for such a value, naming what it was meant to be.
float RequireFinite(float value, std::string_view what);

/// The space in which a clip's positions and rotations are given.
enum class TransformSpace { WorldSpace, CutsceneSpace, ActorSpace, ParentSpace };

/// One element of a timeline: a group, a track or a clip. Times are in seconds of the timeline.
class IDirectable {
public:
    virtual ~IDirectable() = default;

    virtual IDirector* root() const = 0;
    virtual IDirectable* parent() const = 0;
    virtual std::vector<IDirectable*> children() const = 0;
    /// The object that the element acts on; none when it is missing.
    virtual Ref<SceneObject> actor() const = 0;
    virtual bool isActive() const = 0;
    virtual bool isCollapsed() const = 0;
    virtual float startTime() const = 0;
    virtual float endTime() const = 0;
    virtual float blendIn() const = 0;
    virtual float blendOut() const = 0;

    virtual void Validate(IDirector& root, IDirectable* parent) = 0;
    /// False keeps the element out of this play.
    virtual bool Initialize() = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    /// Both times are local to the element: 0 is its start.
    virtual void Update(float time, float previousTime) = 0;
    virtual void ReverseEnter() = 0;
    virtual void Reverse() = 0;

    // Between the space and the world. With no such space (no actor, no parent) the world is meant.
    Vector3 TransformPoint(const Vector3& point, TransformSpace space) const;
    Vector3 InverseTransformPoint(const Vector3& point, TransformSpace space) const;
    /// Null for world space.
    Transform* GetSpaceTransform(TransformSpace space) const;
    Vector3 ActorPositionInSpace(TransformSpace space) const;
};

/// What the elements of a timeline see of the timeline that plays them.
class IDirector {
public:
    virtual ~IDirector() = default;

    /// The timeline's own object.
    virtual SceneObject& context() const = 0;
    virtual float length() const = 0;
    virtual float currentTime() const = 0;
    virtual void setCurrentTime(float time) = 0;
    virtual float previousTime() const = 0;
    virtual float playbackSpeed() const = 0;
    virtual void setPlaybackSpeed(float speed) = 0;
    /// True only while the timeline samples itself again for a preview.
    virtual bool isReSampleFrame() const = 0;
    virtual std::vector<Ref<SceneObject>> GetAffectedActors() const = 0;

    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual void Sample(float time) = 0;
    virtual void ReSample() = 0;
    virtual void Validate() = 0;
    virtual void SendGlobalMessage(const std::string& message, const Value& value) = 0;
};

/// A point in time at which an element is entered or left. The timeline walks its pointers as time moves.
class IDirectableTimePointer {
public:
    virtual ~IDirectableTimePointer() = default;

    virtual float time() const = 0;
    virtual void TriggerForward(float currentTime, float previousTime) = 0;
    virtual void TriggerBackward(float currentTime, float previousTime) = 0;
    virtual void Update(float currentTime, float previousTime) = 0;
};

/// Enters its element at the start and updates it while time is inside it. Holds the element's component, so
/// a destroyed element is passed over instead of used.
class TimeInPointer final : public IDirectableTimePointer {
public:
    bool triggered = false;
    float lastTargetStartTime;
    IDirectable* target;

    TimeInPointer(IDirectable& target, const IDirector& director, Ref<Object> holder);

    float time() const override;
    void TriggerForward(float currentTime, float previousTime) override;
    void TriggerBackward(float currentTime, float previousTime) override;
    void Update(float currentTime, float previousTime) override;

private:
    bool Alive() const { return static_cast<bool>(holder_); }

    const IDirector* director_;
    Ref<Object> holder_;
};

/// Leaves its element at the end, and enters it again when time runs back over the end.
class TimeOutPointer final : public IDirectableTimePointer {
public:
    bool triggered = false;
    IDirectable* target;

    TimeOutPointer(IDirectable& target, const IDirector& director, Ref<Object> holder);

    float time() const override;
    void TriggerForward(float currentTime, float previousTime) override;
    void TriggerBackward(float currentTime, float previousTime) override;
    void Update(float, float) override {}

private:
    bool Alive() const { return static_cast<bool>(holder_); }

    const IDirector* director_;
    Ref<Object> holder_;
};

}  // namespace zorb::StoryEditor
