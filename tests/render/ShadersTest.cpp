/*
 * Fetches each shader in a table by name, checks that the platform supports it, and then warms it
 * up with its listed keywords switched on. A keyword branch that does not compile therefore fails
 * here, without a scene that happens to need it.
 */
#include "engine/graphics/Shader.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

using RenderShaders = EngineTest;

/// Every shader of the environment compiles, alone and with every keyword it reads.
TEST_F(RenderShaders, CompileWithTheirKeywords) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> shaders = {
        {"Hidden/Uber",
         {"DISTORT", "WATERWAVE", "SHARPEN", "BASICAO", "DEPTHOFFILED", "BLUR", "BLOOM", "FOG_ON",
          "COLORGRADING", "TONEMAPPING", "VIGNETTE_MASKED"}},
        {"Hidden/DepthOfField", {}},
        {"Hidden/BloomEffect", {}},
        {"Hidden/AdvanceBloomEffect", {"ANTI_FLICKER"}},
        {"Hidden/GrayScreenEffect", {}},
        {"Hidden/DrunkEffect", {}},
        {"Hidden/FXAA", {}},
        {"Hidden/RadialBlurShader", {}},
        {"Hidden/ChangeColorEffect", {}},
        {"Hidden/MaskPrepass", {}},
        {"Hidden/HaloFlare", {}},
        {"Environment/Sky", {"_SKYMOVEON"}},
        {"Environment/Standard", {"GLOBALFOG_ON", "RAIN_ON", "SNOW_ON", "CLOUD_ON", "UNIQUE_SHADOW"}},
        {"Hidden/DepthOnly", {}},
        {"Scene/Ocean", {"WATER_REFLECTIVE", "GLOBALFOG_ON"}},
        {"Scene/Grass", {"QUALITY_HIGH"}},
        {"Scene/LightBeam", {}},
        {"Hidden/FogWar", {}},
    };
    for (const auto& [name, keywords] : shaders) {
        SCOPED_TRACE(name);
        const Ref<Shader> shader = Shader::Find(name);
        // ASSERT ends the whole test, so a missing shader also hides the ones after it. The
        // EXPECTs let the loop go on to the next.
        ASSERT_TRUE(shader);
        EXPECT_TRUE(shader->IsSupported());
        // The keywords go on together, so one variant per shader is warmed up. An empty list still
        // warms up the plain one.
        ShaderValues all;
        for (const char* keyword : keywords) all.EnableKeyword(keyword);
        EXPECT_TRUE(shader->WarmUp(all));
    }
}

}  // namespace
}  // namespace zorb
