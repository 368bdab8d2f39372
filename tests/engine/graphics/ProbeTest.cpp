/*
 * Checks light probes and reflection probes, first as numbers and then as pixels on shaded shapes.
 * Small cube textures of plain colours and coefficients set by hand give results that can be
 * worked out in the head. The drawn tests turn the ambient light black, so that what brightens a
 * shape comes from the probe, and they compare frames in which it applies with frames in which it
 * does not.
 */
#include "engine/graphics/GraphicsTest.h"
#include "engine/graphics/LightProbes.h"
#include "engine/graphics/ReflectionProbe.h"
#include "engine/graphics/RenderSettings.h"

namespace zorb {
namespace {

using ProbeTest = GraphicsTest;

/// A cube texture whose faces are filled with the colours given, +x first.
Ref<RenderTexture> CubeOf(const std::array<Color, 6>& faces) {
    // The 0 asks for no depth buffer and the last value makes it a cube.
    const Ref<RenderTexture> cube =
        New<RenderTexture>(RenderTextureDescriptor{8, 8, 0, RenderTextureFormat::RGBA32, true});
    for (int face = 0; face < 6; ++face) {
        Graphics::SetTarget({cube, nullptr, face});
        Graphics::Clear(false, true, faces[face]);
    }
    // Lets go of the cube, or later drawing would still go to its last face.
    Graphics::SetTarget({});
    return cube;
}

TEST_F(ProbeTest, HarmonicsMeasureTheLightAllAround) {
    const Color gray(0.5f, 0.5f, 0.5f);
    // With the same gray on six sides, the result must be that gray whichever way a surface looks.
    const Harmonics even = LightProbes::FromCube(*CubeOf({gray, gray, gray, gray, gray, gray}));
    EXPECT_TRUE(IsNear(LightProbes::Evaluate(even, {0, 1, 0}), Vector3(0.5f), 0.01f));
    EXPECT_TRUE(IsNear(LightProbes::Evaluate(even, {1, 0, 0}), Vector3(0.5f), 0.01f));

    // White from above alone: a face that looks up gets most, one that looks down nearly none.
    const Harmonics above = LightProbes::FromCube(
        *CubeOf({Color::black, Color::black, Color::white, Color::black, Color::black, Color::black}));
    const float up = LightProbes::Evaluate(above, {0, 1, 0}).x,
                side = LightProbes::Evaluate(above, {1, 0, 0}).x,
                down = LightProbes::Evaluate(above, {0, -1, 0}).x;
    EXPECT_GT(up, 0.4f);
    EXPECT_GT(up, side);
    EXPECT_GT(side, down);
    EXPECT_LT(down, 0.05f);
    EXPECT_TRUE(FailsWith([] { LightProbes::FromCube(*New<RenderTexture>(4, 4)); }, "no cube"));
}

TEST_F(ProbeTest, ProbesBlendByDistanceAndLightWhatUsesThem) {
    const Ref<LightProbes> probes = New<LightProbes>();
    Harmonics red{}, blue{};
    // The other coefficients stay zero, so the probe's light is the same in every direction.
    red[0] = {1, 0, 0};
    blue[0] = {0, 0, 1};
    probes->Set({{-2, 0, 0}, {2, 0, 0}}, {red, blue});
    // The distance to the first probe is 0 here, and the blend must still give its value exactly.
    EXPECT_EQ(probes->Sample({-2, 0, 0})[0], Vector3(1, 0, 0));
    // This point is equally far from both probes, the square root of 29, so each counts half.
    EXPECT_TRUE(IsNear(probes->Sample({0, 5, 0})[0], {0.5f, 0, 0.5f}));
    EXPECT_TRUE(FailsWith([&] { probes->Set({{}}, {}); }, "1 probe positions for 0"));
    LightProbes::SetCurrent(probes);

    const Ref<Camera> camera = MakeCamera();
    RenderSettings::Get().ambientLight = Color::black;
    const Ref<SceneObject> cube = Shape(Color::white, {-1.5f, 0, 0});
    // The unlit material from Shape would show white whatever the light, so a lit one takes its
    // place.
    cube->GetComponent<MeshRenderer>()->SetSharedMaterial(&Material::Default());
    Step();
    EXPECT_GT(PixelOf(*camera->targetTexture, side / 4, side / 2).r, 0.5f);  // Nearest the red probe.
    cube->GetComponent<MeshRenderer>()->useLightProbes = false;
    Step();
    EXPECT_LT(PixelOf(*camera->targetTexture, side / 4, side / 2).r, 0.05f);
}

TEST_F(ProbeTest, ReflectionProbesShowTheirSurroundingsOnShinyThings) {
    Graphics::SetTier(3);
    RenderSettings::Get().ambientLight = Color::black;
    const Ref<Camera> camera = MakeCamera();
    const Ref<SceneObject> ball = Shape(Color::white, {}, PrimitiveType::Sphere);
    const Ref<Material> shiny = Material::Default().Copy();
    shiny->SetFloat("_Reflectivity", 1);
    ball->GetComponent<MeshRenderer>()->SetSharedMaterial(shiny);
    Step();
    EXPECT_LT(Middle(*camera->targetTexture).g, 0.05f);

    const Ref<ReflectionProbe> probe = Spawn<ReflectionProbe>();
    probe->resolution = 16;
    probe->backgroundColor = Color::green;
    probe->cullingMask = 0;  // It sees nothing but its background.
    // Renders with the settings made above, so they have to come first.
    probe->RenderProbe();
    Step();
    EXPECT_GT(Middle(*camera->targetTexture).g, 0.9f);
    ball->GetTransform().SetPosition({0, 0, 20});  // Out of the probe's box.
    // The camera moves along, from z -5 to 15, and stays 5 in front of the ball; the view is the
    // same and the probe's reach alone makes the difference.
    camera->GetTransform().SetPosition({0, 0, 15});
    Step();
    EXPECT_LT(Middle(*camera->targetTexture).g, 0.05f);
}

}  // namespace
}  // namespace zorb
