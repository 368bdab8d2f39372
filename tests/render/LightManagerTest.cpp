/*
 * Checks how point lights reach the shaders, by reading back the shared slots and global shader
 * values after stepping frames. A manager on the camera fills four slots from the lights in view,
 * in order of creation or sorted, and does so only once its waiting time has passed, so several
 * tests step more than one frame. The other tests cover an intensity curve and a light that
 * publishes itself without the manager.
 */
#include "engine/graphics/Shader.h"
#include "engine/scene/Time.h"
#include "render/PostSceneTest.h"
#include "render/light/LightManager.h"
#include "render/sky/SkyAmbient.h"

namespace zorb {
namespace {

class LightManagerTest : public PostSceneTest {
public:
    Ref<LightManager> manager = camera->GetSceneObject().AddComponent<LightManager>();

    static Ref<CustomPointLight> Lamp(Vector3 position, int importance = 1) {
        const Ref<CustomPointLight> lamp = Spawn<CustomPointLight>();
        lamp->GetTransform().SetPosition(position);
        lamp->Importance = importance;
        lamp->Range = 2;
        lamp->Color = {1, 0.5f, 0.25f, 1};
        return lamp;
    }
};

TEST_F(LightManagerTest, PublishesTheFirstFourVisibleLightsOrTheBestWhenSorted) {
    // In view: the camera sits at z -4.5 and looks along +z.
    std::vector<Ref<CustomPointLight>> lamps;
    // Five lamps for four slots, at z = 20, 16, 12, 8 and 4. Unsorted, the last one made is left
    // out although it is nearest to the camera.
    for (int i = 0; i < 5; ++i) lamps.push_back(Lamp({-2.0f + i, 1, 20.0f - i * 4}));
    const Ref<CustomPointLight> behind = Lamp({0, 1, -40}, 9);
    Step();
    // A reference to the shared slots, so the later checks see new values without fetching it
    // again.
    const LightManager::Slots& slots = LightManager::Shared();
    EXPECT_EQ(slots.lightPosZ, Vector4(20, 16, 12, 8));
    // One over the range squared: 1 / (2 * 2) = 0.25.
    EXPECT_FLOAT_EQ(slots.lightAttenSq.x, 0.25f);
    EXPECT_NEAR(slots.lightColor[0].y, GammaToLinear(0.5f), 1e-5f);
    EXPECT_EQ(Shader::Globals().GetVector("_PointLightPosZ"), Vector4(20, 16, 12, 8));

    // Sorted: importance first, then nearness to the point 17 ahead of the camera (z 12.5); the one behind
    // the camera is out of view whatever its importance.
    lamps[4]->Importance = 2;
    manager->needSort = true;
    Step(4);
    EXPECT_EQ(slots.lightPosZ.x, 4);
    // Among the lamps of equal importance, z = 12 is only 0.5 from 12.5 in depth, against 3.5 for
    // 16 and 4.5 for 8.
    EXPECT_EQ(slots.lightPosZ.y, 12);

    for (const auto& lamp : lamps) lamp->SetEnabled(false);
    Step(4);
    EXPECT_EQ(slots.lightAttenSq, Vector4(0));
    EXPECT_EQ(slots.lightColor[3], Vector4(0, 0, 0, 1));
    manager->SetEnabled(false);
    EXPECT_EQ(Shader::Globals().GetVector("_PointLightAttenSq"), Vector4(0));
}

TEST_F(LightManagerTest, ALightWhoseBoxReachesInButWhoseCentreIsBeyondItsRangeIsLeftOut) {
    // The most oblique side plane: there a box reaches furthest past its range.
    const Frustum frustum = camera->GetFrustum();
    // Only the first four planes are searched, the sides. The larger the sum of a normal's
    // components relative to its length, the farther a box's corner reaches across that plane.
    const Plane side = *std::max_element(frustum.planes.begin(), frustum.planes.begin() + 4,
                                         [](const Plane& a, const Plane& b) {
                                             const auto spread = [](const Vector3& n) {
                                                 return std::abs(n.x) + std::abs(n.y) + std::abs(n.z);
                                             };
                                             return spread(a.normal) < spread(b.normal);
                                         });
    const Transform& view = camera->GetTransform();
    const Vector3 ahead = view.Position() + view.Forward() * 10.0f;
    const float unit = glm::length(side.normal);
    // Drops the point ahead of the camera onto the plane. Dividing by the normal's length twice
    // keeps this right for a normal that is not of unit length.
    const Vector3 onPlane = ahead - side.normal / unit * (side.DistanceTo(ahead) / unit);
    const Ref<CustomPointLight> beyond = Lamp(onPlane - side.normal / unit * 2.4f);  // Range 2.
    const Ref<CustomPointLight> within = Lamp(onPlane - side.normal / unit * 1.6f);
    // Makes sure that the box test alone would let the light through, so that its absence below is
    // due to the distance of its centre.
    ASSERT_TRUE(frustum.Intersects(beyond->GetBounds()));
    Step();
    const LightManager::Slots& slots = LightManager::Shared();
    // The light beyond was created first and would have taken this slot had it been accepted.
    EXPECT_FLOAT_EQ(slots.lightPosX.x, within->GetTransform().Position().x);
    EXPECT_EQ(slots.lightAttenSq.y, 0);
}

TEST_F(LightManagerTest, WaitsForMoreThanItsFrequency) {
    Lamp({0, 1, 5});
    // Slightly more than two frames, so the time gathered after two steps still falls short and
    // the third step exceeds it.
    manager->Frequency = 2 * frameTime + 1e-4f;
    manager->passTime = 0;
    Step(2);
    EXPECT_EQ(LightManager::Shared().lightAttenSq.x, 0);
    Step();
    EXPECT_GT(LightManager::Shared().lightAttenSq.x, 0);
}

TEST_F(LightManagerTest, ACurveDrivesTheIntensityInLoopsFromItsFirstValue) {
    const Ref<SceneObject> object = New<SceneObject>("flicker");
    // Inactive while the curve is set, so that the lamp starts with it: the first value is checked
    // right after activation, without a step.
    object->SetActive(false);
    const Ref<CustomPointLight> lamp = object->AddComponent<CustomPointLight>();
    lamp->canUpdate = true;
    lamp->Intensity = 5;
    lamp->LightCurve = FlatCurve({{0, 0.25f}, {1, 1}});
    lamp->GraphTimeMultiplier = 0.5f;
    lamp->GraphIntensityMultiplier = 2;
    object->SetActive(true);
    EXPECT_FLOAT_EQ(lamp->Intensity, 0.25f);  // The curve's first value, unscaled.
    const float start = Time::Now();
    Step(6);
    const float t = Time::Now() - start;
    EXPECT_NEAR(lamp->Intensity, lamp->LightCurve.Evaluate(t / 0.5f) * 2, 1e-4f);
    StepFor(0.5f);  // Past the end of a pass: the loop has started again.
    EXPECT_GT(lamp->startTime, start);
    EXPECT_NEAR(lamp->Intensity, lamp->LightCurve.Evaluate((Time::Now() - lamp->startTime) / 0.5f) * 2,
                1e-4f);
}

TEST_F(LightManagerTest, ASingleLightPublishesItselfAndGoesDarkWhenDisabled) {
    const Ref<SinglePointLight> light = Spawn<SinglePointLight>();
    light->GetTransform().SetPosition({1, 2, 3});
    light->Color = {1, 0.5f, 0, 1};
    light->Intensity = 2;
    light->Range = 10;
    Step();
    ShaderValues& globals = Shader::Globals();
    // The intensity of 2 multiplies all four components, alpha included.
    EXPECT_EQ(globals.GetVector("_PointColor"), Vector4(2, 1, 0, 2));
    EXPECT_NEAR(globals.GetFloat("_PointRange"), 1 / std::pow(4.5f, 4.0f), 1e-7f);
    EXPECT_EQ(globals.GetVector("_PointPosition"), Vector4(1, 2, 3, 0));
    light->Range = 1;  // Computed once: the attenuation stays.
    Step();
    EXPECT_NEAR(globals.GetFloat("_PointRange"), 1 / std::pow(4.5f, 4.0f), 1e-7f);
    light->SetEnabled(false);
    // Checked without a step: disabling clears the published values itself.
    EXPECT_EQ(globals.GetVector("_PointColor"), Vector4(0, 0, 0, 1));
    EXPECT_EQ(globals.GetFloat("_PointRange"), 0);
}

}  // namespace
}  // namespace zorb
