#pragma once

#include "engine/base/Delegate.h"
#include "engine/graphics/Camera.h"
#include "story/camera/ShotCamera.h"

namespace zorb::StoryEditor {

class CameraTrack;
class DirectorGUI;

/// The game's own camera. The director camera stands in for it while a cutscene's camera track plays.
class GameCamera : public Component {
public:
    /// The camera on the same object, or none.
    Ref<Camera> GetCamera() const { return GetComponent<Camera>(); }
};

/// Takes over the view while a camera track plays: a "Director Camera" object, made on first use, with a
/// "Render Camera" child that draws. Its pose and field of view are what the camera track blends.
///
/// Three preferences steer it (1 is on, and the default): "Kelto.SetMainWhenActive" tags the render camera
/// "MainCamera" while it is active, "Kelto.MatchMainCamera" copies the game camera's settings and pose when
/// it is enabled, and "Kelto.DirectorDontDestroyOnLoad" keeps it across scene loads.
class DirectorCamera : public Component {
public:
    Ref<GameCamera> gameCamera;
    Ref<Camera> renderCamera;
    Delegate<void()> OnActivate;
    Delegate<void()> OnDeactivate;

    static void Describe(Type<DirectorCamera>& type);

    /// The director camera of this run, made when there is none.
    static DirectorCamera& Current();
    /// Null when none was made.
    static DirectorCamera* IfMade();

    static bool setMainWhenActive();
    static void setSetMainWhenActive(bool on);
    static bool matchMainWhenActive();
    static void setMatchMainWhenActive(bool on);
    static bool dontDestroyOnLoad();
    static void setDontDestroyOnLoad(bool on);

    bool isEnabled() const { return isEnabled_; }
    void Enable();
    void Disable();

    /// Where it stands and how wide it sees.
    CameraPose Pose() const;
    void SetPose(const CameraPose& pose);
    /// The game camera's view, or this camera's when there is no game camera.
    CameraPose GameCameraPose() const;

    /// The track that drives it; another one is ignored while this one plays.
    CameraTrack* owner() const;
    void setOwner(CameraTrack* track);

protected:
    void OnCreated() override;

private:
    void FindGameCamera();
    DirectorGUI* Overlays() const;

    bool isEnabled_ = false;
    Weak<CameraTrack> owner_;
};

}  // namespace zorb::StoryEditor
