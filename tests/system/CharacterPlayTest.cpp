#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "support/Paths.h"
#include "support/TestCharacter.h"
#include "system/GameFolder.h"

namespace zorb {
namespace {

// A courtyard of test characters, each played by the scripts as a game plays its own: a walker that loops
// through the legacy component, one that walks and then idles, one that walks and is stopped, two layered
// ones from a template (one of them also smiling in the same layer), one looped by its animator, a skill's
// range sector on the ground and a pooled trail effect that is switched off.
constexpr std::string_view scene = R"({"objects": [
  {"name": "Camera", "tag": "MainCamera", "position": [0, 2.2, -7], "rotation": [12, 0, 0],
   "components": [{"type": "Camera", "clearMode": "SolidColor", "backgroundColor": [0.5, 0.62, 0.78]}]},
  {"name": "Sun", "rotation": [50, 20, 0], "components": [{"type": "Light", "fields": {"type": "Directional"}}]},
  {"name": "Ground", "position": [0, -0.05, 0], "scale": [30, 0.1, 30],
   "components": [{"type": "MeshFilter", "sharedMesh": "Cube"}, {"type": "MeshRenderer", "sharedMaterials": ["Ground.material"]}]}
]})";

constexpr std::string_view layered = R"({
  "name": "Layered", "template": "Hero",
  "components": [
    {"type": "Animator"},
    {"type": "OstrelAnimation", "m_Layers": 2, "m_WrapMode": "Loop", "m_AvatarMask": [null, "Arm.mask"],
     "m_StatesList": [
       {"states": [{"name": "Default", "clip": "Hero.gltf#Idle", "defaultState": true},
                   {"name": "Walk", "clip": "Hero.gltf#Walk"}, {"name": "Smile", "clip": "Hero.gltf#Smile"}]},
       {"states": [{"name": "Wave", "clip": "Hero.gltf#Wave"}, {"name": "Lean", "clip": "Hero.gltf#Idle"}]}]}
  ]
})";

constexpr std::string_view looped = R"({
  "name": "Looped", "template": "Hero",
  "components": [{"type": "Animator", "clips": ["Hero.gltf#Walk"], "wrapMode": "Loop"}]
})";

// Only the waving arm: the root is listed as closed, so all that has no nearer listed ancestor is.
constexpr std::string_view armMask =
    R"({"transforms": [{"path": "", "active": false}, {"path": "Character/Hips/Spine/ArmL"}]})";

constexpr std::string_view effect = R"({
  "name": "Effect",
  "children": [
    {"name": "Base", "position": [0, 0, 0]}, {"name": "Tip", "position": [0, 1, 0]},
    {"name": "Trail", "components": [
      {"type": "EffectQuarnTrail", "UseWith2D": true, "PointStart": "#Effect/Base", "PointEnd": "#Effect/Tip",
       "granularity": 100000000, "MaxFrame": 2000000000, "sharedMaterial": "Ground.material"}]}
  ]
})";

// Each script's Build runs once the courtyard has loaded.
constexpr std::string_view inCourtyard = R"lua(
function Main()
    local scenes = Engine.SceneManagement.SceneManager
    local function Loaded(scene)
        scenes.sceneLoaded = scenes.sceneLoaded - Loaded
        Build()
    end
    scenes.sceneLoaded = scenes.sceneLoaded + Loaded
    scenes.LoadScene("Courtyard", Engine.SceneManagement.LoadSceneMode.Single)
end
)lua";

constexpr std::string_view main = R"lua(
-- Looked up before anything names the legacy component.
print("wrap modes", Engine.WrapMode ~= nil, Engine.WrapMode and Engine.WrapMode.Loop)
-- The layered component queues its states with these.
local queueModes = Engine.QueueMode

local AvatarMask = require "Engine.AvatarMask"
local made = AvatarMask.New()
made:AddTransformPath("Character/Hips/Spine/ArmL")
print("made mask", made.transformCount, made:GetTransformPath(0), made:GetTransformActive(0))

local frame = 0
local walker, rester, stopper, a, b, looper, effect, sector

local function Open(name, x)
    local object = Engine.Resources.Load(name):Instantiate()
    object.transform.position = Vector3.New(x, 0, 0)
    object.transform.rotation = Quaternion.Euler(0, 180, 0)
    return object
end

-- Degrees from -180 to 180 about one axis of a bone's own rotation.
local function Turn(object, path, axis)
    local angle = object.transform:Find(path).localEulerAngles[axis]
    return angle > 180 and angle - 360 or angle
end

local function Report(name, object)
    local body = object.transform:Find("Character/Body"):GetComponent(Engine.SkinnedMeshRenderer)
    print(string.format("pose %s %d %.3f %.3f %.3f %.3f %.3f", name, frame,
        Turn(object, "Character/Hips/LegL", "x"), Turn(object, "Character/Hips/Spine", "z"),
        Turn(object, "Character/Hips/Spine/ArmL", "z"), object.transform:Find("Character/Hips").localPosition.y,
        body:GetBlendShapeWeight(0)))
end

local function Step()
    frame = frame + 1
    if frame == 10 then
        -- Eleven frames of walking, then the idle, which moves only the spine.
        rester:GetComponent(Engine.Animation):Play("Idle")
        stopper:GetComponent(Engine.Animation):Stop()
        a:GetComponent("OstrelAnimation"):Play("Lean", 1)
    elseif frame == 20 then
        a:GetComponent("OstrelAnimation"):Play("Wave", 1)
    elseif frame == 40 then
        a:GetComponent("OstrelAnimation"):SetLayerWeight(1, 0)
        effect:SetActive(false)
    elseif frame == 70 then
        a:GetComponent("OstrelAnimation"):Play("Default")
    end
    for name, object in pairs({walker = walker, rester = rester, stopper = stopper, a = a, b = b, looper = looper}) do
        Report(name, object)
    end
    if frame == 60 then
        local layers = b:GetComponent("OstrelAnimation")
        print("queued", pcall(layers.PlayQueued, layers, "Walk", queueModes.CompleteOthers, 0))
    end
    if frame == 45 then
        local ribbon = Engine.SceneObject.Find("_QuarnTrailMesh:|material:Ground")
        print("ribbon", ribbon ~= nil and ribbon.activeInHierarchy)
        local trail = effect.transform:Find("Trail"):GetComponent("EffectQuarnTrail")
        print("trail sizes", trail.granularity, trail.MaxFrame)
    end
end

local function Build()
    walker = Open("Walker.template", 3)
    local animation = walker:GetComponent(Engine.Animation)
    animation.wrapMode = Engine.WrapMode.Loop
    animation:Play("Walk")

    rester = Open("Walker.template", 1.5)
    rester:GetComponent(Engine.Animation):Play("Walk")
    stopper = Open("Walker.template", 4.5)
    stopper:GetComponent(Engine.Animation):Play("Walk")

    a = Open("Layered.template", 0)
    a:GetComponent("OstrelAnimation"):Play("Walk")
    b = Open("Layered.template", -1.5)
    -- A mask made by the script goes where a layer's start-up clips are set.
    local layers = a:GetComponent("OstrelAnimation")
    print("editor mask", pcall(layers.AddClipsInEditor, layers, {layers:GetState("Wave", 1).clip}, 1, made))
    local both = b:GetComponent("OstrelAnimation")
    both:Play("Walk")
    both:Blend(0, "Smile", 1, 0)

    looper = Open("Looped.template", -3)
    looper:GetComponent(Engine.Animator):Play("Walk")

    effect = Engine.Resources.Load("Effect.template"):Instantiate()
    effect.transform.position = Vector3.New(0, 0, 3)
    sector = ZorbUtils.DrawSector("Range", Vector3.New(0, 0, -1), Vector3.New(0, 0, -1.2), 120, 2.4)
    Frame.onUpdate:Add(Step)
end

)lua";

/// The numbers that the script printed for one character, by frame: leg, spine and arm turns, the hips'
/// height and the smile's weight.
using Poses = std::map<std::string, std::map<int, std::array<float, 5>>>;

Poses ReadPoses(const std::string& output) {
    Poses poses;
    for (const std::string& line : Split(output, "\n")) {
        char name[16];
        int frame;
        std::array<float, 5> values;
        if (std::sscanf(line.c_str(), "pose %15s %d %f %f %f %f %f", name, &frame, &values[0], &values[1],
                        &values[2], &values[3], &values[4]) == 7)
            poses[name][frame] = values;
    }
    return poses;
}

enum Column { Leg, Spine, Arm, Hips, Smile };

/// How far one value ran over the frames, largest less smallest.
float Swing(const Poses& poses, const std::string& name, Column column, int from, int to) {
    float low = 1e9f, high = -1e9f;
    for (int frame = from; frame <= to; ++frame) {
        const float value = poses.at(name).at(frame)[column];
        low = std::min(low, value);
        high = std::max(high, value);
    }
    return high - low;
}

class CharacterPlayTest : public testing::Test {
protected:
    CharacterPlayTest() {
        folder.game.Write("Lua/LuaCore/UpdateCode.lua",
                          "function StartUpdate() LuaClient_UpdateCallBack(0) end");
        WriteMain(main);
        folder.game.Write("Resources/Hero.gltf", TestCharacterGltf());
        folder.game.Write("Resources/Walker.template", R"({"name": "Walker", "template": "Hero"})");
        folder.game.Write("Resources/Layered.template", layered);
        folder.game.Write("Resources/Looped.template", looped);
        folder.game.Write("Resources/Arm.mask", armMask);
        folder.game.Write("Resources/Effect.template", effect);
        folder.game.Write("Resources/Ground.material",
                          R"({"shader": "Environment/Standard", "values": {"_Color": [0.3, 0.55, 0.3]}})");
        folder.game.Write("Resources/Courtyard.scene", scene);
    }

    /// The game's main script: the body, with its Build, in the courtyard.
    void WriteMain(std::string_view body) const {
        folder.game.Write("Lua/LuaLogic/Main.lua", std::string(body) + std::string(inCourtyard));
    }

    GameFolder folder;
};

TEST_F(CharacterPlayTest, PosesLoopLayerAndComeBackToRestThroughRealFrames) {
    const std::string picture = folder.data / "courtyard.png";
    const auto result = folder.Run({"--loose", "--headless", "--fixed-step", "--frames", "80", "--size",
                                    "480x270", "--screenshot", picture});
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(Find(result, "wrap modes\ttrue\tLoop"), std::string::npos) << result.output;
    EXPECT_NE(Find(result, "queued\ttrue"), std::string::npos) << result.output;
    EXPECT_NE(Find(result, "made mask\t1\tCharacter/Hips/Spine/ArmL\ttrue"), std::string::npos);
    EXPECT_NE(Find(result, "editor mask\ttrue"), std::string::npos);
    const Poses poses = ReadPoses(result.output);
    ASSERT_EQ(poses.size(), 6u) << result.output;

    // The legacy walker, told to loop before it plays, and the animator's clip from the model that its
    // template makes loop, still stride in their third second.
    EXPECT_GT(Swing(poses, "walker", Leg, 60, 79), 20) << "the legacy walk stopped after its one second";
    EXPECT_GT(Swing(poses, "looper", Leg, 60, 79), 20) << "the animator's walk stopped after its one second";
    EXPECT_GT(Swing(poses, "a", Leg, 45, 69), 20) << "the layered walk stopped after its one second";

    // Walk for a while, then the idle: the legs and hips that only the walk moved are back at rest, and the
    // idle turns the spine.
    const auto& rester = poses.at("rester");
    EXPECT_GT(std::abs(rester.at(9)[Leg]), 3) << "it walked first";
    for (const int frame : {11, 30}) {
        EXPECT_NEAR(rester.at(frame)[Leg], 0, 0.05f) << frame;
        EXPECT_NEAR(rester.at(frame)[Hips], 1, 1e-3f) << frame;
    }
    EXPECT_GT(std::abs(rester.at(30)[Spine]), 1);
    // Stopped with nothing else to play, the walker stands at rest, and stays so.
    const auto& stopper = poses.at("stopper");
    EXPECT_GT(std::abs(stopper.at(9)[Leg]), 3) << "it walked first";
    for (const int frame : {11, 30, 79}) {
        EXPECT_NEAR(stopper.at(frame)[Leg], 0, 0.05f) << frame;
        EXPECT_NEAR(stopper.at(frame)[Hips], 1, 1e-3f) << frame;
    }

    // Layer 1 is masked to the arm: the idle there leans nothing, the wave there raises the arm, and with the
    // layer's weight at 0 the arm comes down again. The walk below strides on throughout.
    const auto& a = poses.at("a");
    EXPECT_NEAR(Swing(poses, "a", Spine, 10, 19), 0, 0.05f) << "the mask let the layer move the spine";
    EXPECT_GT(std::abs(a.at(30)[Arm]), 40) << "the wave on layer 1";
    for (const int frame : {41, 60}) EXPECT_NEAR(a.at(frame)[Arm], 0, 0.05f) << frame;
    // Back to the default idle: the legs and hips at rest, the spine turned.
    EXPECT_NEAR(a.at(75)[Leg], 0, 0.05f);
    EXPECT_NEAR(a.at(75)[Hips], 1, 1e-3f);
    EXPECT_GT(std::abs(a.at(75)[Spine]), 1);

    // A smile blended in at full weight in the same layer as the walk halves neither: the legs stride as
    // the walker's that plays nothing else, and the shape runs up to its whole weight.
    const auto& b = poses.at("b");
    for (const int frame : {5, 12, 25}) {
        EXPECT_NEAR(b.at(frame)[Leg], a.at(frame)[Leg], 0.05f) << frame;
        EXPECT_NEAR(b.at(frame)[Hips], a.at(frame)[Hips], 1e-3f) << frame;
    }
    EXPECT_GT(b.at(25)[Smile], 70) << "the smile was halved";

    // The trail's sizes from its template are held to what a ribbon can use, and its separate ribbon went
    // out with the effect.
    EXPECT_NE(Find(result, "trail sizes\t4096\t256"), std::string::npos) << result.output;
    EXPECT_NE(Find(result,
                   "the trail on Trail asks for 2000000000 snapshots and 100000000 columns; it keeps 256 "
                   "and 4096"),
              std::string::npos);
    EXPECT_NE(Find(result, "ribbon\tfalse"), std::string::npos) << result.output;

    // The range sector lets the ground show through: a red tint over the green, not opaque red.
    const Picture shot = Picture::Decode(File::ReadAllBytes(picture));
    const Color ground = shot.At(240, 20), sector = shot.At(240, 60);
    EXPECT_GT(sector.r, ground.r + 0.15f) << "no sector drawn";
    EXPECT_GT(sector.g, 0.15f) << "the sector hides the ground";
}

// A mask that a script makes, handed with the layer's clips to the template's component, goes with every
// character the template makes from then on: it opens only the spine, so the idle on layer 1 turns the spine
// that the template's own arm mask kept still.
TEST_F(CharacterPlayTest, AMaskMadeByAScriptGoesWithTheCharactersOfItsTemplate) {
    WriteMain(R"lua(
local AvatarMask = require "Engine.AvatarMask"
local frame = 0
local before, after

local function Turn(object, path)
    local angle = object.transform:Find(path).localEulerAngles.z
    return angle > 180 and angle - 360 or angle
end

local function Step()
    frame = frame + 1
    print(string.format("spine %d %.3f %.3f", frame, Turn(before, "Character/Hips/Spine"),
        Turn(after, "Character/Hips/Spine")))
end

local function Build()
    local template = Engine.Resources.Load("Layered.template")
    before = template:Instantiate()
    before:GetComponent("OstrelAnimation"):Play("Walk")
    before:GetComponent("OstrelAnimation"):Play("Lean", 1)

    local spine = AvatarMask.New()
    spine:AddTransformPath("")
    spine:SetTransformActive(0, false)
    spine:AddTransformPath("Character/Hips/Spine")
    local idle = Engine.Resources.Load("Hero.gltf#Idle", Engine.AnimationClip)
    template:GetComponent("OstrelAnimation"):AddClipsInEditor({idle}, 1, spine)
    after = template:Instantiate()
    local layers = after:GetComponent("OstrelAnimation")
    print("layer 1", layers:GetClipCount(1), layers:IsStateExist("Idle", 1), layers:IsStateExist("Wave", 1))
    layers:Play("Walk")
    layers:Play("Idle", 1)
    Frame.onUpdate:Add(Step)
end

)lua");
    const auto result = folder.Run({"--loose", "--headless", "--fixed-step", "--frames", "30"});
    ASSERT_EQ(result.status, 0) << result.output;
    // The clips handed over are the layer's start-up states, in place of the template's own.
    EXPECT_NE(Find(result, "layer 1\t1\ttrue\tfalse"), std::string::npos) << result.output;
    std::map<int, std::pair<float, float>> spines;
    for (const std::string& line : Split(result.output, "\n")) {
        int frame;
        float before, after;
        if (std::sscanf(line.c_str(), "spine %d %f %f", &frame, &before, &after) == 3)
            spines[frame] = {before, after};
    }
    ASSERT_GE(spines.size(), 25u) << result.output;
    EXPECT_NEAR(spines.at(25).first, 0, 0.05f) << "the template's arm mask let the layer move the spine";
    EXPECT_GT(std::abs(spines.at(25).second), 3) << "the script's mask did not reach the layer";
}

// A pooled effect, kept across scene loads, whose ribbon is drawn by an object of its own: switched off,
// nothing of the ribbon stays on screen; switched on again, and after the next scene load, one ribbon draws
// where the effect now is.
TEST_F(CharacterPlayTest, APooledRibbonGoesOutWithItsEffectAndComesBackWithIt) {
    folder.game.Write("Resources/Ribbon.material",
                      R"({"shader": "Unlit/Color", "values": {"_Color": [1, 0.85, 0.1]}})");
    folder.game.Write("Resources/Swing.template", R"({
  "name": "Swing",
  "children": [
    {"name": "Base", "position": [0, 0.5, 0]}, {"name": "Tip", "position": [0, 1.5, 0]},
    {"name": "Trail", "components": [
      {"type": "EffectQuarnTrail", "UseWith2D": true, "PointStart": "#Swing/Base", "PointEnd": "#Swing/Tip",
       "sharedMaterial": "Ribbon.material"}]}
  ]
})");
    WriteMain(R"lua(
local frame = 0
local effect
local scenes = Engine.SceneManagement.SceneManager

local function Ribbons()
    local shown = 0
    local renderers = Engine.EngineObject.FindObjectsOfType(Engine.MeshRenderer)
    for i = 0, renderers.Length - 1 do
        local renderer = renderers[i]
        if renderer.sceneObject.name:find("_QuarnTrailMesh", 1, true) and renderer.sceneObject.activeInHierarchy then
            shown = shown + 1
        end
    end
    return shown
end

local function Step()
    frame = frame + 1
    -- The blade sweeps to and fro in front of the camera.
    effect.transform.position = Vector3.New(math.sin(frame * 0.15) * 1.5, 0, 0)
    if frame == 20 then effect:SetActive(false) end
    if frame == 40 then effect:SetActive(true) end
    if frame == 45 then scenes.LoadScene("Courtyard", Engine.SceneManagement.LoadSceneMode.Single) end
    print("ribbons", frame, Ribbons())
end

local function Build()
    effect = Engine.Resources.Load("Swing.template"):Instantiate()
    Engine.EngineObject.DontDestroyOnLoad(effect)
    Frame.onUpdate:Add(Step)
end
)lua");
    // Pixels of the ribbon's yellow in the last frame of a run of so many frames.
    const auto ribbonPixels = [&](int frames) {
        const std::string picture = folder.data / ("swing" + std::to_string(frames) + ".png");
        const auto result =
            folder.Run({"--loose", "--headless", "--fixed-step", "--frames", std::to_string(frames), "--size",
                        "320x180", "--screenshot", picture});
        EXPECT_EQ(result.status, 0) << result.output;
        const Picture shot = Picture::Decode(File::ReadAllBytes(picture));
        int count = 0;
        for (const Color32& pixel : shot.pixels) count += pixel.r > 220 && pixel.g > 170 && pixel.b < 80;
        return std::pair(count, result.output);
    };
    const auto [drawn, output] = ribbonPixels(19);
    EXPECT_GT(drawn, 200) << "the ribbon was not drawn";
    EXPECT_EQ(ribbonPixels(30).first, 0) << "the ribbon stayed on screen without its effect";
    const auto [back, later] = ribbonPixels(60);
    EXPECT_GT(back, 200) << "the ribbon did not come back with its effect, or was lost with the scene";
    for (const auto& [frame, shown] :
         {std::pair(19, 1), std::pair(30, 0), std::pair(44, 1), std::pair(50, 1), std::pair(59, 1)})
        EXPECT_NE(later.find(fmt::format("ribbons\t{}\t{}\n", frame, shown)), std::string::npos) << frame;
}

// Blades swinging in front of the camera, their ribbons drawn both ways, among many others behind it that are
// destroyed, switched off and on, and fade out in the middle of the frame: the picture is the one that the
// same blades draw without the others.
TEST_F(CharacterPlayTest, RibbonsDrawTheSameWhateverOtherTrailsDo) {
    folder.game.Write("Resources/Gold.material",
                      R"({"shader": "Unlit/Color", "values": {"_Color": [1, 0.85, 0.1]}})");
    folder.game.Write("Resources/Red.material",
                      R"({"shader": "Unlit/Color", "values": {"_Color": [0.9, 0.1, 0.1]}})");
    for (const bool flat : {true, false}) {
        const std::string name = flat ? "Flat" : "Direct";
        folder.game.Write("Resources/" + name + ".template", fmt::format(R"({{
  "name": "{0}",
  "children": [
    {{"name": "Base", "position": [0, 0.3, 0]}}, {{"name": "Tip", "position": [0, 1.3, 0]}},
    {{"name": "Trail", "components": [
      {{"type": "EffectQuarnTrail", "UseWith2D": {1}, "PointStart": "#{0}/Base", "PointEnd": "#{0}/Tip",
       "sharedMaterial": "{2}.material"}}]}}
  ]
}})",
                                                                         name, flat, flat ? "Gold" : "Red"));
    }
    const auto picture = [&](bool others) {
        WriteMain(fmt::format(R"lua(
local others = {{}}
local frame = 0
local blades = {{}}
local function Step()
    frame = frame + 1
    for i, blade in ipairs(blades) do
        blade.transform.position = Vector3.New((i - 2.5) * 1.6 + math.sin(frame * 0.25 + i) * 0.8, 0, i * 0.3)
        blade.transform.rotation = Quaternion.Euler(0, 0, math.sin(frame * 0.13 + i) * 40)
    end
    for i, other in pairs(others) do
        other.transform.position = Vector3.New(math.sin(frame * 0.3 + i), 0, -20)
        if frame == 5 and i % 3 == 0 then Engine.EngineObject.Destroy(other); others[i] = nil end
        if frame == 6 and i % 3 == 1 then other:SetActive(false) end
        if frame == 9 and i % 3 == 2 then other.transform:Find("Trail"):GetComponent("EffectQuarnTrail"):StopSmoothly(0) end
        if frame == 12 and i % 3 == 1 then other:SetActive(true) end
    end
end
local function Open(name)
    return Engine.Resources.Load(name):Instantiate()
end
function Build()
    for i = 1, 4 do
        if {0} then
            for j = 1, 6 do others[#others + 1] = Open(j % 2 == 0 and "Flat.template" or "Direct.template") end
        end
        blades[i] = Open(i % 2 == 0 and "Flat.template" or "Direct.template")
    end
    Frame.onUpdate:Add(Step)
end
)lua",
                              others));
        const std::string path = folder.data / (others ? "among-others.png" : "alone.png");
        const auto result = folder.Run({"--loose", "--headless", "--fixed-step", "--frames", "30", "--size",
                                        "480x270", "--screenshot", path});
        EXPECT_EQ(result.status, 0) << result.output;
        // The others that fade out say so as they stop.
        EXPECT_EQ(result.output.find("mFadeT < 0f") != std::string::npos, others) << result.output;
        File::Copy(path, BuildPath(others ? "tests/ribbons-among-others.png" : "tests/ribbons.png"));
        return File::ReadAllBytes(path);
    };
    const auto alone = picture(false);
    const Picture shot = Picture::Decode(alone);
    int gold = 0, red = 0;
    for (const Color32& pixel : shot.pixels) {
        gold += pixel.r > 220 && pixel.g > 170 && pixel.b < 80;
        red += pixel.r > 200 && pixel.g < 60 && pixel.b < 60;
    }
    EXPECT_GT(gold, 500) << "the ribbons drawn by objects of their own are missing";
    EXPECT_GT(red, 500) << "the ribbons drawn directly are missing";
    EXPECT_EQ(picture(true), alone);
}

// The sample's own courtyard and world script, which tells its hero to loop before it plays the walk.
TEST(SampleHeroTest, WalksOnPastTheWalksFirstSecond) {
    GameFolder folder;
    folder.game.Write("Lua/LuaCore/UpdateCode.lua", "function StartUpdate() LuaClient_UpdateCallBack(0) end");
    for (const char* script : {"World.lua", "Ui.lua"}) {
        folder.game.Write(std::string("Lua/LuaLogic/Game/") + script,
                          File::ReadAllText(SourcePath(std::string("sample/Lua/LuaLogic/Game/") + script)));
    }
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath("sample/Resources"))) {
        folder.game.Write("Resources/" + entry.path().filename().string(),
                          File::ReadAllText(entry.path().string()));
    }
    folder.game.Write("Lua/LuaLogic/Main.lua", R"lua(
local World = require("Game.World")
local frame = 0
function Main()
    World.Open(function()
        local leg = Engine.SceneObject.Find("Hero").transform:Find("Character/Hips/LegL")
        Frame.onUpdate:Add(function()
            frame = frame + 1
            local angle = leg.localEulerAngles.x
            print(string.format("hero leg %d %.3f", frame, angle > 180 and angle - 360 or angle))
        end)
    end)
end
)lua");
    const auto result =
        folder.Run({"--loose", "--headless", "--fixed-step", "--frames", "100", "--size", "320x180"});
    ASSERT_EQ(result.status, 0) << result.output;
    std::map<int, float> legs;
    for (const std::string& line : Split(result.output, "\n")) {
        int frame;
        float angle;
        if (std::sscanf(line.c_str(), "hero leg %d %f", &frame, &angle) == 2) legs[frame] = angle;
    }
    ASSERT_GE(legs.size(), 90u) << result.output;
    // The walk is a second long: in the third second the legs still swing through most of their stride.
    float low = 1e9f, high = -1e9f;
    for (int frame = 60; frame <= 90; ++frame) {
        low = std::min(low, legs.at(frame));
        high = std::max(high, legs.at(frame));
    }
    EXPECT_GT(high - low, 40) << "the hero stopped walking";
}

}  // namespace
}  // namespace zorb
