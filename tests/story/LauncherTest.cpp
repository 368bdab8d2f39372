/*
 * Checks the components that start a cutscene: on start, on a click, on entering a trigger, and
 * one after another in a sequence. Each test wires a launcher to the fixture's cutscene, causes
 * the event, steps the engine's frames and then reads isActive, the finish callback or the log.
 * Time passes just through Step() and StepFor(), so the order of steps and checks decides which
 * cutscene is running at each check.
 */
#include "engine/device/Input.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "story/CutsceneLaunchers.h"
#include "story/StoryTest.h"

namespace zorb::StoryEditor {
namespace {

class LauncherTest : public StoryTest {
protected:
    // One second is short enough for StepFor(1.2f) to pass the end of one cutscene and still be
    // inside the next.
    LauncherTest() { cutscene->setLength(1); }

    Ref<Cutscene> Another(std::string name) {
        const auto other = Spawn<Cutscene>();
        other->GetSceneObject().SetName(std::move(name));
        other->setLength(1);
        return other;
    }
};

TEST_F(LauncherTest, StartPlaysAndRaisesTheFinish) {
    const auto launcher = Spawn<PlayCutsceneOnStart>();
    launcher->cutscene = cutscene;
    int finished = 0;
    launcher->onFinish += [&] { ++finished; };
    Step();
    EXPECT_TRUE(cutscene->isActive);
    StepFor(1.5f);
    EXPECT_EQ(finished, 1);

    Spawn<PlayCutsceneOnStart>();
    Step();
    EXPECT_EQ(log.TakeErrors("Cutscene is not provided"), 1);
}

TEST_F(LauncherTest, AClickOnTheColliderPlays) {
    const auto view = New<SceneObject>("Main Camera");
    view->tag = "MainCamera";
    const auto camera = view->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    const auto button = New<SceneObject>("Button");
    button->AddComponent<BoxCollider>();
    const auto launcher = button->AddComponent<PlayCutsceneOnClick>();
    launcher->cutscene = cutscene;
    Step();

    Input::InjectClick({5, 5});
    Step(2);
    EXPECT_FALSE(cutscene->isActive) << "a click beside it";
    // The button was left at the origin, so the origin's screen point is a click on its collider.
    const Vector3 middle = camera->WorldToScreenPoint({});
    Input::InjectClick({middle.x, middle.y});
    Step(2);
    EXPECT_TRUE(cutscene->isActive);
}

TEST_F(LauncherTest, ATriggerPlaysForTheRightTagAndGoesWhenOnce) {
    const auto zone = New<SceneObject>("Zone");
    const auto box = zone->AddComponent<BoxCollider>();
    box->size = Vector3(2);
    box->isTrigger = true;
    const auto launcher = zone->AddComponent<PlayCutsceneOnTrigger>();
    launcher->cutscene = cutscene;
    launcher->checkSpecificTagOnly = true;
    launcher->tagName = "Player";
    launcher->once = true;

    const auto stranger = New<SceneObject>("Stranger");
    // Calling the handler directly tests the tag check without physics; the hero below goes
    // through a real collision.
    launcher->OnObjectEntered(stranger);
    EXPECT_FALSE(cutscene->isActive);

    const auto hero = New<SceneObject>("Hero");
    hero->tag = "Player";
    hero->GetTransform().SetPosition({-4, 0, 0});
    hero->AddComponent<BoxCollider>();
    hero->AddComponent<RigidBody>()->SetKinematic(true);
    // The hero moves 0.2 a step, so 40 steps could carry it from -4 to 4, right across the zone.
    // The loop ends as soon as the cutscene starts.
    for (int i = 0; i < 40 && !cutscene->isActive; ++i) {
        hero->GetTransform().Translate({0.2f, 0, 0});
        Step();
    }
    EXPECT_TRUE(cutscene->isActive) << "the physics reported the entry";
    Step();
    EXPECT_FALSE(launcher) << "a launcher set to once goes after the start";
}

TEST_F(LauncherTest, TheSequencePlayerPlaysOneAfterTheOther) {
    const auto second = Another("Second");
    const auto player = Spawn<CutsceneSequencePlayer>();
    player->playOnStart = false;
    player->cutscenes = {cutscene, second};
    int finished = 0;
    player->onFinish += [&] { ++finished; };

    player->Play();
    player->Play();
    EXPECT_EQ(log.Count("Sequence is already playing"), 1);
    StepFor(1.2f);
    EXPECT_FALSE(cutscene->isActive);
    EXPECT_TRUE(second->isActive);
    EXPECT_EQ(player->currentIndex, 1);
    StepFor(1.2f);
    EXPECT_FALSE(player->isPlaying);
    EXPECT_EQ(finished, 1);

    // The null entry comes up once the first cutscene ends. The error is logged and the sequence
    // goes no further, so the second cutscene stays idle.
    player->cutscenes = {cutscene, nullptr, second};
    player->Play();
    StepFor(1.2f);
    EXPECT_EQ(log.TakeErrors("Cutscene is null in Cutscene Sequencer"), 1);
    EXPECT_TRUE(player->isPlaying) << "stays marked as playing";
    EXPECT_FALSE(second->isActive);
    // Needed before the next Play(), which would otherwise be turned away as already playing and
    // not reach the check for an empty list.
    player->Stop();
    EXPECT_FALSE(player->isPlaying);

    player->cutscenes.clear();
    player->Play();
    EXPECT_EQ(log.Count("No Cutscenes provided"), 1);
}

TEST_F(LauncherTest, StoppingTheSequenceStopsItsCutscene) {
    const auto player = Spawn<CutsceneSequencePlayer>();
    player->cutscenes = {cutscene, Another("Second")};
    Step();
    EXPECT_TRUE(cutscene->isActive) << "plays on start";
    player->Stop();
    EXPECT_FALSE(cutscene->isActive);
    // Two seconds would be enough to see the second cutscene start if stopping the first were
    // taken for its finish.
    StepFor(2);
    EXPECT_FALSE(player->cutscenes[1]->isActive);
}

}  // namespace
}  // namespace zorb::StoryEditor
