#include "engine/graphics/GraphicsTest.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Texture2D.h"

namespace zorb {
namespace {

/// Audits the driver's state for the test and leaves the shadow on after it.
class StateShadowTest : public GraphicsTest {
protected:
    ~StateShadowTest() override {
        Graphics::AuditState(false);
        Graphics::ShadowState(true);
    }

    /// What one more frame sets of the driver's state.
    StateAudit AuditedFrame() {
        Graphics::AuditState(true);
        const StateAudit before = Graphics::StateAudited();
        Step();
        Graphics::AuditState(false);
        const StateAudit& after = Graphics::StateAudited();
        return {after.changes - before.changes, after.redundant - before.redundant};
    }

    static Ref<Texture2D> Plain(Color32 color) {
        const Ref<Texture2D> texture = New<Texture2D>(2, 2);
        texture->SetPixels32(0, 0, 2, 2, std::vector<Color32>(4, color));
        texture->Apply();
        return texture;
    }
};

TEST_F(StateShadowTest, ASteadyFrameSetsNothingTwiceAndDrawsWhatItDrewWithout) {
    // Opaque and blended shapes, a texture and the sky: passes that differ in most of the state.
    RenderSettings::Get().skybox = New<Material>(Shader::Get("Skybox/Gradient"));
    const Ref<Camera> camera = MakeCamera();
    camera->clearMode = CameraClearMode::Skybox;
    Shape(Color::red, {-1.5f, 0, 0});
    const Ref<Material> glass = New<Material>(Shader::Get("Unlit/Transparent"));
    glass->SetMainColor({0, 1, 0, 0.5f});
    Shape(Color::white, {0, 0, -1}, PrimitiveType::Sphere)
        ->GetComponent<MeshRenderer>()
        ->SetSharedMaterial(glass);
    const Ref<Material> textured = New<Material>(Shader::Get("Unlit/Texture"));
    textured->SetMainTexture(Plain({255, 255, 0, 255}));
    Shape(Color::white, {1.5f, 0, 0})->GetComponent<MeshRenderer>()->SetSharedMaterial(textured);
    Step(3);

    const StateAudit shadowed = AuditedFrame();
    EXPECT_GT(shadowed.changes, 0);
    EXPECT_EQ(shadowed.redundant, 0);
    const Picture drawn = camera->targetTexture->ReadPixels();

    // Without the shadow the same frame repeats itself to the driver, and looks the same.
    Graphics::ShadowState(false);
    const StateAudit unshadowed = AuditedFrame();
    EXPECT_GT(unshadowed.redundant, 0);
    EXPECT_GT(unshadowed.changes, shadowed.changes);
    EXPECT_EQ(camera->targetTexture->ReadPixels().pixels, drawn.pixels);
}

TEST_F(StateShadowTest, ATextureMadeInTheNameOfADeletedOneIsBoundAfresh) {
    // The driver hands a deleted texture's name to the next; a shadow that kept it bound would draw none.
    const Ref<Camera> camera = MakeCamera();
    const Ref<Material> material = New<Material>(Shader::Get("Unlit/Texture"));
    Shape(Color::white)->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    for (const Color32 color :
         {Color32(255, 0, 0, 255), Color32(0, 255, 0, 255), Color32(255, 255, 0, 255)}) {
        Ref<Texture2D> texture = Plain(color);
        material->SetMainTexture(texture);
        Step();
        EXPECT_TRUE(IsNear(Middle(*camera->targetTexture), Color(color)));
        material->SetMainTexture(nullptr);
        EngineObject::DestroyImmediate(texture);
    }
}

}  // namespace
}  // namespace zorb
