#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "support/EngineTest.h"

namespace zorb {
namespace {

class CameraTest : public EngineTest {
protected:
    Ref<Camera> MakeCamera(Vector3 position = {0, 0, -5}) {
        const Ref<Camera> camera = Spawn<Camera>();
        camera->GetTransform().SetPosition(position);
        camera->clearMode = CameraClearMode::SolidColor;
        camera->backgroundColor = Color::blue;
        camera->targetTexture = New<RenderTexture>(64, 64, 24);
        return camera;
    }

    static Ref<SceneObject> Cube(const Color& color, Vector3 position = {}) {
        const Ref<SceneObject> cube = Primitives::Create(PrimitiveType::Cube);
        const Ref<Material> material = New<Material>(Shader::Get("Unlit/Color"));
        material->SetMainColor(color);
        cube->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        cube->GetTransform().SetPosition(position);
        return cube;
    }

    static Color Pixel(const Picture& picture, int x, int y) { return picture.At(x, y); }
};

TEST_F(CameraTest, DrawsWhatItSeesOverItsBackground) {
    const Ref<Camera> camera = MakeCamera();
    Cube(Color::red);
    Step();
    const Picture picture = camera->targetTexture->ReadPixels();
    EXPECT_TRUE(IsNear(Pixel(picture, 32, 32), Color::red));
    EXPECT_TRUE(IsNear(Pixel(picture, 1, 1), Color::blue));
}

}  // namespace
}  // namespace zorb
