/*
 * Checks a water plane that either draws simply or renders a mirrored picture of the scene into a
 * texture for its material. The mode is a field read during the frame, so each change is followed
 * by a step. The last test makes the reflection fail and checks that the state shared by all
 * rendering is put back.
 */
#include "engine/graphics/Graphics.h"
#include "render/PostSceneTest.h"
#include "render/water/Water.h"

namespace zorb {
namespace {

// The plane gets its material before the water component is added, so the water finds the material
// whose keywords and texture the tests read.
class WaterTest : public PostSceneTest {
public:
    Ref<SceneObject> pool = Primitives::Create(PrimitiveType::Plane);
    Ref<Material> material = New<Material>(Shader::Get("Scene/Ocean"));
    Ref<Water> water;

    WaterTest() {
        pool->GetTransform().SetPosition({0, 0.05f, 2});
        pool->GetTransform().SetLocalScale({0.3f, 1, 0.3f});
        pool->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        water = pool->AddComponent<Water>();
    }
};

TEST_F(WaterTest, ReflectsWhenAskedAndOtherwiseDrawsSimply) {
    Step();
    EXPECT_TRUE(material->IsKeywordEnabled("WATER_SIMPLE"));
    EXPECT_FALSE(material->GetTexture("_ReflectionTex"));

    water->m_WaterMode = WaterMode::Reflective;
    water->m_TextureSize = 128;
    Step();
    EXPECT_TRUE(material->IsKeywordEnabled("WATER_REFLECTIVE"));
    EXPECT_FALSE(material->IsKeywordEnabled("WATER_SIMPLE"));
    ASSERT_TRUE(water->ReflectionTexture());
    EXPECT_EQ(material->GetTexture("_ReflectionTex"), water->ReflectionTexture());
    // The white bulb above the water shows in the mirrored picture.
    const Picture reflection = water->ReflectionTexture()->ReadPixels();
    const bool bright = std::any_of(reflection.pixels.begin(), reflection.pixels.end(),
                                    [](const Color32& c) { return c.r > 240 && c.g > 240 && c.b > 240; });
    EXPECT_TRUE(bright);

    water->SetEnabled(false);
    // Disabling drops the reflection texture at once, without another frame.
    EXPECT_FALSE(water->ReflectionTexture());
}

TEST_F(WaterTest, AFailureInsideTheReflectionLeavesTheGuardAndCullingAsTheyWere) {
    water->m_WaterMode = WaterMode::Reflective;
    const Ref<SceneObject> saboteur = New<SceneObject>("Saboteur");
    // The handler hears about each camera, so it throws just for the one whose name marks it as
    // the reflection's. The scene's own camera still renders.
    Camera::GetEvents().beforeRender.Add(*saboteur, [](Ref<Camera> camera) {
        if (camera->Name().starts_with("Water Refl"))
            throw Error(ErrorKind::InvalidOperation, "reflection broke");
    });
    Step();
    // The error has to end up in the log and not leave Step, or the checks below would not run.
    EXPECT_GE(log.TakeErrors("reflection broke"), 1);
    // Both are static state. A guard left set would make the water believe it is still inside a
    // reflection, and culling left inverted would show the back faces of everything drawn later.
    EXPECT_FALSE(Water::InsideWater());
    EXPECT_FALSE(Graphics::InvertCulling());
    Camera::GetEvents().beforeRender.Remove(*saboteur);
    Step();
    EXPECT_TRUE(material->IsKeywordEnabled("WATER_REFLECTIVE"));
}

}  // namespace
}  // namespace zorb
