#include "story/gui/ScreenCapture.h"

#include "engine/base/File.h"
#include "engine/base/Path.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Application.h"
#include "story/camera/DirectorCamera.h"

namespace zorb::StoryEditor {

void ScreenCapture::Describe(Type<ScreenCapture>& type) {
    type.Attribute("Menu", "Utilities")
        .Field("folder", &ScreenCapture::folder)
        .Field("frameRate", &ScreenCapture::frameRate);
}

void ScreenCapture::OnUpdate(float time) {
    if (!Application::IsPlaying() || IsReSampleFrame() || frameRate <= 0) return;
    DirectorCamera* director = DirectorCamera::IfMade();
    const Ref<RenderTexture> target = director ? director->renderCamera->targetTexture : nullptr;
    if (!target) return;
    // The folder comes from the scene: it may not lead out of the data folder.
    const std::string where = Path::Inside(Application::PersistentDataPath(), folder);
    Directory::Create(where);
    for (; nextFrame_ <= static_cast<int>(time * frameRate); ++nextFrame_) {
        const std::string name = fmt::format("frame_{:05}.png", nextFrame_);
        File::WriteAllBytes(Path::Combine(where, name), target->ReadPixels().EncodePng());
    }
}

}  // namespace zorb::StoryEditor
