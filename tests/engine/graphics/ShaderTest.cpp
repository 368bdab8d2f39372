/*
 * Checks the shader text format and what is made of it: header lines, material defaults, pass
 * state, keyword variants, included files and techniques. The sources are strings in the tests;
 * Draw puts a shader on a cube, Step renders it, and the middle pixel tells which code ran.
 * Mistakes in the header or the sections throw as the shader is made, while GLSL errors come
 * later, when a program is compiled, and go to the log. Variants are counted against an earlier
 * reading of a running total.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/base/File.h"
#include "engine/graphics/GraphicsTest.h"
#include "engine/graphics/ShaderDefinition.h"
#include "engine/graphics/Texture2D.h"

namespace zorb {
namespace {

// A complete fragment section. Its marker ends the header, so header lines are put in front of it.
constexpr std::string_view plainFragment = "@fragment\nvoid main() { fragColor = _Color; }\n";

class ShaderTest : public GraphicsTest {
protected:
    /// A cube that fills the middle of the camera's view, drawn with the material.
    Ref<Material> Draw(Shader& shader) {
        const Ref<SceneObject> cube = Shape(Color::white);
        // Takes the place of the flat material from Shape and is handed back, so that a test can
        // change keywords, values or passes between steps.
        const Ref<Material> material = New<Material>(shader);
        cube->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        return material;
    }
};

TEST_F(ShaderTest, BadHeadersNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"property _Color color 1 1 1 1\n" + std::string(plainFragment),
         "the shader has no line 'shader \"Name\"'"},
        {"shader \"A\"\nblend Sometimes Never\n" + std::string(plainFragment),
         "line 2: 'Sometimes' is no BlendFactor"},
        {"shader \"A\"\n\nqueue Later\n" + std::string(plainFragment), "line 3: 'Later' is no queue"},
        {"shader \"A\"\nwobble On\n" + std::string(plainFragment), "line 2: 'wobble' is no header line"},
        {"shader \"A\"\nproperty _Tex texture pink\n" + std::string(plainFragment),
         "line 2: 'pink' is no plain texture"},
        {"shader \"A\"\n@fragment\n#include \"Missing.glsl\"\n",
         "line 3: there is no file \"Missing.glsl\" to include"},
        {"shader \"A\"\n@vertex\nvoid main() {}\n", "a pass has no section @fragment"},
        {"shader \"A\"\n@wherever\n", "line 2: '@wherever' is no section"},
    };
    for (const auto& [source, message] : cases) {
        // The source is printed on failure, since the loop would not show which case it was.
        EXPECT_TRUE(FailsWith([&] { New<Shader>(source); }, message)) << source;
    }
}

TEST_F(ShaderTest, TheHeaderGivesMaterialsTheirDefaultsAndState) {
    const Ref<Shader> shader = New<Shader>(R"(shader "Test/Header"  // A comment.
property _Color color 0.5 0.25 1 1
property _Amount float 3
property _Ramp texture black
queue Transparent-100
tag RenderType Glow
lod 300
blend SrcAlpha One
)" + std::string(plainFragment));
    EXPECT_EQ(shader->Name(), "Test/Header");
    const Material material(*shader);
    EXPECT_TRUE(IsNear(material.MainColor(), Color(0.5f, 0.25f, 1, 1)));
    EXPECT_EQ(material.GetFloat("_Amount"), 3);
    // A texture property that gives no scale starts at 1 in both directions.
    EXPECT_EQ(material.GetTextureScale("_Ramp"), Vector2(1));
    // The queue may be a name with an offset: Transparent stands at 3000, and 3000 - 100 = 2900.
    EXPECT_EQ(material.GetRenderQueue(), 2900);
    EXPECT_EQ(material.GetTag("RenderType"), "Glow");
    const PassState& state = shader->ActiveTechnique().passes[0].state;
    EXPECT_TRUE(state.blend);
    // Blend factors are kept as floats, so the enum value is converted before comparing.
    EXPECT_EQ(state.sourceBlend.number, static_cast<float>(BlendFactor::SrcAlpha));
    EXPECT_EQ(state.destinationBlend.number, static_cast<float>(BlendFactor::One));
    EXPECT_EQ(shader->ActiveTechnique().lod, 300);
}

TEST_F(ShaderTest, StateTakesItsNumbersFromTheMaterial) {
    const Ref<Camera> camera = MakeCamera();
    // The brackets make the colour mask refer to a material property, so it can change without
    // another shader. The property's default of 15 is replaced below.
    const Ref<Material> material =
        Draw(*New<Shader>("shader \"Test/Masked\"\nproperty _Color color 1 1 1 1\n"
                          "property _Mask float 15\ncolormask [_Mask]\n" +
                          std::string(plainFragment)));
    material->SetFloat("_Mask", 8);  // Red alone: the blue background keeps its blue.
    Step();
    // The cube writes its red of 1 over blue (0, 0, 1); green stays 0 and blue stays 1, which
    // gives magenta.
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::magenta));
}

TEST_F(ShaderTest, VariantsCompileOnFirstUseAndStayCached) {
    const Ref<Camera> camera = MakeCamera();
    const Ref<Material> material = Draw(*New<Shader>(R"(shader "Test/Keywords"
@fragment
void main() {
#ifdef GREEN
    fragColor = vec4(0.0, 1.0, 0.0, 1.0);
#elif defined(DIM) || TINT
    fragColor = vec4(0.5, 0.0, 0.0, 1.0);
#else
    fragColor = vec4(1.0, 0.0, 0.0, 1.0);
#endif
})"));
    // A function and not a value, so that each call reads the counter anew.
    const auto compiled = [] { return Graphics::Counters().variantsCompiled; };
    Step();
    const int64_t first = compiled();
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::red));
    Step();
    // The second frame uses the same keywords and must find its variant in the cache.
    EXPECT_EQ(compiled(), first);

    material->EnableKeyword("GREEN");
    Step();
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::green));
    // A keyword set is compiled at the first draw that needs it, and GREEN adds one.
    EXPECT_EQ(compiled(), first + 1);

    material->DisableKeyword("GREEN");
    // A global keyword selects a variant just as one on the material does.
    Shader::Globals().EnableKeyword("DIM");
    Step();
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color(0.5f, 0, 0)));
    Shader::Globals().DisableKeyword("DIM");
    Step();
    // GREEN and DIM account for the 2. With both off again, the first variant is found and nothing
    // is compiled.
    EXPECT_EQ(compiled(), first + 2);  // Back to the first variant, which is kept.
}

TEST_F(ShaderTest, ACompileErrorNamesTheShaderAndLineAndDrawsMagenta) {
    const Ref<Camera> camera = MakeCamera();
    const Ref<Shader> shader = New<Shader>(R"(shader "Test/Broken"
property _Color color 1 1 1 1
@fragment
void main() {
    fragColor = _Color * undefinedThing;
})");
    Draw(*shader);
    Step(2);
    // The line is counted from the top of the whole source, header included: the shader line is 1
    // and the faulty statement is 5.
    EXPECT_EQ(log.TakeErrors("Test/Broken, line 5"), 1);  // Logged once, though drawn twice.
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::magenta));
    EXPECT_FALSE(shader->IsSupported());
}

TEST_F(ShaderTest, AnErrorInAnIncludedFileNamesThatFile) {
    game.Write("Bundle/Extra.glsl", "// Helpers.\nvec4 Tint() { return vec4(1.0) * nothingHere; }\n");
    const Ref<AssetBundle> bundle = New<AssetBundle>(game.Root() + "/Bundle");
    // The bundle is passed along because the include is looked up in it.
    const Ref<Shader> shader = New<Shader>(
        "shader \"Test/Including\"\n@fragment\n#include \"Extra.glsl\"\n"
        "void main() { fragColor = Tint(); }\n",
        bundle);
    // Nothing is drawn in this test: the question itself makes the shader compile, so it has to
    // come before the log is read.
    EXPECT_FALSE(shader->IsSupported());
    EXPECT_EQ(log.TakeErrors("Extra.glsl, line 2"), 1);
}

TEST_F(ShaderTest, TechniquesGoByLevelOfDetailAndPassesCanBeSwitchedOff) {
    const Ref<Camera> camera = MakeCamera();
    // Two techniques, the more detailed one first. Its second pass adds green to the red of the
    // first, as blend One One sums source and target.
    const Ref<Shader> shader = New<Shader>(R"(shader "Test/Levels"
@technique
lod 300
@pass Base
@fragment
void main() { fragColor = vec4(1.0, 0.0, 0.0, 1.0); }
@pass Over
blend One One
@fragment
void main() { fragColor = vec4(0.0, 1.0, 0.0, 1.0); }
@technique
lod 100
@fragment
void main() { fragColor = vec4(1.0); })");
    const Ref<Material> material = Draw(*shader);
    EXPECT_EQ(material->PassCount(), 2);
    EXPECT_EQ(material->FindPass("Over"), 1);
    Step();
    // Red (1, 0, 0) plus green (0, 1, 0) gives yellow, so both passes have run.
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::yellow));
    material->SetPassEnabled("Over", false);
    Step();
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::red));
    // A limit of 200 rules out the technique with lod 300, and the one with 100, plain white, is
    // used.
    Shader::SetGlobalMaximumLod(200);
    Step();
    EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color::white));
}

TEST_F(ShaderTest, ATexturesScaleAndOffsetAreSetApartAndKeepTheTexture) {
    ShaderValues values;
    const Ref<Texture2D> texture = New<Texture2D>(2, 2);
    values.SetTexture("_MainTex", texture);
    values.SetTextureScale("_MainTex", {2, 3});
    values.SetTextureOffset("_MainTex", {0.5f, 0.25f});
    // Setting scale and offset afterwards must not replace the texture, so the identity is
    // compared.
    EXPECT_EQ(values.GetTexture("_MainTex").Identity(), texture.Identity());
    EXPECT_EQ(values.GetTextureScale("_MainTex"), Vector2(2, 3));
    EXPECT_EQ(values.GetTextureOffset("_MainTex"), Vector2(0.5f, 0.25f));
    values.SetTextureOffset("_BumpMap", {1, 1});  // A slot of its own, with no texture and no scaling.
    EXPECT_EQ(values.GetTextureScale("_BumpMap"), Vector2(1));
    EXPECT_FALSE(values.GetTexture("_BumpMap"));
}

TEST_F(ShaderTest, TheBuiltInShadersAllCompile) {
    // The loop checks these shaders without keywords; the name is printed for the one that fails.
    for (const char* name : {"Lit", "Unlit/Color", "Unlit/Texture", "Unlit/Transparent", "Particles/Additive",
                             "Projector/Decal", "Skybox/Gradient", "Skybox/Panorama", "UI/Default",
                             "UI/DefaultGrey", "UI/Circle", "UI/CircleGrey", "Hidden/Copy", "Hidden/Error"}) {
        EXPECT_TRUE(Shader::Get(name).IsSupported()) << name;
    }
    ShaderValues keywords;
    keywords.EnableKeyword("CUTOUT");
    keywords.EnableKeyword("LIGHTMAP");
    // Compiles the variant for both keywords together, which the loop above does not reach.
    EXPECT_TRUE(Shader::Get("Lit").WarmUp(keywords));
    // Find answers with an empty reference for an unknown name, where Get throws.
    EXPECT_FALSE(Shader::Find("No/Such"));
    EXPECT_TRUE(FailsWith([] { Shader::Get("No/Such"); }, "there is no shader \"No/Such\""));
}

}  // namespace
}  // namespace zorb
