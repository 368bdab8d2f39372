/*
 * Checks the light-probe sampler at both ends: the numbers it packs into shared materials, and the
 * picture a surface makes from them. The first test installs a probe with telltale coefficients,
 * adds the component above two renderers and reads the vectors back after one step. The second
 * draws the same ball by the engine's own probe lighting and then by the component's vectors, and
 * compares the two pictures.
 */
#include "engine/graphics/RenderSettings.h"
#include "render/PostSceneTest.h"
#include "render/light/LightProbeUtility.h"

namespace zorb {
namespace {

using LightProbeUtilityTest = PostSceneTest;

TEST_F(LightProbeUtilityTest, PacksTheProbeHarmonicsIntoEachSharedMaterialOnce) {
    Harmonics sh{};
    // Red values stay below 10, green ones are tens and blue ones hundreds, so a packed number
    // tells its term and channel: 30 is the green part of term 3.
    for (int term = 0; term < 9; ++term) sh[term] = Vector3(term, term * 10, term * 100);
    const Ref<LightProbes> probes = New<LightProbes>();
    probes->Set({Vector3(0)}, {sh});
    LightProbes::SetCurrent(probes);
    RenderSettings::Get().fogDensity = 0.25f;

    const Ref<Material> shared = New<Material>(Shader::Get("Environment/Standard"));
    const Ref<SceneObject> root = Primitives::Create(PrimitiveType::Cube);
    const Ref<SceneObject> child = Primitives::Create(PrimitiveType::Sphere);
    child->GetTransform().SetParent(&root->GetTransform(), false);
    root->GetComponent<MeshRenderer>()->SetSharedMaterial(shared);
    child->GetComponent<MeshRenderer>()->SetSharedMaterial(shared);
    const Ref<LightProbeUtility> utility = root->AddComponent<LightProbeUtility>();
    // Both renderers hold the same material, which is gathered once, and already when the
    // component is added, before any step.
    EXPECT_EQ(utility->mats.size(), 1u);
    Step();
    // Green: terms 3, 1 and 2, then term 0 minus term 6.
    EXPECT_EQ(utility->_SHA[1], Vector4(30, 10, 20, 0 - 60));
    // Blue: terms 4 to 7, with term 6 tripled: 3 * 600 = 1800.
    EXPECT_EQ(utility->_SHB[2], Vector4(400, 500, 1800, 700));
    // Term 8 in the order red, blue, green, followed by a constant 1.
    EXPECT_EQ(utility->_SHC, Vector4(8, 800, 80, 1));
    EXPECT_EQ(shared->GetVector("Custom_SHAg"), utility->_SHA[1]);
    EXPECT_EQ(shared->GetVector("Custom_SHC"), utility->_SHC);
    EXPECT_EQ(shared->GetFloat("_FogExponential"), 0.25f);
}

using ProbeShading = EngineTest;

// The standard surface reads the packed coefficients back: lit by them alone, a sphere looks as the engine's
// own probe lighting shows it, every term and channel included.
TEST_F(ProbeShading, TheStandardSurfaceUnpacksTheCoefficientsAsTheEngineEvaluatesThem) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->GetTransform().SetPosition({0, 0, -3});
    camera->clearMode = CameraClearMode::SolidColor;
    camera->backgroundColor = Color::black;
    camera->targetTexture = New<RenderTexture>(64, 64, 24);
    // With the ambient light black, it adds nothing that could hide a wrong coefficient.
    RenderSettings::Get().ambientLight = Color::black;
    const Harmonics sh{Vector3(0.35f, 0.3f, 0.25f),  Vector3(0.2f, 0, -0.1f),   Vector3(0, 0.1f, 0.05f),
                       Vector3(0.1f, -0.1f, 0.05f),  Vector3(0.05f, 0.1f, 0),   Vector3(-0.05f, 0, 0.08f),
                       Vector3(0.02f, 0.04f, 0.06f), Vector3(0.06f, -0.04f, 0), Vector3(0.12f, 0, -0.12f)};
    const Ref<LightProbes> probes = New<LightProbes>();
    probes->Set({Vector3(0)}, {sh});
    LightProbes::SetCurrent(probes);
    const Ref<SceneObject> ball = Primitives::Create(PrimitiveType::Sphere);
    ball->GetTransform().SetLocalScale(Vector3(2));
    ball->GetComponent<MeshRenderer>()->SetSharedMaterial(New<Material>(Shader::Get("Environment/Standard")));
    Step();
    const Picture byEngine = camera->targetTexture->ReadPixels();

    // Without the engine's probes the ball would be black; the sampler's coefficients must light it the same.
    ball->GetComponent<MeshRenderer>()->useLightProbes = false;
    ball->AddComponent<LightProbeUtility>();
    Step();
    const Picture bySampler = camera->targetTexture->ReadPixels();
    // Two black pictures would match as well, so the ball must first be visibly lit.
    EXPECT_GT(Brightness(byEngine, 24, 24, 40, 40), 0.2f);
    EXPECT_LE(LargestDifference(byEngine, bySampler), 2);
}

}  // namespace
}  // namespace zorb
