/*
 * Tests the clips on a director group's tracks: camera shots, screen overlays and a cutscene
 * within a cutscene. Sampling the outer cutscene drives them, and the results are read from
 * DirectorCamera::Current() and DirectorGUI::Overlays(), which are shared and not owned by the
 * fixture. While a camera track is active, the director's camera replaces the game camera that the
 * constructor sets up; going back to 0 returns the view.
 */
#include "core/shims/PlayerPrefs.h"
#include "engine/graphics/Camera.h"
#include "story/StoryTest.h"
#include "story/camera/CameraTrack.h"
#include "story/camera/DirectorCamera.h"
#include "story/clips/SceneClips.h"
#include "story/gui/RenderingClips.h"

namespace zorb::StoryEditor {
namespace {

class DirectorTest : public StoryTest {
protected:
    // The order of these members matters: they are initialised from top to bottom, and both tracks
    // are added to this group.
    Ref<DirectorGroup> director = AddGroup<DirectorGroup>("Director");
    Ref<CameraTrack> cameras = AddTrack<CameraTrack>(*director);
    Ref<DirectorActionTrack> screen = AddTrack<DirectorActionTrack>(*director);
    Ref<Camera> game;

    DirectorTest() {
        const auto object = New<SceneObject>("Main Camera");
        // The tag makes this the camera that counts as the main one. Its position and field of
        // view are where the first blended shot starts from.
        object->tag = "MainCamera";
        object->GetTransform().SetPosition({0, 1, -10});
        game = object->AddComponent<Camera>();
        game->fieldOfView = 50;
    }

    Ref<ShotCamera> Shot(std::string name, Vector3 position, float fieldOfView) {
        const auto shot = Spawn<ShotCamera>();
        shot->GetSceneObject().SetName(std::move(name));
        shot->GetTransform().SetPosition(position);
        shot->fieldOfView = fieldOfView;
        return shot;
    }

    Ref<CameraShot> Cut(float start, float length, float blend, const Ref<ShotCamera>& target) {
        const auto clip = AddClip<CameraShot>(start, cameras.Get());
        clip->setLength(length);
        clip->setBlendIn(blend);
        // With a linear ease half the blend time is half the way, so the expected poses can be
        // worked out by hand.
        clip->blendEase = EaseType::Linear;
        clip->targetShot = target;
        return clip;
    }
};

TEST_F(DirectorTest, TheDirectorTakesTheViewForTheCameraTrackAndGivesItBack) {
    Cut(0, 2, 0, Shot("Wide", {0, 5, -5}, 40));
    cutscene->Sample(1);
    DirectorCamera& camera = DirectorCamera::Current();
    EXPECT_TRUE(camera.isEnabled());
    // The game camera's whole object is switched off, and the tag moves to the director's camera,
    // so Camera::Main() finds that one. Sampling 0 undoes both.
    EXPECT_FALSE(game->GetSceneObject().ActiveSelf());
    EXPECT_EQ(camera.renderCamera->GetSceneObject().tag, "MainCamera");
    EXPECT_EQ(Camera::Main(), camera.renderCamera);
    EXPECT_TRUE(IsNear(camera.Pose().position, {0, 5, -5}));
    EXPECT_EQ(camera.Pose().fieldOfView, 40);
    cutscene->Sample(0);
    EXPECT_FALSE(camera.isEnabled());
    EXPECT_TRUE(game->GetSceneObject().ActiveSelf());
    EXPECT_EQ(camera.renderCamera->GetSceneObject().tag, "Untagged");
}

TEST_F(DirectorTest, ShotsBlendFromTheGameCameraAndIntoEachOther) {
    // A is blended in from the game camera at {0, 1, -10}, so x is 5 after half of its 1 s blend.
    Cut(0, 2, 1, Shot("A", {10, 1, -10}, 60));
    Cut(2, 2, 1, Shot("B", {10, 11, -10}, 30));
    cutscene->Sample(0.5f);
    EXPECT_TRUE(IsNear(DirectorCamera::Current().Pose().position, {5, 1, -10}))
        << "half way from the game camera";
    cutscene->Sample(1.5f);
    EXPECT_TRUE(IsNear(DirectorCamera::Current().Pose().position, {10, 1, -10}));
    // Half a second into B's blend from A: y lies midway between 1 and 11, at 6, and the field of
    // view midway between 60 and 30, at 45.
    cutscene->Sample(2.5f);
    EXPECT_TRUE(IsNear(DirectorCamera::Current().Pose().position, {10, 6, -10}));
    EXPECT_NEAR(DirectorCamera::Current().Pose().fieldOfView, 45, 1e-3);
}

TEST_F(DirectorTest, ThePreferencesSteerTheDirector) {
    EXPECT_TRUE(DirectorCamera::setMainWhenActive());
    // Despite their names, setMainWhenActive reads the preference and setSetMainWhenActive writes
    // it. The value goes through to PlayerPrefs; had nothing been stored, the default of 1 would
    // come back below.
    DirectorCamera::setSetMainWhenActive(false);
    EXPECT_EQ(PlayerPrefs::GetInt("Kelto.SetMainWhenActive", 1), 0);
    DirectorCamera::setMatchMainWhenActive(false);
    Cut(0, 2, 0, Shot("Wide", {0, 5, -5}, 40));
    cutscene->Sample(1);
    EXPECT_EQ(DirectorCamera::Current().renderCamera->GetSceneObject().tag, "Untagged");
    DirectorCamera::setSetMainWhenActive(true);
    EXPECT_TRUE(DirectorCamera::setMainWhenActive());
}

TEST_F(DirectorTest, OverlayClipsShowFadedByTheirBlends) {
    const auto fade = AddClip<ScreenFader>(1, screen.Get());
    fade->setLength(2);
    fade->setBlendIn(1);
    const auto caption = AddClip<Captions>(0, screen.Get());
    caption->text = "你好";
    caption->setLength(1);
    caption->setBlendOut(0.5f);
    // The caption ends at 1 and fades out over its last 0.5 s: 0.25 s are left, so its alpha is
    // 0.25 / 0.5 = 0.5. The fade begins at 1 and is not shown yet.
    cutscene->Sample(0.75f);
    auto shown = DirectorGUI::Overlays();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->text, "你好");
    EXPECT_NEAR(shown[0]->alpha, 0.5f, 1e-3);
    // The caption is over, and the fade is 0.5 s into its 1 s blend.
    cutscene->Sample(1.5f);
    shown = DirectorGUI::Overlays();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->kind, ScreenOverlay::Kind::Fade);
    EXPECT_NEAR(shown[0]->alpha, 0.5f, 1e-3);
    cutscene->Sample(5);
    EXPECT_EQ(DirectorGUI::Overlays().size(), 1u) << "a fade without blend-out stays";
    cutscene->Sample(0);
    EXPECT_TRUE(DirectorGUI::Overlays().empty());
}

TEST_F(DirectorTest, ACutsceneInsideKeepsItsCameraTrackOut) {
    Cut(0, 4, 0, Shot("Outer", {0, 9, 0}, 60));
    // The inner cutscene's own shot would move the camera elsewhere.
    const auto inner = Spawn<Cutscene>();
    inner->GetSceneObject().SetName("Inner");
    const auto innerDirector = New<SceneObject>("Director");
    innerDirector->GetTransform().SetParent(&inner->_groupsRoot->GetTransform(), false);
    const auto innerTrack = AddTrack<CameraTrack>(*innerDirector->AddComponent<DirectorGroup>());
    const auto innerShot = AddClip<CameraShot>(0, innerTrack.Get());
    innerShot->targetShot = Shot("Inner", {0, -9, 0}, 60);
    const auto sub = AddClip<SubCutscene>(1);
    sub->cutscene = inner;
    // The inner cutscene runs from 1, so its shot at {0, -9, 0} is due as well; the pose must
    // still be that of the outer shot.
    cutscene->Sample(2);
    EXPECT_TRUE(IsNear(DirectorCamera::Current().Pose().position, {0, 9, 0}));
}

}  // namespace
}  // namespace zorb::StoryEditor
