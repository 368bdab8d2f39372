#pragma once

#include "story/ActionClip.h"

namespace zorb::StoryEditor {

class CutsceneGroup;

/// A row of clips in a group, acting on the group's actor. It spans the whole group; its clips are the
/// `ActionClip`s on its child objects, in child order. Lives on its own object under its group's object.
class CutsceneTrack : public Component, public IDirectable {
public:
    std::string _name;
    Color _color{1, 1, 1, 1};
    bool _active = true;
    std::vector<Ref<ActionClip>> _actionClips;
    int layerOrder = 0;  ///< Its place among the group's tracks of its kind, from 0; set by `Validate`.

    static void Describe(Type<CutsceneTrack>& type);

    const std::string& name() const { return _name.empty() ? Name() : _name; }
    CutsceneGroup* group() const;

    /// Adds a clip of that type starting at that time, as an author does: on a new child object named after
    /// the type, after the others, with its `OnCreate` step run and the cutscene validated. Throws for a type
    /// that is not a concrete clip.
    Ref<ActionClip> AddAction(const TypeInfo& type, float time);

    // IDirectable.
    IDirector* root() const override { return root_.Get(); }
    IDirectable* parent() const override;
    std::vector<IDirectable*> children() const override;
    Ref<SceneObject> actor() const override;
    bool isActive() const override;
    bool isCollapsed() const override;
    float startTime() const override;
    float endTime() const override;
    float blendIn() const override { return 0; }
    float blendOut() const override { return 0; }
    void Validate(IDirector& root, IDirectable* parent) override;
    bool Initialize() override { return OnInitialize(); }
    void Enter() override { OnEnter(); }
    void Exit() override { OnExit(); }
    void Update(float time, float previousTime) override { OnUpdate(time, previousTime); }
    void ReverseEnter() override { OnReverseEnter(); }
    void Reverse() override { OnReverse(); }

protected:
    CutsceneTrack() = default;

    virtual bool OnInitialize() { return true; }
    virtual void OnEnter() {}
    virtual void OnUpdate(float /*time*/, float /*previousTime*/) {}
    virtual void OnExit() {}
    virtual void OnReverseEnter() {}
    virtual void OnReverse() {}

private:
    DirectableLink<CutsceneGroup> parent_;
    DirectableLink<IDirector> root_;
};

// The kinds of track. They differ in which clips the authors put on them; a kind that does more than hold its
// clips says so.

class ActionTrack : public CutsceneTrack {
protected:
    ActionTrack() = default;
};

class PropertiesTrack : public CutsceneTrack {
protected:
    PropertiesTrack() = default;
};
class ActorActionTrack : public ActionTrack {};
class DirectorActionTrack : public ActionTrack {};
class ActorPropertiesTrack : public PropertiesTrack {};
class DirectorPropertiesTrack : public PropertiesTrack {};
class AnimationTrack : public CutsceneTrack {};
class AnimatorTrack : public CutsceneTrack {};
class AlembicTrack : public CutsceneTrack {};

/// Plays its audio clips at this volume, scaled by the clips' own.
class AudioTrack : public CutsceneTrack {
public:
    float volume = 1;

    static void Describe(Type<AudioTrack>& type) { type.Field("volume", &AudioTrack::volume); }
};

class ActorAudioTrack : public AudioTrack {};
class DirectorAudioTrack : public AudioTrack {};

}  // namespace zorb::StoryEditor
