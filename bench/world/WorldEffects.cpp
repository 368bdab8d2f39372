#include "engine/animation/ModelBuilder.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shader.h"
#include "support/Bench.h"
#include "support/TestCharacter.h"
#include "support/TestEngine.h"
#include "world/character/OstrelAnimation.h"
#include "world/effects/EffectQuarnTrail.h"
#include "world/effects/EffectRendererAnimation.h"
#include "world/effects/EffectTransformAnimation.h"

namespace zorb {
namespace {

/// A swinging blade with a weapon trail, a fading colour and a bobbing transform: the effects of one skill.
struct Effect {
    Ref<SceneObject> blade = New<SceneObject>("blade");

    explicit Effect(const Ref<Material>& material) {
        blade->SetActive(false);
        const auto trail = blade->AddComponent<EffectQuarnTrail>();
        trail->sharedMaterial = material;
        for (const float height : {0.5f, 2.0f}) {
            const auto end = New<SceneObject>("end");
            end->GetTransform().SetParent(&blade->GetTransform(), false);
            end->GetTransform().SetLocalPosition({0, height, 0});
            (height < 1 ? trail->PointStart : trail->PointEnd) = &end->GetTransform();
        }
        blade->AddComponent<MeshFilter>();
        blade->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        const auto colour = blade->AddComponent<EffectRendererAnimation>();
        EffectRendererAnimation::AnimationCurveInfo fade(colour,
                                                         EffectRendererAnimation::AnimationType::NONE);
        fade.SetAnimationType(EffectRendererAnimation::AnimationType::TEXTURECOLOR);
        fade.SetGradientLoop(true);
        colour->curveInfoList = {fade};
        const auto bob = blade->AddComponent<EffectTransformAnimation>();
        EffectTransformAnimation::AnimationCurveInfo up;
        up.animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
        up.animationCurve.postWrapMode = WrapMode::PingPong;
        bob->curveInfoList = {up};
        blade->SetActive(true);
    }
};

struct Layered {
    std::vector<Ref<OstrelAnimation>> animations;

    explicit Layered(int count) {
        const ModelData model = ReadModel(AsBytes(TestCharacterGltf()), "character.gltf");
        auto clips = MakeModelClips(model);
        for (const auto& clip : clips) clip->wrapMode = WrapMode::Loop;
        for (int i = 0; i < count; ++i) {
            const ModelObjects character = MakeModelObjects(model, "Character");
            character.root->SetActive(false);
            const auto animation = character.root->AddComponent<OstrelAnimation>();
            animation->m_Layers = 2;
            animation->m_CullingMode = AnimatorCullingMode::AlwaysAnimate;
            character.root->SetActive(true);
            for (const auto& clip : clips) animation->AddClip(clip, clip->Name());
            animation->AddClip(clips[2], "Wave", 1);
            animation->Play("Walk");
            animation->Play("Wave", 1);
            animations.push_back(animation);
        }
    }

    void Step(TestEngine& engine, int frame) {
        if (frame % 30 == 0) {
            for (const auto& animation : animations) animation->CrossFade(frame % 60 ? "Idle" : "Walk", 0.3f);
        }
        engine.Step();
    }
};

/// Swings every blade a little, then steps the engine.
void Swing(TestEngine& engine, std::vector<Effect>& effects) {
    for (Effect& effect : effects) effect.blade->GetTransform().Rotate({0, 0, 6});
    engine.Step();
}

/// A fresh set of swinging effects on its own engine, every snapshot list full and every array grown.
struct Swinging {
    TestEngine engine;
    Ref<Material> material = New<Material>(*Shader::Find("Effects/Trail"));
    std::vector<Effect> effects;

    explicit Swinging(int count) {
        effects.reserve(count);
        for (int i = 0; i < count; ++i) effects.emplace_back(material);
        for (int i = 0; i < 30; ++i) Step();
    }

    void Step() { Swing(engine, effects); }
};

double SwingingFrameSeconds(int count) {
    Swinging swinging(count);
    return SecondsPerCall([&] { swinging.Step(); });
}

const Figure runningEffects([] {
    SwingingFrameSeconds(1000);  // Warms the allocator and the caches of the code.
    ReportScaling("A frame of 1,000 trails with curve animations", "one of 100", 100, 1000, 7,
                  SwingingFrameSeconds, 12);

    Swinging swinging(1000);
    ReportAllocationsPerFrame("Allocations a frame of 1,000 trails with curve animations", 60,
                              [&] { swinging.Step(); });
});

/// Seconds of a steady frame of a fresh crowd of layered characters, after a warm-up in which every clip has
/// played, two cross-fades have run their course and every scratch pose has been made.
double LayeredFrameSeconds(int count) {
    TestEngine engine;
    Layered crowd(count);
    int frame = 1;
    for (; frame < 90; ++frame) crowd.Step(engine, frame);
    return SecondsPerCall([&] { crowd.Step(engine, frame++ | 1); });
}

const Figure animationLayers([] {
    ReportScaling("A frame of 1,000 characters on two animation layers", "one of 100", 100, 1000, 7,
                  LayeredFrameSeconds, 12);

    TestEngine engine;
    Layered crowd(1000);
    int frame = 1;
    for (; frame < 90; ++frame) crowd.Step(engine, frame);
    // Two of these frames cross-fade every character.
    ReportAllocationsPerFrame("Allocations a frame of 1,000 layered characters", 60,
                              [&] { crowd.Step(engine, frame++); });
});

const Figure pooledEnables([] {
    TestEngine engine;
    const auto material = New<Material>(*Shader::Find("Effects/Trail"));
    Effect effect(material);
    // The trail's colour fades as well, on a copy of the material that the trail makes for itself.
    const auto trail = effect.blade->GetComponent<EffectQuarnTrail>();
    trail->matColorCurve = AnimationCurve::Linear(0, 0, 1, 1);
    trail->endMatColor = Color(1, 1, 1, 0);
    engine.Step();
    const size_t meshes = EngineObject::All<Mesh>().size();
    const size_t materials = EngineObject::All<Material>().size();
    for (int i = 0; i < 1000; ++i) {
        effect.blade->SetActive(false);
        effect.blade->SetActive(true);
        if (i % 100 == 0) engine.Step();  // Now and then a frame, in which the colour animation runs.
    }
    engine.Step(2);
    ReportAtMost("Meshes left behind by 1,000 enables of a pooled effect",
                 static_cast<double>(EngineObject::All<Mesh>().size()) - static_cast<double>(meshes), 0,
                 "meshes");
    ReportAtMost("Materials left behind by 1,000 enables of a pooled effect",
                 static_cast<double>(EngineObject::All<Material>().size()) - static_cast<double>(materials),
                 0, "materials");
});

}  // namespace
}  // namespace zorb
