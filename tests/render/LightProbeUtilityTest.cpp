#include "engine/graphics/RenderSettings.h"
#include "render/PostSceneTest.h"
#include "render/light/LightProbeUtility.h"

namespace zorb {
namespace {

using LightProbeUtilityTest = PostSceneTest;

TEST_F(LightProbeUtilityTest, PacksTheProbeHarmonicsIntoEachSharedMaterialOnce) {
    Harmonics sh{};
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
    EXPECT_EQ(utility->mats.size(), 1u);
    Step();
    EXPECT_EQ(utility->_SHA[1], Vector4(30, 10, 20, 0 - 60));
    EXPECT_EQ(utility->_SHB[2], Vector4(400, 500, 1800, 700));
    EXPECT_EQ(utility->_SHC, Vector4(8, 800, 80, 1));
    EXPECT_EQ(shared->GetVector("Custom_SHAg"), utility->_SHA[1]);
    EXPECT_EQ(shared->GetVector("Custom_SHC"), utility->_SHC);
    EXPECT_EQ(shared->GetFloat("_FogExponential"), 0.25f);
}

}  // namespace
}  // namespace zorb
