#pragma once

#include "engine/math/Color.h"
#include "story/AnimationData.h"
#include "story/Directable.h"
#include "story/DirectableLink.h"

namespace zorb::StoryEditor {

class CutsceneTrack;

/// A timed piece of a track that acts on the track's actor. Times are seconds; the clip's own steps get
/// clip-local time, 0 at `startTime`. Lives on its own object under its track's object.
///
/// A clip undoes in `OnReverse` what `OnEnter` and `OnUpdate` did, so that running time back restores the
/// scene.
class ActionClip : public Component, public IDirectable {
public:
    float _startTime = 0;  ///< Never below 0.
    AnimationData _animationData;

    static void Describe(Type<ActionClip>& type);

    float startTime() const override { return _startTime; }
    /// Throws for a time that is not finite.
    void setStartTime(float time);
    float endTime() const override { return startTime() + length(); }

    // IDirectable.
    IDirector* root() const override;
    IDirectable* parent() const override;
    std::vector<IDirectable*> children() const override { return {}; }
    Ref<SceneObject> actor() const override;
    bool isActive() const override;
    bool isCollapsed() const override { return false; }
    float blendIn() const override { return 0; }
    float blendOut() const override { return 0; }
    void Validate(IDirector& root, IDirectable* parent) override;
    bool Initialize() override;
    void Enter() override;
    void Exit() override;
    void Update(float time, float previousTime) override;
    void ReverseEnter() override;
    void Reverse() override;

    /// The track, or null.
    CutsceneTrack* track() const;

    // What the clip shows of itself.
    AnimationData& animationData() { return _animationData; }
    /// Whose members `_animationData` animates: the clip itself by default.
    virtual Object* animatedParametersTarget() { return this; }
    virtual Color getColor() const { return {0, 1, 0, 1}; }
    /// Draws the clip's authoring buttons; `pressed` names the one pressed, if any.
    virtual void StoryEditorGUI(std::string_view /*pressed*/) {}
    /// Authoring hooks of a scene view, for a tool that shows one: draw the clip's helpers while it is
    /// selected, and take that view's input. The game draws no such view, so the base does nothing.
    virtual void OnDrawGizmosSelected() {}
    virtual void OnSceneGUI() {}
    virtual float length() const { return 0; }
    virtual void setLength(float) {}
    virtual void setBlendIn(float) {}
    virtual void setBlendOut(float) {}
    virtual std::string clipNewName() const { return ""; }
    virtual void setClipNewName(const std::string&) {}
    virtual std::string info();
    virtual std::string Msg() const { return ""; }
    virtual void setMsg(const std::string&) {}
    virtual bool isValid() const { return static_cast<bool>(actor()); }
    virtual TransformSpace defaultTransformSpace() const { return TransformSpace::CutsceneSpace; }

    /// The key of the class's category note when it has one, else the clip object's name.
    std::string clipName() const;

    /// How far the clip is blended in at that local time, from 0 to 1.
    float GetClipWeight(float time) const;

protected:
    virtual bool OnInitialize() { return true; }
    virtual void OnEnter() {}
    /// Calls `OnUpdate(time)` unless a clip needs the previous time as well.
    virtual void OnUpdate(float time, float /*previousTime*/) { OnUpdate(time); }
    virtual void OnUpdate(float /*time*/) {}
    virtual void OnExit() {}
    virtual void OnReverse() {}
    virtual void OnReverseEnter() {}
    /// Runs once when an author adds the clip to a track (`CutsceneTrack::AddAction`), not when a scene loads
    /// it: a clip sets up its defaults from the scene here.
    virtual void OnCreate() {}
    virtual void OnAfterValidate() {}

    ActionClip() = default;

    friend class CutsceneTrack;

    /// Whether the timeline is sampling itself again for a preview.
    bool IsReSampleFrame() const;

private:
    DirectableLink<CutsceneTrack> parent_;
    DirectableLink<IDirector> root_;
};

/// A clip that acts on its group's actor.
class ActorActionClip : public ActionClip {
protected:
    ActorActionClip() = default;
};

/// A clip that acts on the director: the camera, the screen, the whole scene.
class DirectorActionClip : public ActionClip {
protected:
    DirectorActionClip() = default;

public:
    bool isValid() const override { return true; }
    TransformSpace defaultTransformSpace() const override { return TransformSpace::WorldSpace; }
};

}  // namespace zorb::StoryEditor
