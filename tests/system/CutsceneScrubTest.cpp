#include <gtest/gtest.h>

#include "system/GameFolder.h"

namespace zorb {
namespace {

constexpr std::string_view startAtOnce = "function StartUpdate() LuaClient_UpdateCallBack(0) end";

/// A cutscene of three seconds placed from a template: a side scene opened from 0.5 to 1.5 s, a copy of a
/// prop made over the same stretch, a pause at 2 s, and a camera move of the game beside them.
constexpr std::string_view scrubTemplate = R"({
  "name": "Scrub", "components": [{"type": "Cutscene", "_length": 3}],
  "children": [
    {"name": "Prop"},
    {"name": "Groups", "children": [
      {"name": "Director", "components": [{"type": "DirectorGroup"}], "children": [
        {"name": "Scenes", "components": [{"type": "DirectorActionTrack"}], "children": [
          {"name": "Side", "components": [
            {"type": "AdditiveScene", "_startTime": 0.5, "_length": 1, "sceneName": "Side"}]},
          {"name": "Hold", "components": [{"type": "PauseCutscene", "_startTime": 2}]}]}]},
      {"name": "Hero", "components": [{"type": "ActorGroup", "_actor": "#Prop"}], "children": [
        {"name": "Copies", "components": [{"type": "ActorActionTrack"}], "children": [
          {"name": "Copy", "components": [
            {"type": "InstantiateObject", "_startTime": 0.5, "_length": 1, "targetObject": "#Prop"}]},
          {"name": "Camera", "components": [{"type": "CameraMoveActionClip", "_startTime": 2.5}]}]}]}]}]
})";

// A game's script scrubs the cutscene back and forth over the clips that load, copy and pause, with
// hostile times among them, rewinds it and plays it: nothing is left behind, and the play is not held by the
// scrubbing.
TEST(CutsceneScrubTest, ScrubbingAndRewindingLeaveNoSceneNoCopyAndNoPause) {
    GameFolder folder;
    folder.game.Write("Resources/Scrub.template", scrubTemplate);
    folder.game.Write("Resources/Side.scene", R"({"objects": [{"name": "Side thing"}]})");
    folder.PackCore(std::string(startAtOnce), R"lua(
local Scenes = Engine.SceneManagement.SceneManager
local function Left(stage, cutscene)
    print(stage, Scenes.sceneCount, Engine.SceneObject.Find("Side thing") ~= nil,
          Engine.SceneObject.Find("Prop(Clone)") ~= nil, cutscene.isPaused)
end
function Main()
    local cutscene = Engine.Resources.Load("Scrub.template"):Instantiate():GetComponent("Cutscene")
    local camera = Engine.SceneObject.Find("Camera"):GetComponent("CameraMoveActionClip")
    Left("at start", cutscene)
    local frames = 0
    Frame.onUpdate:Add(function()
        frames = frames + 1
        if frames <= 40 then
            -- Over the whole cutscene a frame apart, and now and then four times within one frame.
            cutscene:Sample(frames % 2 == 0 and 2.5 or 0.1)
            if frames % 5 == 0 then
                for _, time in ipairs({1, 0.2, 2.9, 0}) do cutscene:Sample(time) end
            end
        elseif frames == 41 then
            for _, time in ipairs({1 / 0, 0 / 0, -5, 1e30, 1.2, -1e30, 0.7}) do
                local done, failure = pcall(cutscene.Sample, cutscene, time)
                if not done then print("refused", failure) end
            end
            for _, text in ipairs({"0,0,0,0,0,0,1,1,1,0,0,0,nan,0", "0,0,0,0,0,0,1,1,1,0,0,0,-2,0",
                                   "0,0,0,0,0,0,1,1,1,0,0,0,inf,0", "1,2"}) do
                camera.Msg = text
            end
            print("move time", camera.moveTime)
        elseif frames == 42 then
            cutscene:Rewind()
        elseif frames == 50 then
            Left("after scrubbing", cutscene)
            cutscene:Play()
        elseif frames == 80 then
            Left("played a second", cutscene)
        elseif frames == 130 then
            Left("played past the pause", cutscene)
            print("held at", string.format("%.1f", cutscene.currentTime))
        end
    end)
end
)lua");
    const auto result = folder.Run({"--headless", "--size", "320x180", "--frames", "135"});
    ASSERT_EQ(result.status, 0) << result.output;
    // Scenes open, the side thing, the copy, paused.
    EXPECT_NE(Find(result, "at start\t1\tfalse\tfalse\tfalse"), std::string::npos) << result.output;
    EXPECT_NE(Find(result, "after scrubbing\t1\tfalse\tfalse\tfalse"), std::string::npos) << result.output;
    EXPECT_NE(Find(result, "played a second\t2\ttrue\ttrue\tfalse"), std::string::npos)
        << "the play opens the side scene and makes the copy again\n"
        << result.output;
    EXPECT_NE(Find(result, "played past the pause\t1\tfalse\tfalse\ttrue"), std::string::npos)
        << "and the pause clip holds a playing cutscene\n"
        << result.output;
    EXPECT_NE(Find(result, "held at\t2.0"), std::string::npos) << result.output;
    EXPECT_NE(Find(result, "refused\t"), std::string::npos) << "a time that is no number is refused";
    EXPECT_NE(Find(result, "move time\t3"), std::string::npos) << "no text gave the move a time that is none";
}

}  // namespace
}  // namespace zorb
