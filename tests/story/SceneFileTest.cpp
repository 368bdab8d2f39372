/*
 * Checks that cutscenes written as scene and template text load, play and clean up after
 * themselves. The tests write small files into the game's resources, then reach them through the
 * scene loader, by cutscene name, or through clips that open scenes and copy objects. Loading and
 * unloading through clips finish over later frames, so steps have to come between a sample and a
 * check of what is open.
 */
#include "engine/assets/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "story/StoryTest.h"
#include "story/clips/ObjectClips.h"
#include "story/clips/SceneClips.h"
#include "story/clips/TransformClips.h"
#include "story/game/StoryActionClip.h"

namespace zorb::StoryEditor {
namespace {

/// A cutscene of an actor walked to a point, with a game clip beside, as an author writes it.
constexpr std::string_view cutsceneObject = R"({
    "name": "Intro",
    "components": [{"type": "Cutscene", "_length": 3}],
    "children": [{"name": "Groups", "children": [
        {"name": "Hero", "components": [{"type": "ActorGroup", "_actor": "#Hero", "actorType": "MainPlayer"}],
         "children": [{"name": "Moves", "components": [{"type": "ActorActionTrack"}], "children": [
            {"name": "Walk", "components": [{"type": "MoveTo", "_startTime": 0.5, "_length": 1,
                                              "targetPosition": [0, 0, 4], "space": "WorldSpace"}]},
            {"name": "Talk", "components": [{"type": "ShowTalkActionClip", "_startTime": 1,
                                              "Message": "走吧,2"}]}]}]}]}]
})";

class SceneFileTest : public StoryTest {};

TEST_F(SceneFileTest, ACutsceneLoadsFromASceneAndPlays) {
    // Doubled braces come out as single ones and the lone pair takes the cutscene's text. The hero
    // is listed beside the cutscene, whose group refers to it as #Hero.
    game.Write(
        "Resources/Story.scene",
        fmt::format(R"({{"objects": [{{"name": "Hero", "position": [2, 0, 0]}}, {}]}})", cutsceneObject));
    SceneLoader::LoadSceneNow("Story", LoadSceneMode::Additive);
    const auto intro = Cutscene::Find("Intro");
    ASSERT_TRUE(intro);
    ASSERT_EQ(intro->groups.size(), 1u);
    const auto& clips = intro->groups[0]->_tracks[0]->_actionClips;
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[1]->clipName(), "ShowTalk");
    EXPECT_EQ(clips[1]->Msg(), "走吧,2");
    // The file's actorType ends up in the field named type, matched by the name of the enum value.
    // The cast relies on the first group being an ActorGroup, as the text declares.
    EXPECT_EQ(static_cast<ActorGroup&>(*intro->groups[0]).type, StoryGameObjectType::MainPlayer);

    const auto hero = SceneObject::Find("Hero");
    intro->Play();
    StepFor(4);
    EXPECT_TRUE(IsNear(hero->GetTransform().Position(), {0, 0, 4}));
    // After playing to the end the hero stays at the walk's target; rewinding takes it back to the
    // position given in the scene.
    intro->Rewind();
    EXPECT_TRUE(IsNear(hero->GetTransform().Position(), {2, 0, 0}));
}

TEST_F(SceneFileTest, ATemplateCutsceneIsPlayedByNameAndGoesWhenItStops) {
    // A template holds the bare object, without the list of objects that a scene file wraps around
    // it.
    game.Write("Resources/Intro.template", cutsceneObject);
    bool called = false;
    const auto copy = Cutscene::Play("Intro", [&] { called = true; });
    ASSERT_TRUE(copy);
    EXPECT_EQ(log.Count("Instantiating cutscene from Resources"), 1);
    StepFor(4);
    EXPECT_TRUE(called);
    EXPECT_FALSE(copy);
    EXPECT_EQ(log.Count("Instantiated Cutscene Destroyed"), 1);
}

TEST_F(SceneFileTest, AnAdditiveSceneOpensForTheClipAndFollowsItsTime) {
    game.Write("Resources/Side.scene", fmt::format(R"({{"objects": [{}]}})", cutsceneObject));
    const auto clip = AddClip<AdditiveScene>(1);
    clip->sceneName = "Side";
    clip->setLength(2);
    clip->updateCutscenes = true;
    clip->timeOffset = 0.5f;
    cutscene->Play();
    StepFor(1.6f);
    ASSERT_TRUE(clip->LoadedScene());
    const auto inner = Cutscene::Find("Intro");
    ASSERT_TRUE(inner);
    // The inner cutscene runs on the clip's own time plus the offset: at 1.6 that is 1.6 - 1 + 0.5
    // = 1.1.
    EXPECT_NEAR(inner->currentTime(), cutscene->currentTime() - 1 + 0.5f, 0.05f);
    // Goes on to about 3.6, past the clip's end at 3.
    StepFor(2);
    EXPECT_FALSE(SceneManager::Find("Side")) << "unloaded at the end of the clip";
}

TEST_F(SceneFileTest, ScrubbingOverClipsThatLoadAndCopyLeavesNothingBehind) {
    game.Write("Resources/Side.scene", R"({"objects": [{"name": "Side thing"}]})");
    // Both clips cover 0.5 to 1.5, so samples at 0.1 and 1.9 lie on either side and a jump between
    // them crosses the clips whole.
    cutscene->setLength(2);
    const auto clip = AddClip<AdditiveScene>(0.5f);
    clip->sceneName = "Side";
    clip->setLength(1);
    // A copy made over the same stretch of time, beside it.
    const auto prop = New<SceneObject>("Prop");
    const auto copy = AddClip<InstantiateObject>(0.5f);
    copy->targetObject = prop;
    copy->setLength(1);
    // Counting the scenes of that name, and not just finding one, reveals a scene opened twice.
    const auto opened = [] {
        return std::ranges::count_if(SceneManager::Scenes(),
                                     [](const Ref<Scene>& scene) { return scene->Name() == "Side"; });
    };
    // Over the whole clip in one sample each way, a frame apart and within one frame.
    for (int i = 0; i < 5; ++i) {
        cutscene->Sample(1.9f);
        Step();
        cutscene->Sample(0.1f);
        Step();
        // Without a step in between, the clips are entered and left again before a load can
        // finish, and it must still leave nothing open.
        cutscene->Sample(1.9f);
        cutscene->Sample(0.1f);
        Step(2);
    }
    EXPECT_EQ(opened(), 0);
    EXPECT_FALSE(SceneObject::Find("Side thing"));
    EXPECT_FALSE(SceneObject::Find("Prop(Clone)"));

    // Into the clip, out before the load lands, and in again: one scene, which goes when time leaves.
    cutscene->Sample(1);
    cutscene->Sample(0.1f);
    cutscene->Sample(1.2f);
    Step(2);
    EXPECT_EQ(opened(), 1);
    EXPECT_TRUE(clip->LoadedScene());
    EXPECT_TRUE(SceneObject::Find("Prop(Clone)"));
    // Still short of the clip's end at 1.5, so the scene already open has to serve.
    cutscene->Sample(1.4f);
    Step(2);
    EXPECT_EQ(opened(), 1) << "moving within the clip loads nothing more";
    cutscene->Sample(0);
    Step(2);
    EXPECT_EQ(opened(), 0);
    EXPECT_FALSE(clip->LoadedScene());
}

}  // namespace
}  // namespace zorb::StoryEditor
