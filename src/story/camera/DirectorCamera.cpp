/*
 * Swaps the game's camera for a cutscene camera and back. Current finds or builds the one director
 * object, and OnCreated gives it a render camera child and an overlay component, both switched
 * off. Enable hides the game camera and shows the render camera, and Disable undoes that; in
 * between, SetPose moves the director object and the child follows. The owner is the track allowed
 * to drive it and has to be set after Enable, which clears it.
 */
#include "story/camera/DirectorCamera.h"

#include "core/shims/PlayerPrefs.h"
#include "engine/base/PerRun.h"
#include "story/camera/CameraTrack.h"
#include "story/gui/DirectorGUI.h"

namespace zorb::StoryEditor {
namespace {

// A weak reference, so it does not keep the director alive: once that is destroyed, Lock gives
// null and Current builds a new one.
PerRun<Weak<DirectorCamera>> current;

constexpr const char* setMainKey = "Kelto.SetMainWhenActive";
constexpr const char* matchMainKey = "Kelto.MatchMainCamera";
constexpr const char* dontDestroyKey = "Kelto.DirectorDontDestroyOnLoad";

// Only a stored 1 counts as on; a key that was never stored reads as the default 1.
bool Setting(const char* key) {
    return PlayerPrefs::GetInt(key, 1) == 1;
}

void SetSetting(const char* key, bool on) {
    PlayerPrefs::SetInt(key, on ? 1 : 0);
}

}  // namespace

// isEnabled is registered with its getter alone, so it changes through Enable and Disable.
void DirectorCamera::Describe(Type<DirectorCamera>& type) {
    type.Field("gameCamera", &DirectorCamera::gameCamera)
        .Field("renderCamera", &DirectorCamera::renderCamera)
        .Property("isEnabled", &DirectorCamera::isEnabled)
        .Method("Enable", &DirectorCamera::Enable)
        .Method("Disable", &DirectorCamera::Disable);
}

DirectorCamera& DirectorCamera::Current() {
    if (const auto made = current->Lock()) return *made;
    const auto object = New<SceneObject>("Director Camera");
    if (dontDestroyOnLoad()) SceneObject::DontDestroyOnLoad(*object);
    const auto director = object->AddComponent<DirectorCamera>();
    *current = director;
    return *director;
}

// Asks without creating anything, so a track can check for an owner without bringing a director
// camera into the scene.
DirectorCamera* DirectorCamera::IfMade() {
    auto* made = current.IfMade();
    return made ? made->Lock().Get() : nullptr;
}

bool DirectorCamera::setMainWhenActive() {
    return Setting(setMainKey);
}

void DirectorCamera::setSetMainWhenActive(bool on) {
    SetSetting(setMainKey, on);
}

bool DirectorCamera::matchMainWhenActive() {
    return Setting(matchMainKey);
}

void DirectorCamera::setMatchMainWhenActive(bool on) {
    SetSetting(matchMainKey, on);
}

bool DirectorCamera::dontDestroyOnLoad() {
    return Setting(dontDestroyKey);
}

void DirectorCamera::setDontDestroyOnLoad(bool on) {
    SetSetting(dontDestroyKey, on);
}

void DirectorCamera::OnCreated() {
    if (!renderCamera) {
        const auto object = New<SceneObject>("Render Camera");
        object->GetTransform().SetParent(&GetTransform(), false);
        renderCamera = object->AddComponent<Camera>();
        // Stays inactive until Enable, so that it does not draw over the game camera.
        object->SetActive(false);
    }
    if (!GetComponent<DirectorGUI>()) GetSceneObject().AddComponent<DirectorGUI>()->SetEnabled(false);
}

DirectorGUI* DirectorCamera::Overlays() const {
    return GetComponent<DirectorGUI>().Get();
}

void DirectorCamera::FindGameCamera() {
    if (gameCamera) return;
    const Ref<Camera> main = Camera::Main();
    // Enable can tag the render camera as the main one. Taking it for the game camera would make
    // Disable switch it on again as its last step.
    if (!main || main == renderCamera) return;
    gameCamera = main->GetSceneObject().GetOrAddComponent<GameCamera>();
}

// A second call while enabled returns at once and keeps the current owner. Without a game camera
// the director stays where it stands and nothing is hidden.
void DirectorCamera::Enable() {
    if (isEnabled_) return;
    FindGameCamera();
    const Ref<Camera> game = gameCamera ? gameCamera->GetCamera() : nullptr;
    if (matchMainWhenActive() && game) {
        renderCamera->CopyFrom(*game);
        GetTransform().SetPosition(game->GetTransform().Position());
        GetTransform().SetRotation(game->GetTransform().Rotation());
    }
    if (gameCamera) gameCamera->GetSceneObject().SetActive(false);
    Transform& render = renderCamera->GetTransform();
    // The child sits exactly on the director object, so moving that object alone sets the view,
    // and Pose can read position and rotation from it.
    render.SetLocalPosition({});
    render.SetLocalRotation({});
    if (setMainWhenActive()) renderCamera->GetSceneObject().tag = "MainCamera";
    renderCamera->GetSceneObject().SetActive(true);
    if (DirectorGUI* overlays = Overlays()) overlays->SetEnabled(true);
    isEnabled_ = true;
    owner_ = nullptr;
    OnActivate();
}

void DirectorCamera::Disable() {
    if (!isEnabled_) return;
    // Cleared before the delegate runs, so a handler that calls Disable again returns at once.
    // Handlers still see the render camera active and the owner set.
    isEnabled_ = false;
    OnDeactivate();
    renderCamera->GetSceneObject().SetActive(false);
    if (DirectorGUI* overlays = Overlays()) overlays->SetEnabled(false);
    // The tag is reset whatever the preference says now, as that may have changed since Enable.
    renderCamera->GetSceneObject().tag = "Untagged";
    if (gameCamera) gameCamera->GetSceneObject().SetActive(true);
    owner_ = nullptr;
}

CameraPose DirectorCamera::Pose() const {
    return {GetTransform().Position(), GetTransform().Rotation(), renderCamera->fieldOfView};
}

void DirectorCamera::SetPose(const CameraPose& pose) {
    GetTransform().SetPosition(pose.position);
    GetTransform().SetRotation(pose.rotation);
    renderCamera->fieldOfView = pose.fieldOfView;
}

// Still works while the game camera's object is inactive, because it reads the transform and the
// field of view directly.
CameraPose DirectorCamera::GameCameraPose() const {
    const Ref<Camera> game = gameCamera ? gameCamera->GetCamera() : nullptr;
    if (!game) return Pose();
    const Transform& transform = game->GetTransform();
    return {transform.Position(), transform.Rotation(), game->fieldOfView};
}

// Gives null once the owning track is destroyed, which lets another track claim the camera.
CameraTrack* DirectorCamera::owner() const {
    return owner_.Lock().Get();
}

void DirectorCamera::setOwner(CameraTrack* track) {
    owner_ = track;
}

}  // namespace zorb::StoryEditor
