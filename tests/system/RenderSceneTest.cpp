#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <regex>

#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "render/PostSceneTest.h"
#include "support/Paths.h"
#include "system/GameFolder.h"

namespace zorb {
namespace {

constexpr int width = 320, height = 180;

/// A hash of a lattice point, wrapped to `period` so that patterns built on it tile, as a value in [0, 1).
float Lattice(int x, int y, int period, uint32_t seed) {
    x = (x % period + period) % period;
    y = (y % period + period) % period;
    uint32_t h =
        static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^ seed * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffffu) / 16777216.0f;
}

/// Smooth value noise of `period` cells across a unit square, tiling at its edges.
float ValueNoise(float u, float v, int period, uint32_t seed) {
    const float x = u * period, y = v * period;
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const auto ease = [](float t) { return t * t * (3 - 2 * t); };
    const float fx = ease(x - ix), fy = ease(y - iy);
    const float top = std::lerp(Lattice(ix, iy, period, seed), Lattice(ix + 1, iy, period, seed), fx);
    const float bottom =
        std::lerp(Lattice(ix, iy + 1, period, seed), Lattice(ix + 1, iy + 1, period, seed), fx);
    return std::lerp(top, bottom, fy);
}

/// A cloud-shadow texture: tiling fractal noise, white where clouds are, black in the open sky between.
Bytes Clouds() {
    constexpr int size = 128;
    Picture picture(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = static_cast<float>(x) / size, v = static_cast<float>(y) / size;
            float sum = 0, weight = 0.5f;
            for (int octave = 0; octave < 5; ++octave, weight *= 0.5f)
                sum += weight * ValueNoise(u, v, 4 << octave, 7 + octave);
            const float t = std::clamp((sum / 0.97f - 0.48f) / 0.2f, 0.0f, 1.0f);
            const auto grey = static_cast<uint8_t>(t * t * (3 - 2 * t) * 255);
            picture.At(x, y) = {grey, grey, grey, 255};
        }
    }
    return picture.EncodePng();
}

/// One frame of a caustic animation: a tiling net of bright, wavering lines on dark, where light gathers
/// between the cells of a rippled surface. The cells' centres circle a little from frame to frame.
Bytes Caustics(int frame, int frames) {
    constexpr int size = 128, cells = 5;
    const float phase =
        2 * std::numbers::pi_v<float> * static_cast<float>(frame) / static_cast<float>(frames);
    Picture picture(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // A gentle warp bends the cell walls into curves.
            float u = static_cast<float>(x) / size, v = static_cast<float>(y) / size;
            const float tau = 2 * std::numbers::pi_v<float>;
            u += 0.04f * std::sin(tau * (2 * v + u) + phase);
            v += 0.04f * std::sin(tau * (2 * u - v) - phase);
            const float cx = u * cells, cy = v * cells;
            const int ix = static_cast<int>(std::floor(cx)), iy = static_cast<int>(std::floor(cy));
            float nearest = 9, second = 9;
            for (int j = -2; j <= 2; ++j) {
                for (int i = -2; i <= 2; ++i) {
                    const float angle = tau * Lattice(ix + i, iy + j, cells, 3) + phase;
                    const float px =
                        ix + i + 0.5f + (0.25f + 0.2f * Lattice(ix + i, iy + j, cells, 5)) * std::cos(angle);
                    const float py =
                        iy + j + 0.5f + (0.25f + 0.2f * Lattice(ix + i, iy + j, cells, 5)) * std::sin(angle);
                    const float d = std::hypot(px - cx, py - cy);
                    if (d < nearest) {
                        second = nearest;
                        nearest = d;
                    } else if (d < second) {
                        second = d;
                    }
                }
            }
            const float wall = std::clamp(1 - (second - nearest) / 0.16f, 0.0f, 1.0f);
            const auto grey = static_cast<uint8_t>(wall * wall * 255);
            picture.At(x, y) = {grey, grey, grey, 255};
        }
    }
    return picture.EncodePng();
}

/// A checker board of four-pixel squares, for pictures whose sharpness can be measured.
Bytes Checker() {
    Picture picture(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool white = (x / 4 + y / 4) % 2 == 0;
            picture.At(x, y) = white ? Color32{255, 255, 255, 255} : Color32{16, 16, 16, 255};
        }
    }
    return picture.EncodePng();
}

/// A game whose start script loads one scene of its resources, runs a few lines of Lua once it has loaded
/// and prints where the named objects show on the screen ("at NAME X Y", from the bottom left).
class SceneGame {
public:
    GameFolder folder;

    SceneGame() {
        folder.game.Write("Lua/LuaCore/UpdateCode.lua",
                          "function StartUpdate() LuaClient_UpdateCallBack(0) end");
        folder.game.Write("Resources/Checker.material",
                          R"({"shader": "Unlit/Texture", "textures": {"_MainTex": "Checker.png"}})");
        File::WriteAllBytes(folder.game / "Resources/Checker.png", Checker());
    }

    struct Run {
        Process::Result result;
        Picture picture;
        std::map<std::string, Vector2> at;

        /// Where the object showed, as whole pixels.
        std::pair<int, int> Pixel(const std::string& name) const {
            const Vector2 point = at.at(name);
            return {static_cast<int>(point.x), static_cast<int>(point.y)};
        }
    };

    /// Runs the scene for some frames and takes the last one. `body` runs once the scene has loaded.
    Run Play(const std::string& scene, const std::string& body, const std::vector<std::string>& shown = {},
             int frames = 12) {
        std::string marks;
        for (const std::string& name : shown) marks += fmt::format("Mark(\"{}\")\n", name);
        folder.game.Write("Lua/LuaLogic/Main.lua", fmt::format(R"(
local function Mark(name)
    local point = Engine.Camera.main:WorldToScreenPoint(Engine.SceneObject.Find(name).transform.position)
    print("at", name, point.x, point.y)
end
function Main()
    local scenes = Engine.SceneManagement.SceneManager
    scenes.sceneLoaded = scenes.sceneLoaded + function()
        {}
        {}
        print("scene ready")
    end
    scenes.LoadScene("{}", Engine.SceneManagement.LoadSceneMode.Single)
end
)",
                                                               body, marks, scene));
        const std::string shot = folder.data / "shot.png";
        Run run;
        run.result = RunZorb({"run", folder.game.Root(), "--loose", "--data", folder.data.Root(),
                              "--headless", "--fixed-step", "--frames", std::to_string(frames), "--size",
                              fmt::format("{}x{}", width, height), "--screenshot", shot});
        EXPECT_EQ(run.result.status, 0) << run.result.output;
        EXPECT_NE(run.result.output.find("scene ready"), std::string::npos) << run.result.output;
        EXPECT_EQ(run.result.output.find("[Exception]"), std::string::npos) << run.result.output;
        if (!File::Exists(shot)) {
            ADD_FAILURE() << "no picture";
            run.picture = Picture(width, height);
            return run;
        }
        run.picture = Picture::Decode(File::ReadAllBytes(shot));
        static const std::regex mark(R"(at\t(\S+)\t(\S+)\t(\S+))");
        for (std::sregex_iterator it(run.result.output.begin(), run.result.output.end(), mark), end;
             it != end; ++it) {
            run.at[(*it)[1]] = {std::stof((*it)[2]), std::stof((*it)[3])};
        }
        return run;
    }

    /// Keeps the picture in the build folder, for a person to look at.
    static void Keep(const Run& run, const std::string& name) {
        const std::string folder = BuildPath("tests/render-scenes");
        std::filesystem::create_directories(folder);
        File::WriteAllBytes(folder + "/" + name + ".png", run.picture.EncodePng());
    }
};

/// How sharp a square of the picture around a point is: the mean brightness step between neighbours.
float Sharpness(const Picture& picture, std::pair<int, int> at, int half = 12) {
    return Contrast(Crop(picture, at.first - half, at.second - half, at.first + half, at.second + half));
}

float BrightnessAround(const Picture& picture, std::pair<int, int> at, int half = 3) {
    return Brightness(picture, at.first - half, at.second - half, at.first + half + 1, at.second + half + 1);
}

// A near board at 9 m and a far one at 40 m, both checkered.
constexpr std::string_view focusScene = R"({"objects": [
 {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1, 0],
  "components": [{"type": "Camera", "clearMode": "SolidColor", "backgroundColor": [0.3, 0.4, 0.6], "farClipPlane": 500,
                  "fieldOfView": 40, "depthTextureMode": "Depth"},
                 {"type": "PostProcessingBehaviour"}]},
 {"name": "Near", "position": [-1.2, 1, 9], "scale": [1.6, 1.6, 1.6],
  "components": [{"type": "MeshFilter", "sharedMesh": "Cube"}, {"type": "MeshRenderer", "sharedMaterials": ["Checker.material"]}]},
 {"name": "Far", "position": [5, 1, 40], "scale": [7, 7, 7],
  "components": [{"type": "MeshFilter", "sharedMesh": "Cube"}, {"type": "MeshRenderer", "sharedMaterials": ["Checker.material"]}]}
]})";

std::string FocusOn(float distance) {
    return fmt::format(R"(
        local post = Engine.SceneObject.Find("Main Camera"):GetComponent("PostProcessingBehaviour")
        local settings = post.depthOfFiledSettings
        settings.depthOfFiledFocusDistance = {}
        post.depthOfFiledSettings = settings
        ZorbUtils.ShowDepthOfFiledEffect(1))",
                       distance);
}

// Depth of field measures depth in the camera's metres: what stands at the focus distance stays as sharp as
// without the effect, what stands far from it blurs, and moving the focus swaps them.
TEST(RenderSceneTest, DepthOfFieldKeepsTheFocusedObjectSharp) {
    SceneGame game;
    game.folder.game.Write("Resources/Focus.scene", focusScene);
    const auto plain = game.Play("Focus", "", {"Near", "Far"});
    const auto near = game.Play("Focus", FocusOn(8.2f), {"Near", "Far"});
    const auto far = game.Play("Focus", FocusOn(36.5f), {"Near", "Far"});
    SceneGame::Keep(plain, "focus-none");
    SceneGame::Keep(near, "focus-9m");
    SceneGame::Keep(far, "focus-40m");
    ASSERT_EQ(plain.at.size(), 2u) << plain.result.output;

    const auto sharp = [&](const SceneGame::Run& run, const char* name) {
        return Sharpness(run.picture, plain.Pixel(name));
    };
    const float nearPlain = sharp(plain, "Near"), farPlain = sharp(plain, "Far");
    ASSERT_GT(nearPlain, 0.1f);
    ASSERT_GT(farPlain, 0.1f);
    EXPECT_GT(sharp(near, "Near"), nearPlain * 0.9f) << "in focus at 9 m";
    EXPECT_LT(sharp(near, "Far"), farPlain * 0.4f) << "out of focus at 40 m";
    EXPECT_GT(sharp(far, "Far"), farPlain * 0.9f) << "in focus at 40 m";
    EXPECT_LT(sharp(far, "Near"), nearPlain * 0.4f) << "out of focus at 9 m";
}

// Grey ground, a red box 6 m ahead and a green one 30 m ahead, all shifted along x.
std::string FogScene(float x) {
    return fmt::format(R"({{"objects": [
 {{"name": "Main Camera", "tag": "MainCamera", "position": [{0}, 1.5, 0], "rotation": [8, 0, 0],
  "components": [{{"type": "Camera", "clearMode": "SolidColor", "backgroundColor": [0.2, 0.2, 0.3], "farClipPlane": 300,
                  "depthTextureMode": "Depth"}},
                 {{"type": "PostProcessingBehaviour",
                  "m_FogSettings": {{"enabled": true, "FogDensity": 0.05, "fogColor": [1, 1, 1]}}}}]}},
 {{"name": "Ground", "position": [{0}, -0.05, 40], "scale": [60, 0.1, 100],
  "components": [{{"type": "MeshFilter", "sharedMesh": "Cube"}}, {{"type": "MeshRenderer", "sharedMaterials": ["Grey.material"]}}]}},
 {{"name": "Near", "position": [{1}, 1, 6],
  "components": [{{"type": "MeshFilter", "sharedMesh": "Cube"}}, {{"type": "MeshRenderer", "sharedMaterials": ["Red.material"]}}]}},
 {{"name": "Far", "position": [{2}, 2.5, 30], "scale": [5, 5, 5],
  "components": [{{"type": "MeshFilter", "sharedMesh": "Cube"}}, {{"type": "MeshRenderer", "sharedMaterials": ["Green.material"]}}]}}
]}})",
                       x, x - 1.5f, x + 4);
}

// Fog thickens with the distance from the camera, wherever the camera stands: the same view 2 km from the
// origin is fogged as it is at the origin.
TEST(RenderSceneTest, FogIsMeasuredFromTheCamera) {
    SceneGame game;
    game.folder.game.Write("Resources/Grey.material",
                           R"({"shader": "Unlit/Color", "values": {"_Color": [0.4, 0.4, 0.4]}})");
    game.folder.game.Write("Resources/Red.material",
                           R"({"shader": "Unlit/Color", "values": {"_Color": [0.9, 0.1, 0.1]}})");
    game.folder.game.Write("Resources/Green.material",
                           R"({"shader": "Unlit/Color", "values": {"_Color": [0.1, 0.9, 0.1]}})");
    game.folder.game.Write("Resources/Here.scene", FogScene(0));
    game.folder.game.Write("Resources/Away.scene", FogScene(2000));
    const std::string fog = "ZorbUtils.ShowGlobalFogEffect(1)";
    const auto plain = game.Play("Here", "", {"Near", "Far"});
    const auto here = game.Play("Here", fog, {"Near", "Far"});
    const auto away = game.Play("Away", fog, {"Near", "Far"});
    SceneGame::Keep(plain, "fog-none");
    SceneGame::Keep(here, "fog-at-origin");
    SceneGame::Keep(away, "fog-2km-away");
    ASSERT_EQ(plain.at.size(), 2u) << plain.result.output;

    // Of its own colour, what is left: 1 without fog, 0 when the fog hides it.
    const auto seen = [&](const SceneGame::Run& run, const char* name, int channel) {
        const Vector4 with =
            Color(run.picture.At(plain.Pixel(name).first, plain.Pixel(name).second)).ToVector();
        const Vector4 without =
            Color(plain.picture.At(plain.Pixel(name).first, plain.Pixel(name).second)).ToVector();
        return (1 - with[channel]) / (1 - without[channel]);
    };
    // White fog: the near box keeps about exp(-0.05 × 5.7 m) of its colour, the far one exp(-0.05 × 27.8 m).
    EXPECT_NEAR(seen(here, "Near", 1), std::exp(-0.05f * 5.7f), 0.08f);
    EXPECT_NEAR(seen(here, "Far", 0), std::exp(-0.05f * 27.8f), 0.08f);
    EXPECT_LE(LargestDifference(here.picture, away.picture), 6);
}

// A lamp with a flare source, a wall that is marked as the important occluder, and the flare camera.
std::string FlareScene(float wallX) {
    return fmt::format(R"({{"objects": [
 {{"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.5, 0],
  "components": [{{"type": "Camera", "clearMode": "SolidColor", "backgroundColor": [0.05, 0.05, 0.1]}},
                 {{"type": "HaloFlare", "onlyInLayer": -1,
                  "layers": [{{"scale": 0.3, "color": [1, 0.9, 0.6]}}, {{"distance": 1.2, "scale": 0.08, "color": [0.3, 0.5, 1]}}]}}]}},
 {{"name": "Lamp", "position": [-2, 2.5, 12], "components": [{{"type": "HaloFlareLight"}}]}},
 {{"name": "Wall", "position": [{}, 2, 6],
  "components": [{{"type": "BoxCollider", "size": [2, 2, 0.2]}}, {{"type": "HaloFlareImportantOccluder"}}]}}
]}})",
                       wallX);
}

// A scene names the three flare classes; the flare glows at the lamp, and fades when the wall moves in
// front of it.
TEST(RenderSceneTest, ALensFlareShowsAtItsLightAndFadesBehindAnOccluder) {
    SceneGame game;
    game.folder.game.Write("Resources/Flare.scene", FlareScene(8));
    const auto open = game.Play("Flare", "", {"Lamp"});
    const auto dark = game.Play("Flare", R"(Engine.SceneObject.Find("Lamp"):SetActive(false))");
    const auto hidden =
        game.Play("Flare", R"(Engine.SceneObject.Find("Wall").transform.position = Vector3.New(-1, 2, 6))",
                  {"Lamp"}, 30);
    SceneGame::Keep(open, "flare-open");
    SceneGame::Keep(dark, "flare-none");
    SceneGame::Keep(hidden, "flare-hidden");
    ASSERT_EQ(open.at.size(), 1u) << open.result.output;
    EXPECT_EQ(open.result.output.find("there is no class named"), std::string::npos);

    const auto lamp = open.Pixel("Lamp");
    const float background = BrightnessAround(dark.picture, lamp);
    EXPECT_GT(BrightnessAround(open.picture, lamp), background + 0.3f) << "the glow at the lamp";
    // The rest of the screen is dark, but for the ghost on the far side of the centre.
    EXPECT_NEAR(BrightnessAround(open.picture, {width - 20, 20}), background, 0.02f);
    EXPECT_NEAR(BrightnessAround(hidden.picture, lamp), background, 0.02f) << "hidden behind the wall";
}

// A beam named in a scene with no mesh of its own builds its cone and draws it.
TEST(RenderSceneTest, ALightBeamBuildsItsConeWhenPlaced) {
    SceneGame game;
    game.folder.game.Write("Resources/Beam.scene", R"({"objects": [
 {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1, -6],
  "components": [{"type": "Camera", "clearMode": "SolidColor", "backgroundColor": [0.02, 0.02, 0.05]}]},
 {"name": "Beam", "position": [0, 4, 8], "components": [{"type": "Lightbeam"}]},
 {"name": "Inside", "position": [0, 0, 8]},
 {"name": "Outside", "position": [6, 3.5, 8]}
]})");
    const auto run = game.Play("Beam", "", {"Inside", "Outside"});
    SceneGame::Keep(run, "light-beam");
    ASSERT_EQ(run.at.size(), 2u) << run.result.output;
    const float outside = BrightnessAround(run.picture, run.Pixel("Outside"));
    EXPECT_LT(outside, 0.06f);
    EXPECT_GT(BrightnessAround(run.picture, run.Pixel("Inside")), outside + 0.05f);
}

// A probe sampler in a scene without light probes leaves its object lit by the scene's ambient light,
// exactly as its twin without the sampler.
TEST(RenderSceneTest, AProbeSamplerWithoutProbesKeepsTheAmbientLight) {
    SceneGame game;
    for (const char* name : {"Plain", "Probed"}) {
        game.folder.game.Write(
            fmt::format("Resources/{}.material", name),
            R"({"shader": "Environment/Standard", "values": {"_Color": [0.8, 0.8, 0.8]}})");
    }
    game.folder.game.Write("Resources/Probe.scene", R"({"objects": [
 {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1, -5],
  "components": [{"type": "Camera", "clearMode": "SolidColor", "backgroundColor": [0, 0, 0]}]},
 {"name": "Plain", "position": [-1.2, 1, 0],
  "components": [{"type": "MeshFilter", "sharedMesh": "Sphere"}, {"type": "MeshRenderer", "sharedMaterials": ["Plain.material"]}]},
 {"name": "Probed", "position": [1.2, 1, 0],
  "components": [{"type": "MeshFilter", "sharedMesh": "Sphere"}, {"type": "MeshRenderer", "sharedMaterials": ["Probed.material"]},
                 {"type": "LightProbeUtility"}]}
]})");
    const auto run = game.Play("Probe", "Engine.RenderSettings.ambientLight = Color.New(0.5, 0.45, 0.4, 1)",
                               {"Plain", "Probed"});
    SceneGame::Keep(run, "probe-sampler");
    ASSERT_EQ(run.at.size(), 2u) << run.result.output;
    const float plain = BrightnessAround(run.picture, run.Pixel("Plain"));
    EXPECT_GT(plain, 0.2f) << "lit by the ambient light";
    EXPECT_NEAR(BrightnessAround(run.picture, run.Pixel("Probed")), plain, 0.02f);
}

// The sky dome is drawn for the picture, not into the shadow of the hero: the ground about the origin, where
// the dome stands, shows no shadow, while the hero's own falls beside him, away from the sun.
TEST(RenderSceneTest, TheSkyDomeCastsNoShadow) {
    SceneGame game;
    game.folder.game.Write("Resources/Sky.material", R"({"shader": "Environment/Sky"})");
    game.folder.game.Write("Resources/Ground.material",
                           R"({"shader": "Environment/Standard", "values": {"_Color": [0.7, 0.7, 0.7]}})");
    game.folder.game.Write("Resources/Shadow.scene", R"({"objects": [
 {"name": "Main Camera", "tag": "MainCamera", "position": [0, 7, -9], "rotation": [35, 0, 0],
  "components": [{"type": "Camera", "clearMode": "SolidColor", "backgroundColor": [0.4, 0.5, 0.7]}]},
 {"name": "Sun", "tag": "MainLight", "rotation": [50, -90, 0], "components": [{"type": "Light", "fields": {"type": "Directional"}}]},
 {"name": "Sky", "components": [{"type": "SkyManager", "m_SkyMesh": "Sphere", "m_SkyMaterial": "Sky.material", "sunLight": "#Sun",
                                 "Timeline": 12, "m_RainIntensity": 0, "fog": false}]},
 {"name": "Ground", "scale": [20, 0.1, 20], "position": [0, -0.05, 0],
  "components": [{"type": "MeshFilter", "sharedMesh": "Cube"}, {"type": "MeshRenderer", "sharedMaterials": ["Ground.material"]}]},
 {"name": "Hero", "position": [3, 1.5, 0], "scale": [0.8, 3, 0.8],
  "components": [{"type": "MeshFilter", "sharedMesh": "Cube"}, {"type": "MeshRenderer", "sharedMaterials": ["Ground.material"]}]},
 {"name": "Hero Shadow", "components": [{"type": "UniqueShadow", "m_lightSource": "#Sun", "shadowFoci": [{"target": "#Hero", "radius": 3}]}]},
 {"name": "Origin", "position": [0, 0, 0]},
 {"name": "Aside", "position": [-3, 0, -2]},
 {"name": "Behind", "position": [2.1, 0, 0]}
]})");
    const auto run = game.Play("Shadow", "", {"Origin", "Aside", "Behind"});
    SceneGame::Keep(run, "unique-shadow");
    ASSERT_EQ(run.at.size(), 3u) << run.result.output;
    const float aside = BrightnessAround(run.picture, run.Pixel("Aside"));
    EXPECT_NEAR(BrightnessAround(run.picture, run.Pixel("Origin")), aside, 0.03f);
    EXPECT_LT(BrightnessAround(run.picture, run.Pixel("Behind")), aside - 0.1f);
}

// A ground of the standard scene shader, seen from above at an angle.
constexpr std::string_view groundScene = R"({"objects": [
 {"name": "Main Camera", "tag": "MainCamera", "position": [0, 6, -6], "rotation": [40, 0, 0],
  "components": [{"type": "Camera", "clearMode": "SolidColor", "backgroundColor": [0, 0, 0]}]},
 {"name": "Sun", "rotation": [60, 20, 0], "components": [{"type": "Light", "fields": {"type": "Directional", "intensity": 0.5}}]},
 {"name": "Ground", "scale": [20, 0.1, 20], "position": [0, -0.05, 0],
  "components": [{"type": "MeshFilter", "sharedMesh": "Cube"}, {"type": "MeshRenderer", "sharedMaterials": ["Ground.material"]}]},
 {"name": "Effects", "children": [
   {"name": "Lamp", "position": [-2, 0.8, 0], "active": false,
    "components": [{"type": "SinglePointLight", "Color": [1, 0.6, 0.3, 1], "Range": 8, "Intensity": 1.5}]},
   {"name": "Caustics", "active": false,
    "components": [{"type": "CausticModule", "causticIntensity": 0.1, "causticFrames": ["Caustic0.png", "Caustic1.png", "Caustic2.png"]}]}]},
 {"name": "Foot", "position": [-2, 0, 0]},
 {"name": "Away", "position": [3, 0, 2]}
]})";

class GroundGame : public SceneGame {
public:
    GroundGame() {
        folder.game.Write("Resources/Ground.material",
                          R"({"shader": "Environment/Standard", "values": {"_Color": [0.6, 0.6, 0.6]}})");
        folder.game.Write("Resources/Ground.scene", groundScene);
        for (int i = 0; i < 3; ++i)
            File::WriteAllBytes(folder.game / fmt::format("Resources/Caustic{}.png", i), Caustics(i, 3));
    }
};

// The single point light lights the standard surface about its foot, as far as its reach, and nothing
// beyond.
TEST(RenderSceneTest, TheSinglePointLightLightsTheStandardSurface) {
    GroundGame game;
    const auto plain = game.Play("Ground", "", {"Foot", "Away"});
    const auto lit = game.Play(
        "Ground", R"(Engine.SceneObject.Find("Effects").transform:Find("Lamp").sceneObject:SetActive(true))",
        {"Foot", "Away"});
    SceneGame::Keep(plain, "point-light-off");
    SceneGame::Keep(lit, "point-light-on");
    ASSERT_EQ(plain.at.size(), 2u) << plain.result.output;
    const Color foot = Color(lit.picture.At(plain.Pixel("Foot").first, plain.Pixel("Foot").second));
    const Color before = Color(plain.picture.At(plain.Pixel("Foot").first, plain.Pixel("Foot").second));
    EXPECT_GT(foot.r, before.r + 0.2f) << "lit at its foot";
    EXPECT_GT(foot.r - before.r, foot.b - before.b + 0.1f) << "in its own orange";
    EXPECT_NEAR(BrightnessAround(lit.picture, plain.Pixel("Away")),
                BrightnessAround(plain.picture, plain.Pixel("Away")), 0.01f)
        << "beyond its reach";
}

// Caustics brighten the ground in a net of lines some tens of centimetres apart, crossing the ground both
// ways rather than in parallel stripes, and the net moves from frame to frame.
TEST(RenderSceneTest, CausticsDrawAMovingNetOfBrightLines) {
    GroundGame game;
    const std::string on =
        R"(Engine.SceneObject.Find("Effects").transform:Find("Caustics").sceneObject:SetActive(true))";
    const auto plain = game.Play("Ground", "", {"Foot"});
    const auto early = game.Play("Ground", on, {"Foot"}, 12);
    const auto later = game.Play("Ground", on, {"Foot"}, 20);
    SceneGame::Keep(plain, "caustics-off");
    SceneGame::Keep(early, "caustics-early");
    SceneGame::Keep(later, "caustics-later");
    ASSERT_EQ(plain.at.size(), 1u) << plain.result.output;

    // Along a row and along a column through the foot, both on the ground: separate bright lines, and
    // nowhere darker than without caustics.
    const auto [footX, footY] = plain.Pixel("Foot");
    const auto cross = [&](int x0, int y0, int dx, int dy, int steps) {
        int lines = 0, darker = 0;
        bool inLine = false;
        for (int i = 0; i < steps; ++i) {
            const int x = x0 + i * dx, y = y0 + i * dy;
            const float before = Color(plain.picture.At(x, y)).Grayscale(),
                        after = Color(early.picture.At(x, y)).Grayscale();
            const bool bright = after > before + 0.15f;
            lines += bright && !inLine;
            inLine = bright;
            darker += after < before - 0.02f;
        }
        EXPECT_EQ(darker, 0) << "from " << x0 << ", " << y0;
        return lines;
    };
    const int alongRow = cross(20, footY, 1, 0, width - 40);
    const int alongColumn = cross(footX, 40, 0, 1, height - 80);
    EXPECT_GE(alongRow, 6);
    EXPECT_LE(alongRow, 40);
    EXPECT_GE(alongColumn, 4) << "lines run across the ground both ways";
    EXPECT_GT(LargestDifference(early.picture, later.picture), 60) << "the lines move";
}

// Water over a checkered floor: with the screen grab on, the floor shows through the water, clearer where
// the water is shallow.
TEST(RenderSceneTest, WaterShowsTheGrabOfWhatLiesBelow) {
    SceneGame game;
    game.folder.game.Write("Resources/Water.material",
                           R"({"shader": "Scene/Ocean", "values": {"_Distortion": 0}})");
    game.folder.game.Write("Resources/Pool.scene", R"({"objects": [
 {"name": "Main Camera", "tag": "MainCamera", "position": [0, 5, -5], "rotation": [45, 0, 0],
  "components": [{"type": "Camera", "clearMode": "SolidColor", "backgroundColor": [0.3, 0.3, 0.3]},
                 {"type": "CommandBufferRefraction", "CameraDepthON": true}]},
 {"name": "Floor", "position": [0, -0.5, 0], "rotation": [0, 0, 0], "scale": [12, 0.1, 12],
  "components": [{"type": "MeshFilter", "sharedMesh": "Cube"}, {"type": "MeshRenderer", "sharedMaterials": ["Checker.material"]}]},
 {"name": "Water", "scale": [2, 1, 2],
  "components": [{"type": "MeshFilter", "sharedMesh": "Plane"}, {"type": "MeshRenderer", "sharedMaterials": ["Water.material"]}]},
 {"name": "Centre", "position": [0, 0, 0]}
]})");
    const auto opaque = game.Play("Pool", "", {"Centre"});
    const auto grabbed = game.Play("Pool", "ZorbUtils.EnableGrabEffect(1)", {"Centre"});
    SceneGame::Keep(opaque, "water-without-grab");
    SceneGame::Keep(grabbed, "water-with-grab");
    ASSERT_EQ(opaque.at.size(), 1u) << opaque.result.output;
    const float dim = Sharpness(opaque.picture, opaque.Pixel("Centre"), 40);
    const float clear = Sharpness(grabbed.picture, opaque.Pixel("Centre"), 40);
    EXPECT_GT(clear, 0.03f) << "the checkers show through";
    EXPECT_GT(clear, dim * 3);
}

// A sky manager that a scene places without its own records has the day's presets: by night the sky above
// the horizon is a dark blue, at noon a pale one.
TEST(RenderSceneTest, TheSkyTakesItsPresetsByDayAndNight) {
    SceneGame game;
    game.folder.game.Write("Resources/Sky.material", R"({"shader": "Environment/Sky"})");
    const auto sky = [&](int hour) {
        game.folder.game.Write("Resources/Hour.scene", fmt::format(R"({{"objects": [
 {{"name": "Main Camera", "tag": "MainCamera", "position": [0, 2, -8], "rotation": [5, 0, 0],
  "components": [{{"type": "Camera", "clearMode": "SolidColor", "backgroundColor": [0, 0, 0], "farClipPlane": 500}}]}},
 {{"name": "Sun", "rotation": [50, -30, 0], "components": [{{"type": "Light", "fields": {{"type": "Directional"}}}}]}},
 {{"name": "Sky", "components": [{{"type": "SkyManager", "m_SkyMesh": "Sphere", "m_SkyMaterial": "Sky.material",
                                  "sunLight": "#Sun", "Timeline": {}, "m_RainIntensity": 0, "fog": false}}]}}
]}})",
                                                                   hour));
        const auto run = game.Play("Hour", "");
        SceneGame::Keep(run, fmt::format("sky-at-{}h", hour));
        return Color(run.picture.At(width / 2, height - 40));
    };
    const Color night = sky(23), noon = sky(12);
    EXPECT_LT(night.Grayscale(), 0.25f);
    EXPECT_GT(night.b, night.r + 0.08f);
    EXPECT_GT(noon.Grayscale(), 0.6f);
    EXPECT_GT(noon.b, noon.r + 0.1f);
}

// A box standing on the ground, for ambient occlusion, seen with a far plane of the given distance.
std::string CreaseScene(int far) {
    return fmt::format(R"({{"objects": [
 {{"name": "Main Camera", "tag": "MainCamera", "position": [0, 2.5, -5], "rotation": [25, 0, 0],
  "components": [{{"type": "Camera", "clearMode": "SolidColor", "backgroundColor": [0.6, 0.7, 0.9], "farClipPlane": {},
                  "depthTextureMode": "Depth"}},
                 {{"type": "PostProcessingBehaviour", "m_BasicAOSettings": {{"enabled": true, "Intensity": 2, "Blend": 0.1, "FallOff": 0.2}}}}]}},
 {{"name": "Ground", "position": [0, -0.05, 3], "scale": [20, 0.1, 20],
  "components": [{{"type": "MeshFilter", "sharedMesh": "Cube"}}, {{"type": "MeshRenderer", "sharedMaterials": ["Grey.material"]}}]}},
 {{"name": "Box", "position": [0, 0.75, 1], "scale": [1.5, 1.5, 1.5],
  "components": [{{"type": "MeshFilter", "sharedMesh": "Cube"}}, {{"type": "MeshRenderer", "sharedMaterials": ["Grey.material"]}}]}},
 {{"name": "Foot", "position": [0.9, 0.05, 0.5]}}
]}})",
                       far);
}

// Ambient occlusion works in metres: it darkens the foot of the box, and by the same amount whether the
// camera's far plane lies at 60 m or at 2 km.
TEST(RenderSceneTest, AmbientOcclusionIsMeasuredInMetres) {
    SceneGame game;
    game.folder.game.Write("Resources/Grey.material",
                           R"({"shader": "Unlit/Color", "values": {"_Color": [0.6, 0.6, 0.6]}})");
    game.folder.game.Write("Resources/Near.scene", CreaseScene(60));
    game.folder.game.Write("Resources/Far.scene", CreaseScene(2000));
    const std::string ao = "ZorbUtils.ShowBasicAOEffect(1)";
    const auto plain = game.Play("Near", "", {"Foot"});
    const auto near = game.Play("Near", ao, {"Foot"});
    const auto far = game.Play("Far", ao, {"Foot"});
    SceneGame::Keep(plain, "ao-none");
    SceneGame::Keep(near, "ao-far-plane-60m");
    SceneGame::Keep(far, "ao-far-plane-2km");
    ASSERT_EQ(plain.at.size(), 1u) << plain.result.output;
    const auto foot = plain.Pixel("Foot");
    EXPECT_LT(BrightnessAround(near.picture, foot), BrightnessAround(plain.picture, foot) - 0.05f);
    EXPECT_NEAR(BrightnessAround(far.picture, foot), BrightnessAround(near.picture, foot), 0.02f);
    EXPECT_LE(LargestDifference(near.picture, far.picture), 16) << "a few pixels of the crease's edge";
    // Open ground away from the box keeps its shade.
    EXPECT_NEAR(BrightnessAround(near.picture, {20, 20}), BrightnessAround(plain.picture, {20, 20}), 0.02f);
}

// Cloud shadows of the sky model: dark shapes some tens of metres across drift over the ground, neither a
// fine moire nor a flat shade.
TEST(RenderSceneTest, CloudShadowsDriftOverTheGroundAsShapes) {
    GroundGame game;
    File::WriteAllBytes(game.folder.game / "Resources/Clouds.png", Clouds());
    game.folder.game.Write("Resources/High.scene", R"({"objects": [
 {"name": "Main Camera", "tag": "MainCamera", "position": [0, 60, -60], "rotation": [45, 0, 0],
  "components": [{"type": "Camera", "clearMode": "SolidColor", "backgroundColor": [0, 0, 0], "farClipPlane": 1000},
                 {"type": "SkyDemo", "sunLight": "#Sun", "CloudOn": true, "CloudTexture": "Clouds.png", "Timeline": 12}]},
 {"name": "Sun", "rotation": [60, 20, 0], "components": [{"type": "Light", "fields": {"type": "Directional"}}]},
 {"name": "Ground", "scale": [400, 0.1, 400], "position": [0, -0.05, 100],
  "components": [{"type": "MeshFilter", "sharedMesh": "Cube"}, {"type": "MeshRenderer", "sharedMaterials": ["Ground.material"]}]}
]})");
    const std::string clouds =
        R"(Engine.SceneObject.Find("Main Camera"):GetComponent("SkyDemo"):UpdateCloud(true))";
    const auto early = game.Play("High", clouds, {}, 10);
    const auto later = game.Play("High", clouds, {}, 70);
    SceneGame::Keep(early, "clouds-early");
    SceneGame::Keep(later, "clouds-later");

    // Across the lower half of the picture: both shade and sun, in few broad patches.
    int shaded = 0, lit = 0, edges = 0;
    const int y = height / 4;
    bool wasShaded = false;
    for (int x = 0; x < width; ++x) {
        const bool dark = Color(early.picture.At(x, y)).Grayscale() < 0.35f;
        shaded += dark;
        lit += !dark;
        edges += x > 0 && dark != wasShaded;
        wasShaded = dark;
    }
    EXPECT_GT(shaded, width / 10);
    EXPECT_GT(lit, width / 10);
    EXPECT_LE(edges, 16) << "broad shapes, not a moire";
    EXPECT_GT(LargestDifference(early.picture, later.picture), 40) << "the clouds drift";
}

// Values a script gives the effects that no game means (zero, negative, huge, not a number) neither crash
// nor hang the frame.
TEST(RenderSceneTest, WildEffectValuesNeitherCrashNorHang) {
    GroundGame game;
    File::WriteAllBytes(game.folder.game / "Resources/Clouds.png", Clouds());
    game.folder.game.Write("Resources/Wild.scene", R"({"objects": [
 {"name": "Main Camera", "tag": "MainCamera", "position": [0, 6, -6], "rotation": [40, 0, 0],
  "components": [{"type": "Camera", "clearMode": "SolidColor", "backgroundColor": [0, 0, 0], "depthTextureMode": "Depth"},
                 {"type": "PostProcessingBehaviour"},
                 {"type": "SkyDemo", "sunLight": "#Sun", "CloudOn": true, "CloudTexture": "Clouds.png", "Timeline": 12},
                 {"type": "HaloFlare", "onlyInLayer": -1, "layers": [{"scale": 1e30, "distance": -1e30, "color": [1, 1, 1]}]}]},
 {"name": "Sun", "rotation": [60, 20, 0], "components": [{"type": "Light", "fields": {"type": "Directional"}}]},
 {"name": "Ground", "scale": [20, 0.1, 20], "position": [0, -0.05, 0],
  "components": [{"type": "MeshFilter", "sharedMesh": "Cube"}, {"type": "MeshRenderer", "sharedMaterials": ["Ground.material"]}]},
 {"name": "Lamp", "position": [0, 1, 2], "components": [{"type": "HaloFlareLight"},
   {"type": "SinglePointLight", "Color": [1, 1, 1, 1], "Range": 1e30, "Intensity": -1e30}]},
 {"name": "Caustics", "components": [{"type": "CausticModule", "causticIntensity": -1,
   "ShadowParams": [1e30, 1e30, -1e30, 1e30], "causticFrames": ["Caustic0.png", "Caustic1.png"]}]},
 {"name": "Beam", "position": [0, 4, 3], "components": [{"type": "Lightbeam"}]}
]})");
    for (const char* value : {"0", "-1", "1e30", "0/0"}) {
        const auto run = game.Play("Wild",
                                   fmt::format(R"(
        local v = {}
        local post = Engine.SceneObject.Find("Main Camera"):GetComponent("PostProcessingBehaviour")
        local dof = post.depthOfFiledSettings
        dof.depthOfFiledFocusDistance, dof.depthOfFiledFocusRange = v, v
        dof.depthOfFiledSamplerScale, dof.depthOfFiledAperture = v, v
        post.depthOfFiledSettings = dof
        local fog = post.fogSettings
        fog.FogDensity, fog.StartDistance, fog.FogHeightFalloff, fog.FogHeight = v, v, v, v
        fog.ScatteringStartDistance = v
        post.fogSettings = fog
        local ao = post.basicAOSettings
        ao.Intensity, ao.Blend, ao.FallOff = v, v, v
        post.basicAOSettings = ao
        ZorbUtils.ShowDepthOfFiledEffect(1)
        ZorbUtils.ShowGlobalFogEffect(1)
        ZorbUtils.ShowBasicAOEffect(1)
        local sky = Engine.SceneObject.Find("Main Camera"):GetComponent("SkyDemo")
        sky.CloudParams = Vector4.New(v, v, v, v)
        sky:UpdateCloud(true)
        sky:UpdateTimeLine(v)
        sky:UpdateRainTime(v)
        sky:UpdateSnowTime(v))",
                                               value),
                                   {}, 8);
        const bool nan = value == std::string_view("0/0");
        SceneGame::Keep(run, fmt::format("wild-{}", nan ? "nan" : value));
        EXPECT_EQ(run.result.output.find("nan is not a number the sky can show") != std::string::npos, nan)
            << run.result.output;
    }
}

/// Rings spreading from a few points, as a rain-ripple texture.
Bytes Ripples() {
    constexpr int size = 64;
    Picture picture(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float ring = 0;
            for (int drop = 0; drop < 5; ++drop) {
                const float cx = Lattice(drop, 0, 64, 11) * size, cy = Lattice(drop, 1, 64, 11) * size;
                float dx = std::abs(x - cx), dy = std::abs(y - cy);
                dx = std::min(dx, size - dx);
                dy = std::min(dy, size - dy);
                const float d = std::hypot(dx, dy);
                if (d < 14) ring = std::max(ring, (0.5f + 0.5f * std::cos(d * 1.3f)) * (1 - d / 14));
            }
            const auto grey = static_cast<uint8_t>(ring * 255);
            picture.At(x, y) = {grey, grey, grey, 255};
        }
    }
    return picture.EncodePng();
}

// Rain on the standard surface: the ground darkens as it wets, and the ripple texture rings its puddles.
TEST(RenderSceneTest, RainWetsTheGroundAndRipplesIt) {
    GroundGame game;
    File::WriteAllBytes(game.folder.game / "Resources/Ripples.png", Ripples());
    game.folder.game.Write("Resources/Rain.scene", R"({"objects": [
 {"name": "Main Camera", "tag": "MainCamera", "position": [0, 3, -6], "rotation": [25, 0, 0],
  "components": [{"type": "Camera", "clearMode": "SolidColor", "backgroundColor": [0.3, 0.35, 0.4]}]},
 {"name": "Sun", "rotation": [20, 0, 0], "components": [{"type": "Light", "fields": {"type": "Directional"}}]},
 {"name": "Ground", "scale": [20, 0.1, 20], "position": [0, -0.05, 0],
  "components": [{"type": "MeshFilter", "sharedMesh": "Cube"}, {"type": "MeshRenderer", "sharedMaterials": ["Ground.material"]}]},
 {"name": "Weather", "children": [
   {"name": "Rain", "active": false, "components": [{"type": "RainController", "RainOn": true, "rainTexture": "Ripples.png"}]}]}
]})");
    const auto dry = game.Play("Rain", "");
    const auto wet = game.Play(
        "Rain", R"(Engine.SceneObject.Find("Weather").transform:Find("Rain").sceneObject:SetActive(true))");
    SceneGame::Keep(dry, "rain-off");
    SceneGame::Keep(wet, "rain-on");
    // The near ground, below the middle of the picture.
    const Picture dryGround = Crop(dry.picture, width / 4, height / 10, width * 3 / 4, height / 3);
    const Picture wetGround = Crop(wet.picture, width / 4, height / 10, width * 3 / 4, height / 3);
    EXPECT_LT(Brightness(wetGround, 0, 0, wetGround.width, wetGround.height),
              Brightness(dryGround, 0, 0, dryGround.width, dryGround.height) - 0.05f)
        << "darker when wet";
    const auto spread = [](const Picture& p) {
        float darkest = 1, brightest = 0;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                darkest = std::min(darkest, Color(p.At(x, y)).Grayscale());
                brightest = std::max(brightest, Color(p.At(x, y)).Grayscale());
            }
        }
        return brightest - darkest;
    };
    EXPECT_LT(spread(dryGround), 0.01f) << "dry ground is even";
    EXPECT_GT(spread(wetGround), 0.02f) << "the ripples show";
}

}  // namespace
}  // namespace zorb
