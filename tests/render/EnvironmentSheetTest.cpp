/*
 * Builds one outdoor scene in a test fixture, renders it at several hours and in several kinds of
 * weather, tiles the frames into a PNG and compares their brightness. The constructor makes the
 * geometry first, then the lights and shadows, then the sky; the lamp light needs the lamp head
 * that the geometry step leaves behind. The sky's holder stays inactive after construction, so a
 * test activates it before stepping. A finished picture takes two steps, with the ambient light
 * measured from the sky's probe in between. Two further tests use the same scene to check when the
 * sky's lookup texture and its reflection probe are redone.
 */
#include "engine/base/File.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/RenderSettings.h"
#include "render/PostSceneTest.h"
#include "render/flare/HaloFlare.h"
#include "render/light/LightManager.h"
#include "render/light/LightProbeUtility.h"
#include "render/shadow/BlobShadows.h"
#include "render/sky/SkyManager.h"
#include "render/sky/WeatherComponents.h"
#include "render/water/Water.h"
#include "support/Paths.h"

namespace zorb {
namespace {

/// A small walled square under the procedural sky: flagstones, a pool that mirrors the colonnade, a lamp post
/// with its flare, crates, a statue and trees before a house and a tower, hills far off. The sun lights it,
/// the sky's reflection probe gives it its ambient light, and everything uses the standard scene surface.
class EnvironmentSheet : public EngineTest {
public:
    // Size of one rendered frame and so of one tile. The pixel rectangles compared in the tests
    // are absolute positions within 384 by 216, so another size or camera pose would need new
    // rectangles.
    static constexpr int width = 384;
    static constexpr int height = 216;

    Ref<Camera> camera = Spawn<Camera>();
    Ref<Light> sun = Spawn<Light>();
    Ref<SceneObject> square = New<SceneObject>("Square");
    Ref<SkyManager> sky;
    Ref<ReflectionProbe> skyProbe;
    // Made the current probes in BuildSky, but filled only by MeasureAmbient, once the sky's probe
    // has a texture to measure.
    Ref<LightProbes> probes = New<LightProbes>();

    EnvironmentSheet() {
        camera->GetSceneObject().tag = "MainCamera";
        camera->GetTransform().SetPosition({0.5f, 2.1f, -7});
        camera->GetTransform().SetEulerAngles({4, -3, 0});
        camera->fieldOfView = 52;
        camera->targetTexture = New<RenderTexture>(width, height, 24);
        camera->farClipPlane = 500;
        sun->GetTransform().SetEulerAngles({50, 280, 0});  // From the right, a touch from behind.
        RenderSettings::Get().ambientLight = {0.3f, 0.32f, 0.38f};
        // BuildSquare must come before BuildLightsAndShadows: it sets lampHead, which the latter
        // dereferences to place the lamp.
        BuildSquare();
        BuildLightsAndShadows();
        BuildSky();
    }

    /// A texture drawn texel by texel, tiled, with mip levels.
    static Ref<Texture2D> Painted(int size, const std::function<Color(int, int)>& texel) {
        // The last argument asks for mip levels, which the trilinear filter below blends between;
        // the ground repeats its texture so often that distant tiles would shimmer without them.
        const Ref<Texture2D> texture = New<Texture2D>(size, size, TextureFormat::RGBA32, true);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) texture->SetPixel(x, y, texel(x, y));
        }
        texture->filterMode = FilterMode::Trilinear;
        texture->Apply();
        return texture;
    }

    // A repeatable pseudo-random value from 0 to 0.999 for a texel. It depends on nothing but its
    // arguments, so the textures come out the same in each run; the seed keeps the patterns of
    // different textures apart.
    static float Grain(int x, int y, int seed) {
        // Unsigned arithmetic, so that overflow wraps in a defined way instead of being undefined
        // as it is for int.
        const uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                           static_cast<uint32_t>(seed) * 982451653u;
        // The product is taken before the remainder, since the two operators bind equally and run
        // left to right. The remainder is 0 to 999, hence a result below 1; with x, y and seed at
        // 0 the hash is 0 and so is the result.
        return static_cast<float>((h ^ (h >> 13)) * 1274126177u % 1000) / 1000.0f;
    }

    // Makes a new material at each call, so a caller can go on changing its own, as the lamp's
    // glass does with its emission. Without a texture the main texture is left untouched, while
    // tiling and smoothness are still set.
    Ref<Material> Surface(const Color& color, const Ref<Texture2D>& texture = nullptr,
                          Vector2 tiling = {1, 1}, float smoothness = 0.1f) {
        const Ref<Material> material = New<Material>(Shader::Get("Environment/Standard"));
        material->SetMainColor(color);
        if (texture) material->SetMainTexture(texture);
        material->SetTextureScale("_MainTex", tiling);
        material->SetFloat("_Smoothness", smoothness);
        return material;
    }

    // Creates a primitive as a child of the square. The material is shared, not copied: changing
    // the stone material later would change the pool's rim, the columns and the plinth together.
    Ref<SceneObject> Shape(PrimitiveType type, const Ref<Material>& material, Vector3 position, Vector3 scale,
                           Vector3 angles = {}) {
        const Ref<SceneObject> shape = Primitives::Create(type);
        shape->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        shape->GetTransform().SetParent(&square->GetTransform());
        shape->GetTransform().SetPosition(position);
        shape->GetTransform().SetEulerAngles(angles);
        shape->GetTransform().SetLocalScale(scale);
        return shape;
    }

    void BuildSquare() {
        // Flagstones of slightly different greys with dark joints, two to a texture.
        const Ref<Texture2D> flags = Painted(128, [](int x, int y) {
            // Numbers the four stones of the 128-texel tile 0 to 3, so that a stone has one tone
            // throughout: texel (70, 100) gives 1 + 2 * 1 = 3.
            const int stone = (x / 64) + 2 * (y / 64);
            // Only the two low edges of a stone are dark; the next stone, or the next repeat of
            // the texture, supplies the joint on the other sides.
            const bool joint = x % 64 < 2 || y % 64 < 2;
            // One step per stone plus a finer step per texel: the tone stays between 0.78 and
            // 0.98, so no channel is cut off at 1.
            const float tone = 0.82f + 0.12f * Grain(stone, 0, 3) + 0.08f * (Grain(x, y, 1) - 0.5f);
            return joint ? Color(0.35f, 0.33f, 0.3f) : Color(tone, tone * 0.97f, tone * 0.92f);
        });
        const Ref<Texture2D> plaster = Painted(64, [](int x, int y) {
            // Halving the coordinates gives grains two texels wide, with tones from 0.9 to 1, so
            // the material's own colour dominates.
            const float tone = 0.9f + 0.1f * Grain(x / 2, y / 2, 5);
            return Color(tone, tone, tone);
        });
        const Ref<Texture2D> planks = Painted(64, [](int x, int y) {
            // One dark row in 16 divides the 64 texels into four planks, and a frame two texels
            // wide runs round the edge of the crate's face.
            const bool seam = y % 16 < 1 || x < 2 || x > 61 || y < 2 || y > 61;
            // Dividing only x stretches the grain into dashes eight texels long and one high,
            // which run along the planks.
            const float tone = 0.8f + 0.2f * Grain(x / 8, y, 7);
            return seam ? Color(0.3f, 0.22f, 0.15f) : Color(tone, tone, tone);
        });
        const Ref<Texture2D> leaves = Painted(64, [](int x, int y) {
            const float tone = 0.7f + 0.3f * Grain(x / 3, y / 3, 9);
            return Color(tone * 0.9f, tone, tone * 0.85f);
        });
        // The slab is 200 units wide and the texture repeats 100 times, so a repeat covers 2 units
        // and a flagstone 1.
        const Ref<Material> ground = Surface({0.6f, 0.56f, 0.5f}, flags, {100, 100}, 0.15f);
        const Ref<Material> stone = Surface({0.8f, 0.77f, 0.7f}, plaster, {1, 1}, 0.12f);
        const Ref<Material> wall = Surface({0.93f, 0.86f, 0.74f}, plaster, {2, 2}, 0.05f);
        const Ref<Material> roof = Surface({0.62f, 0.28f, 0.18f}, plaster, {3, 3}, 0.1f);
        const Ref<Material> wood = Surface({0.62f, 0.42f, 0.26f}, planks, {1, 1}, 0.08f);
        const Ref<Material> foliage = Surface({0.28f, 0.5f, 0.22f}, leaves, {2, 2}, 0.05f);
        const Ref<Material> bark = Surface({0.35f, 0.25f, 0.18f});
        const Ref<Material> bronze = Surface({0.36f, 0.55f, 0.45f}, nullptr, {1, 1}, 0.6f);
        const Ref<Material> iron = Surface({0.12f, 0.12f, 0.13f}, nullptr, {1, 1}, 0.5f);
        const Ref<Material> hills = Surface({0.34f, 0.45f, 0.3f});

        // Centred 0.05 below zero with a thickness of 0.1, which puts the top of the ground at y =
        // 0; the heights below are measured from there.
        Shape(PrimitiveType::Cube, ground, {0, -0.05f, 40}, {200, 0.1f, 200});
        // The pool, framed by a stone rim; its water mirrors what stands behind it.
        const Vector3 pool{2.2f, 0, 0.6f};
        const Vector2 inside{3.4f, 2.4f};
        // The front and back rims are 0.6 longer than the water, to close the corners beside the
        // two side rims, each 0.3 thick. The offset of 0.15 is half that thickness, so the inner
        // faces meet the water's edge exactly.
        Shape(PrimitiveType::Cube, stone, pool + Vector3(0, 0.12f, -inside.y / 2 - 0.15f),
              {inside.x + 0.6f, 0.24f, 0.3f});
        Shape(PrimitiveType::Cube, stone, pool + Vector3(0, 0.12f, inside.y / 2 + 0.15f),
              {inside.x + 0.6f, 0.24f, 0.3f});
        Shape(PrimitiveType::Cube, stone, pool + Vector3(-inside.x / 2 - 0.15f, 0.12f, 0),
              {0.3f, 0.24f, inside.y});
        Shape(PrimitiveType::Cube, stone, pool + Vector3(inside.x / 2 + 0.15f, 0.12f, 0),
              {0.3f, 0.24f, inside.y});
        // Not made through Shape, so the water does not become a child of the square and keeps its
        // own shader and layer.
        const Ref<SceneObject> water = Primitives::Create(PrimitiveType::Plane);
        water->GetTransform().SetPosition(pool + Vector3(0, 0.14f, 0));
        // The plane primitive measures 10 by 10 units, hence the division: 3.4 / 10 = 0.34. At a
        // height of 0.14 the water lies 0.1 below the top of the rim.
        water->GetTransform().SetLocalScale({inside.x / 10, 1, inside.y / 10});
        water->GetComponent<MeshRenderer>()->SetSharedMaterial(New<Material>(Shader::Get("Scene/Ocean")));
        water->AddComponent<Water>()->m_WaterMode = WaterMode::Reflective;
        // The layer lets the sky's reflection probe leave the water out through its culling mask.
        water->SetLayer(waterLayer);

        // A colonnade across the square, and a house and a tower behind it.
        for (int i = 0; i < 6; ++i) {
            // Columns stand at x = -5, -3, -1, 1, 3 and 5. The cylinder primitive is 2 units tall,
            // so a scale of 1.8 gives 3.6, and a centre at 1.8 puts its foot on the ground.
            const float x = -5.0f + i * 2.0f;
            Shape(PrimitiveType::Cylinder, stone, {x, 1.8f, 9}, {0.5f, 1.8f, 0.5f});
            Shape(PrimitiveType::Cube, stone, {x, 0.1f, 9}, {0.8f, 0.2f, 0.8f});
        }
        // The beam rests on the columns: 3.85 less half its height of 0.5 is 3.6, their top.
        Shape(PrimitiveType::Cube, stone, {0, 3.85f, 9}, {11.2f, 0.5f, 0.9f});
        Shape(PrimitiveType::Cube, wall, {-6.5f, 2.5f, 15}, {8, 5, 5});
        // A square bar turned by 45 degrees makes the gable. Half its diagonal is about 2.55, so
        // the ridge is near y = 7.55, while the lower half sinks into the house apart from 0.2 at
        // either end.
        Shape(PrimitiveType::Cube, roof, {-6.5f, 5, 15}, {3.6f, 3.6f, 5.4f}, {0, 0, 45});
        Shape(PrimitiveType::Cube, wall, {5.5f, 4.5f, 16}, {2.6f, 9, 2.6f});
        Shape(PrimitiveType::Cube, roof, {5.5f, 9.2f, 16}, {3, 0.5f, 3});
        Shape(PrimitiveType::Cube, wall, {-8.5f, 0.6f, 5}, {0.5f, 1.2f, 14});

        // Crates, a statue on its plinth, trees.
        Shape(PrimitiveType::Cube, wood, {-3.2f, 0.4f, 0.2f}, {0.8f, 0.8f, 0.8f}, {0, 20, 0});
        Shape(PrimitiveType::Cube, wood, {-4, 0.3f, 0.9f}, {0.6f, 0.6f, 0.6f}, {0, -10, 0});
        // Stands on the larger crate: that one's top is at 0.8, and half of this one's size is
        // 0.25.
        Shape(PrimitiveType::Cube, wood, {-3.3f, 1.05f, 0.3f}, {0.5f, 0.5f, 0.5f}, {0, 50, 0});
        // The plinth's top is at 1.1, where the sphere above it, with a radius of 0.45 and its
        // centre at 1.55, touches it.
        Shape(PrimitiveType::Cube, stone, {-0.4f, 0.55f, 4.2f}, {0.9f, 1.1f, 0.9f});
        Shape(PrimitiveType::Sphere, bronze, {-0.4f, 1.55f, 4.2f}, {0.9f, 0.9f, 0.9f});
        for (const Vector3& at : {Vector3(-4.8f, 0, 6.5f), Vector3(8, 0, 11), Vector3(2.6f, 0, 12.5f)}) {
            // The trunk reaches y = 2 and the lower crown starts at 1.6, so they overlap and no
            // gap shows; the second crown overlaps the first in the same way.
            Shape(PrimitiveType::Cylinder, bark, at + Vector3(0, 1, 0), {0.3f, 1, 0.3f});
            Shape(PrimitiveType::Sphere, foliage, at + Vector3(0, 2.6f, 0), {2.4f, 2, 2.4f});
            Shape(PrimitiveType::Sphere, foliage, at + Vector3(0.4f, 3.5f, 0.2f), {1.6f, 1.4f, 1.6f});
        }
        // The lamp post; its lamp is lit below.
        Shape(PrimitiveType::Cylinder, iron, {-1.6f, 1.1f, -1}, {0.09f, 1.1f, 0.09f});
        Shape(PrimitiveType::Cube, iron, {-1.6f, 0.1f, -1}, {0.3f, 0.2f, 0.3f});
        const Ref<Material> glass = Surface({1, 0.85f, 0.6f});
        glass->SetColor("_EmissionColor", {0.9f, 0.6f, 0.3f, 1});
        // The post ends at 2.2 and the head has a radius of 0.12, so it sits on top. It is kept in
        // a field because the light is placed from its position.
        lampHead = Shape(PrimitiveType::Sphere, glass, {-1.6f, 2.32f, -1}, {0.24f, 0.24f, 0.24f});

        // Hills far away, for the air in between to colour.
        Shape(PrimitiveType::Sphere, hills, {-60, -14, 150}, {140, 40, 60});
        Shape(PrimitiveType::Sphere, hills, {70, -20, 170}, {160, 55, 60});

        // The square takes its ambient light from the probes through its materials.
        square->AddComponent<LightProbeUtility>();
    }

    void BuildLightsAndShadows() {
        const Ref<BlobShadows> shadows = camera->GetSceneObject().AddComponent<BlobShadows>();
        shadows->dirLight = sun;
        // The sky and the falling weather cast no shadow.
        shadows->cullingMask = ~(LayerMask::Of(skyLayer) | LayerMask::Of(weatherLayer));
        shadows->shadowDistance = 22;
        shadows->maxSize = 18;
        shadows->shadowResolution = 2048;
        camera->GetSceneObject().AddComponent<LightManager>();
        const Ref<CustomPointLight> lamp = Spawn<CustomPointLight>();
        // Takes the position once; the light is not a child of the lamp head and would stay behind
        // if the head were moved later.
        lamp->GetTransform().SetPosition(lampHead->GetTransform().Position());
        lamp->Color = {1, 0.62f, 0.3f, 1};
        lamp->Range = 4.5f;
        lamp->Intensity = 1.1f;
        lamp->GetSceneObject().AddComponent<HaloFlareLight>();
        const Ref<HaloFlare> flare = camera->GetSceneObject().AddComponent<HaloFlare>();
        flare->onlyInLayer = allLayers;
        flare->primaryColor = {1, 0.75f, 0.45f, 1};
        // Relies on a new flare already having one layer; the three below are added after it.
        flare->layers[0].scale = 0.12f;
        HaloFlareLayer streak, ghost, far;
        streak.anamorphic = true;
        streak.scale = 0.09f;
        streak.color = {1, 0.6f, 0.35f, 0.45f};
        ghost.distance = 0.8f;
        ghost.scale = 0.05f;
        ghost.color = {0.4f, 0.6f, 1, 0.35f};
        far.distance = 1.6f;
        far.scale = 0.08f;
        far.color = {0.5f, 1, 0.6f, 0.25f};
        // The list receives copies, so the fields of the local layers have to be set before this
        // point.
        flare->layers.insert(flare->layers.end(), {streak, ghost, far});
    }

    void BuildSky() {
        // Held inactive until its fields are in: the manager remembers the sun's bearing when it is created.
        const Ref<SceneObject> holder = New<SceneObject>("Sky");
        // Nothing in the fixture switches the holder on again; that is left to the tests.
        holder->SetActive(false);
        holder->GetTransform().SetPosition({0, 1.5f, 4});
        skyProbe = holder->AddComponent<ReflectionProbe>();
        skyProbe->size = {80, 40, 80};
        skyProbe->resolution = 32;
        // Falling rain or snow and the mirroring pool would otherwise enter the cube that the
        // ambient light is measured from.
        skyProbe->cullingMask = ~(LayerMask::Of(waterLayer) | LayerMask::Of(weatherLayer));
        sky = holder->AddComponent<SkyManager>();
        const Ref<Mesh> dome = New<Mesh>();
        // The dome gets its own copy of the sphere, so changes to it cannot reach the mesh that
        // other spheres draw with; the cloud dome is treated alike.
        dome->CopyFrom(*Primitives::GetMesh(PrimitiveType::Sphere));
        sky->m_SkyMesh = dome;
        sky->m_SkyMaterial = New<Material>(Shader::Get("Environment/Sky"));
        sky->sunLight = sun;
        sky->reflectionProbe = skyProbe;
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
        // Kept so that Weather can change the cover; Weather therefore works only after this has
        // run.
        cloudMaterial = clouds->CloudMaterial;
        LightProbes::SetCurrent(probes);
        // The unevenness of wet ground, as the weather publishes it: soft random bumps.
        Shader::Globals().SetTexture("_RainRipples", Painted(64, [](int x, int y) {
                                         // The remainder wraps the 8 by 8 lattice of random values
                                         // so that the texture tiles without a seam. For texel
                                         // (60, 4), i is 7 and u is 0.5: columns 7 and 8 are
                                         // mixed, and column 8 is column 0 again.
                                         const auto at = [](int i, int j) { return Grain(i % 8, j % 8, 11); };
                                         const float u = (x % 8) / 8.0f, v = (y % 8) / 8.0f;
                                         const int i = x / 8, j = y / 8;
                                         const float bump =
                                             glm::mix(glm::mix(at(i, j), at(i + 1, j), u),
                                                      glm::mix(at(i, j + 1), at(i + 1, j + 1), u), v);
                                         return Color(bump, 0.5f, 0.5f);
                                     }));

        // Rain as thin streaks, snow as soft flakes; each falls through a box over the square when shown.
        rainfall = Falling(Painted(32,
                                   [](int x, int y) {
                                       // Centred between texels 15 and 16, which get 1 - 0.5 / 1.5
                                       // = 0.67; texel 14 is already at 0, so the streak is two
                                       // texels wide. The sine fades it out toward both ends.
                                       const float across = std::max(0.0f, 1 - std::abs(x - 15.5f) / 1.5f);
                                       return Color(1, 1, 1, across * std::sin(y / 31.0f * 3.14159f));
                                   }),
                           {0.75f, 0.8f, 0.85f, 0.5f}, 0.35f, 11, 5000);
        snowfall = Falling(Painted(32,
                                   [](int x, int y) {
                                       // Opacity falls from the centre to 0 at the edge. In the
                                       // corners the distance is about 1.41 and the term -1, which
                                       // the clamp turns into 0.
                                       const float away = glm::length(Vector2(x - 15.5f, y - 15.5f)) / 15.5f;
                                       return Color(1, 1, 1, Clamp01(1 - away * away));
                                   }),
                           {1, 1, 1, 0.8f}, 0.04f, 1.2f, 600);
    }

    // Sets up one kind of precipitation and leaves it inactive until Show. Lifetime and particle
    // limit both follow from the speed, so rain and snow fall equally far.
    Ref<ParticleSystem> Falling(const Ref<Texture2D>& texture, const Color& color, float size, float speed,
                                float rate) {
        const Ref<SceneObject> holder = New<SceneObject>("Precipitation");
        holder->SetLayer(weatherLayer);
        holder->GetTransform().SetPosition({0, 6, 3});
        holder->GetTransform().SetEulerAngles({90, 0, 0});  // Emits along its z axis: straight down.
        const Ref<ParticleSystem> particles = holder->AddComponent<ParticleSystem>();
        particles->shape = ParticleShape::Box;
        particles->shapeRadius = 7;
        particles->startSpeed = speed;
        particles->startSize = size;
        // Time is distance over speed for a fall of 14 units: about 1.27 seconds for rain at 11,
        // 11.7 for snow at 1.2. Show uses the same 14 and has to change with it.
        particles->startLifetime = 14 / speed;
        particles->startColor = color;
        particles->rateOverTime = rate;
        // Rate times lifetime is the number alive in steady fall, and 100 more keep the limit from
        // cutting off emission. Rain: 5000 * 14 / 11 = 6363, plus 100 is 6463.
        particles->maxParticles = static_cast<int>(rate * 14 / speed) + 100;
        const Ref<Material> material = New<Material>(Shader::Get("Particles/Additive"));
        material->SetMainTexture(texture);
        particles->SetSharedMaterial(material);
        holder->SetActive(false);
        return particles;
    }

    /// Lets it rain or snow, already in full fall.
    static void Show(const Ref<ParticleSystem>& particles, bool on) {
        particles->GetSceneObject().SetActive(on);
        // Runs one whole lifetime ahead, so the first picture shows the fall at its full depth and
        // not just the particles emitted since it began.
        if (on) particles->Simulate(14 / particles->startSpeed);
    }

    /// As a level's lighting would: the light around the square is measured from the sky's probe.
    void MeasureAmbient() {
        // Without a probe texture the ambient probes keep what they had.
        if (!skyProbe->Texture()) return;
        // Half of what the sky gives: the sun should stay several times brighter than the air around.
        Harmonics harmonics = LightProbes::FromCube(*skyProbe->Texture());
        for (Vector3& term : harmonics) term *= 0.5f;
        // A single probe at the point where BuildSky places the reflection probe; the two
        // positions belong together.
        probes->Set({Vector3(0, 1.5f, 4)}, {harmonics});
    }

    // The first step lets the sky and its probe take up the new settings, and the second draws
    // with the ambient light measured from them. With one step the picture would still carry the
    // ambient light of the previous setting.
    Picture Frame() {
        Step();
        MeasureAmbient();
        Step();
        return camera->targetTexture->ReadPixels();
    }

private:
    static constexpr int skyLayer = 1;  // Where the sky manager and the clouds draw their domes.
    static constexpr int waterLayer = 4;
    static constexpr int weatherLayer = 8;
    Ref<SceneObject> lampHead;

public:
    Ref<Material> cloudMaterial;
    Ref<ParticleSystem> rainfall;
    Ref<ParticleSystem> snowfall;

    /// What a level sets with its weather: how strong the sun or moon is, and how much of the sky is cloud.
    void Weather(float sunIntensity, float coverage) {
        sun->intensity = sunIntensity;
        cloudMaterial->SetFloat("_Coverage", coverage);
    }
};

TEST_F(EnvironmentSheet, DawnNoonNightRainSnowAndFog) {
    sky->GetSceneObject().SetActive(true);
    constexpr int columns = 3;
    // Three by two tiles, filled exactly by six pictures; a seventh would get a negative y0 and
    // fall outside the sheet.
    Picture sheet(width * columns, height * 2);
    int index = 0;
    const auto tile = [&](const Picture& picture) {
        // Rows count from the bottom, so the first three pictures go into the upper half: index 0
        // lands at (0, 216), index 4 at (384, 0).
        const int x0 = (index % columns) * width, y0 = sheet.height - (index / columns + 1) * height;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) sheet.At(x0 + x, y0 + y) = picture.At(x, y);
        }
        ++index;
        return picture;
    };

    sky->Timeline = 8;
    Weather(1.3f, 0.5f);
    const Picture dawn = tile(Frame());
    sky->Timeline = 12;
    Weather(1.2f, 0.6f);
    const Picture noon = tile(Frame());
    sky->Timeline = 0.5f;
    Weather(0.18f, 0.4f);
    const Picture night = tile(Frame());
    sky->Timeline = 12;
    sky->m_RainIntensity = 0.15f;
    Weather(0.55f, 0.85f);
    Show(rainfall, true);
    const Picture rain = tile(Frame());
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled("RAIN_ON"));
    sky->m_RainIntensity = 0;
    sky->m_SnowLevel = 0.5f;
    Weather(0.75f, 0.75f);
    Show(rainfall, false);
    Show(snowfall, true);
    // The test sets this keyword itself. It is global and stays on until disabled, so it is
    // switched off again before the fog pictures.
    Shader::Globals().EnableKeyword("SNOW_ON");
    const Picture snow = tile(Frame());
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled("RAIN_ON"));
    Shader::Globals().DisableKeyword("SNOW_ON");
    Show(snowfall, false);
    sky->m_SnowLevel = 0;
    // A misty morning: the scene shortens the fog distance.
    sky->Timeline = 10;
    Weather(1.1f, 0.3f);
    // Both keys hold 19, so the distance does not depend on the hour.
    sky->DayAndNight.FogDistance = FlatCurve({{0, 19}, {1, 19}});
    // Taken with the same hour, sun and clouds as the foggy picture, so that fog is the only
    // setting that differs. It is not put on the sheet.
    const Picture clear = Frame();
    sky->fog = true;
    const Picture fog = tile(Frame());
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled("GLOBALFOG_ON"));
    File::WriteAllBytes(BuildPath("tests/render-environment-sheet.png"), sheet.EncodePng());

    // Noon is brighter than the night, and snow whiter than rain.
    EXPECT_GT(Brightness(noon, 0, 0, width, height), Brightness(night, 0, 0, width, height) + 0.1f);
    // Compares only the lower half of the pictures, where the ground is, to keep most of the sky
    // out of the result.
    EXPECT_GT(Brightness(snow, 0, 0, width, height / 2), Brightness(rain, 0, 0, width, height / 2));
    EXPECT_GT(LargestDifference(dawn, noon), 30);
    // The colonnade fades into the mist: it comes nearer the brightness of the sky above it.
    const auto apart = [](const Picture& p) {
        return std::abs(Brightness(p, 165, 100, 230, 135) - Brightness(p, 300, 175, 380, 210));
    };
    // The contrast must drop by more than 40 percent: a gap of 0.20 in clear air has to shrink
    // below 0.12.
    EXPECT_LT(apart(fog), apart(clear) * 0.6f);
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
    // Compared with the rain's texel, not the clear one: the hour has not moved, so without a new
    // bake the old colour would still be there.
    EXPECT_FALSE(IsNear(sky->lookupTexture->GetPixel(64, 64), rain));
}

TEST_F(EnvironmentSheet, TheReflectionProbeRendersAtEachBakeOnly) {
    const Ref<ReflectionProbe> probe = skyProbe;
    sky->Timeline = 12;
    sky->GetSceneObject().SetActive(true);
    EXPECT_EQ(probe->mode, ReflectionProbeMode::Realtime);
    EXPECT_EQ(probe->refreshMode, ReflectionProbeRefreshMode::ViaScripting);
    // Checked before the first step: the texture must exist as soon as the sky is activated.
    ASSERT_TRUE(probe->Texture());
    // Lets the work caused by the activation finish, so that it is not counted in the steady
    // number below.
    Step(2);
    const auto rendersInAFrame = [&] {
        // The counter is a running total, so a frame's renders are the difference across one step.
        const int64_t before = Graphics::Counters().cameraRenders;
        Step();
        return Graphics::Counters().cameraRenders - before;
    };
    const int64_t steady = rendersInAFrame();
    EXPECT_EQ(rendersInAFrame(), steady);
    sky->Timeline = 20;
    // The jump from 12 to 20 forces a bake, whose probe renders come on top of the steady count;
    // the last check shows that they stop in the next frame.
    EXPECT_GT(rendersInAFrame(), steady);
    EXPECT_FLOAT_EQ(probe->intensity, sky->ReflectionIntensity());
    EXPECT_EQ(rendersInAFrame(), steady);
}

}  // namespace
}  // namespace zorb
