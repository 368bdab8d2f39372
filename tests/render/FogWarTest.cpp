/*
 * Checks that the fog pulls far pixels toward its colour more than near ones, and that the scene's
 * built-in fog takes over when the camera gives no depth texture or the component is disabled.
 */
#include "engine/base/File.h"
#include "engine/graphics/RenderSettings.h"
#include "render/PostSceneTest.h"
#include "render/sky/FogWar.h"
#include "support/Paths.h"

namespace zorb {
namespace {

using FogWarTest = PostSceneTest;

TEST_F(FogWarTest, FogsFarPixelsFromDepthAndFallsBackToSceneFog) {
    camera->farClipPlane = 300;
    const Picture plain = Frame();
    const Ref<FogWar> fog = Spawn<FogWar>();
    EXPECT_EQ(fog->GetTransform().LocalScale(), Vector3(499));
    Step();
    EXPECT_FALSE(RenderSettings::Get().fog);
    const Picture fogged = Frame();
    File::WriteAllBytes(BuildPath("tests/render-height-fog.png"), fogged.EncodePng());
    // Everything moves toward the fog colour, and the far end of the floor more than its near end.
    const auto towardFog = [&](const Picture& p, int y0, int y1) {
        double sum = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = 0; x < width; ++x) {
                const Color c = p.At(x, y);
                sum += std::abs(c.r - fog->fogColor.r) + std::abs(c.g - fog->fogColor.g) +
                       std::abs(c.b - fog->fogColor.b);
            }
        }
        return sum / ((y1 - y0) * width);
    };
    // A positive gain means that the rows came closer to the fog colour: a mean distance falling
    // from 0.50 to 0.40 gives 0.10. Rows count from the bottom, so 40 to 50 lie farther off on the
    // floor than 16 to 24.
    const double farGain = towardFog(plain, 40, 50) - towardFog(fogged, 40, 50);
    const double nearGain = towardFog(plain, 16, 24) - towardFog(fogged, 16, 24);
    EXPECT_GT(farGain, 0.05);
    EXPECT_GT(farGain, nearGain);

    camera->depthTextureMode = DepthTextureMode::None;
    Step();
    EXPECT_TRUE(RenderSettings::Get().fog);
    EXPECT_EQ(RenderSettings::Get().fogColor, fog->fogColor);
    camera->depthTextureMode = DepthTextureMode::Depth;
    Step();
    EXPECT_FALSE(RenderSettings::Get().fog);
    fog->SetEnabled(false);
    // No step in between: disabling must hand over to the scene's fog at once.
    EXPECT_TRUE(RenderSettings::Get().fog);
}

}  // namespace
}  // namespace zorb
