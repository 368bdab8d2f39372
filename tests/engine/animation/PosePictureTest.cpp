#include "engine/animation/Animation.h"
#include "engine/animation/ModelBuilder.h"
#include "engine/base/File.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "support/TestCharacter.h"

namespace zorb {
namespace {

/// The generated character drawn as a stick figure: an unlit block on each bone, seen from its left side.
class PosePictureTest : public EngineTest {
protected:
    static constexpr int side = 96;

    ModelData model = ReadModel(AsBytes(TestCharacterGltf()), "character.gltf");
    ModelObjects character = MakeModelObjects(model, "character");
    Ref<Camera> camera = Spawn<Camera>();

    PosePictureTest() {
        camera->GetTransform().SetPosition({-6, 1.25f, 0});
        camera->GetTransform().SetEulerAngles({0, 90, 0});
        camera->orthographic = true;
        camera->orthographicSize = 1.5f;
        camera->clearMode = CameraClearMode::SolidColor;
        camera->backgroundColor = Color::black;
        camera->targetTexture = New<RenderTexture>(side, side, 24);
        Block("Character/Hips", Color::white, {0, 0.25f, 0}, {0.3f, 0.5f, 0.3f});
        Block("Character/Hips/Spine/Head", Color::white, {0, 0.15f, 0}, {0.3f, 0.3f, 0.3f});
        Block("Character/Hips/LegL", Color::red, {0, -0.5f, 0}, {0.12f, 1, 0.12f});
        Block("Character/Hips/LegR", Color::green, {0, -0.5f, 0}, {0.12f, 1, 0.12f});
    }

    void Block(std::string_view bone, const Color& color, Vector3 offset, Vector3 size) {
        const auto block = Primitives::Create(PrimitiveType::Cube);
        const auto material = New<Material>(Shader::Get("Unlit/Color"));
        material->SetMainColor(color);
        block->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        block->GetTransform().SetParent(character.root->GetTransform().Find(bone), false);
        block->GetTransform().SetLocalPosition(offset);
        block->GetTransform().SetLocalScale(size);
    }

    /// The mean column of the pixels of that colour in the lowest rows, where the feet are; -1 for none.
    float FootColumn(const Picture& picture, const Color& color) {
        float sum = 0;
        int count = 0;
        for (int y = 0; y < side / 6; ++y) {
            for (int x = 0; x < side; ++x) {
                const Color pixel = picture.pixels[y * side + x];
                if (std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) <
                    0.1f) {
                    sum += static_cast<float>(x);
                    ++count;
                }
            }
        }
        return count ? sum / static_cast<float>(count) : -1;
    }

    Picture Snapshot(const std::string& file) {
        Step();
        Picture picture = camera->targetTexture->ReadPixels();
        File::WriteAllBytes(BuildPath(file), picture.EncodePng());
        return picture;
    }
};

TEST_F(PosePictureTest, TheWalkSwingsTheLegsApartAndTogether) {
    const auto animation = character.root->AddComponent<Animation>();
    for (const auto& clip : MakeModelClips(model)) animation->AddClip(clip, clip->Name());
    animation->GetState("Walk")->SetSpeed(0);  // Held at chosen times.
    animation->Play("Walk");

    const Picture apart = Snapshot("tests/walk-apart.png");
    animation->GetState("Walk")->SetTime(0.5f);
    const Picture together = Snapshot("tests/walk-together.png");

    const float leftApart = FootColumn(apart, Color::red), rightApart = FootColumn(apart, Color::green);
    const float leftTogether = FootColumn(together, Color::red),
                rightTogether = FootColumn(together, Color::green);
    ASSERT_GE(leftApart, 0);
    ASSERT_GE(rightApart, 0);
    // 30 degrees each way: the lowest rows catch the feet well apart, one forward and one back.
    EXPECT_GT(std::abs(leftApart - rightApart), 12);
    EXPECT_LT((leftApart - side / 2.0f) * (rightApart - side / 2.0f), 0);
    // At mid-stride both legs hang straight, the near one in front of the far one.
    EXPECT_NEAR(leftTogether, side / 2.0f, 2);
    EXPECT_EQ(rightTogether, -1);
}

}  // namespace
}  // namespace zorb
