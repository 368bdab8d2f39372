/*
 * Drives a cutscene from Lua and checks the outcome from both sides: the scripts assert on what
 * they read, and the C++ side then steps frames and evaluates what they left behind. One fixture
 * builds a cutscene and publishes it as a global, so its scripts index straight into groups,
 * tracks and clips. The other only registers the types, and its script has to find the cutscene in
 * a loaded scene. Script globals outlive the chunk that set them, which is how a stop callback is
 * observed after time has passed.
 */
#include "binding/BindingTest.h"
#include "engine/assets/SceneLoader.h"
#include "story/StoryTest.h"
#include "story/game/StoryActionClip.h"

namespace zorb::StoryEditor {
namespace {

class ScriptAccessTest : public StoryTest {
protected:
    ScriptAccessTest() {
        cutscene->setLength(2);
        // This 1 reappears as the thirteenth of the fourteen numbers in the clip's Msg, which is
        // what the first script compares.
        AddClip<CameraMoveActionClip>(0)->moveTime = 1;
        AddClip<ShowTalkActionClip>(1)->Message = "你好,3";
        cutscene->Validate();
        SetGlobal("cutscene", cutscene);
    }
};

TEST_F(ScriptAccessTest, AScriptWalksTheClipsReadsTheirTextsPlaysAndHearsTheStop) {
    ASSERT_TRUE(Runs(R"lua(
        local seen = {}
        for _, group in ipairs(cutscene.groups) do
            for _, track in ipairs(group._tracks) do
                for _, clip in ipairs(track._actionClips) do
                    seen[#seen + 1] = clip.clipName .. "=" .. clip.Msg
                end
            end
        end
        assert(#seen == 2, #seen)
        assert(seen[1] == "CameraMove=0,0,0,0,0,0,0,0,0,0,0,0,1,0", seen[1])
        assert(seen[2] == "ShowTalk=你好,3", seen[2])
        stops = 0
        cutscene:Play(function() stops = stops + 1 end)
        assert(cutscene.isActive)
    )lua"));
    // Three seconds run well past the length of 2, so the callback has had time to fire, and a
    // second call would show in the count.
    StepFor(3);
    EXPECT_EQ(Eval<int>("stops"), 1);
    EXPECT_FALSE(cutscene->isActive);
    EXPECT_EQ(Eval<double>("cutscene.currentTime"), 2);
}

TEST_F(ScriptAccessTest, AScriptWritesParameterTextsAndDrivesThePlayhead) {
    ASSERT_TRUE(Runs(R"lua(
        local clip = cutscene.groups[1]._tracks[1]._actionClips[1]
        clip.Msg = "1,2,3,4,5,6,7,8,9,10,11,12,2,1"
        assert(clip.moveTime == 2 and clip.followId == 1 and clip.length == 2)
        assert(clip.info == "CameraMove\n(1,2,3)", clip.info)
        cutscene:Sample(1.5)
        assert(cutscene.currentTime == 1.5)
        cutscene:Rewind()
        assert(cutscene.currentTime == 0)
        cutscene:Play()
        cutscene:Stop()
        assert(not cutscene.isActive)
    )lua"));
    // The number of values is right and only the second is not a number, so the error comes from
    // the value and not from the count.
    EXPECT_TRUE(Raises("cutscene.groups[1]._tracks[1]._actionClips[1].Msg = '1,x,3,4,5,6,7,8,9,10,11,12,2,1'",
                       "correct format"));
    EXPECT_TRUE(Raises("cutscene:Play(1, 2, 3)", "arguments"));
    // In Lua 0 / 0 yields NaN and 1 / 0 infinity without an error, so the refusal has to come from
    // the call or the assignment itself.
    EXPECT_TRUE(Raises("cutscene:Sample(0 / 0)", "finite"));
    EXPECT_TRUE(Raises("cutscene.length = 1 / 0", "finite"));
}

TEST_F(ScriptAccessTest, AFailingStopCallbackIsLoggedAndTheCutsceneStillStops) {
    // The chunk itself succeeds because the callback runs only when the cutscene stops; its error
    // then ends up in the log during StepFor.
    ASSERT_TRUE(Runs("cutscene:Play(function() error('boom') end)"));
    StepFor(3);
    EXPECT_EQ(log.TakeErrors("boom"), 1);
    EXPECT_FALSE(cutscene->isActive);
}

class FoundByScriptTest : public BindingTest {
protected:
    FoundByScriptTest() { RegisterStoryTypes(); }
};

TEST_F(FoundByScriptTest, AScriptFindsACutsceneOfASceneAndPlaysIt) {
    game.Write("Resources/Story.scene", R"({"objects": [{"name": "Hero"}, {
        "name": "Intro", "components": [{"type": "Cutscene", "_length": 1}],
        "children": [{"name": "Groups", "children": [
            {"name": "Hero", "components": [{"type": "ActorGroup", "_actor": "#Hero"}], "children": [
                {"name": "Lines", "components": [{"type": "ActorActionTrack"}], "children": [
                    {"name": "Hello", "components": [{"type": "ShowTalkActionClip", "Message": "来了,2"}]}]}]}]}]}]})");
    SceneLoader::LoadSceneNow("Story");
    ASSERT_TRUE(Runs(R"lua(
        local intro = Engine.SceneObject.Find("Intro"):GetComponent("Cutscene")
        local texts = {}
        for _, group in ipairs(intro.groups) do
            for _, track in ipairs(group._tracks) do
                for _, clip in ipairs(track._actionClips) do texts[#texts + 1] = clip.clipName .. ":" .. clip.Msg end
            end
        end
        assert(table.concat(texts, " ") == "ShowTalk:来了,2", table.concat(texts, " "))
        stopped = false
        intro:Play(function() stopped = true end)
    )lua"));
    // Half a second more than the scene's _length of 1, so the stop callback must have run.
    StepFor(1.5f);
    EXPECT_TRUE(Eval<bool>("stopped"));
}

}  // namespace
}  // namespace zorb::StoryEditor
