/*
 * Renders a small scene with and without a shadow map made for one object and compares the
 * pictures. The shadow component is set up while its object is inactive, then takes effect through
 * a global keyword and texture that the floor's material reads. The second test covers a component
 * that has no focus to render.
 */
#include "engine/graphics/Shader.h"
#include "render/PostSceneTest.h"
#include "render/shadow/UniqueShadow.h"

namespace zorb {
namespace {

// A capsule stands over a flat floor, lit at a slant and seen from above, so its shadow falls
// where the camera can see it. The camera draws into its own 128 by 128 texture, which the tests
// can read back.
class UniqueShadowTest : public EngineTest {
public:
    Ref<Camera> camera = Spawn<Camera>();
    Ref<Light> sun = Spawn<Light>();
    Ref<SceneObject> hero = Primitives::Create(PrimitiveType::Capsule);
    Ref<SceneObject> floor = Primitives::Create(PrimitiveType::Cube);

    UniqueShadowTest() {
        camera->GetSceneObject().tag = "MainCamera";
        camera->GetTransform().SetPosition({0, 6, -6});
        camera->GetTransform().SetEulerAngles({40, 0, 0});
        camera->targetTexture = New<RenderTexture>(128, 128, 24);
        sun->GetTransform().SetEulerAngles({60, 30, 0});
        for (const Ref<SceneObject>& shape : {hero, floor}) {
            shape->GetComponent<MeshRenderer>()->SetSharedMaterial(
                New<Material>(Shader::Get("Environment/Standard")));
        }
        hero->GetTransform().SetPosition({0, 1, 0});
        floor->GetTransform().SetLocalScale({10, 0.1f, 10});
    }

    Ref<UniqueShadow> AddShadow(bool withFocus) {
        const Ref<SceneObject> holder = New<SceneObject>("Hero Shadow");
        // Adding the component to an inactive object delays its enabling until SetActive(true),
        // when light and focus are already set.
        holder->SetActive(false);
        const Ref<UniqueShadow> shadow = holder->AddComponent<UniqueShadow>();
        shadow->m_lightSource = sun;
        if (withFocus) shadow->shadowFoci.push_back({.target = &hero->GetTransform(), .radius = 2.5f});
        holder->SetActive(true);
        return shadow;
    }
};

TEST_F(UniqueShadowTest, RendersTheFocusAndDarkensTheGroundBehindIt) {
    Step();
    const Picture plain = camera->targetTexture->ReadPixels();
    const Ref<UniqueShadow> shadow = AddShadow(true);
    Step();
    EXPECT_TRUE(Shader::Globals().IsKeywordEnabled("UNIQUE_SHADOW"));
    EXPECT_EQ(Shader::Globals().GetTexture("u_UniqueShadowTexture"), shadow->ShadowTexture());
    const Picture shaded = camera->targetTexture->ReadPixels();
    double darker = 0;
    for (size_t i = 0; i < plain.pixels.size(); ++i) {
        // Only losses of brightness are summed, so a pixel that turns brighter cannot cancel a
        // darker one. A total of 20 equals 40 pixels that each lose half the range.
        darker += std::max(0.0f, Color(plain.pixels[i]).Grayscale() - Color(shaded.pixels[i]).Grayscale());
    }
    EXPECT_GT(darker, 20);

    shadow->SetDownscale(1);
    EXPECT_EQ(shadow->ShadowTexture()->Width(), 512);
    // There is one focus, at index 0. Index 3 is refused with an error and 0 stays active.
    shadow->UpdateFocus(3);
    EXPECT_EQ(log.TakeErrors("Invalid active focus: 0"), 1);
    EXPECT_EQ(shadow->m_activeFocus, 0);
    shadow->SetEnabled(false);
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled("UNIQUE_SHADOW"));
}

TEST_F(UniqueShadowTest, WithoutAValidFocusThereIsNoShadow) {
    const Ref<UniqueShadow> shadow = AddShadow(false);
    // The error comes from enabling the component, before any frame has run; -1 marks that no
    // focus is active.
    EXPECT_EQ(log.TakeErrors("Invalid active focus: -1"), 1);
    Step(2);
    EXPECT_FALSE(Shader::Globals().IsKeywordEnabled("UNIQUE_SHADOW"));
}

}  // namespace
}  // namespace zorb
