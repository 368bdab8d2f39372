/*
 * Covers the ambient scene effects through what they leave behind: global shader keywords,
 * textures and vectors, a generated mesh, or a transform. The tests set public fields after the
 * component exists and then step the engine, so they show that changes are picked up while
 * running.
 */
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture2D.h"
#include "render/PostSceneTest.h"
#include "render/water/SceneAtmosphere.h"

namespace zorb {
namespace {

using SceneAtmosphere = PostSceneTest;

TEST_F(SceneAtmosphere, CausticsCycleTheirFramesThroughTheShadowSlot) {
    const Ref<CausticModule> caustics = Spawn<CausticModule>();
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled("CLOUD_ON"));
    for (int i = 0; i < 3; ++i) caustics->causticFrames.push_back(New<Texture2D>(2, 2));
    caustics->causticIntensity = frameTime * 0.5f;  // One frame each step.
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        Step();
        const Ref<Texture> current = Shader::Globals().GetTexture("_PlanarShadowTex");
        const auto& frames = caustics->causticFrames;
        // The result is the frame's index; a texture that is not in the list would give 3 and fail
        // the comparison. Four steps over three frames show the return to the first.
        shown.push_back(static_cast<int>(std::find(frames.begin(), frames.end(), current) - frames.begin()));
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
    caustics->SetEnabled(false);
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled("CLOUD_ON"));
}

TEST_F(SceneAtmosphere, GrassChangesItsQualityOnlyWhenItsModeChanges) {
    const Ref<DynamicGrass> grass = camera->GetSceneObject().AddComponent<DynamicGrass>();
    Step();
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled("QUALITY_MID"));
    grass->m_GrassMode = GrassMode::High;
    camera->GetTransform().SetPosition({1, 2, 3});
    Step();
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled("QUALITY_HIGH"));
    // The vector holds the position of the object carrying the grass, here the camera, with 0 as
    // its fourth part.
    EXPECT_EQ(Shader::Globals().GetVector("_obstacle"), Vector4(1, 2, 3, 0));
}

TEST_F(SceneAtmosphere, ABeamIsAnOpenConeSeenFromBothSides) {
    const Ref<Lightbeam> beam = Spawn<Lightbeam>();
    beam->SetSubdivisions(8);
    beam->SetSubdivisionsHeight(2);
    beam->GenerateBeam();
    const Ref<Mesh> mesh = beam->GetComponent<MeshFilter>()->sharedMesh;
    ASSERT_TRUE(mesh);
    // Two sides, 8 segments around, 2 along and 6 indices for each quad.
    EXPECT_EQ(mesh->Triangles().size(), 2u * 8 * 2 * 6);
    // A ring has 9 vertices for 8 segments, since the seam is doubled, and 2 segments along need 3
    // rings.
    EXPECT_EQ(mesh->Vertices().size(), 2u * 9 * 3);
    EXPECT_NEAR(mesh->GetBounds().Min().y, -10, 1e-4f);

    // Beams that share their settings change together.
    const Ref<Lightbeam> twin = Spawn<Lightbeam>();
    twin->Settings = beam->Settings;
    twin->SetLength(4);
    // Only the twin was given the new length; the beam rebuilds the mesh already held here from
    // the shared settings.
    beam->GenerateBeam();
    EXPECT_NEAR(mesh->GetBounds().Min().y, -4, 1e-4f);
}

TEST_F(SceneAtmosphere, RainFallsAndWrapsBackUp) {
    const Ref<RainBox> rain = Spawn<RainBox>();
    rain->cachedMinY = 0;
    rain->cachedAreaHeight = 1;
    // At 30 a second a step moves the rain down by 1, exactly the area height, so wrapping returns
    // it to 0; without it the rain would stand at -2.
    rain->cachedFallingSpeed = 30;
    rain->GetTransform().SetLocalPosition({0, 0, 0});
    Step(2);  // Down by 2: below the bottom by more than the height.
    EXPECT_NEAR(rain->GetTransform().LocalPosition().y, 0, 1e-3f);
}

}  // namespace
}  // namespace zorb
