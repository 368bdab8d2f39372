#pragma once

#include "story/CutsceneTrack.h"
#include "story/Easing.h"
#include "story/camera/ShotCamera.h"

namespace zorb::StoryEditor {

/// A view of a shot camera for the clip's length. It blends from the view before it over its blend-in; with
/// `steadyCam` the view sways a little, as a camera held by hand.
class CameraShot : public DirectorActionClip {
public:
    Ref<ShotCamera> targetShot;
    float _length = 3;
    float _blendIn = 0.5f;
    EaseType blendEase = EaseType::QuadraticInOut;
    bool steadyCam = false;
    float steadyCamStrength = 1;  ///< How far it sways, in tenths of a unit.

    static void Describe(Type<CameraShot>& type);

    float length() const override { return _length; }
    void setLength(float length) override { _length = std::max(0.0f, RequireFinite(length, "a length")); }
    float blendIn() const override { return _blendIn; }
    void setBlendIn(float blend) override {
        _blendIn = std::clamp(RequireFinite(blend, "a blend"), 0.0f, _length);
    }
    bool isValid() const override { return static_cast<bool>(targetShot); }

    /// The shot's view at that clip-local time.
    CameraPose PoseAt(float time) const;
};

/// Lets the director camera take over the view for its length and shows its camera shots, cut or blended one
/// into the next. The first shot blends from the game camera's view. While another cutscene's camera track
/// plays, as that of a cutscene played inside one, this one is ignored.
class CameraTrack : public CutsceneTrack {
public:
    static void Describe(Type<CameraTrack>& type);

protected:
    void OnEnter() override;
    void OnUpdate(float time, float previousTime) override;
    void OnExit() override { Release(); }
    void OnReverse() override { Release(); }

private:
    bool Drives() const;
    void Release();

    CameraPose entry_;
};

}  // namespace zorb::StoryEditor
