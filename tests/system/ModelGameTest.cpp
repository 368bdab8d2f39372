#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "system/GameFolder.h"

namespace zorb {
namespace {

// A gallery of models exported by Blender and rewritten as asset optimisers write them: a scene names two
// by template, and the game's script loads two more and plays their clips. Each is read the way a game
// ships it, the .gltf with its .bin and pictures beside it.
constexpr std::string_view gallery = R"({
  "objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.2, 9], "rotation": [0, 180, 0],
     "components": [{"type": "Camera", "clearMode": "SolidColor", "backgroundColor": [0.25, 0.25, 0.3],
                     "fieldOfView": 40}]},
    {"name": "Sun", "rotation": [35, 160, 0],
     "components": [{"type": "Light", "fields": {"type": "Directional", "intensity": 1.0}}]},
    {"name": "Panels", "template": "Models/materials.gltf", "position": [0, 2.2, 0]},
    {"name": "Walker", "template": "Models/rig.glb", "position": [-2.2, -1.4, 0], "rotation": [0, 180, 0]}
  ]
})";

constexpr std::string_view main = R"(
local walker, waver, ball
local function Report()
    local foot = walker.transform:Find("Armature/Hips/UpperLegL/LowerLegL/FootL")
    local hand = waver.transform:Find("Armature/Hips/Spine/Chest/ShoulderR/UpperArmR/LowerArmR/HandR")
    local body = ball:GetComponentInChildren(Engine.SkinnedMeshRenderer)
    print("Gallery", Engine.Time.frameCount, string.format("%.3f %.3f %.1f", foot.position.z, hand.position.y,
          body:GetBlendShapeWeight(0)))
end
function Main()
    ZorbUtils.DestoryRepairClientView()
    local scenes = Engine.SceneManagement.SceneManager
    local function Loaded(scene)
        if scene.name ~= "Gallery" then return end
        walker = Engine.SceneObject.Find("Walker")
        local walk = walker:GetComponent(Engine.Animation)
        walk.wrapMode = Engine.WrapMode.Loop
        walk:Play("Walk")
        waver = Engine.SceneObject.Instantiate(Engine.Resources.Load("Models/rig_compressed.glb"),
            Vector3.New(2.2, -1.4, 0), Quaternion.Euler(0, 180, 0))
        local wave = waver:GetComponent(Engine.Animation)
        wave.wrapMode = Engine.WrapMode.Loop
        wave:Play("Wave")
        ball = Engine.SceneObject.Instantiate(Engine.Resources.Load("Models/shapes_sparse_compressed.glb"),
            Vector3.New(0, -0.8, 0), Quaternion.identity)
        local puff = ball:GetComponent(Engine.Animation)
        puff.wrapMode = Engine.WrapMode.Loop
        puff:Play("Puffing")
        Frame.onUpdate:Add(function()
            if Engine.Time.frameCount % 10 == 0 then Report() end
        end)
    end
    scenes.sceneLoaded = scenes.sceneLoaded + Loaded
    scenes.LoadScene("Gallery", Engine.SceneManagement.LoadSceneMode.Single)
end
)";

class ModelGameTest : public testing::Test {
protected:
    GameFolder folder;

    ModelGameTest() {
        for (const char* name : {"materials.gltf", "materials.bin", "Checker.png", "Bumps.png", "rig.glb",
                                 "rig_compressed.glb", "shapes_sparse_compressed.glb"}) {
            const Bytes bytes = File::ReadAllBytes(SourcePath(std::string("tests/fixtures/models/") + name));
            folder.game.Write(std::string("Resources/Models/") + name, AsText(bytes));
        }
        folder.game.Write("Resources/Gallery.scene", gallery);
        folder.PackCore("function StartUpdate() LuaClient_UpdateCallBack(0) end", std::string(main));
    }

    /// The numbers that the script printed at that frame: the walker's left foot forward, the waver's right
    /// hand up, the ball's puff.
    static std::vector<float> Report(const std::string& output, int frame) {
        const std::string mark = fmt::format("Gallery\t{}\t", frame);
        const size_t at = output.find(mark);
        if (at == std::string::npos) return {};
        std::vector<float> numbers;
        for (const std::string& word :
             Split(output.substr(at + mark.size(), output.find('\n', at) - at - mark.size()), " "))
            numbers.push_back(std::stof(word));
        return numbers;
    }
};

TEST_F(ModelGameTest, ModelsFromTemplatesScenesAndScriptsDrawAndPlayTheirClips) {
    const std::string picture = folder.data / "gallery.png";
    const auto result = folder.Run({"--headless", "--size", "480x270", "--screenshot", picture});
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output.find("[Error]"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("[Warning] model"), std::string::npos) << result.output;

    // The walk swings the left foot to and fro, the wave raises the hand, the puff comes and goes.
    std::vector<std::vector<float>> reports;
    for (const int frame : {20, 30, 40, 50, 60, 70, 80, 90}) {
        reports.push_back(Report(result.output, frame));
        ASSERT_EQ(reports.back().size(), 3u) << frame << "\n" << result.output;
    }
    const auto spread = [&](int part) {
        float low = INFINITY, high = -INFINITY;
        for (const auto& report : reports) {
            low = std::min(low, report[part]);
            high = std::max(high, report[part]);
        }
        return high - low;
    };
    EXPECT_GT(spread(0), 0.3f) << "the walking foot swings";
    EXPECT_GT(spread(1), 0.3f) << "the waving hand rises";
    EXPECT_GT(spread(2), 40) << "the ball puffs";

    // Rows count from the bottom. Across the top, as Blender renders the same file: a blue and white checker,
    // a grey panel striped by its normal map, an orange glow, a green panel with the background showing
    // through, and a pink one seen from its back.
    const Picture shot = Picture::Decode(File::ReadAllBytes(picture));
    ASSERT_EQ(shot.width, 480);
    ASSERT_EQ(shot.height, 270);
    const auto at = [&](int x, int y) { return Color(shot.At(x, 269 - y)); };  // from the top, as it is seen
    const Color background = at(10, 10), white = at(66, 68), blue = at(83, 68), glow = at(240, 93),
                seeThrough = at(314, 93), back = at(388, 93);
    EXPECT_GT(std::min({white.r, white.g, white.b}), 0.9f) << "the checker's first cell is white";
    EXPECT_TRUE(blue.b > 0.8f && blue.r < 0.2f) << "the next cell is blue";
    float dark = 1, bright = 0;
    for (int x = 136; x < 198; x += 3) {
        dark = std::min(dark, at(x, 93).g);
        bright = std::max(bright, at(x, 93).g);
    }
    EXPECT_GT(bright - dark, 0.2f) << "the normal map's bumps catch the light unevenly";
    EXPECT_TRUE(glow.r > 0.95f && glow.g > 0.35f && glow.g < 0.65f && glow.b < 0.2f) << "the emission";
    EXPECT_TRUE(seeThrough.g > 0.35f && seeThrough.g < 0.65f && seeThrough.b > seeThrough.r)
        << "four tenths green over the background";
    EXPECT_TRUE(back.r > 0.7f && back.b > 0.45f && back.g < 0.3f) << "the double-sided panel's back";
    // Above the row, a one-sided panel turned away is not drawn (Blender's path tracer draws it all the
    // same).
    EXPECT_TRUE(IsNear(at(240, 22), background, 0.02f)) << "the one-sided panel's back";
    // The torsos of the two figures, at their places in Blender's picture.
    for (const int x : {126, 313}) {
        const Color torso = at(x, 160);
        EXPECT_TRUE(torso.r > 0.7f && torso.g > 0.4f && torso.b < 0.4f) << x;
    }
    EXPECT_TRUE(IsNear(background, Color(0.25f, 0.25f, 0.3f), 0.02f));
}

// The panels' model with a checker picture that declares itself 16384 by 16384, 1 GiB decoded, in a PNG of 45
// bytes with no pixels: the picture is left out before it is decoded, with a warning that names the model,
// the picture and the fix, and the rest of the model draws as before, the checker's panel plain.
TEST_F(ModelGameTest, APictureTooLargeIsLeftOutAndTheRestOfTheModelDraws) {
    folder.game.Write("Resources/Models/Checker.png",
                      AsText(File::ReadAllBytes(SourcePath("tests/fixtures/models/huge_header.png"))));
    const std::string picture = folder.data / "gallery.png";
    const auto result = folder.Run({"--headless", "--size", "480x270", "--screenshot", picture});
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(
        result.output,
        testing::HasSubstr("[Warning] model Models/materials.gltf: picture 0 \"Checker\": the picture is "
                           "16384 by 16384 pixels, 1024 MiB decoded, and may take at most 256 MiB (8192 by "
                           "8192): scale it down\n"));
    EXPECT_EQ(result.output.find("[Error]"), std::string::npos) << result.output;
    EXPECT_EQ(Report(result.output, 90).size(), 3u) << "the frames after it run";

    const Picture shot = Picture::Decode(File::ReadAllBytes(picture));
    const auto at = [&](int x, int y) { return Color(shot.At(x, 269 - y)); };
    const Color first = at(66, 68), next = at(83, 68), glow = at(240, 93);
    EXPECT_TRUE(IsNear(first, next, 0.02f) && !IsNear(first, at(10, 10), 0.1f)) << "a plain panel, drawn";
    float dark = 1, bright = 0;
    for (int x = 136; x < 198; x += 3) {
        dark = std::min(dark, at(x, 93).g);
        bright = std::max(bright, at(x, 93).g);
    }
    EXPECT_GT(bright - dark, 0.2f) << "the other picture, the normal map, is kept";
    EXPECT_TRUE(glow.r > 0.95f && glow.g > 0.35f && glow.g < 0.65f && glow.b < 0.2f) << "the emission";
}

/// A binary model with a piece of its JSON replaced and its binary chunk kept, its lengths set to match.
std::string Rewritten(const Bytes& glb, std::string_view from, std::string_view to) {
    uint32_t jsonLength;
    std::memcpy(&jsonLength, glb.data() + 12, 4);
    std::string json(AsText(ByteView(glb).subspan(20, jsonLength)));
    const size_t at = json.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) json.replace(at, from.size(), to);
    json.resize((json.size() + 3) / 4 * 4, ' ');
    std::string file = std::string(AsText(ByteView(glb).first(12))) + std::string(8, '\0') + json +
                       std::string(AsText(ByteView(glb).subspan(20 + jsonLength)));
    const auto put = [&](size_t offset, uint32_t value) { std::memcpy(file.data() + offset, &value, 4); };
    put(8, static_cast<uint32_t>(file.size()));
    put(12, static_cast<uint32_t>(json.size()));
    std::memcpy(file.data() + 16, "JSON", 4);
    return file;
}

TEST(ModelGameErrorsTest, HostileModelsFromScenesAndScriptsAreErrorsNamingTheirFilesAndTheGameRunsOn) {
    // A skin whose skeleton names a node that is not there, and a compressed index list with a filter meant
    // for vertex numbers of whole words: each once stopped the process as it was read.
    const auto fixture = [](const char* name) {
        return File::ReadAllBytes(SourcePath(std::string("tests/fixtures/models/") + name));
    };
    GameFolder folder;
    folder.game.Write("Resources/Models/bad_skin.glb", Rewritten(fixture("rig.glb"), "\"name\":\"Armature\"}",
                                                                 "\"name\":\"Armature\",\"skeleton\":9999}"));
    folder.game.Write("Resources/Models/bad_filter.glb",
                      Rewritten(fixture("rig_compressed.glb"), "\"count\":684,\"mode\":\"TRIANGLES\"",
                                "\"count\":684,\"filter\":\"EXPONENTIAL\",\"mode\":\"TRIANGLES\""));
    folder.game.Write("Resources/Broken.scene", R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
        {"name": "Skin", "template": "Models/bad_skin.glb"}]})");
    folder.PackCore("function StartUpdate() LuaClient_UpdateCallBack(0) end", R"(
function Main()
    local scenes = Engine.SceneManagement.SceneManager
    print("Scene", select(2, pcall(scenes.LoadScene, "Broken", Engine.SceneManagement.LoadSceneMode.Single)))
    print("Filter", pcall(Engine.Resources.Load, "Models/bad_filter.glb"))
    Frame.onUpdate:Add(function()
        if Engine.Time.frameCount == 20 then print("Still running") end
    end)
end
)");
    const auto result = folder.Run({"--headless", "--frames", "30"});
    ASSERT_EQ(result.status, 0) << result.output;
    // Each is the script's error where it asked, naming the scene, the file and the fault.
    EXPECT_THAT(result.output,
                testing::HasSubstr("Scene\tMain.lua:4: Broken.scene: Models/bad_skin.glb: model "
                                   "Models/bad_skin.glb: skeleton node 9999 does not exist\n"));
    EXPECT_THAT(
        result.output,
        testing::HasSubstr("Filter\tfalse\tMain.lua:5: Models/bad_filter.glb: model Models/bad_filter.glb: "
                           "mesh Cube indices: buffer view 6 has the filter \"EXPONENTIAL\" over 2 bytes "
                           "an element\n"));
    EXPECT_THAT(result.output, testing::HasSubstr("Still running"));
}

}  // namespace
}  // namespace zorb
