#include "engine/base/File.h"
#include "engine/graphics/RenderSettings.h"
#include "render/PostSceneTest.h"
#include "render/flare/HaloFlare.h"
#include "render/light/LightManager.h"
#include "render/shadow/BlobShadows.h"
#include "render/sky/SkyManager.h"
#include "render/sky/WeatherComponents.h"
#include "render/water/Water.h"
#include "support/Paths.h"

namespace zorb {
namespace {

/// A little courtyard under the procedural sky, lit by its sun, drawn with the standard scene surface.
class EnvironmentSheet : public EngineTest {
public:
    static constexpr int width = 256;
    static constexpr int height = 144;

    Ref<Camera> camera = Spawn<Camera>();
    Ref<Light> sun = Spawn<Light>();
    Ref<SkyManager> sky;

    EnvironmentSheet() {
        camera->GetSceneObject().tag = "MainCamera";
        camera->GetTransform().SetPosition({0, 2.4f, -3});
        camera->GetTransform().SetEulerAngles({4, 0, 0});
        camera->targetTexture = New<RenderTexture>(width, height, 24);
        camera->farClipPlane = 500;
        sun->GetTransform().SetEulerAngles(
            {50, 285, 0});  // From the right, a little behind: shadows fall to the left.
        RenderSettings::Get().ambientLight = {0.35f, 0.38f, 0.45f};

        Surface(PrimitiveType::Cube, {0.42f, 0.4f, 0.36f}, {0, -0.05f, 10}, {30, 0.1f, 40});
        Surface(PrimitiveType::Cube, {0.75f, 0.3f, 0.2f}, {-2.2f, 0.75f, 2}, {1.5f, 1.5f, 1.5f});
        Surface(PrimitiveType::Cube, {0.8f, 0.75f, 0.6f}, {2.5f, 1.5f, 7}, {2.5f, 3, 2.5f});
        Surface(PrimitiveType::Sphere, {0.3f, 0.55f, 0.3f}, {0.3f, 0.9f, 4}, {1.8f, 1.8f, 1.8f});
        for (int i = 0; i < 6; ++i) {
            Surface(PrimitiveType::Cube, {0.55f, 0.52f, 0.5f}, {-6.0f + i * 2.4f, 2, 28}, {1.2f, 4, 1.2f});
        }

        const Ref<BlobShadows> shadows = camera->GetSceneObject().AddComponent<BlobShadows>();
        shadows->dirLight = sun;
        shadows->cullingMask = allLayers;
        shadows->shadowDistance = 25;
        shadows->maxSize = 20;
        camera->GetSceneObject().AddComponent<LightManager>();
        const Ref<CustomPointLight> lamp = Spawn<CustomPointLight>();
        lamp->GetTransform().SetPosition({-1.2f, 1.2f, 0.6f});
        lamp->Color = {1, 0.6f, 0.25f, 1};
        lamp->Range = 3.5f;
        lamp->Intensity = 1.5f;
        lamp->GetSceneObject().AddComponent<HaloFlareLight>();
        const Ref<HaloFlare> flare = camera->GetSceneObject().AddComponent<HaloFlare>();
        flare->onlyInLayer = allLayers;
        flare->primaryColor = {1, 0.7f, 0.4f, 1};
        flare->layers[0].scale = 0.22f;
        HaloFlareLayer streak, ghost, far;
        streak.anamorphic = true;
        streak.scale = 0.12f;
        streak.color = {1, 0.6f, 0.3f, 0.6f};
        ghost.distance = 0.8f;
        ghost.scale = 0.06f;
        ghost.color = {0.4f, 0.6f, 1, 0.5f};
        far.distance = 1.6f;
        far.scale = 0.1f;
        far.color = {0.5f, 1, 0.6f, 0.35f};
        flare->layers.insert(flare->layers.end(), {streak, ghost, far});

        // A pool in front on the right, which mirrors the tall box and the sky.
        const Ref<SceneObject> pool = Primitives::Create(PrimitiveType::Plane);
        pool->GetTransform().SetPosition({2.8f, 0.02f, 1.5f});
        pool->GetTransform().SetLocalScale({0.55f, 1, 0.5f});
        pool->GetComponent<MeshRenderer>()->SetSharedMaterial(New<Material>(Shader::Get("Scene/Ocean")));
        pool->AddComponent<Water>()->m_WaterMode = WaterMode::Reflective;

        // Held inactive until its fields are in: the manager remembers the sun's bearing when it is created.
        const Ref<SceneObject> holder = New<SceneObject>("Sky");
        holder->SetActive(false);
        sky = holder->AddComponent<SkyManager>();
        const Ref<Mesh> dome = New<Mesh>();
        dome->CopyFrom(*Primitives::GetMesh(PrimitiveType::Sphere));
        sky->m_SkyMesh = dome;
        sky->m_SkyMaterial = New<Material>(Shader::Get("Environment/Sky"));
        sky->sunLight = sun;
        sky->DayAndNight.Reset();
        sky->Snow.ResetSnow();
        sky->Rain.ResetRain();
        sky->m_RainIntensity = 0;
        sky->fog = false;
        const Ref<SkyCloud> clouds = holder->AddComponent<SkyCloud>();
        const Ref<Mesh> cloudDome = New<Mesh>();
        cloudDome->CopyFrom(*Primitives::GetMesh(PrimitiveType::Sphere));
        clouds->m_CloudMesh = cloudDome;
        clouds->CloudMaterial = New<Material>(Shader::Get("Environment/Clouds"));
        clouds->brightness = 0.3f;
    }

    static void Surface(PrimitiveType type, const Color& color, Vector3 position, Vector3 scale) {
        const Ref<SceneObject> shape = Primitives::Create(type);
        const Ref<Material> material = New<Material>(Shader::Get("Environment/Standard"));
        material->SetMainColor(color);
        shape->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        shape->GetTransform().SetPosition(position);
        shape->GetTransform().SetLocalScale(scale);
    }

    Picture Frame() {
        Step(2);
        return camera->targetTexture->ReadPixels();
    }
};

TEST_F(EnvironmentSheet, DawnNoonNightRainSnowAndFog) {
    sky->GetSceneObject().SetActive(true);
    constexpr int columns = 3;
    Picture sheet(width * columns, height * 2);
    int index = 0;
    const auto tile = [&](const Picture& picture) {
        const int x0 = (index % columns) * width, y0 = sheet.height - (index / columns + 1) * height;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) sheet.At(x0 + x, y0 + y) = picture.At(x, y);
        }
        ++index;
        return picture;
    };

    // The scene's ambient follows the time of day, as a level's lighting script would set it.
    Color& ambient = RenderSettings::Get().ambientLight;
    sky->Timeline = 7;
    ambient = {0.55f, 0.4f, 0.4f};
    const Picture dawn = tile(Frame());
    sky->Timeline = 12;
    const Picture noon = tile(Frame());
    sky->Timeline = 0.5f;
    ambient = {0.05f, 0.07f, 0.14f};
    const Picture night = tile(Frame());
    sky->Timeline = 12;
    ambient = {0.35f, 0.38f, 0.45f};
    sky->m_RainIntensity = 0.5f;
    const Picture rain = tile(Frame());
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled("RAIN_ON"));
    sky->m_RainIntensity = 0;
    sky->m_SnowLevel = 0.5f;
    Shader::Globals().EnableKeyword("SNOW_ON");
    const Picture snow = tile(Frame());
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled("RAIN_ON"));
    Shader::Globals().DisableKeyword("SNOW_ON");
    sky->m_SnowLevel = 0;
    // A misty morning: the scene shortens the fog distance.
    sky->Timeline = 10;
    sky->DayAndNight.FogDistance = FlatCurve({{0, 19}, {1, 19}});
    const Picture clear = Frame();
    sky->fog = true;
    const Picture fog = tile(Frame());
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled("GLOBALFOG_ON"));
    File::WriteAllBytes(BuildPath("tests/render-environment-sheet.png"), sheet.EncodePng());

    // Noon is brighter than the night, and snow whiter than rain.
    EXPECT_GT(Brightness(noon, 0, 0, width, height), Brightness(night, 0, 0, width, height) + 0.1f);
    EXPECT_GT(Brightness(snow, 0, 0, width, height / 2), Brightness(rain, 0, 0, width, height / 2));
    EXPECT_GT(LargestDifference(dawn, noon), 30);
    // The far pillars fade into the mist: they come nearer the brightness of the sky behind them.
    const auto apart = [](const Picture& p) {
        return std::abs(Brightness(p, 95, 50, 140, 72) - Brightness(p, 95, 110, 140, 140));
    };
    EXPECT_LT(apart(fog), apart(clear));
}

// The weather blends its colours into the sky's: starting rain or snow at the same hour bakes the sky again.
TEST_F(EnvironmentSheet, StartingRainOrSnowRebakesTheSky) {
    sky->GetSceneObject().SetActive(true);
    sky->Timeline = 12;
    Step(1);
    const Color clear = sky->lookupTexture->GetPixel(64, 64);
    sky->m_RainIntensity = 0.5f;
    Step(1);
    const Color rain = sky->lookupTexture->GetPixel(64, 64);
    EXPECT_FALSE(IsNear(rain, clear));
    sky->m_RainIntensity = 0;
    sky->m_SnowLevel = 0.5f;
    Step(1);
    EXPECT_FALSE(IsNear(sky->lookupTexture->GetPixel(64, 64), rain));
}

TEST_F(EnvironmentSheet, TheReflectionProbeRendersAtEachBakeOnly) {
    const Ref<ReflectionProbe> probe = sky->GetSceneObject().AddComponent<ReflectionProbe>();
    probe->resolution = 16;
    sky->reflectionProbe = probe;
    sky->Timeline = 12;
    sky->GetSceneObject().SetActive(true);
    EXPECT_EQ(probe->mode, ReflectionProbeMode::Realtime);
    EXPECT_EQ(probe->refreshMode, ReflectionProbeRefreshMode::ViaScripting);
    ASSERT_TRUE(probe->Texture());
    Step(2);
    const auto rendersInAFrame = [&] {
        const int64_t before = Graphics::Counters().cameraRenders;
        Step();
        return Graphics::Counters().cameraRenders - before;
    };
    const int64_t steady = rendersInAFrame();
    EXPECT_EQ(rendersInAFrame(), steady);
    sky->Timeline = 20;
    EXPECT_GT(rendersInAFrame(), steady);
    EXPECT_FLOAT_EQ(probe->intensity, sky->ReflectionIntensity());
    EXPECT_EQ(rendersInAFrame(), steady);
}

}  // namespace
}  // namespace zorb
