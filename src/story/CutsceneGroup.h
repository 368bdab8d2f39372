#pragma once

#include <functional>

#include "story/CutsceneTrack.h"

namespace zorb::StoryEditor {

/// A named point of the timeline that playback can jump to, play from or stop at.
struct Section {
    std::string _UID;
    std::string _name;
    float _time = 0;  ///< Seconds.
    Color _color{0, 0, 0, 0.4f};
    bool _colorizeBackground = false;

    static void Describe(Type<Section>& type);
};

enum class ActorReferenceMode { UseOriginal, UseInstanceHideOriginal };
enum class ActorInitialTransformation { UseOriginal, UseLocal };

/// The pose and activity of an actor, and where it hung, taken before a timeline changes it.
struct ActorSnapshot {
    bool taken = false;
    bool active = true;
    Ref<Transform> parent;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};

    void Take(SceneObject& actor);
    void Restore(SceneObject& actor) const;
};

/// The tracks that act on one actor, over the whole timeline. Its tracks are the `CutsceneTrack`s on its
/// child objects, in child order. Lives on its own object under the cutscene's groups root.
class CutsceneGroup : public Component, public IDirectable {
public:
    std::vector<Ref<CutsceneTrack>> _tracks;
    std::vector<Section> _sections;
    bool _isCollapsed = false;
    bool _active = true;

    /// Raised for each section that time passes going forward, in list order.
    std::function<void(const Section&)> OnSectionReached;

    static void Describe(Type<CutsceneGroup>& type);

    virtual std::string name() const = 0;
    virtual ActorReferenceMode referenceMode() const { return ActorReferenceMode::UseOriginal; }
    virtual ActorInitialTransformation initialTransformation() const {
        return ActorInitialTransformation::UseOriginal;
    }
    virtual Vector3 initialLocalPosition() const { return {}; }
    virtual Vector3 initialLocalRotation() const { return {}; }

    /// The object the group was given, which a copy may stand in for while playing.
    Ref<SceneObject> originalActor() const { return originalActor_; }

    // IDirectable.
    IDirector* root() const override { return root_.Get(); }
    IDirectable* parent() const override { return nullptr; }
    std::vector<IDirectable*> children() const override;
    bool isActive() const override { return _active; }
    bool isCollapsed() const override { return _isCollapsed; }
    float startTime() const override { return 0; }
    float endTime() const override;
    float blendIn() const override { return 0; }
    float blendOut() const override { return 0; }
    void Validate(IDirector& root, IDirectable* parent) override;
    bool Initialize() override { return true; }
    void Enter() override;
    void Exit() override {}
    void Update(float time, float previousTime) override;
    void ReverseEnter() override {}
    void Reverse() override;

protected:
    void OnDestroyed() override;

    Ref<SceneObject> instance_;  ///< The copy that plays in place of the original.

private:
    DirectableLink<IDirector> root_;
    Ref<SceneObject> originalActor_;
    ActorSnapshot snapshot_;
};

}  // namespace zorb::StoryEditor
