/*
 * Checks the clips that change how things look: materials, visibility, blend shapes, ambient
 * light, fog and particles. Each test places clips on the timeline, samples the cutscene at chosen
 * times and compares the scene with the blended value expected there. Sampling back to 0 then has
 * to undo the changes, as a user scrubbing the timeline would expect.
 */
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "story/RuntimeTools.h"
#include "story/StoryTest.h"
#include "story/clips/CharacterClips.h"
#include "story/clips/LightingClips.h"
#include "story/clips/RendererClips.h"

namespace zorb::StoryEditor {
namespace {

// Adds helpers that set a clip's timing in one call and build a face with named blend shapes.
class LookTest : public StoryTest {
protected:
    template <class C>
    Ref<C> Clip(float start, float length, float blendIn = 0, float blendOut = 0) {
        auto clip = AddClip<C>(start);
        clip->setLength(length);
        clip->setBlendIn(blendIn);
        clip->setBlendOut(blendOut);
        return clip;
    }

    /// A skinned triangle with the blend shapes of those names.
    Ref<SkinnedMeshRenderer> Face(const std::vector<std::string>& shapes) {
        const auto mesh = New<Mesh>();
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        for (const auto& name : shapes) mesh->AddBlendShape({name, {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, {}});
        const auto face = actor->AddComponent<SkinnedMeshRenderer>();
        face->sharedMesh = mesh;
        return face;
    }
};

TEST_F(LookTest, MaterialAndVisibilityClipsAreUndone) {
    const auto renderer = Primitives::Create(PrimitiveType::Cube)->GetComponent<MeshRenderer>();
    // The clips act on the actor, so the cube has to be its child for them to reach its renderer.
    renderer->GetTransform().SetParent(&actor->GetTransform(), false);
    const Color before = renderer->GetMaterial()->GetColor("_Color");
    Clip<AnimateMaterialColor>(0, 2, 1, 1)->color = {1, 0, 0, 1};
    Clip<AnimateActorVisibility>(3, 1);
    const auto swap = Clip<SetMaterial>(5, 0);
    // A copy has an identity of its own, which lets the checks tell the swapped material from the
    // one the cube had.
    swap->material = Material::Default().Copy();

    // The color clip blends in over 0 to 1 and out over 1 to 2, so 1 is the moment of full weight.
    // At 3.5 it has ended, and the visibility clip, from 3 to 4, is active.
    cutscene->Sample(1);
    EXPECT_TRUE(IsNear(renderer->GetMaterial()->GetColor("_Color"), {1, 0, 0, 1}));
    cutscene->Sample(3.5f);
    EXPECT_TRUE(IsNear(renderer->GetMaterial()->GetColor("_Color"), before)) << "blended back out";
    EXPECT_FALSE(renderer->Enabled());
    cutscene->Sample(6);
    EXPECT_TRUE(renderer->Enabled());
    EXPECT_EQ(renderer->SharedMaterial(), swap->material);
    cutscene->Sample(0);
    EXPECT_NE(renderer->SharedMaterial(), swap->material);
}

TEST_F(LookTest, BlendShapesAreFoundByNameAndBlended) {
    const auto face = Face({"smile", "blink", "smile"});
    EXPECT_EQ(RuntimeTools::GetBlendShapeIndex(face.Get(), "smile"), 0) << "the first of two";
    EXPECT_EQ(RuntimeTools::GetBlendShapeIndex(face.Get(), "frown"), -1);
    EXPECT_EQ(RuntimeTools::GetBlendShapeIndex(nullptr, "smile"), -1);
    EXPECT_EQ(RuntimeTools::GetBlendShapeNames(face.Get()),
              (std::vector<std::string>{"smile", "blink", "smile"}));
    EXPECT_TRUE(RuntimeTools::GetBlendShapeNames(nullptr).empty());
    EXPECT_EQ(RuntimeTools::whiteTexture().Width(), 1);

    const auto character = actor->AddComponent<Character>();
    character->face = face;
    character->expressions = {{"happy", {{"smile", 80}, {"blink", 20}}}};
    Clip<CharacterExpression>(0, 2, 1, 0)->expressionName = "happy";
    const auto blink = Clip<AnimateBlendShape>(3, 1);
    blink->blendShapeName = "blink";
    blink->weight = 100;
    // Halfway through the one-second blend the weight is 0.5, so smile is 80 * 0.5 = 40 and blink
    // 20 * 0.5 = 10. At 3.5 the blink clip has no blend and gives its full 100.
    cutscene->Sample(0.5f);
    EXPECT_NEAR(face->GetBlendShapeWeight(0), 40, 1e-3);
    EXPECT_NEAR(face->GetBlendShapeWeight(1), 10, 1e-3);
    cutscene->Sample(3.5f);
    EXPECT_NEAR(face->GetBlendShapeWeight(0), 0, 1e-3) << "the expression ended";
    EXPECT_NEAR(face->GetBlendShapeWeight(1), 100, 1e-3);
    cutscene->Sample(0);
    EXPECT_EQ(face->GetBlendShapeWeight(1), 0);
}

TEST_F(LookTest, LightingAndFogBlendAndReturn) {
    // Read before the clips run, because the render settings are shared by the whole scene and
    // must come back to this color.
    const Color ambient = RenderSettings::Get().ambientLight;
    Clip<AnimateAmbientLighting>(0, 2, 1, 1)->ambientColor = {1, 0, 0, 1};
    Clip<AnimateFog>(0, 2, 1, 1)->fogDensity = 0.2f;
    cutscene->Sample(1);
    EXPECT_TRUE(IsNear(RenderSettings::Get().ambientLight, {1, 0, 0, 1}));
    EXPECT_TRUE(RenderSettings::Get().fog);
    EXPECT_NEAR(RenderSettings::Get().fogDensity, 0.2f, 1e-4);
    cutscene->Sample(0);
    EXPECT_TRUE(IsNear(RenderSettings::Get().ambientLight, ambient));
    EXPECT_FALSE(RenderSettings::Get().fog);
}

TEST_F(LookTest, ParticlesFollowTheTimelinesTime) {
    const auto particles = actor->AddComponent<ParticleSystem>();
    particles->rateOverTime = 10;
    // Longer than the five-second clip, so no particle dies and the count depends on emission
    // alone.
    particles->startLifetime = 10;
    Clip<SampleParticleSystem>(1, 5);
    cutscene->Sample(3);
    // The clip starts at 1, so sampling at 3 means two seconds of emission at 10 a second, about
    // 20 particles. Sampling at 2 must bring the count down to about 10, which frame-by-frame
    // simulation could not do by running forward.
    const int atTwoSeconds = particles->ParticleCount();
    EXPECT_NEAR(atTwoSeconds, 20, 2);
    Step(10);
    EXPECT_EQ(particles->ParticleCount(), atTwoSeconds) << "the frames leave it alone";
    cutscene->Sample(2);
    EXPECT_NEAR(particles->ParticleCount(), 10, 2) << "back in time";
    cutscene->Sample(0);
    EXPECT_EQ(particles->ParticleCount(), 0);
}

}  // namespace
}  // namespace zorb::StoryEditor
