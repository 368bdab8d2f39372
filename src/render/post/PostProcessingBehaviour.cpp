/*
 * Runs a camera's full-screen effects and keeps the settings they are built from. Each effect has
 * a record that outlives it: setters store the record and pass it to the live effect, and Show
 * calls create the effect from it when needed. During a frame most effects write their values into
 * one shared uber material, which is then drawn in a single copy; the grey screen, drunk, FXAA and
 * radial blur effects draw for themselves. A frame in which nothing draws puts the component to
 * sleep, and a Show call that leaves an effect active wakes it. Activate builds all the effects
 * with their pool and cameras, and Deactivate tears them down but leaves the records.
 */
#include "render/post/PostProcessingBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "render/post/CommandBufferRefraction.h"

namespace zorb {

void PostProcessingBehaviour::Describe(Type<PostProcessingBehaviour>& type) {
    using P = PostProcessingBehaviour;
    // The records and UpdateByEditor are registered here; the effects, the pool and the uber
    // material are built at run time and have no entry.
    type.Field("m_BlurSetting", &P::m_BlurSetting)
        .Field("m_DepthOfFiledSettings", &P::m_DepthOfFiledSettings)
        .Field("m_BloomSettings", &P::m_BloomSettings)
        .Field("m_advanceBloomSettings", &P::m_advanceBloomSettings)
        .Field("m_RadialBlurSettings", &P::m_RadialBlurSettings)
        .Field("m_DistortSettings", &P::m_DistortSettings)
        .Field("m_FogSettings", &P::m_FogSettings)
        .Field("m_WaterWaveSettings", &P::m_WaterWaveSettings)
        .Field("m_GrayScreenSettings", &P::m_GrayScreenSettings)
        .Field("m_SharpenSettings", &P::m_SharpenSettings)
        .Field("m_ScreenColorAdjustSettings", &P::m_ScreenColorAdjustSettings)
        .Field("m_ScreenColorNightAdjustSettings", &P::m_ScreenColorNightAdjustSettings)
        .Field("m_ScreenVignetteSettings", &P::m_ScreenVignetteSettings)
        .Field("m_BasicAOSettings", &P::m_BasicAOSettings)
        .Field("m_DrunkSettings", &P::m_DrunkSettings)
        .Field("m_FXAASettings", &P::m_FXAASettings)
        .Field("UpdateByEditor", &P::UpdateByEditor);
}

namespace {

template <class Effect, class Settings>
void Hand(const std::unique_ptr<Effect>& effect, const Settings& settings) {
    // Without an effect the value rests in the record alone, and reaches the effect when Show or
    // Activate creates it.
    if (effect) effect->Configure(settings);
}

template <class Effect>
bool IsOn(const std::unique_ptr<Effect>& effect) {
    return effect && effect->Active();
}

}  // namespace

// clang-format off
void PostProcessingBehaviour::SetBlurSetting(const BlurSettings& v) { m_BlurSetting = v; Hand(blurEffect, v); }
// Like its neighbours, this stores the record and reconfigures a live effect, but does not act on
// the enabled flag: switching is left to the Show methods and ApplySettings.
void PostProcessingBehaviour::SetDepthOfFiledSettings(const DepthOfFiledSettings& v) { m_DepthOfFiledSettings = v; Hand(depthOfFiledEffect, v); }
void PostProcessingBehaviour::SetBloomSettings(const BloomSettings& v) { m_BloomSettings = v; Hand(bloomEffect, v); }
void PostProcessingBehaviour::SetAdvanceBloomSettings(const AdvanceBloomSettings& v) { m_advanceBloomSettings = v; Hand(advancebloomEffect, v); }
void PostProcessingBehaviour::SetRadialBlurSettings(const RadialBlurSettings& v) { m_RadialBlurSettings = v; Hand(radialBlurEffect, v); }
void PostProcessingBehaviour::SetDistortSettings(const DistortSettings& v) { m_DistortSettings = v; Hand(distortEffect, v); }
void PostProcessingBehaviour::SetFogSettings(const FogSettings& v) { m_FogSettings = v; Hand(globalFogEffect, v); }
void PostProcessingBehaviour::SetWaterWaveSettings(const WaterWaveSettings& v) { m_WaterWaveSettings = v; Hand(waterWaveEffect, v); }
void PostProcessingBehaviour::SetGrayScreenSettings(const GrayScreenSettings& v) { m_GrayScreenSettings = v; Hand(grayScreenEffect, v); }
void PostProcessingBehaviour::SetSharpenSettings(const SharpenSettings& v) { m_SharpenSettings = v; Hand(sharpenEffect, v); }
void PostProcessingBehaviour::SetScreenColorAdjustSettings(const ScreenColorAdjustSettings& v) { m_ScreenColorAdjustSettings = v; Hand(screenColorAdjustEffect, v); }
// The night variant uses the same settings type as the day one but has its own record and effect,
// so the two can hold different values.
void PostProcessingBehaviour::SetScreenColorAdjustNightSettings(const ScreenColorAdjustSettings& v) { m_ScreenColorNightAdjustSettings = v; Hand(screenColorAdjustNightEffect, v); }
void PostProcessingBehaviour::SetScreenVignetteSettings(const ScreenVignetteSettings& v) { m_ScreenVignetteSettings = v; Hand(screenVignetteEffect, v); }
void PostProcessingBehaviour::SetBasicAOSettings(const BasicAOSettings& v) { m_BasicAOSettings = v; Hand(basicAOEffect, v); }
void PostProcessingBehaviour::SetDrunkSettings(const DrunkSettings& v) { m_DrunkSettings = v; Hand(drunkEffect, v); }
void PostProcessingBehaviour::SetFxaaSettings(const FXAASettings& v) { m_FXAASettings = v; Hand(fxaaEffect, v); }
// clang-format on

template <class Effect, class Settings>
void PostProcessingBehaviour::Show(std::unique_ptr<Effect>& effect, const Settings& settings, bool value) {
    // An existing effect is just switched and keeps its configuration, which the setters have kept
    // up to date. A missing one is made only for true, so hiding an effect that was not created
    // allocates nothing.
    if (effect) {
        effect->SetActive(value);
    } else if (value) {
        effect = std::make_unique<Effect>();
        // Configured before it is activated, so that Activated() already runs with the settings in
        // place.
        effect->Configure(settings);
        effect->SetActive(true);
    }
    // Runs after the switch, because the count must include the effect just turned on.
    CheckOneShow();
}

void PostProcessingBehaviour::ShowDepthOfFiledEffect(bool value) {
    Show(depthOfFiledEffect, m_DepthOfFiledSettings, value);
}

void PostProcessingBehaviour::ShowBlurEffect(bool value) {
    // With the record disabled the call is dropped whole, for false as well as for true, so an
    // active blur keeps its state.
    if (m_BlurSetting.enabled) Show(blurEffect, m_BlurSetting, value);
}

void PostProcessingBehaviour::ShowBloomEffect(bool value) {
    if (m_BloomSettings.enabled) Show(bloomEffect, m_BloomSettings, value);
}

void PostProcessingBehaviour::ShowAdvanceBloomEffect(bool value) {
    if (m_advanceBloomSettings.enabled) Show(advancebloomEffect, m_advanceBloomSettings, value);
}

void PostProcessingBehaviour::ShowDistortEffect(bool value) {
    if (m_DistortSettings.enabled) Show(distortEffect, m_DistortSettings, value);
}

void PostProcessingBehaviour::ShowRadialBlurEffect(bool value) {
    Show(radialBlurEffect, m_RadialBlurSettings, value);
}

void PostProcessingBehaviour::ShowGlobalFogEffect(bool value) {
    if (m_FogSettings.enabled) Show(globalFogEffect, m_FogSettings, value);
}

void PostProcessingBehaviour::ShowWaterWaveEffect(bool value) {
    Show(waterWaveEffect, m_WaterWaveSettings, value);
}

void PostProcessingBehaviour::ShowGrayScreenEffect(bool value) {
    // The record follows the switch, so a later ApplySettings, which obeys the record for this
    // effect, does not undo it. Hiding an effect that does not exist leaves the record as it was.
    // The write precedes Show so that a new effect is configured with the new flag.
    if (grayScreenEffect || value) m_GrayScreenSettings.enabled = value;
    Show(grayScreenEffect, m_GrayScreenSettings, value);
}

void PostProcessingBehaviour::ShowSharpenEffect(bool value) {
    Show(sharpenEffect, m_SharpenSettings, value);
}

void PostProcessingBehaviour::ShowScreenColorAdjustEffect(bool value) {
    // One enabled record of the two is enough: with day off and night on, the day effect can still
    // be shown.
    if (!m_ScreenColorAdjustSettings.enabled && !m_ScreenColorNightAdjustSettings.enabled) return;
    Show(screenColorAdjustEffect, m_ScreenColorAdjustSettings, value);
}

void PostProcessingBehaviour::ShowScreenColorAdjustNightEffect(bool value) {
    if (!m_ScreenColorAdjustSettings.enabled && !m_ScreenColorNightAdjustSettings.enabled) return;
    Show(screenColorAdjustNightEffect, m_ScreenColorNightAdjustSettings, value);
}

void PostProcessingBehaviour::ShowScreenVignetteEffect(bool value) {
    if (m_ScreenVignetteSettings.enabled) Show(screenVignetteEffect, m_ScreenVignetteSettings, value);
}

void PostProcessingBehaviour::ShowBasicAOEffect(bool value) {
    if (m_BasicAOSettings.enabled) Show(basicAOEffect, m_BasicAOSettings, value);
}

void PostProcessingBehaviour::ShowDrunkEffect(bool value) {
    Show(drunkEffect, m_DrunkSettings, value);
}

void PostProcessingBehaviour::ShowFXAAEffectEffect(bool value) {
    Show(fxaaEffect, m_FXAASettings, value);
}

// Entries are null for effects not made, so callers must test each pointer. An effect added to the
// class has to be listed here too, or CountEffect would miss it and Deactivate would not switch it
// off before destroying it.
std::vector<PostEffectBase*> PostProcessingBehaviour::Effects() const {
    return {depthOfFiledEffect.get(),
            blurEffect.get(),
            bloomEffect.get(),
            advancebloomEffect.get(),
            distortEffect.get(),
            radialBlurEffect.get(),
            globalFogEffect.get(),
            waterWaveEffect.get(),
            grayScreenEffect.get(),
            sharpenEffect.get(),
            screenColorAdjustEffect.get(),
            screenColorAdjustNightEffect.get(),
            screenVignetteEffect.get(),
            basicAOEffect.get(),
            drunkEffect.get(),
            fxaaEffect.get()};
}

int PostProcessingBehaviour::CountEffect() const {
    int count = 0;
    for (PostEffectBase* effect : Effects()) count += effect && effect->Active() ? 1 : 0;
    return count;
}

void PostProcessingBehaviour::CheckOneShow() {
    // This only wakes the component. Sleep is decided in OnRenderImage, after a frame in which no
    // effect drew.
    if (CountEffect() > 0) SetEnabled(true);
}

void PostProcessingBehaviour::OnCreated() {
    // Either lookup may find nothing, which is why cbr is tested wherever it is used.
    mainCamera = GetComponent<Camera>();
    cbr = GetComponent<CommandBufferRefraction>();
}

void PostProcessingBehaviour::OnDestroyed() {
    // Must come before the references are cleared, since Deactivate needs both to turn the scene
    // depth off.
    Deactivate();
    mainCamera = nullptr;
    cbr = nullptr;
}

void PostProcessingBehaviour::Activate() {
    const auto make = [](auto& effect) {
        // Effects already made, for example by an earlier Show call, are kept with their state.
        if (!effect)
            effect = std::make_unique<typename std::remove_reference_t<decltype(effect)>::element_type>();
    };
    make(depthOfFiledEffect);
    make(blurEffect);
    make(bloomEffect);
    make(advancebloomEffect);
    make(distortEffect);
    make(radialBlurEffect);
    make(globalFogEffect);
    make(waterWaveEffect);
    make(grayScreenEffect);
    make(sharpenEffect);
    make(screenColorAdjustEffect);
    make(screenColorAdjustNightEffect);
    make(screenVignetteEffect);
    make(basicAOEffect);
    make(drunkEffect);
    make(fxaaEffect);

    // Replacing the pool destroys a previous one, whose destructor returns its textures. The
    // effects hold bare pointers to the pool, so they have to be pointed at the new one straight
    // away.
    pool_ = std::make_unique<RenderTexturePool>();
    advancebloomEffect->pool = bloomEffect->pool = depthOfFiledEffect->pool = blurEffect->pool = pool_.get();
    globalFogEffect->camera = depthOfFiledEffect->camera = distortEffect->camera = mainCamera;
    // Comes last, so effects switched on by their records already have their pool and camera.
    ApplySettings();
}

void PostProcessingBehaviour::ApplySettings() {
    // For these effects the record decides: its enabled flag is applied each time the settings
    // are.
    const auto follow = [](auto& effect, const auto& settings) {
        if (!effect) return;
        effect->SetActive(settings.enabled);
        effect->Configure(settings);
    };
    const auto hand = [this](auto& effect, const auto& settings) {
        if (!effect) return;
        // These effects obey the flag only with UpdateByEditor set; otherwise they get the values
        // and keep their state. With it unset, an inactive bloom stays off although its record is
        // enabled, until ShowBloomEffect(true) is called.
        if (UpdateByEditor) effect->SetActive(settings.enabled);
        effect->Configure(settings);
    };
    follow(blurEffect, m_BlurSetting);
    follow(depthOfFiledEffect, m_DepthOfFiledSettings);
    follow(radialBlurEffect, m_RadialBlurSettings);
    follow(distortEffect, m_DistortSettings);
    hand(globalFogEffect, m_FogSettings);
    follow(waterWaveEffect, m_WaterWaveSettings);
    follow(grayScreenEffect, m_GrayScreenSettings);
    hand(sharpenEffect, m_SharpenSettings);
    hand(screenColorAdjustEffect, m_ScreenColorAdjustSettings);
    hand(screenColorAdjustNightEffect, m_ScreenColorNightAdjustSettings);
    hand(bloomEffect, m_BloomSettings);
    hand(advancebloomEffect, m_advanceBloomSettings);
    hand(screenVignetteEffect, m_ScreenVignetteSettings);
    hand(basicAOEffect, m_BasicAOSettings);
    hand(drunkEffect, m_DrunkSettings);
    hand(fxaaEffect, m_FXAASettings);
}

void PostProcessingBehaviour::Deactivate() {
    if (mainCamera && cbr) cbr->DisableDepthTex();
    // Switching off first lets each active effect run its own Deactivated(), which the base
    // destructor does not call.
    for (PostEffectBase* effect : Effects()) {
        if (effect) effect->SetActive(false);
    }
    depthOfFiledEffect.reset();
    blurEffect.reset();
    bloomEffect.reset();
    advancebloomEffect.reset();
    distortEffect.reset();
    radialBlurEffect.reset();
    globalFogEffect.reset();
    waterWaveEffect.reset();
    grayScreenEffect.reset();
    sharpenEffect.reset();
    screenColorAdjustEffect.reset();
    screenColorAdjustNightEffect.reset();
    screenVignetteEffect.reset();
    basicAOEffect.reset();
    drunkEffect.reset();
    fxaaEffect.reset();
    // The pool object stays and is only emptied, after the effects that borrow from it are gone.
    if (pool_) pool_->ReleaseAll();
    if (uberMaterial) EngineObject::DestroyImmediate(uberMaterial);
    // Cleared so that the next rendered frame generates the material again.
    uberMaterial = nullptr;
}

void PostProcessingBehaviour::OnBeforeCull() {
    // These three need scene depth, which has to be requested before the camera renders. Nothing
    // here turns it off again; Deactivate does.
    const bool needsDepth = IsOn(depthOfFiledEffect) || IsOn(globalFogEffect) || IsOn(basicAOEffect);
    if (needsDepth && cbr) cbr->EnableDepthTex();
}

RenderTexture& PostProcessingBehaviour::InputFrame(RenderTexture& source) const {
    // When the refraction component has its own colour buffer, the picture is there and not in the
    // source handed in.
    if (cbr && cbr->colorRT) return *cbr->colorRT;
    return source;
}

void PostProcessingBehaviour::CopyBackWhenScaled(RenderTexture& destination, RenderTexture& input) const {
    // A ratio of 1 or more means no reduced scale and so no copy: 0.5 goes on to the blit, 1
    // returns. The last test avoids blitting a texture onto itself.
    if (!cbr || cbr->dowmSampleRadio >= 1 || &destination == &input) return;
    Graphics::Blit(destination, Ref<RenderTexture>(&input));
}

void PostProcessingBehaviour::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    if (!uberMaterial) uberMaterial = GenerateMaterial("Hidden/Uber");
    RenderTexture& input = InputFrame(source);
    // Without the uber material no effect runs at all, not even those that draw for themselves;
    // the picture is passed through unchanged.
    if (!uberMaterial) {
        BlitThrough(input, destination, nullptr);
        return;
    }
    // The grey screen is exclusive: while it is on, the other effects are skipped for the frame.
    if (IsOn(grayScreenEffect)) {
        grayScreenEffect->Render(input, destination);
        CopyBackWhenScaled(destination, input);
        return;
    }
    // Show can wake the component before Activate has made a pool, and the final pass below
    // borrows from it.
    if (!pool_) pool_ = std::make_unique<RenderTexturePool>();

    Material* uber = uberMaterial.Get();
    // Keywords from the last frame would keep an effect drawing after it was turned off; the
    // active ones set theirs again below.
    uber->ClearKeywords();
    bool uberNeeded = false;
    // Array order is call order. The grey screen, occlusion, drunk, FXAA and radial blur effects
    // are missing because they are handled separately. The size must grow with the list.
    const std::array<PostEffectBase*, 11> uberEffects{distortEffect.get(),
                                                      depthOfFiledEffect.get(),
                                                      screenColorAdjustEffect.get(),
                                                      screenColorAdjustNightEffect.get(),
                                                      blurEffect.get(),
                                                      bloomEffect.get(),
                                                      advancebloomEffect.get(),
                                                      screenVignetteEffect.get(),
                                                      waterWaveEffect.get(),
                                                      globalFogEffect.get(),
                                                      sharpenEffect.get()};
    for (PostEffectBase* effect : uberEffects) {
        if (!effect || !effect->Active()) continue;
        // All get the same input: they do not feed each other but gather their values in the uber
        // material, which is drawn once afterwards.
        effect->Render(input, destination, uber);
        uberNeeded = true;
    }
    if (IsOn(basicAOEffect)) {
        basicAOEffect->Render(input, destination, uber);
        uberNeeded = true;
    }

    // The final pass: the uber copy, followed by drunk or FXAA when one of them is on.
    RenderTexture* stage = &input;
    bool drawn = true;
    // When both are on, drunk wins and FXAA is skipped.
    PostEffectBase* finalPass = IsOn(drunkEffect)  ? static_cast<PostEffectBase*>(drunkEffect.get())
                                : IsOn(fxaaEffect) ? static_cast<PostEffectBase*>(fxaaEffect.get())
                                                   : nullptr;
    if (uberNeeded && finalPass) {
        // The final pass reads the uber result while writing to the destination, so that result
        // needs a texture of its own, made like the input.
        const Ref<RenderTexture> graded = pool_->Get(input);
        BlitThrough(input, *graded, uber, 0);
        finalPass->Render(*graded, destination, nullptr);
        // The pointer outlives the local reference because the pool holds the texture until
        // ReleaseAll, so the radial blur can still read it.
        stage = graded.Get();
    } else if (uberNeeded) {
        BlitThrough(input, destination, uber);
    } else if (finalPass) {
        finalPass->Render(input, destination, nullptr);
    } else {
        drawn = false;
    }

    if (IsOn(radialBlurEffect)) {
        radialBlurEffect->Render(*stage, destination);
        // Counts as drawing even when nothing else did, which keeps the component awake.
        drawn = true;
    }
    if (drawn) {
        // At a reduced scale the finished picture must also go back into the buffer it came from.
        CopyBackWhenScaled(destination, input);
    } else {
        // The target still holds an earlier frame: pass the new one through before anything is copied back.
        BlitThrough(input, destination, nullptr);
        // With no active effect there is no work left; CheckOneShow enables the component again
        // after a later Show call.
        SetEnabled(false);
        // Going to sleep turns the scene depth off, which rebuilds the off-screen buffers at a reduced scale;
        // the new colour buffer is presented after everything else and must show this frame too.
        if (cbr && cbr->colorRT) CopyBackWhenScaled(destination, *cbr->colorRT);
    }
    // Has to follow the last use of stage, which may point to a texture of the pool.
    if (pool_) pool_->ReleaseAll();
}

}  // namespace zorb
