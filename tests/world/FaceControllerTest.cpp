#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture2D.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "world/character/FaceController.h"

namespace zorb {
namespace {

class FaceControllerTest : public EngineTest {
protected:
    Ref<FaceController> face = Spawn<FaceController>();
    Ref<Transform> nose = &New<SceneObject>("nose")->GetTransform();

    static ModifyBoneNode Node(const Ref<Transform>& bone, ModifyBoneType type, float center, float minSub,
                               float maxAdd) {
        ModifyBoneNode node;
        node.transform = bone;
        node.type = type;
        node.center = center;
        node.minSub = minSub;
        node.maxAdd = maxAdd;
        return node;
    }

    /// A texture of one colour, with a square of another in the quarter given by its corner.
    static Ref<Texture2D> Decal(const Color& color, int cornerX, int cornerY) {
        const auto texture = New<Texture2D>(16, 16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const bool inside = x / 8 == cornerX && y / 8 == cornerY;
                texture->SetPixel(x, y, inside ? color : Color(0, 0, 0, 0));
            }
        }
        texture->Apply();
        return texture;
    }
};

TEST_F(FaceControllerTest, SlidersOnOneBoneAxisAddUp) {
    face->bones = {{"width", "", 0.5f, {Node(nose, ModifyBoneType::X, 1, 0.2f, 0.4f)}},
                   {"shift", "", 0.5f, {Node(nose, ModifyBoneType::X, 2, 0.1f, 0.3f)}},
                   {"turn", "", 0.5f, {Node(nose, ModifyBoneType::RotY, 0, 10, 30)}},
                   {"tall", "", 0.5f, {Node(nose, ModifyBoneType::ScaleY, 1, 0.5f, 1)}}};
    struct Case {
        float value;
        float x;
    };
    // The bone's x is the second node's centre plus both offsets.
    for (const Case& test : {Case{0, 2 - 0.2f - 0.1f}, Case{0.5f, 2}, Case{1, 2 + 0.4f + 0.3f}}) {
        face->bones[0].value = test.value;
        face->SetBoneValue(1, test.value);
        EXPECT_NEAR(nose->LocalPosition().x, test.x, 1e-5f) << test.value;
    }
    face->SetBoneValue(2, 1);
    EXPECT_NEAR(nose->LocalEulerAngles().y, 30, 1e-3f);
    face->SetBoneValue(3, 0);
    EXPECT_NEAR(nose->LocalScale().y, 0.5f, 1e-5f);
    EXPECT_EQ(nose->LocalScale().x, 1);
    EXPECT_EQ(face->GetBoneName(2), "turn");
    EXPECT_TRUE(FailsWith([&] { face->SetBoneValue(4, 1); }, "outside"));
    EXPECT_TRUE(FailsWith([&] { face->GetTextureIndex(-1); }, "outside"));
}

TEST_F(FaceControllerTest, MaterialSlidersMapAroundTheirCentre) {
    const auto skin = New<SceneObject>("skin")->AddComponent<MeshRenderer>();
    skin->SetSharedMaterial(New<Material>(*Shader::Find("Effects/Dissolve")));
    face->matValues = {{"pale", "", 0.5f, "_Cutoff", skin, 0.5f, 0, 0.2f, 0.4f}};
    struct Case {
        float value;
        float expected;
    };
    for (const Case& test : {Case{0, 0.3f}, Case{0.5f, 0.5f}, Case{1, 0.9f}}) {
        face->SetMatValue(0, test.value);
        face->UpdateMatValues();  // Without texture slots too.
        EXPECT_NEAR(skin->SharedMaterial()->GetFloat("_Cutoff"), test.expected, 1e-5f);
    }
}

TEST_F(FaceControllerTest, BlinkingDipsTheEyeAndRestoresIt) {
    const Ref<Transform> lid = &New<SceneObject>("lid")->GetTransform();
    face->eyeIndex = 0;
    face->bones = {{"eye", "", 0.5f, {Node(lid, ModifyBoneType::Y, 0, 1, 1)}}};
    struct Case {
        float start;
        float extreme;
    };
    for (const Case& test : {Case{0.2f, 0.4f}, Case{0.5f, 0.1f}}) {
        face->bones[0].value = test.start;
        face->BlinkEye();
        EXPECT_EQ(face->GetBoneValue(0), test.start);  // Read during a blink: the saved value.
        float extreme = test.start;
        for (int frame = 0; frame < 25; ++frame) {
            Step(1, 0.01f);
            const float value = face->bones[0].value;
            if (std::abs(value - test.start) > std::abs(extreme - test.start)) extreme = value;
        }
        EXPECT_NEAR(extreme, test.extreme, 0.03f) << test.start;
        EXPECT_FALSE(face->isBlinkEye);
        EXPECT_EQ(face->bones[0].value, test.start);
    }
}

TEST_F(FaceControllerTest, DecalsCombineIntoTheFaceTexture) {
    const auto base = New<Texture2D>(16, 16);
    std::vector<Color> skin(256, Color(0.9f, 0.75f, 0.6f, 1));
    base->SetPixels(skin);
    base->Apply();
    face->faceTexture = base;
    face->faceMesh = New<SceneObject>("head")->AddComponent<MeshRenderer>();
    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1), green(0, 1, 0, 1);
    face->textures = {
        {"brow", "", ModifyTextureType::Combine, nullptr, Decal(red, 0, 0)},
        {"paint", "", ModifyTextureType::Combine_R, nullptr, Decal(Color(1, 1, 1, 1), 1, 1), 0, green},
        {"lips", "", ModifyTextureType::Combine, nullptr, Decal(blue, 1, 0)},
    };
    // Three more plain decals make five; the sixth and seventh (upper left) are not applied.
    for (int i = 0; i < 5; ++i) {
        const Color color = i < 3 ? Color(0, 0, 0, 0) : blue;
        face->textures.push_back({"more", "", ModifyTextureType::Combine, nullptr, Decal(color, 0, 1)});
    }
    EXPECT_TRUE(face->ShowColor(1));
    face->SetTexSize(64);
    face->UpdateTextures();
    const Ref<RenderTexture> combined = face->CombinedTexture();
    ASSERT_TRUE(combined);
    EXPECT_EQ(combined->Name(), "FaceTexture");
    EXPECT_EQ(face->faceMesh->PropertyBlock().GetTexture("_MainTex"), combined);
    const Picture picture = combined->ReadPixels();
    File::WriteAllBytes(BuildPath("tests/face-combined.png"), picture.EncodePng());
    const auto at = [&](int x, int y) { return Color(picture.pixels[y * 64 + x]); };
    EXPECT_TRUE(IsNear(at(16, 16), red, 0.05f));
    EXPECT_TRUE(IsNear(at(48, 16), blue, 0.05f));
    EXPECT_TRUE(IsNear(at(48, 48), green, 0.05f));  // The tinted decal.
    EXPECT_TRUE(IsNear(at(16, 48), Color(0.9f, 0.75f, 0.6f, 1), 0.05f));

    face->SetTexSize(128);
    face->UpdateTextures();
    EXPECT_FALSE(combined);
    EXPECT_EQ(face->CombinedTexture()->Width(), 128);
}

}  // namespace
}  // namespace zorb
