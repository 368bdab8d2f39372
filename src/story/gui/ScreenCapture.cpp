#include "story/gui/ScreenCapture.h"

#include "engine/base/File.h"
#include "engine/base/Path.h"
#include "engine/device/Screen.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Application.h"
#include "story/camera/DirectorCamera.h"

namespace zorb::StoryEditor {
namespace {

/// The camera whose view is saved: the director's while it has the view, else the main camera.
Ref<Camera> CapturedCamera() {
    DirectorCamera* director = DirectorCamera::IfMade();
    if (director && director->isEnabled() && director->renderCamera) return director->renderCamera;
    return Camera::Main();
}

/// Draws the camera's view now and reads it back. A camera that draws to the screen draws into a borrowed
/// texture of the screen's size for this once, so that the picture does not depend on what the window shows.
Picture DrawView(Camera& camera) {
    if (camera.targetTexture) {
        camera.Render();
        return camera.targetTexture->ReadPixels();
    }
    const TemporaryTexture target({std::max(Screen::Width(), 1), std::max(Screen::Height(), 1), 24});
    struct PutBack {
        Camera& camera;
        ~PutBack() { camera.targetTexture = nullptr; }
    } putBack{camera};
    camera.targetTexture = target.Get();
    camera.Render();
    return target->ReadPixels();
}

}  // namespace

void ScreenCapture::Describe(Type<ScreenCapture>& type) {
    type.Attribute("Menu", "Utilities")
        .Field("folder", &ScreenCapture::folder)
        .Field("frameRate", &ScreenCapture::frameRate);
}

void ScreenCapture::OnUpdate(float time) {
    if (!Application::IsPlaying() || IsReSampleFrame() || frameRate <= 0) return;
    const int lastFrame = static_cast<int>(time * frameRate);
    if (nextFrame_ > lastFrame) return;
    const Ref<Camera> camera = CapturedCamera();
    if (!camera) return;
    // The folder comes from the scene: it may not lead out of the data folder.
    const std::string where = Path::Inside(Application::PersistentDataPath(), folder);
    Directory::Create(where);
    // A slow frame that passes several capture times saves the one view it has for each of them.
    const Bytes png = DrawView(*camera).EncodePng();
    for (; nextFrame_ <= lastFrame; ++nextFrame_) {
        File::WriteAllBytes(Path::Combine(where, fmt::format("frame_{:05}.png", nextFrame_)), png);
    }
}

}  // namespace zorb::StoryEditor
