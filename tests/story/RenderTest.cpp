/*
 * Plays a small cutscene with two shots, a caption and a fade, and judges the result by the pixels
 * drawn. The fixture's constructor builds both the scene and the timeline. One test reads the
 * director camera's texture at four moments; the other lets a capture clip write numbered pictures
 * to disk and reads those. Pixel checks use wide margins, since they look for a visible effect and
 * not an exact image. The pictures are also saved in the build folder for a person to look at.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/base/File.h"
#include "engine/base/Path.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Application.h"
#include "story/StoryTest.h"
#include "story/camera/CameraTrack.h"
#include "story/camera/DirectorCamera.h"
#include "story/clips/AnimationClips.h"
#include "story/clips/TransformClips.h"
#include "story/gui/RenderingClips.h"
#include "story/gui/ScreenCapture.h"
#include "support/Paths.h"

namespace zorb::StoryEditor {
namespace {

/// A short scene, drawn off screen: a hero walks across a floor swinging an arm, seen in two shots, with a
/// caption, and the picture fades to black at the end.
class RenderTest : public StoryTest {
protected:
    static constexpr int width = 640, height = 360;

    Ref<Camera> game;
    Ref<SceneObject> arm;
    Ref<DirectorGroup> director;

    static Ref<SceneObject> Shape(PrimitiveType type, const Color& color, const Vector3& position,
                                  const Vector3& scale = Vector3(1)) {
        const Ref<SceneObject> shape = Primitives::Create(type);
        // Coloring a copy keeps the shapes apart; setting the color on the default material would
        // tint whatever else uses it.
        const Ref<Material> material = Material::Default().Copy();
        material->SetMainColor(color);
        shape->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        shape->GetTransform().SetPosition(position);
        shape->GetTransform().SetLocalScale(scale);
        return shape;
    }

    RenderTest() {
        const auto view = New<SceneObject>("Main Camera");
        view->tag = "MainCamera";
        game = view->AddComponent<Camera>();
        // Drawing into a texture of known size lets FrameAt() read the pixels back. The capture
        // test takes this texture away again.
        game->targetTexture = New<RenderTexture>(width, height, 24);
        game->GetTransform().SetPosition({0, 3, -9});
        game->GetTransform().LookAt({0, 1, 0});
        RenderSettings::Get().ambientLight = {0.25f, 0.25f, 0.3f};
        RenderSettings::Get().skybox = New<Material>(Shader::Get("Skybox/Gradient"));
        const auto sun = Spawn<Light>();
        sun->type = LightType::Directional;
        sun->GetTransform().SetEulerAngles({50, -30, 0});

        Shape(PrimitiveType::Plane, {0.45f, 0.5f, 0.45f, 1}, {});
        Shape(PrimitiveType::Cube, {0.6f, 0.6f, 0.7f, 1}, {3, 1, 3}, {1, 2, 1});
        const Ref<SceneObject> body =
            Shape(PrimitiveType::Cube, {0.85f, 0.2f, 0.15f, 1}, {-3, 0.75f, 0}, {1, 1.5f, 1});
        // Passing true keeps the body where it was placed in the world; from then on the actor's
        // walk carries it along.
        body->GetTransform().SetParent(&actor->GetTransform(), true);
        arm = Shape(PrimitiveType::Cube, {0.2f, 0.3f, 0.9f, 1}, {-2.3f, 1, 0}, {0.3f, 1.2f, 0.3f});
        // The animation curve below finds its target by this name, so the two must agree.
        arm->SetName("Arm");
        arm->GetTransform().SetParent(&actor->GetTransform(), true);

        cutscene->setLength(6);
        const auto walk = AddClip<MoveTo>(0.5f);
        walk->setLength(4);
        walk->targetPosition = {5, 0, 0};
        walk->space = TransformSpace::WorldSpace;
        walk->interpolation = EaseType::Linear;
        const auto swing = New<AnimationClip>();
        swing->wrapMode = WrapMode::Loop;
        // The arm swings from -50 to 50 degrees and back in one second. The first and last keys
        // are equal, so the loop has no jump, and the four-second clip holds four swings.
        swing->SetCurve("Arm", "Transform", "localEulerAngles.x",
                        AnimationCurve({{0, -50, 0, 0}, {0.5f, 50, 0, 0}, {1, -50, 0, 0}}));
        const auto swinging = AddClip<PlayAnimationClip>(0.5f);
        swinging->setLength(4);
        swinging->animationClip = swing;
        swinging->loop = true;

        director = AddGroup<DirectorGroup>("Director");
        const auto cameras = AddTrack<CameraTrack>(*director);
        const auto wide = Spawn<ShotCamera>();
        wide->GetTransform().SetPosition({0, 4, -11});
        wide->GetTransform().LookAt({0, 1, 0});
        const auto close = Spawn<ShotCamera>();
        close->fieldOfView = 40;
        close->GetTransform().SetPosition({6, 2.5f, -5});
        close->GetTransform().LookAt({3, 1, 0});
        const auto first = AddClip<CameraShot>(0, cameras.Get());
        first->targetShot = wide;
        first->setLength(3);
        first->setBlendIn(0);
        // Starts where the first shot ends and blends in from 3 to 4, so the frame taken at 3.8
        // falls late in the blend and already shows mostly the close view.
        const auto second = AddClip<CameraShot>(3, cameras.Get());
        second->targetShot = close;
        second->setLength(3);
        second->setBlendIn(1);

        const auto screen = AddTrack<DirectorActionTrack>(*director);
        const auto caption = AddClip<Captions>(1, screen.Get());
        caption->text = "他终于来了。 At last, he came.";
        caption->setLength(3);
        caption->setBlendIn(0.3f);
        caption->setBlendOut(0.3f);
        const auto fade = AddClip<ScreenFader>(4.5f, screen.Get());
        fade->setLength(1.5f);
        // The blend fills the whole clip, so the picture darkens steadily from 4.5 until the
        // cutscene ends at 6.
        fade->setBlendIn(1.5f);
    }

    /// Plays to that time and saves the director's picture.
    Picture FrameAt(float time, const std::string& name) {
        // Playback runs forward, so calls must ask for rising times. Checking isActive as well
        // ends the wait if the cutscene stops before the time is reached.
        StepUntil([&] { return cutscene->currentTime() >= time || !cutscene->isActive; });
        Step();  // the overlays are laid out in the frame after they change
        const Picture picture = DirectorCamera::Current().renderCamera->targetTexture->ReadPixels();
        File::WriteAllBytes(BuildPath("tests/" + name + ".png"), picture.EncodePng());
        return picture;
    }
};

TEST_F(RenderTest, ACutsceneDrawsItsShotsCaptionAndFade) {
    cutscene->Play();
    const Picture walking = FrameAt(1.5f, "story-wide");
    const Picture closer = FrameAt(3.8f, "story-close");
    const Picture fading = FrameAt(5.25f, "story-fading");
    const Picture faded = FrameAt(5.95f, "story-faded");

    // The sum of three channels runs from 0 for black to 3 for white, so the 2.7 used for the
    // caption means an average of 0.9. Row 0 is the bottom of the picture.
    const auto brightness = [](const Picture& picture, int x, int y) {
        const Color color = picture.At(x, y);
        return color.r + color.g + color.b;
    };
    // The floor lies below the middle of the wide shot; the close shot sees the hero's red side there.
    EXPECT_GT(Color(walking.At(width / 2, height / 3)).g, 0.3f);
    // Looking at one pixel in 8 both ways gives 80 * 45 = 3600 samples, and more than a third of
    // them, 1200, must differ.
    int changed = 0;
    for (int y = 0; y < height; y += 8) {
        for (int x = 0; x < width; x += 8) changed += walking.At(x, y) != closer.At(x, y);
    }
    EXPECT_GT(changed, width * height / 64 / 3) << "another shot";
    // The caption is the only near-white along the lower edge; the fade darkens, then covers, the picture.
    int captionPixels = 0;
    for (int y = 10; y < 60; ++y) {
        for (int x = 0; x < width; ++x) captionPixels += brightness(walking, x, y) > 2.7f;
    }
    EXPECT_GT(captionPixels, 300);
    // At 5.25 the fade is half done: 0.75 of its 1.5 seconds. The same point must have lost at
    // least a fifth of its brightness since 3.8, before the fade began.
    EXPECT_LT(brightness(fading, width / 2, height * 3 / 4),
              brightness(closer, width / 2, height * 3 / 4) * 0.8f);
    EXPECT_LT(brightness(faded, width / 2, height / 2), 0.05f);
}

TEST_F(RenderTest, ScreenCaptureSavesTheViewOfACameraThatDrawsToTheScreen) {
    game->targetTexture = nullptr;  // the render camera copies it: both draw to the screen
    const auto saving = AddTrack<DirectorActionTrack>(*director);
    const auto capture = AddClip<ScreenCapture>(1, saving.Get());
    capture->folder = "Story Frames";
    // At 10 frames a second the one-second clip writes frames 0 to 10, so the last file is number
    // 10 and number 11 must not exist.
    capture->frameRate = 10;
    capture->setLength(1);
    cutscene->Play();
    // The clip ends at 2, so by 2.5 the last frame is written and the camera has been given back
    // its screen target.
    StepUntil([&] { return cutscene->currentTime() >= 2.5f || !cutscene->isActive; });

    const std::string where = Path::Combine(Application::PersistentDataPath(), "Story Frames");
    for (const int frame : {0, 5, 10}) {
        EXPECT_TRUE(File::Exists(Path::Combine(where, fmt::format("frame_{:05}.png", frame)))) << frame;
    }
    EXPECT_FALSE(File::Exists(Path::Combine(where, "frame_00011.png"))) << "the clip ends at 10 frames";
    const Bytes saved = File::ReadAllBytes(Path::Combine(where, "frame_00000.png"));
    File::WriteAllBytes(BuildPath("tests/story-capture.png"), saved);
    const Picture first = Picture::Decode(saved);
    // With no target texture the camera draws at the size of the screen, not at the 640 by 360 of
    // the other test.
    EXPECT_EQ(first.width, Screen::Width());
    EXPECT_EQ(first.height, Screen::Height());
    // The wide shot sees the green floor below the middle.
    EXPECT_GT(Color(first.At(first.width / 2, first.height / 3)).g, 0.3f);
    EXPECT_FALSE(game->targetTexture) << "the camera draws to the screen again";
}

}  // namespace
}  // namespace zorb::StoryEditor
