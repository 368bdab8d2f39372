/*
 * Checks how a face is shaped and coloured by sliders and decals. The tests fill the public lists
 * of the controller by hand, call a setter or an update, and then look at the far end: a bone's
 * transform, a material's float or the pixels of the combined texture. Bone setters act at once,
 * texture changes are followed by a call to UpdateTextures, and a blink runs over several steps.
 * The last test joins bones and textures on one head and also renders it with a camera.
 */
#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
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

    // Describes how one slider moves one bone: 0 gives center - minSub, 0.5 gives center and 1
    // gives center + maxAdd.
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
                // Integer division by 8 splits the 16 texels into halves, so corner (1, 0) is
                // filled for x 8 to 15 and y 0 to 7. The rest is clear, which lets lower layers
                // show.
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
        // The first slider is written without a setter; the call for the second must pick it up,
        // since both drive the same axis. At 0 that gives 1.7, at 1 it gives 2.7.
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
    // Four sliders have indices 0 to 3, so 4 is the first one past the end.
    EXPECT_TRUE(FailsWith([&] { face->SetBoneValue(4, 1); }, "outside"));
    EXPECT_TRUE(FailsWith([&] { face->GetTextureIndex(-1); }, "outside"));
}

TEST_F(FaceControllerTest, MaterialSlidersMapAroundTheirCentre) {
    const auto skin = New<SceneObject>("skin")->AddComponent<MeshRenderer>();
    skin->SetSharedMaterial(New<Material>(*Shader::Find("Effects/Dissolve")));
    // The centre is 0.5, with 0.2 below it and 0.4 above: slider 0 gives 0.3 and slider 1 gives
    // 0.9. The halves differ in slope, so the middle case would catch a single line from end to
    // end, which gives 0.6.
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
    // From 0.2 the blink goes up to 0.4, from 0.5 down to 0.1, so both directions are covered.
    for (const Case& test : {Case{0.2f, 0.4f}, Case{0.5f, 0.1f}}) {
        face->bones[0].value = test.start;
        face->BlinkEye();
        EXPECT_EQ(face->GetBoneValue(0), test.start);  // Read during a blink: the saved value.
        float extreme = test.start;
        for (int frame = 0; frame < 25; ++frame) {
            // 25 steps of 0.01 s make 0.25 s, within which the whole blink has to end.
            Step(1, 0.01f);
            const float value = face->bones[0].value;
            // Distance from the start is compared, not the value itself, because the dip may go
            // either way. The field is read directly, as GetBoneValue returns the saved value
            // meanwhile.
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
        // Brow, lips and the first three here, which are clear, fill the five plain places. The
        // two blue ones come after them, so blue in the upper left would show that the limit
        // failed.
        const Color color = i < 3 ? Color(0, 0, 0, 0) : blue;
        face->textures.push_back({"more", "", ModifyTextureType::Combine, nullptr, Decal(color, 0, 1)});
    }
    EXPECT_TRUE(face->ShowColor(1));
    face->SetTexSize(64);
    face->UpdateTextures();
    const Ref<RenderTexture> combined = face->CombinedTexture();
    ASSERT_TRUE(combined);
    EXPECT_EQ(combined->Name(), "FaceTexture");
    // The result reaches the mesh through its property block, not through the shared material.
    EXPECT_EQ(face->faceMesh->PropertyBlock().GetTexture("_MainTex"), combined);
    const Picture picture = combined->ReadPixels();
    File::WriteAllBytes(BuildPath("tests/face-combined.png"), picture.EncodePng());
    // Each quarter of a 16 texel decal becomes 32 pixels wide at size 64, so 16 and 48 hit the
    // quarter centres.
    const auto at = [&](int x, int y) { return Color(picture.pixels[y * 64 + x]); };
    EXPECT_TRUE(IsNear(at(16, 16), red, 0.05f));
    EXPECT_TRUE(IsNear(at(48, 16), blue, 0.05f));
    EXPECT_TRUE(IsNear(at(48, 48), green, 0.05f));  // The tinted decal.
    EXPECT_TRUE(IsNear(at(16, 48), Color(0.9f, 0.75f, 0.6f, 1), 0.05f));

    face->SetTexSize(128);
    face->UpdateTextures();
    // The new size makes a new texture and destroys the old one, after which the kept reference
    // tests false.
    EXPECT_FALSE(combined);
    EXPECT_EQ(face->CombinedTexture()->Width(), 128);
}

TEST_F(FaceControllerTest, AFaceIsComposedAndShapedOnTheHead) {
    static constexpr int side = 128;
    // Paints the ellipse of centre (cx, cy) and radii (rx, ry), in 64ths of the side, over a clear texture.
    const auto paint = [](const Ref<Texture2D>& texture, float cx, float cy, float rx, float ry,
                          const Color& ink) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Takes the texel centre into 64ths: with side 128, x = 0 gives 0.25 and x = 127
                // gives 63.75.
                const float u = (x + 0.5f) * 64 / side, v = (y + 0.5f) * 64 / side;
                const float dx = (u - cx) / rx, dy = (v - cy) / ry;
                if (dx * dx + dy * dy <= 1) texture->SetPixel(x, y, ink);
            }
        }
        texture->Apply();
    };
    // Filled with clear texels but not applied here; paint applies the texture after its own
    // pixels.
    const auto layer = [] {
        const auto texture = New<Texture2D>(side, side);
        texture->SetPixels(std::vector<Color>(side * side, Color(0, 0, 0, 0)));
        return texture;
    };
    const auto base = New<Texture2D>(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float shade = 1 - 0.25f * std::abs(x - side / 2.0f) / side;  // Darker toward the cheeks.
            base->SetPixel(x, y, Color(0.96f * shade, 0.8f * shade, 0.68f * shade, 1));
        }
    }
    base->Apply();
    const Color brown(0.3f, 0.18f, 0.1f, 1), white(1, 1, 1, 1), iris(0.2f, 0.4f, 0.7f, 1);
    const auto brows = layer(), eyes = layer(), pupils = layer(), lips = layer(), blush = layer();
    paint(brows, 20, 48, 8, 1.6f, brown);
    paint(brows, 44, 48, 8, 1.6f, brown);
    paint(eyes, 20, 40, 6, 3.5f, white);
    paint(eyes, 44, 40, 6, 3.5f, white);
    paint(pupils, 20, 40, 2.5f, 2.5f, iris);
    paint(pupils, 44, 40, 2.5f, 2.5f, iris);
    paint(lips, 32, 16, 9, 3, white);  // Tinted by its slot's colour.
    paint(blush, 14, 28, 5, 3, Color(1, 1, 1, 0.35f));
    paint(blush, 50, 28, 5, 3, Color(1, 1, 1, 0.35f));

    const Ref<SceneObject> head = New<SceneObject>("Head");
    const Ref<SceneObject> quad = Primitives::Create(PrimitiveType::Quad);
    quad->GetTransform().SetParent(&head->GetTransform(), false);
    const Ref<MeshRenderer> faceMesh = quad->GetComponent<MeshRenderer>();
    faceMesh->SetSharedMaterial(New<Material>(Shader::Get("Unlit/Texture")));
    face->faceTexture = base;
    face->faceMesh = faceMesh;
    const Color rose(0.8f, 0.15f, 0.25f, 1), pink(1, 0.45f, 0.5f, 1);
    // The order matters: the pupil comes after the eye and is drawn over it. The brow slot has no
    // texture until SetTextureIndex supplies one.
    face->textures = {{"brow", "", ModifyTextureType::Combine, nullptr, nullptr},
                      {"eye", "", ModifyTextureType::Combine, nullptr, eyes},
                      {"pupil", "", ModifyTextureType::Combine, nullptr, pupils},
                      {"lips", "", ModifyTextureType::Combine_R, nullptr, lips},
                      {"blush", "", ModifyTextureType::Combine_R, nullptr, blush}};
    face->SetTextureIndex(0, 3, brows);
    face->SetTextureColor(3, 2, rose);
    face->SetTextureColor(4, 1, pink);
    face->SetTexSize(256);
    face->UpdateTextures();
    // The width slider widens the head, the length slider stretches it.
    face->bones = {
        {"width", "", 0.5f, {Node(&head->GetTransform(), ModifyBoneType::ScaleX, 1, 0.3f, 0.3f)}},
        {"length", "", 0.5f, {Node(&head->GetTransform(), ModifyBoneType::ScaleY, 1.2f, 0.2f, 0.2f)}}};
    // 0.2 lies 0.3 below the middle, 60% of the lower half, so the width is 1 - 0.3 * 0.6 = 0.82;
    // the length is 1.2 + 0.2 = 1.4.
    face->SetBoneValue(0, 0.2f);
    face->SetBoneValue(1, 1);
    EXPECT_TRUE(IsNear(head->GetTransform().LocalScale(), {0.82f, 1.4f, 1}));

    const Ref<Camera> camera = Spawn<Camera>();
    camera->GetTransform().SetPosition({0, 0, -2});
    camera->fieldOfView = 45;
    camera->clearMode = CameraClearMode::SolidColor;
    camera->backgroundColor = Color(0.16f, 0.18f, 0.24f, 1);
    camera->targetTexture = New<RenderTexture>(200, 200, 24);
    Step();
    const Picture picture = camera->targetTexture->ReadPixels();
    File::WriteAllBytes(BuildPath("tests/face-on-head.png"), picture.EncodePng());
    const Picture combined = face->CombinedTexture()->ReadPixels();
    const auto texel = [&](float u, float v) {
        // The 256 must match the SetTexSize call; u = 20/64 lands on column 80.
        return Color(combined.pixels[static_cast<int>(v * 256) * 256 + static_cast<int>(u * 256)]);
    };
    EXPECT_TRUE(IsNear(texel(20 / 64.0f, 48 / 64.0f), brown, 0.05f));
    EXPECT_TRUE(IsNear(texel(20 / 64.0f, 40 / 64.0f), iris, 0.05f));
    // Four 64ths from the eye's centre is outside the pupil's radius of 2.5 but inside the eye's
    // 6, so the white shows.
    EXPECT_TRUE(IsNear(texel(24 / 64.0f, 40 / 64.0f), white, 0.05f));
    EXPECT_TRUE(IsNear(texel(0.5f, 16 / 64.0f), rose, 0.05f));
    // The narrowed head leaves the sides of the picture to the background.
    EXPECT_TRUE(IsNear(Color(picture.pixels[100 * 200 + 10]), camera->backgroundColor, 0.02f));
    // The middle pixel shows skin, whose red is far above the background's 0.16.
    EXPECT_GT(Color(picture.pixels[100 * 200 + 100]).r, 0.5f);
}

}  // namespace
}  // namespace zorb
