/*
 * Tests components that animate material values, mesh colours and transforms along curves, and
 * renders one projector to check its pixels. Objects are built inactive, filled in and then
 * activated, because enabling is the moment when a component picks its material, makes copies and
 * writes start values. Time passes through Step and StepFor, at a thirtieth of a second per step.
 * Several tests disable or destroy the object at the end to check what is restored or released.
 */
#include "engine/assets/Picture.h"
#include "engine/base/File.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Projector.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "world/effects/EffecShaderFloatCurve.h"
#include "world/effects/EffectRendererAnimation.h"
#include "world/effects/EffectTransformAnimation.h"

namespace zorb {
namespace {

using CurveAnimations = EngineTest;
using RendererInfo = EffectRendererAnimation::AnimationCurveInfo;
using TransformInfo = EffectTransformAnimation::AnimationCurveInfo;

/// An inactive object with a renderer whose material uses the shader.
Ref<SceneObject> Drawn(std::string_view shader) {
    const auto object = New<SceneObject>("effect");
    object->SetActive(false);
    object->AddComponent<MeshFilter>();
    // The result of Find is dereferenced, so the name must belong to an existing shader.
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(New<Material>(*Shader::Find(shader)));
    return object;
}

TEST_F(CurveAnimations, AlphaFadeSwitchesTheRendererOffAndKeepsOthersChanges) {
    const auto object = Drawn("Effects/Trail");  // Has "_TintColor" but no "_Color".
    const Ref<EffectRendererAnimation> animation = object->AddComponent<EffectRendererAnimation>();
    RendererInfo info(animation, EffectRendererAnimation::AnimationType::NONE);
    info.SetAnimationType(EffectRendererAnimation::AnimationType::TEXTURECOLOR);
    // The curve runs from 1 to 0, so the alpha goes from the end value to the start value.
    info.startVector = {1, 1, 1, 0};
    info.endVector = {1, 1, 1, 1};
    // The list holds copies, so the info must be complete before this line; later changes to it
    // would not arrive.
    animation->curveInfoList = {info};
    animation->durationTime = 1;
    object->SetActive(true);
    // The property is chosen on enabling, from what the shader offers.
    EXPECT_EQ(animation->mColorName, "_TintColor");
    const Ref<Material> material = animation->mMaterial;
    StepFor(0.5f);
    EXPECT_NEAR(material->GetColor("_TintColor").a, 0.5f, 0.05f);

    // Another writer's change stays: only differences are added.
    material->SetColor("_TintColor", material->GetColor("_TintColor") + Color(0, 0, 0, 0.2f));
    Step();
    EXPECT_NEAR(material->GetColor("_TintColor").a, 0.5f + 0.2f - 1.0f / 30, 0.06f);
    // The extra 0.2 must go again, since the fade would otherwise finish at 0.2 and not at 0.
    material->SetColor("_TintColor", material->GetColor("_TintColor") - Color(0, 0, 0, 0.2f));
    StepFor(1);
    EXPECT_NEAR(material->GetColor("_TintColor").a, 0, 1e-4f);
    // A fully faded object costs no drawing: the component switches its renderer off at the end.
    EXPECT_FALSE(object->GetComponent<MeshRenderer>()->Enabled());

    // The next enable shows it again from the start.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(object->GetComponent<MeshRenderer>()->Enabled());
    // One step into the fade the alpha is about 0.97, so the animation began anew and did not
    // resume at 0.
    Step();
    EXPECT_GT(material->GetColor("_TintColor").a, 0.9f);
}

TEST_F(CurveAnimations, UvAndMeshColourChannels) {
    const auto object = Drawn("Unlit/Transparent");
    const Ref<Mesh> mesh = New<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetColors({Color(1, 1, 1), Color(1, 1, 1), Color(1, 1, 1)});
    // Colours are animated on a copy the filter hands out, so this mesh can serve as the untouched
    // reference at the end.
    object->GetComponent<MeshFilter>()->sharedMesh = mesh;
    const Ref<EffectRendererAnimation> animation = object->AddComponent<EffectRendererAnimation>();
    RendererInfo uv(animation, EffectRendererAnimation::AnimationType::TEXTUREUV);
    uv.animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    // Channel 2 is the horizontal offset and channel 3 the vertical one; the latter has an end
    // value of 5 that must never show.
    uv.includeList = {false, false, true, false};
    uv.startVector = {1, 1, 0, 0};
    uv.endVector = {1, 1, 2, 5};
    RendererInfo colour(animation, EffectRendererAnimation::AnimationType::MESHCOLOR);
    colour.animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    colour.startVector = {1, 0, 0, 1};
    colour.endVector = {0, 0, 1, 1};
    animation->curveInfoList = {uv, colour};
    // With no duration the curve is read in seconds, not as a fraction of a length.
    animation->durationTime = 0;  // Plain seconds.
    animation->delayTime = 0.2f;
    object->SetActive(true);
    // 0.7 seconds less the delay of 0.2 puts the curve at 0.5: the offset is halfway from 0 to 2,
    // and the colour halfway from red to blue.
    StepFor(0.7f);
    const Vector2 offset = animation->mMaterial->GetTextureOffset("_MainTex");
    EXPECT_NEAR(offset.x, 1, 0.1f);
    EXPECT_EQ(offset.y, 0);  // Channel 3 is off.
    const Color shown = object->GetComponent<MeshFilter>()->GetMesh()->Colors()[1];
    EXPECT_TRUE(IsNear(shown, Color(0.5f, 0, 0.5f, 1), 0.06f));
    EXPECT_EQ(mesh->Colors()[1], Color(1, 1, 1));  // The shared mesh is left alone.
}

TEST_F(CurveAnimations, TransformChannelsAddToOtherMoves) {
    const auto object = New<SceneObject>("mover");
    object->SetActive(false);
    // Set before the component is added, so this scale belongs to the pose that is put back later.
    object->GetTransform().SetLocalScale(Vector3(2));
    const Ref<EffectTransformAnimation> animation = object->AddComponent<EffectTransformAnimation>();
    TransformInfo up(nullptr, EffectTransformAnimation::AnimationType::POSITION);
    up.animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    up.includeList = {false, true, false, false};
    // Multiplies the curve: rising from 0 to 1, it lifts the object by 4 in total.
    up.changeScale = 4;
    TransformInfo grow(nullptr, EffectTransformAnimation::AnimationType::SCALE);
    grow.animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    grow.includeList = {true, true, true, false};
    TransformInfo off = up;
    // Were this copy to run as well, the object would rise by 8 and not by 4.
    off.isEnable = false;
    animation->curveInfoList = {up, grow, off};
    animation->durationTime = 1;
    object->SetActive(true);
    StepFor(0.5f);
    // Made between two updates, this move survives because the animation adds its own change since
    // the last frame and does not set a position.
    object->GetTransform().Translate({10, 0, 0});  // Someone else moves it too.
    StepFor(0.5f);
    EXPECT_TRUE(IsNear(object->GetTransform().LocalPosition(), {10, 4, 0}, 0.15f));
    EXPECT_TRUE(IsNear(object->GetTransform().LocalScale(), Vector3(4), 0.1f));  // Start × (1 + 1).

    // Enabling again puts back the pose it was created with.
    object->SetActive(false);
    object->SetActive(true);
    // The foreign move of 10 is gone too: the whole pose is put back, not just the animation's
    // share.
    EXPECT_TRUE(IsNear(object->GetTransform().LocalPosition(), {0, 0, 0}));
    EXPECT_TRUE(IsNear(object->GetTransform().LocalScale(), Vector3(2)));
}

TEST_F(CurveAnimations, ShaderFloatHoldsItsLastValueAndGivesASharedMaterialBack) {
    const auto object = Drawn("Effects/Dissolve");
    const Ref<Material> shared = object->GetComponent<MeshRenderer>()->SharedMaterial();
    shared->SetFloat("_Cutoff", 0.25f);
    const Ref<EffecShaderFloatCurve> curve = object->AddComponent<EffecShaderFloatCurve>();
    curve->FloatCurve = AnimationCurve::Linear(0, 0, 1, 1);
    curve->GraphIntensityMultiplier = 0.8f;
    curve->UseSharedMaterial = true;
    object->SetActive(true);
    // The curve's first value is written on enabling, before any step, so no frame shows the
    // authored 0.25.
    EXPECT_EQ(shared->GetFloat("_Cutoff"), 0);
    StepFor(0.5f);
    // Halfway along the curve, times the multiplier: 0.5 × 0.8 = 0.4. Past the curve's end the
    // value rests at 1 × 0.8.
    EXPECT_NEAR(shared->GetFloat("_Cutoff"), 0.4f, 0.03f);
    StepFor(2);
    EXPECT_NEAR(shared->GetFloat("_Cutoff"), 0.8f, 1e-4f);
    object->SetActive(false);
    // Other renderers may use a shared material, so the value found on enabling is written back on
    // disabling.
    EXPECT_EQ(shared->GetFloat("_Cutoff"), 0.25f);

    // Its own copy dies with it; a material without the property is left alone.
    const auto owned = Drawn("Effects/Dissolve");
    const Ref<Material> original = owned->GetComponent<MeshRenderer>()->SharedMaterial();
    const Ref<EffecShaderFloatCurve> own = owned->AddComponent<EffecShaderFloatCurve>();
    owned->SetActive(true);
    const Ref<Material> copy = own->mat;
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, original);
    SceneObject::Destroy(owned);
    // Destruction happens during the step. The reference then reads as empty, which shows that the
    // copy was destroyed along with its owner.
    Step();
    EXPECT_FALSE(copy);

    // This shader lacks the animated property, so the component stays uninitialised and has to run
    // idle for 40 frames without failing.
    const auto plain = Drawn("Unlit/Color");
    const Ref<EffecShaderFloatCurve> idle = plain->AddComponent<EffecShaderFloatCurve>();
    plain->SetActive(true);
    Step(40);
    EXPECT_FALSE(idle->isInitialized);
}

TEST_F(CurveAnimations, ShaderFloatDrivesAProjectorsOwnCopy) {
    const auto object = New<SceneObject>("marker");
    object->SetActive(false);
    const Ref<Projector> projector = object->AddComponent<Projector>();
    const Ref<Material> authored = New<Material>(*Shader::Find("Projector/Fade"));
    authored->SetName("Reach");
    // There is no renderer on this object, so the component has to take its material from the
    // projector.
    projector->material = authored;
    const Ref<EffecShaderFloatCurve> curve = object->AddComponent<EffecShaderFloatCurve>();
    curve->FloatCurve = AnimationCurve::Linear(0, 0, 1, 1);
    object->SetActive(true);
    ASSERT_TRUE(curve->isInitialized);
    EXPECT_NE(projector->material, authored);
    // The suffix marks a copy. It is what later tells a copy from an authored material.
    EXPECT_EQ(projector->material->Name(), "Reach (Instance)");
    EXPECT_EQ(curve->mat, projector->material);
    StepFor(0.5f);
    EXPECT_NEAR(curve->mat->GetFloat("_Cutoff"), 0.5f, 0.03f);
    // The authored material keeps its value, so other projectors using it are not affected.
    EXPECT_EQ(authored->GetFloat("_Cutoff"), 1);

    // A material that is a copy already, or one to be shared, is driven as it is.
    for (const bool shared : {false, true}) {
        const auto other = New<SceneObject>("other");
        other->SetActive(false);
        const Ref<Material> material = New<Material>(*Shader::Find("Projector/Fade"));
        // First pass: the name alone already marks a copy, so no second one is made. Second pass:
        // the name is plain, and the sharing flag prevents the copy.
        material->SetName(shared ? "Shared" : "Reach (Instance)");
        other->AddComponent<Projector>()->material = material;
        const Ref<EffecShaderFloatCurve> driver = other->AddComponent<EffecShaderFloatCurve>();
        driver->UseSharedMaterial = shared;
        other->SetActive(true);
        EXPECT_EQ(other->GetComponent<Projector>()->material, material) << shared;
        EXPECT_EQ(driver->mat, material) << shared;
    }
}

TEST_F(CurveAnimations, AProjectorCastsItsPictureOnlyInsideItsView) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->GetTransform().SetPosition({0, 10, 0});
    // Turned to look straight down, as the marker is below, so both face the ground.
    camera->GetTransform().SetEulerAngles({90, 0, 0});
    camera->clearMode = CameraClearMode::SolidColor;
    camera->backgroundColor = Color::black;
    camera->targetTexture = New<RenderTexture>(64, 64, 24);
    const Ref<SceneObject> ground = Primitives::Create(PrimitiveType::Plane);
    const Ref<Material> grey = New<Material>(*Shader::Find("Unlit/Color"));
    // 0.2 is about 51 of 255. That lies between the bounds 30 and 80 used for uncovered ground,
    // and above the 30 allowed for green under the marker.
    grey->SetColor("_Color", Color(0.2f, 0.2f, 0.2f, 1));
    ground->GetComponent<MeshRenderer>()->SetSharedMaterial(grey);

    const auto marker = New<SceneObject>("marker");
    marker->GetTransform().SetPosition({0, 5, 0});
    marker->GetTransform().SetEulerAngles({90, 0, 0});
    const Ref<Projector> projector = marker->AddComponent<Projector>();
    projector->orthographic = true;
    // Half the height of the view, so the projection spans 2 metres.
    projector->orthographicSize = 1;
    const Ref<Material> red = New<Material>(*Shader::Find("Projector/Fade"));
    red->SetColor("_TintColor", Color(1, 0, 0, 1));
    projector->material = red;
    Step();
    // Pixels lie row by row, 64 to a row. Both sampled points have x equal to y.
    const auto at = [&](const Picture& picture, int x, int y) { return picture.pixels[y * 64 + x]; };
    Picture picture = camera->targetTexture->ReadPixels();
    // Written for a person to look at; the checks use the pixels in memory.
    File::WriteAllBytes(BuildPath("tests/projector.png"), picture.EncodePng());
    // The camera sees 10 by 10 metres of the 10-metre plane; the marker covers the middle 2 by 2.
    EXPECT_GT(at(picture, 32, 32).r, 200);
    EXPECT_LT(at(picture, 32, 32).g, 30);
    EXPECT_LT(at(picture, 5, 5).r, 80);
    EXPECT_GT(at(picture, 5, 5).r, 30);

    // Faded out by its float, and cast onto nothing on an ignored layer.
    red->SetFloat("_Cutoff", 0);
    // The texture holds the last rendered frame, so every change needs a step before it is read
    // again.
    Step();
    picture = camera->targetTexture->ReadPixels();
    EXPECT_LT(at(picture, 32, 32).r, 80);
    // Made visible again first, so that the ignored layer alone accounts for the missing red.
    red->SetFloat("_Cutoff", 1);
    projector->ignoreLayers = LayerMask::Of(ground->Layer());
    Step();
    picture = camera->targetTexture->ReadPixels();
    EXPECT_LT(at(picture, 32, 32).r, 80);
}

}  // namespace
}  // namespace zorb
